#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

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
    Graphic* checkMark = graphic_.Get();
    if (!checkMark) return;
    // A graphic of its own object is switched alone; one below it goes with its children
    // (a knob drawn on the on-graphic must not stay behind).
    if (&checkMark->gameObject() == &gameObject()) {
        checkMark->SetEnabled(isOn_);
    } else {
        checkMark->gameObject().SetActive(isOn_);
    }
}

}  // namespace engine
