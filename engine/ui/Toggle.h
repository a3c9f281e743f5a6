#pragma once
// Toggle: an on/off switch. A click flips it; onValueChanged(isOn) fires only when the state
// really changes, and never for SetIsOnWithoutNotify. A new toggle is on. The optional
// check-mark graphic shows exactly while the toggle is on: its whole object with its children
// when it sits below the toggle, the graphic alone when it is on the toggle's own object.
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Toggle : public Selectable {
public:
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* checkMark);

protected:
    void Activate() override { SetIsOn(!isOn_); }

private:
    void ShowState();

    bool isOn_ = true;
    Ref<Graphic> graphic_;
};

}  // namespace engine
