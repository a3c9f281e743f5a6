#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::SetGraphic(Graphic* checkMark) {
    graphic_ = checkMark;
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* checkMark = graphic_.Get()) checkMark->SetEnabled(isOn_);
}

}  // namespace engine
