#pragma once
// SimpleJoystick: the on-screen stick. A finger pressed on the stick's background and dragged
// gives an input of length at most 1, measured from where the finger went down (not from the
// centre), scaled by half the background's size on each axis; the knob follows the input.
// Lifting the finger, or JoystickStop, puts the input and the knob back to rest. There is no
// dead zone here: the walker ignores small inputs itself.
//
// The component sits on the background's object (or above it), so the event system sends it
// the presses on the background and on the knob. On a desktop the movement keys push the
// stick too while no finger holds it. It registers itself with the registry.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/ContentHooks.h"

namespace game {

class SimpleJoystick : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<engine::RectTransform> joystickBG;
    // Anchored at the background's centre, so its anchored position is its offset from it.
    engine::Ref<engine::RectTransform> joystickHandle;
    // Scales how far the knob is drawn from the centre; the input is not affected.
    float handleLimit = 1.0f;

    engine::Vec2 inputVector{0.0f};  // length at most 1; (0, 0) at rest
    bool isDragging = false;
    // Where the press landed, in the background's local coordinates.
    engine::Vec2 startPointerPos{0.0f};

    engine::Vec2 GetInput() const { return inputVector; }
    // The same as lifting the finger.
    void JoystickStop();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Fields(FieldTable<SimpleJoystick>& table);

private:
    void SetKnob(const engine::Vec2& offset);

    // The keys, not a finger, moved the stick last.
    bool keysHold_ = false;
};

}  // namespace game
