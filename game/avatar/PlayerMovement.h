#pragma once
// PlayerMovement: the teacher avatar. For now it only answers the room transitions by name;
// walking, interaction and the transitions themselves come with the avatar.
#include "engine/core/Component.h"

namespace game {

class PlayerMovement : public engine::Component {
public:
    // Carries the teacher into room `index` (0 to 4); called by the lit entry point.
    void TeleportPlayer(int index);
    // Brings the teacher out of room `index`; called when the result panel is left.
    void TeleportPlayerBack(int index);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
