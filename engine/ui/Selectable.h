#pragma once
// Selectable: what Button and Toggle share: the interactable flag, the pressed look, and a
// click (press and release on it) that acts only if the press came while it was interactable
// and it still is. A non-interactable control still covers what lies behind it.
//
// anyClicked fires for every such click of any control, just before the control acts, so one
// listener can give all of them a common response (a click sound) without a binding each.
// Code that calls a control's own signal directly does not fire it.
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Signal.h"

namespace engine {

class Selectable : public Component, public PointerHandler {
public:
    static inline Signal<Selectable&> anyClicked;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // A finger is down on it.
    bool pressed() const { return pressed_; }
    // Multiplies the colour of the graphic on the same object: white normally, darker while
    // pressed, grey and half transparent while not interactable.
    Color tint() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override;

protected:
    // What a click does.
    virtual void Activate() = 0;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool armed_ = false;  // the last press came while interactable
};

}  // namespace engine
