#pragma once
// ShopManager: the clothing shop and the coins.
//
// Each teacher has six categories of items; item 0 of each is free and owned from the start,
// the others are bought once and owned for good. The worn item of each category and every
// purchase are stored per teacher ("Male_Shirt", "Male_Shirt_Bought_2"), the balance under
// "Player_Coins". CharacterSelection sets currentGender and the toggle when it applies a
// teacher and then calls UpdateGenderUI, which dresses the model in that teacher's worn items
// through CharacterSelection::ApplyItem.
//
// Services it looks up in its first frame: CharacterSelection, AudioManager, GameUiManager.
// The shop's controls call the Select*/Buy* operations with an item's index, the tab
// operations with a tab's index, OnGenderToggle from the gender toggle, and AddCoins with the
// amount a control credits (see Bindings). Writes are left to the store's end-of-frame flush,
// except the teacher switch, which is flushed at once.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/appearance/CategoryData.h"
#include "game/appearance/Gender.h"
#include "game/scene/ContentHooks.h"

namespace engine {
class AudioClip;
}

namespace game {

class AudioManager;
class CharacterSelection;
class GameUiManager;

class ShopManager : public engine::Component {
public:
    Gender currentGender = Gender::None;
    int playerCoins = 0;
    std::vector<engine::Ref<engine::Text>> coinTexts;
    engine::Ref<engine::Toggle> genderToggle;  // on for the female teacher

    // The item lists, by teacher and category.
    std::vector<CategoryData> maleShirtClass, malePantClass, maleTieClass, maleShoeClass,
        maleHatClass, maleSkinClass;
    std::vector<CategoryData> femaleShirtClass, femaleSkirtClass, femaleColarClass,
        femaleShoeClass, femaleHairClass, femaleSkinClass;

    // Each teacher's skin choices and their scroll bars; the bars may be left out.
    engine::Ref<engine::GameObject> maleSkinBtns, maleSkinScrollBar;
    engine::Ref<engine::GameObject> femaleSkinBtns, femaleSkinScrollBar;
    // The rest of each teacher's shop (its tabs and item panels), shown like the skins; may be
    // left out when both teachers share one place.
    engine::Ref<engine::GameObject> maleShopContent, femaleShopContent;

    // The category tabs, their looks when chosen and not, and their item panels, by tab index.
    std::vector<engine::Ref<engine::Image>> maleCategorySelection, femaleCategorySelection;
    std::vector<std::string> maleSelectedCatergory, maleUnSelectedCatergory;
    std::vector<std::string> femaleSelectedCatergory, femaleUnSelectedCatergory;
    std::vector<engine::Ref<engine::GameObject>> maleItemsContent, femaleItemsContent;

    bool isChangingCharacterFromCode = false;

    engine::Ref<CharacterSelection> characterSelection;
    engine::Ref<AudioManager> audioManager;
    engine::Ref<GameUiManager> gameUiManager;

    // Wear item i of a category (ignored unless owned).
    void SelectShirt(int i);
    void SelectPant(int i);
    void SelectTie(int i);
    void SelectShoe(int i);
    void SelectHat(int i);
    void SelectSkin(int i);
    // Buy item i of a category if it is not owned yet, then wear it.
    void BuyShirt(int i);
    void BuyPant(int i);
    void BuyTie(int i);
    void BuyShoe(int i);
    void BuyHat(int i);
    void BuySkin(int i);
    void MaleShopItemCategory(int index);
    void FemaleShopItemCategory(int index);
    void OnGenderToggle();
    void AddCoins(int amount);
    // Shows the current teacher's shop and reloads and puts on all of its categories.
    void UpdateGenderUI();

    // "Male_Shirt" for the male teacher's shirts.
    std::string GetKey(std::string_view category) const;
    // The current teacher's items of a category; nullptr for an unknown category.
    std::vector<CategoryData>* GetList(std::string_view category);
    void PurchaseItem(const std::string& key, int index, std::vector<CategoryData>& list);
    void SelectItem(const std::string& key, int index, std::vector<CategoryData>& list);
    void LoadAllCategories();
    void LoadCategory(const std::string& key, std::vector<CategoryData>& list);
    void LoadCoins();
    void UpdateCoinUI();
    void DeductCoin(int amount);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Bindings(engine::BindingTable& table);
    static void Fields(FieldTable<ShopManager>& table);

private:
    void Select(std::string_view category, int index);
    void Buy(std::string_view category, int index);
    // Every item's button to its plain look, the worn one's to its worn look, and its
    // material onto the teacher.
    void Wear(int index, std::vector<CategoryData>& list);
    // The teacher selection, looked up again when a teacher is applied before this first frame.
    CharacterSelection* Teacher();
    void PlayEffect(std::shared_ptr<engine::AudioClip> AudioManager::*sound);
    void SetCoins(int coins);
};

}  // namespace game
