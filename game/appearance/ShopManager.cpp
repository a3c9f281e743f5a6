#include "game/appearance/ShopManager.h"

#include "engine/core/Settings.h"
#include "game/appearance/CharacterSelection.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/ServiceLookup.h"
#include "game/flow/StoredKeys.h"
#include "game/scene/FieldTable.h"

namespace game {
namespace {

using engine::Settings;

std::string_view GenderName(Gender gender) {
    switch (gender) {
        case Gender::Male: return "Male";
        case Gender::Female: return "Female";
        case Gender::None: break;
    }
    return "None";
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}

}  // namespace

void ShopManager::Awake() { ServiceLocator::Register(this); }

void ShopManager::OnDestroy() { ServiceLocator::Unregister<ShopManager>(); }

void ShopManager::Start() { LookUp(characterSelection); }

std::string ShopManager::GetKey(std::string_view category) const {
    return StoredKeys::GenderCategoryKey(GenderName(currentGender), category);
}

ShopManager::CategoryList* ShopManager::GetList(std::string_view category) {
    const bool male = currentGender == Gender::Male;
    if (category == StoredKeys::SHIRT) return male ? &maleShirtClass : &femaleShirtClass;
    if (category == StoredKeys::PANT) return male ? &malePantClass : &femaleSkirtClass;
    if (category == StoredKeys::TIE) return male ? &maleTieClass : &femaleColarClass;
    if (category == StoredKeys::SHOE) return male ? &maleShoeClass : &femaleShoeClass;
    if (category == StoredKeys::HAT) return male ? &maleHatClass : &femaleHairClass;
    if (category == StoredKeys::SKIN) return male ? &maleSkinClass : &femaleSkinClass;
    return nullptr;
}

void ShopManager::UpdateGenderUI() {
    const bool male = currentGender == Gender::Male;
    SetShown(maleSkinBtns, male);
    SetShown(maleSkinScrollBar, male);
    SetShown(femaleSkinBtns, !male);
    SetShown(femaleSkinScrollBar, !male);
    LoadAllCategories();
}

void ShopManager::LoadAllCategories() {
    for (const std::string_view category :
         {StoredKeys::SHIRT, StoredKeys::PANT, StoredKeys::TIE, StoredKeys::SHOE, StoredKeys::HAT,
          StoredKeys::SKIN}) {
        LoadCategory(GetKey(category), GetList(category));
    }
}

void ShopManager::LoadCategory(const std::string& key, CategoryList* list) {
    Settings::SetInt(key + "_Bought_0", 1);
    if (!list || list->empty()) return;
    for (size_t i = 0; i < list->size(); ++i) {
        if (Settings::GetInt(key + "_Bought_" + std::to_string(i), 0) == 1) {
            SetShown((*list)[i].purchaseImg, false);
        }
    }
    int worn = Settings::GetInt(key, 0);
    // A damaged store may name an item the list does not have: item 0 is always owned.
    if (worn < 0 || static_cast<size_t>(worn) >= list->size()) worn = 0;
    ShowWorn(worn, *list);
}

void ShopManager::ShowWorn(int index, CategoryList& list) {
    for (CategoryData& item : list) {
        if (item.imgComponent) item.imgComponent->sprite = item.unSelectedSprite;
        SetShown(item.seletedImg, false);
    }
    CategoryData& worn = list[static_cast<size_t>(index)];
    if (worn.imgComponent) worn.imgComponent->sprite = worn.selectedSprite;
    SetShown(worn.seletedImg, true);
    // The teacher may be applied before this shop's first frame has looked its partners up.
    if (!characterSelection) ServiceLocator::TryGet(characterSelection);
    if (characterSelection) characterSelection->ApplyItem(worn.itemType, worn.itemMaterial);
}

void ShopManager::Fields(FieldTable<ShopManager>& table) {
    using T = ShopManager;
    table.Add("genderToggle", &T::genderToggle);
    table.Add("maleSkinBtns", &T::maleSkinBtns);
    table.Add("maleSkinScrollBar", &T::maleSkinScrollBar);
    table.Add("femaleSkinBtns", &T::femaleSkinBtns);
    table.Add("femaleSkinScrollBar", &T::femaleSkinScrollBar);
    table.Add("maleShirtClass", &T::maleShirtClass);
    table.Add("malePantClass", &T::malePantClass);
    table.Add("maleTieClass", &T::maleTieClass);
    table.Add("maleShoeClass", &T::maleShoeClass);
    table.Add("maleHatClass", &T::maleHatClass);
    table.Add("maleSkinClass", &T::maleSkinClass);
    table.Add("femaleShirtClass", &T::femaleShirtClass);
    table.Add("femaleSkirtClass", &T::femaleSkirtClass);
    table.Add("femaleColarClass", &T::femaleColarClass);
    table.Add("femaleShoeClass", &T::femaleShoeClass);
    table.Add("femaleHairClass", &T::femaleHairClass);
    table.Add("femaleSkinClass", &T::femaleSkinClass);
}

}  // namespace game
