#pragma once
// ShopManager: the clothing shop. Each teacher has six categories of items; the item worn in
// each is remembered per teacher ("Female_Shirt" holds its index) and item 0 is owned from
// the start ("Female_Shirt_Bought_0"). For now the part the teacher selection needs: the
// gender it sets with its toggle, and UpdateGenderUI, which shows that teacher's skin choices
// and puts on the worn item of every category. The balance and the buttons come with the shop.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "game/appearance/CategoryData.h"
#include "game/appearance/Gender.h"
#include "game/scene/ContentHooks.h"

namespace game {

class CharacterSelection;

class ShopManager : public engine::Component {
public:
    using CategoryList = std::vector<CategoryData>;

    Gender currentGender = Gender::None;
    engine::Ref<engine::Toggle> genderToggle;  // on for the female teacher

    engine::Ref<engine::GameObject> maleSkinBtns;
    engine::Ref<engine::GameObject> maleSkinScrollBar;
    engine::Ref<engine::GameObject> femaleSkinBtns;
    engine::Ref<engine::GameObject> femaleSkinScrollBar;

    CategoryList maleShirtClass, malePantClass, maleTieClass, maleShoeClass, maleHatClass,
        maleSkinClass;
    CategoryList femaleShirtClass, femaleSkirtClass, femaleColarClass, femaleShoeClass,
        femaleHairClass, femaleSkinClass;

    CharacterSelection* characterSelection = nullptr;

    // Shows the current teacher's skin choices and puts on every category's worn item.
    void UpdateGenderUI();
    void LoadAllCategories();
    void LoadCategory(const std::string& key, CategoryList* list);
    // "Male_Shirt": the current gender's name, "_", the category.
    std::string GetKey(std::string_view category) const;
    // The current gender's list of a category ("Shirt"), or nullptr for another name.
    CategoryList* GetList(std::string_view category);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Fields(FieldTable<ShopManager>& table);

private:
    // Wears item `index` of `list` on the buttons and the model.
    void ShowWorn(int index, CategoryList& list);
};

}  // namespace game
