#pragma once
// Selectable: what Button and Toggle share: the interactable flag, the pressed look, and a
// click (press and release on it) that acts only if the press came while it was interactable
// and it still is. A non-interactable control still covers what lies behind it.
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Selectable : public Component, public PointerHandler {
public:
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
