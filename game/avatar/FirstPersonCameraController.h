#pragma once
// FirstPersonCameraController: the hallway's look through the teacher's eyes. For now only
// the component the hallway switches on and off; the look itself comes with the avatar.
#include "engine/core/Component.h"

namespace game {

class FirstPersonCameraController : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
