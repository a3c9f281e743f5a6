#pragma once
// ThirdPersonCameraController: the follow camera behind the teacher. For now only what the
// head-up display needs: it registers itself, and the loading screen's end on a first run
// allows the tap pick of a teacher through canSelectCharacter.
#include "engine/core/Component.h"

namespace game {

class ThirdPersonCameraController : public engine::Component {
public:
    bool canSelectCharacter = false;
    // How far behind and how high above the teacher the camera wants to be; the room
    // transitions rewrite both.
    float distance = 4.0f;
    float height = 1.8f;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
