#pragma once
// HallManager: hallway monitoring. For now it only says when the activity is started; the
// students and their habits come later.
#include "engine/core/Component.h"

namespace game {

class HallManager : public engine::Component {
public:
    void InitializeHallwayModule();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
