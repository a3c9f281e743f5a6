#include "game/appearance/CharacterSelection.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/appearance/ShopManager.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"

namespace game {

// Until the teacher pick arrives: the stored teacher is applied and the shop told of it, as
// the pick will.
void CharacterSelection::SelectCharacter(int index) {
    characterSelected = index;
    engine::Log::Info("SelectCharacter(" + std::to_string(index) + ")");
    ShopManager* shop = nullptr;
    if (!ServiceLocator::TryGet(shop)) return;
    shop->currentGender = index == 0 ? Gender::Female : Gender::Male;
    if (shop->genderToggle) shop->genderToggle->SetIsOn(index == 0);
    shop->UpdateGenderUI();
}

void CharacterSelection::ApplyItem(ItemType, std::shared_ptr<engine::Material>) {}

void CharacterSelection::Awake() { ServiceLocator::Register(this); }

void CharacterSelection::Start() {
    if (engine::Settings::HasKey(StoredKeys::CHARACTER_INDEX_KEY)) {
        SelectCharacter(engine::Settings::GetInt(StoredKeys::CHARACTER_INDEX_KEY, 0));
    }
}

void CharacterSelection::OnDestroy() { ServiceLocator::Unregister<CharacterSelection>(); }

}  // namespace game
