/*
 * Runs the clothing shop by turning currentGender and a category name into a stored key and an
 * item list, then loading, selling or wearing items through that pair. Controls enter through the
 * operations in Bindings: Select and Buy find the pair, PurchaseItem takes payment and goes on to
 * SelectItem, and SelectItem ends in Wear, which updates the buttons and dresses the model.
 * Settings keeps worn items, purchases and coins between runs. currentGender has to be Male or
 * Female before items are loaded or chosen, since both key and list depend on it.
 */
#include "game/appearance/ShopManager.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/ui/BindingTable.h"
#include "game/appearance/CharacterSelection.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/FieldTable.h"

namespace game {
namespace {

using engine::Log;
using engine::Settings;

// The order LoadAllCategories loads them in.
constexpr std::array Categories{StoredKeys::SHIRT, StoredKeys::PANT, StoredKeys::TIE,
                                StoredKeys::SHOE,  StoredKeys::HAT,  StoredKeys::SKIN};

// These words become part of the stored keys, so changing one would cut players off from what they
// have already bought and worn.
std::string_view GenderName(Gender gender) {
    switch (gender) {
        case Gender::Male: return "Male";
        case Gender::Female: return "Female";
        case Gender::None: break;
    }
    return "None";
}

template <typename T>
void SetShown(const engine::Ref<T>& element, bool shown) {
    if (element) element->gameObject().SetActive(shown);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A purchase that was never stored reads as 0, so an unknown item counts as not owned.
bool Owned(const std::string& key, int index) {
    return Settings::GetInt(StoredKeys::PurchaseKey(key, index), 0) == 1;
}

// The sign is tested before the cast, because -1 as a size_t would be a huge number.
bool InList(int index, const std::vector<CategoryData>& list) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

// One teacher's tabs: every tab to its plain look, the chosen one to its chosen look, and only
// the chosen tab's panel shown.
void ChooseTab(int index, const std::vector<engine::Ref<engine::Image>>& tabs,
               const std::vector<std::string>& selected, const std::vector<std::string>& unselected,
               const std::vector<engine::Ref<engine::GameObject>>& panels) {
    // Tabs, looks and panels are separate lists that may differ in length or hold empty
    // references, so each is checked on its own.
    for (size_t tab = 0; tab < tabs.size(); ++tab) {
        if (tabs[tab] && tab < unselected.size()) tabs[tab]->sprite = unselected[tab];
    }
    const auto chosen = static_cast<size_t>(index);
    if (index >= 0 && chosen < tabs.size() && tabs[chosen] && chosen < selected.size()) {
        tabs[chosen]->sprite = selected[chosen];
    }
    // Everything is hidden first, so an index outside the panels leaves none of them shown.
    for (const auto& panel : panels) SetShown(panel, false);
    if (index >= 0 && chosen < panels.size()) SetShown(panels[chosen], true);
}

}  // namespace

void ShopManager::Awake() { ServiceLocator::Register(this); }

void ShopManager::OnDestroy() { ServiceLocator::Unregister<ShopManager>(); }

// Each service is looked up on its own: a missing one is logged and its reference stays unset, and
// the code that uses it tests for that.
void ShopManager::Start() {
    CharacterSelection* selection = nullptr;
    if (ServiceLocator::TryGet(selection)) {
        characterSelection = selection;
    } else {
        Log::Info("Cant get the CharacterSelection, please register it first");
    }
    AudioManager* audio = nullptr;
    if (ServiceLocator::TryGet(audio)) {
        audioManager = audio;
    } else {
        Log::Info("Cant get the AudioManager, please register it first");
    }
    GameUiManager* ui = nullptr;
    if (ServiceLocator::TryGet(ui)) {
        gameUiManager = ui;
    } else {
        Log::Info("Cant get the GameUiManager, please register it first");
    }
    LoadCoins();
    // Both teachers' tabs open on the first one now, so a later teacher switch has no tab left to
    // set up.
    MaleShopItemCategory(0);
    FemaleShopItemCategory(0);
}

// Finds the service again if Start has not stored it yet and keeps it once found. The result can
// be null, so callers test it.
CharacterSelection* ShopManager::Teacher() {
    if (characterSelection) return characterSelection.Get();
    CharacterSelection* selection = nullptr;
    if (ServiceLocator::TryGet(selection)) characterSelection = selection;
    return selection;
}

// ---- keys and lists ----

std::string ShopManager::GetKey(std::string_view category) const {
    return StoredKeys::GenderCategoryKey(GenderName(currentGender), category);
}

// A category names a pair of lists, one per teacher: PANT gives the female teacher her skirts, TIE
// her collars and HAT her hair. Any gender other than Male gets the female lists.
std::vector<CategoryData>* ShopManager::GetList(std::string_view category) {
    const bool male = currentGender == Gender::Male;
    if (category == StoredKeys::SHIRT) return male ? &maleShirtClass : &femaleShirtClass;
    if (category == StoredKeys::PANT) return male ? &malePantClass : &femaleSkirtClass;
    if (category == StoredKeys::TIE) return male ? &maleTieClass : &femaleColarClass;
    if (category == StoredKeys::SHOE) return male ? &maleShoeClass : &femaleShoeClass;
    if (category == StoredKeys::HAT) return male ? &maleHatClass : &femaleHairClass;
    if (category == StoredKeys::SKIN) return male ? &maleSkinClass : &femaleSkinClass;
    return nullptr;
}

// ---- loading, wearing and buying ----

void ShopManager::LoadAllCategories() {
    for (const std::string_view category : Categories) {
        if (std::vector<CategoryData>* list = GetList(category)) LoadCategory(GetKey(category), *list);
    }
}

void ShopManager::LoadCategory(const std::string& key, std::vector<CategoryData>& list) {
    // Written on every load and before the loop below, so the free item counts as owned and its
    // purchase mark is hidden with the others.
    Settings::SetInt(StoredKeys::PurchaseKey(key, 0), 1);
    for (size_t i = 0; i < list.size(); ++i) {
        if (Owned(key, static_cast<int>(i))) SetShown(list[i].purchaseImg, false);
    }
    // Wear indexes the list without a check, so an empty one has to stop here.
    if (list.empty()) return;
    // A damaged or foreign stored index wears the free item; the stored value is left as it is.
    int worn = Settings::GetInt(key, 0);
    if (!InList(worn, list)) worn = 0;
    Wear(worn, list);
}

// The worn index is stored under the bare category key, while ownership has an entry of its own
// per item. A refused request returns before anything is stored, played or changed on screen.
void ShopManager::SelectItem(const std::string& key, int index, std::vector<CategoryData>& list) {
    if (!InList(index, list)) return;
    // Item 0 passes without an ownership entry, so the free item can be worn even if the category
    // was never loaded.
    if (index != 0 && !Owned(key, index)) return;
    Settings::SetInt(key, index);
    PlayEffect(&AudioManager::buttonSound);
    Wear(index, list);
}

void ShopManager::PurchaseItem(const std::string& key, int index, std::vector<CategoryData>& list) {
    // Item 0 is never sold, and a request to buy it does not put it on either; that takes
    // SelectItem.
    if (index == 0 || !InList(index, list)) return;
    CategoryData& item = list[static_cast<size_t>(index)];
    // An item already owned skips payment and is simply worn, so pressing buy twice charges once.
    if (!Owned(key, index)) {
        // A balance equal to the price is enough: 100 coins buy an item at 100 and leave 0.
        if (playerCoins < item.price) {
            PlayEffect(&AudioManager::noCashSound);
            Log::Info("Not enough coins");
            if (gameUiManager) gameUiManager->ShowToast("Not Enough Coins");
            return;
        }
        DeductCoin(item.price);
        // Ownership must be stored before SelectItem runs, as it checks the entry again and would
        // refuse to wear the new item.
        Settings::SetInt(StoredKeys::PurchaseKey(key, index), 1);
        PlayEffect(&AudioManager::purchaseSound);
        SetShown(item.purchaseImg, false);
    }
    SelectItem(key, index, list);
}

// Clears the mark on all items before setting one, so it need not know what was worn before. The
// index must lie within the list; LoadCategory and SelectItem both make sure of that first.
void ShopManager::Wear(int index, std::vector<CategoryData>& list) {
    for (CategoryData& item : list) {
        if (item.imgComponent) item.imgComponent->sprite = item.unSelectedSprite;
        SetShown(item.seletedImg, false);
    }
    CategoryData& worn = list[static_cast<size_t>(index)];
    if (worn.imgComponent) worn.imgComponent->sprite = worn.selectedSprite;
    SetShown(worn.seletedImg, true);
    // With no teacher selection registered the buttons still change, and only the model stays as
    // it was.
    if (CharacterSelection* teacher = Teacher()) teacher->ApplyItem(worn.itemType, worn.itemMaterial);
}

// Takes a pointer to a member rather than a clip, so the clip is read from the audio manager when
// it is played. Without an audio manager the shop is silent.
void ShopManager::PlayEffect(std::shared_ptr<engine::AudioClip> AudioManager::*sound) {
    if (audioManager) audioManager->PlayOneShot(audioManager.Get()->*sound);
}

// Key and list are both worked out from currentGender in the same call, so an index is never
// checked against one teacher's list and stored under the other's key.
void ShopManager::Select(std::string_view category, int index) {
    if (std::vector<CategoryData>* list = GetList(category)) SelectItem(GetKey(category), index, *list);
}

void ShopManager::Buy(std::string_view category, int index) {
    if (std::vector<CategoryData>* list = GetList(category)) {
        PurchaseItem(GetKey(category), index, *list);
    }
}

// These wrappers fix the category, leaving operations that take only an item index, the form
// Bindings registers.
void ShopManager::SelectShirt(int i) { Select(StoredKeys::SHIRT, i); }
void ShopManager::SelectPant(int i) { Select(StoredKeys::PANT, i); }
void ShopManager::SelectTie(int i) { Select(StoredKeys::TIE, i); }
void ShopManager::SelectShoe(int i) { Select(StoredKeys::SHOE, i); }
void ShopManager::SelectHat(int i) { Select(StoredKeys::HAT, i); }
void ShopManager::SelectSkin(int i) { Select(StoredKeys::SKIN, i); }
void ShopManager::BuyShirt(int i) { Buy(StoredKeys::SHIRT, i); }
void ShopManager::BuyPant(int i) { Buy(StoredKeys::PANT, i); }
void ShopManager::BuyTie(int i) { Buy(StoredKeys::TIE, i); }
void ShopManager::BuyShoe(int i) { Buy(StoredKeys::SHOE, i); }
void ShopManager::BuyHat(int i) { Buy(StoredKeys::HAT, i); }
void ShopManager::BuySkin(int i) { Buy(StoredKeys::SKIN, i); }

// ---- coins ----

void ShopManager::LoadCoins() {
    // With no stored balance the player starts at 0.
    playerCoins = Settings::GetInt(StoredKeys::COIN_KEY, 0);
    UpdateCoinUI();
}

void ShopManager::UpdateCoinUI() {
    for (const auto& text : coinTexts) {
        if (text) text->text = std::to_string(playerCoins);
    }
}

void ShopManager::DeductCoin(int amount) {
    // Saturating arithmetic stops at the limits of int, so an extreme amount cannot wrap the
    // balance around to the other sign.
    SetCoins(engine::math::SaturatingSubtract(playerCoins, amount));
}

void ShopManager::AddCoins(int amount) { SetCoins(engine::math::SaturatingAdd(playerCoins, amount)); }

// DeductCoin and AddCoins both end here, which keeps the balance in memory, the stored one and the
// coin texts in step.
void ShopManager::SetCoins(int coins) {
    playerCoins = coins;
    Settings::SetInt(StoredKeys::COIN_KEY, playerCoins);
    UpdateCoinUI();
}

// ---- tabs and the teacher switch ----

void ShopManager::MaleShopItemCategory(int index) {
    ChooseTab(index, maleCategorySelection, maleSelectedCatergory, maleUnSelectedCatergory,
              maleItemsContent);
}

void ShopManager::FemaleShopItemCategory(int index) {
    ChooseTab(index, femaleCategorySelection, femaleSelectedCatergory, femaleUnSelectedCatergory,
              femaleItemsContent);
}

void ShopManager::OnGenderToggle() {
    // Selecting a character sets the toggle from code, which can call back into this method; the
    // flag stops that second pass.
    if (isChangingCharacterFromCode || !genderToggle) return;
    const bool on = genderToggle->isOn();
    // Male is 0 and Female is 1, matching off and on, so a toggle that already agrees does
    // nothing. None is 2 and matches neither, so the first choice goes through.
    if (static_cast<int>(currentGender) == (on ? 1 : 0)) return;
    currentGender = on ? Gender::Female : Gender::Male;
    isChangingCharacterFromCode = true;
    // Teacher indices run opposite to the Gender values: the female teacher is 0 and the male
    // teacher 1.
    const int teacher = on ? 0 : 1;
    if (CharacterSelection* selection = Teacher()) selection->SelectCharacter(teacher);
    // Stored even when no teacher selection was found, so the choice is not lost.
    Settings::SetInt(StoredKeys::CHARACTER_INDEX_KEY, teacher);
    Settings::Save();
    isChangingCharacterFromCode = false;
}

void ShopManager::UpdateGenderUI() {
    const bool male = currentGender == Gender::Male;
    SetShown(maleSkinBtns, male);
    SetShown(maleSkinScrollBar, male);
    SetShown(maleShopContent, male);
    SetShown(femaleSkinBtns, !male);
    SetShown(femaleSkinScrollBar, !male);
    SetShown(femaleShopContent, !male);
    // Comes last and does more than refresh the view: it stores the free items as owned and
    // dresses the teacher, so currentGender must already be set.
    LoadAllCategories();
}

// ---- content ----

void ShopManager::Bindings(engine::BindingTable& table) {
    // The item, tab and coin operations take one int; OnGenderToggle takes none and reads the
    // toggle itself.
    table.Add("ShopManager.SelectShirt", &ShopManager::SelectShirt);
    table.Add("ShopManager.SelectPant", &ShopManager::SelectPant);
    table.Add("ShopManager.SelectTie", &ShopManager::SelectTie);
    table.Add("ShopManager.SelectShoe", &ShopManager::SelectShoe);
    table.Add("ShopManager.SelectHat", &ShopManager::SelectHat);
    table.Add("ShopManager.SelectSkin", &ShopManager::SelectSkin);
    table.Add("ShopManager.BuyShirt", &ShopManager::BuyShirt);
    table.Add("ShopManager.BuyPant", &ShopManager::BuyPant);
    table.Add("ShopManager.BuyTie", &ShopManager::BuyTie);
    table.Add("ShopManager.BuyShoe", &ShopManager::BuyShoe);
    table.Add("ShopManager.BuyHat", &ShopManager::BuyHat);
    table.Add("ShopManager.BuySkin", &ShopManager::BuySkin);
    table.Add("ShopManager.MaleShopItemCategory", &ShopManager::MaleShopItemCategory);
    table.Add("ShopManager.FemaleShopItemCategory", &ShopManager::FemaleShopItemCategory);
    table.Add("ShopManager.OnGenderToggle", &ShopManager::OnGenderToggle);
    table.Add("ShopManager.AddCoins", &ShopManager::AddCoins);
}

void ShopManager::Fields(FieldTable<ShopManager>& table) {
    // Holds only what content supplies; the balance, the current gender and the services are
    // filled in at run time.
    table.Add("coinTexts", &ShopManager::coinTexts);
    table.Add("genderToggle", &ShopManager::genderToggle);
    table.Add("maleShirtClass", &ShopManager::maleShirtClass);
    table.Add("malePantClass", &ShopManager::malePantClass);
    table.Add("maleTieClass", &ShopManager::maleTieClass);
    table.Add("maleShoeClass", &ShopManager::maleShoeClass);
    table.Add("maleHatClass", &ShopManager::maleHatClass);
    table.Add("maleSkinClass", &ShopManager::maleSkinClass);
    table.Add("femaleShirtClass", &ShopManager::femaleShirtClass);
    table.Add("femaleSkirtClass", &ShopManager::femaleSkirtClass);
    table.Add("femaleColarClass", &ShopManager::femaleColarClass);
    table.Add("femaleShoeClass", &ShopManager::femaleShoeClass);
    table.Add("femaleHairClass", &ShopManager::femaleHairClass);
    table.Add("femaleSkinClass", &ShopManager::femaleSkinClass);
    table.Add("maleSkinBtns", &ShopManager::maleSkinBtns);
    table.Add("maleSkinScrollBar", &ShopManager::maleSkinScrollBar);
    table.Add("femaleSkinBtns", &ShopManager::femaleSkinBtns);
    table.Add("femaleSkinScrollBar", &ShopManager::femaleSkinScrollBar);
    table.Add("maleShopContent", &ShopManager::maleShopContent);
    table.Add("femaleShopContent", &ShopManager::femaleShopContent);
    table.Add("maleCategorySelection", &ShopManager::maleCategorySelection);
    table.Add("femaleCategorySelection", &ShopManager::femaleCategorySelection);
    // The tab looks are lists of sprite names held as strings, so they go through AddSprites
    // instead of Add.
    table.AddSprites("maleSelectedCatergory", &ShopManager::maleSelectedCatergory);
    table.AddSprites("maleUnSelectedCatergory", &ShopManager::maleUnSelectedCatergory);
    table.AddSprites("femaleSelectedCatergory", &ShopManager::femaleSelectedCatergory);
    table.AddSprites("femaleUnSelectedCatergory", &ShopManager::femaleUnSelectedCatergory);
    table.Add("maleItemsContent", &ShopManager::maleItemsContent);
    table.Add("femaleItemsContent", &ShopManager::femaleItemsContent);
}

}  // namespace game
