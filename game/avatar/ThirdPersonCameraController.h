#pragma once
// ThirdPersonCameraController: the follow camera behind the teacher. For now only what the
// head-up display needs: it registers itself, and the loading screen's end on a first run
// allows the tap pick of a teacher through canSelectCharacter.
#include "engine/core/Component.h"

namespace game {

class ThirdPersonCameraController : public engine::Component {
public:
    bool canSelectCharacter = false;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
