#include "game/appearance/CharacterSelection.h"

#include <string>

#include "engine/core/Log.h"
#include "game/flow/ServiceLocator.h"

namespace game {

void CharacterSelection::SelectCharacter(int index) {
    characterSelected = index;
    engine::Log::Info("SelectCharacter(" + std::to_string(index) + ")");
}

void CharacterSelection::ApplyItem(ItemType, std::shared_ptr<engine::Material>) {}

void CharacterSelection::Awake() { ServiceLocator::Register(this); }

void CharacterSelection::OnDestroy() { ServiceLocator::Unregister<CharacterSelection>(); }

}  // namespace game
