#pragma once
// SimpleJoystick: the on-screen stick. For now only the input the walker and the follow camera
// read and the stop the hallway calls; the touch handling comes with the avatar.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace game {

class SimpleJoystick : public engine::Component {
public:
    engine::Vec2 inputVector{0.0f};  // length at most 1; (0, 0) at rest
    bool isDragging = false;

    engine::Vec2 GetInput() const { return inputVector; }
    // The same as lifting the finger.
    void JoystickStop();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
