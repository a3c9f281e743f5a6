// The clothing shop and the coins, headless on the real school and its content.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Settings.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/appearance/ShopManager.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/SchoolScene.h"
#include "support/SceneTest.h"
#include "support/TempDir.h"

namespace {

using engine::GameObject;
using engine::Settings;
using game::CategoryData;
using game::Gender;
using game::ShopManager;
using game::StoredKeys;

constexpr int FemaleTeacher = 0;
constexpr int MaleTeacher = 1;
// Tests that tap the screen run these 305 frames first; those that call the shop directly do
// without them.
constexpr int LoadingFrames = 5 * 60 + 5;
constexpr int ShirtTab = 0;
constexpr int HatTab = 3;
constexpr int MinTouchTarget = 96;

using Store = std::map<std::string, int, std::less<>>;

// The keys whose values differ between two stores (or are in one only).
Store Changed(const Store& before, const Store& after) {
    Store changed;
    for (const auto& [key, value] : after) {
        const auto old = before.find(key);
        if (old == before.end() || old->second != value) changed[key] = value;
    }
    for (const auto& [key, value] : before) {
        // A removed key is reported as -1, so that a deletion also shows up as a change and breaks
        // an exact comparison.
        if (!after.contains(key)) changed[key] = -1;
    }
    return changed;
}

// A missing mark counts as not shown, which suits the free item, as it has none. Parents count
// too, so a mark on a closed tab is not shown either.
bool Shown(const engine::Ref<engine::Image>& mark) {
    return mark && mark->gameObject().activeInHierarchy();
}

// The item the list shows as worn, or -1 when it shows none or more than one.
int WornShown(const std::vector<CategoryData>& list) {
    int worn = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        // An item signals that it is worn in two ways, its button sprite and its selection mark.
        // They must agree: a list where only one of them changed gives -1, as do two worn items,
        // and -1 matches no index a test expects.
        const bool looksWorn = list[i].imgComponent->sprite == list[i].selectedSprite;
        if (looksWorn != list[i].seletedImg->gameObject().activeSelf()) return -1;
        if (!looksWorn) continue;
        if (worn >= 0) return -1;
        worn = static_cast<int>(i);
    }
    return worn;
}

// The service locator is shared by the whole process, so it is emptied before and after each test.
// A service registered by one test's scene is then never found by the next.
class ShopManagerTest : public test::SceneTest {
protected:
    ShopManagerTest() { game::ServiceLocator::Clear(); }
    ~ShopManagerTest() override { game::ServiceLocator::Clear(); }

    // The school as a start finds it: the stored teacher applied in the first frame.
    void Build() {
        // Cleared here too, because one test may build the school several times and the lookups
        // must then find the services of the newest scene.
        game::ServiceLocator::Clear();
        scene.Load(&game::SchoolScene::Build);
        RunFrames(1);
    }
    void BuildAs(int teacher) {
        // Stored before the build, since the teacher is read from the settings when the school
        // starts.
        Settings::SetInt(StoredKeys::CHARACTER_INDEX_KEY, teacher);
        Build();
    }

    // Looked up on each call rather than kept, because a test can reload the scene and get a new
    // set of services.
    ShopManager& shop() const { return Service<ShopManager>(); }
    game::GameUiManager& ui() const { return Service<game::GameUiManager>(); }
    engine::AudioSource& effects() const {
        return *Service<game::AudioManager>().EffectsChannel();
    }
    template <typename T>
    static T& Service() {
        T* service = nullptr;
        // Throwing ends the test with a readable failure instead of going on with a null pointer.
        if (!game::ServiceLocator::TryGet(service)) throw std::runtime_error("no service");
        return *service;
    }

    // A finger's tap in the middle of the control, as the screen shows it.
    void Tap(const GameObject& control) {
        // The tap goes through input at the control's place on screen, so its panel has to be
        // open. A failed ASSERT leaves only this helper, not the test that called it.
        const auto* rect = control.GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << control.name;
        engine::ScriptedInput script;
        script.Tap(rect->ScreenRect().center());
        // The script is a local object, so the frames that consume the tap have to run before this
        // function returns.
        RunFrames(3);
    }
    void TapItem(const CategoryData& item) { Tap(item.imgComponent->gameObject()); }
    // The control's own call, wherever its panel is.
    static void Click(const GameObject& panel, const std::string& control) {
        // Invokes the button's callback directly, without input, so the panel may be closed. The
        // name has to match a child of the panel.
        panel.transform().Find(control)->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    }
};

TEST_F(ShopManagerTest, AFirstRunShowsNoCoinsOnEveryBalanceLabel) {
    Build();
    EXPECT_EQ(shop().playerCoins, 0);
    ASSERT_EQ(shop().coinTexts.size(), 2u);
    for (const auto& label : shop().coinTexts) EXPECT_EQ(label->text, "0");
    // No teacher is stored on a first run, and the shop does not assume one.
    EXPECT_EQ(shop().currentGender, Gender::None);
}

TEST_F(ShopManagerTest, ANegativeStoredBalanceIsShownAsStored) {
    Settings::SetInt(StoredKeys::COIN_KEY, -40);
    BuildAs(MaleTeacher);
    EXPECT_EQ(shop().coinTexts[0]->text, "-40");
    // A balance below zero is neither raised to zero on loading nor able to pay: the purchase must
    // leave both the ownership key and the balance as they were.
    shop().BuyShirt(1);
    EXPECT_EQ(Settings::GetInt("Male_Shirt_Bought_1"), 0);
    EXPECT_EQ(shop().playerCoins, -40);
}

struct PurchaseCase {
    const char* name;
    int coinsOverPrice;  // the balance is the item's price plus this
    bool owned;
    int coinsLeft;  // below zero: the balance is unchanged
};

class ShopPurchaseTest : public ShopManagerTest,
                         public ::testing::WithParamInterface<PurchaseCase> {};

// Each case runs the same purchase with a different balance or ownership. Owning the shirt turns
// the call into plain wearing: the price is not taken, even when the balance is 60 below it.
TEST_P(ShopPurchaseTest, PaysOnlyForWhatIsNotOwnedAndWearsIt) {
    const PurchaseCase& c = GetParam();
    // Ownership is written before the school is built, so the shop meets it as it would a purchase
    // from an earlier session.
    if (c.owned) Settings::SetInt("Male_Shirt_Bought_3", 1);
    BuildAs(MaleTeacher);
    CategoryData& shirt = shop().maleShirtClass[3];
    const int balance = shirt.price + c.coinsOverPrice;
    // The stored balance starts at zero, so adding this amount sets it exactly.
    shop().AddCoins(balance);

    shop().BuyShirt(3);

    EXPECT_EQ(shop().playerCoins, c.coinsLeft < 0 ? balance : c.coinsLeft);
    // The balance lives in three places, in memory, in the settings and on the labels, and all of
    // them have to agree after a purchase.
    EXPECT_EQ(Settings::GetInt(StoredKeys::COIN_KEY), shop().playerCoins);
    EXPECT_EQ(shop().coinTexts[1]->text, std::to_string(shop().playerCoins));
    EXPECT_EQ(Settings::GetInt("Male_Shirt_Bought_3"), 1);
    EXPECT_EQ(Settings::GetInt("Male_Shirt"), 3);
    EXPECT_EQ(WornShown(shop().maleShirtClass), 3);
    EXPECT_FALSE(shirt.purchaseImg->gameObject().activeSelf());
}

// The last argument names each run after its case. GoogleTest accepts only letters, digits and
// underscores there, so the names are written without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopPurchaseTest,
    ::testing::Values(PurchaseCase{"ExactBalanceBuysAndLeavesNothing", 0, false, 0},
                      PurchaseCase{"ChangeIsKept", 25, false, 25},
                      PurchaseCase{"OwnedCostsNothing", 0, true, -1},
                      PurchaseCase{"OwnedNeedsNoCoins", -60, true, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopManagerTest, TooFewCoinsSoundsLogsAndToastsAndChangesNothing) {
    BuildAs(MaleTeacher);
    CategoryData& hat = shop().maleHatClass[2];
    // One coin short is the nearest balance that must be refused; the exact price is accepted in
    // the purchase cases.
    shop().AddCoins(hat.price - 1);
    // Taken after the coins are credited, so the comparison below sees only what the refused
    // purchase does.
    const Store before = Settings::values();
    const int sounds = effects().oneShotCount();
    engine::LogCapture log;

    shop().BuyHat(2);

    EXPECT_EQ(effects().oneShotCount(), sounds + 1);
    EXPECT_TRUE(log.Contains("Not enough coins", engine::LogLevel::Info));
    EXPECT_EQ(Settings::values(), before);
    EXPECT_EQ(shop().playerCoins, hat.price - 1);
    EXPECT_EQ(WornShown(shop().maleHatClass), 0);
    EXPECT_TRUE(hat.purchaseImg->gameObject().activeSelf());
    // The sound and the log line are checked straight after the call, the toast only after it has
    // had 40 frames to appear.
    RunFrames(40);
    EXPECT_TRUE(ui().toastBg->activeSelf());
    EXPECT_EQ(ui().toastText->text, "Not Enough Coins");
}

TEST_F(ShopManagerTest, BuyingTheSecondMaleShirtWritesOnlyItsOwnKeys) {
    BuildAs(MaleTeacher);
    // Credited before the snapshot, so the difference holds nothing but the purchase.
    shop().AddCoins(500);
    const Store before = Settings::values();
    const int price = shop().maleShirtClass[2].price;
    const int sounds = effects().oneShotCount();

    shop().BuyShirt(2);

    // The purchase sound, then the wearing click.
    EXPECT_EQ(effects().oneShotCount(), sounds + 2);
    // The comparison is exact, so a write to another item, another category or the other teacher
    // fails it as surely as a missing one. The three keys are ownership, the worn index and the
    // balance.
    EXPECT_EQ(Changed(before, Settings::values()),
              (Store{{"Male_Shirt_Bought_2", 1}, {"Male_Shirt", 2}, {"Player_Coins", 500 - price}}));
}

TEST_F(ShopManagerTest, WearingIgnoresWhatIsNotOwnedAndBuyingTheFreeItem) {
    BuildAs(FemaleTeacher);
    shop().AddCoins(1000);
    const Store before = Settings::values();
    // Four calls that must all leave the store alone: wearing an unowned item, buying the free
    // one, and an index past either end of the list. There are coins enough, so the balance is not
    // what stops them.
    shop().SelectShoe(4);
    shop().BuyShoe(0);
    shop().SelectShoe(99);
    shop().BuyShoe(-1);
    EXPECT_EQ(Settings::values(), before);
    EXPECT_EQ(WornShown(shop().femaleShoeClass), 0);

    // No rebuild follows: ownership is read from the settings when an item is selected, so the
    // same call that was ignored above now succeeds.
    Settings::SetInt("Female_Shoe_Bought_4", 1);
    shop().SelectShoe(4);
    EXPECT_EQ(Settings::GetInt("Female_Shoe"), 4);
    EXPECT_EQ(WornShown(shop().femaleShoeClass), 4);
    // Item 0 can be worn again at any time without being bought, so the player can always go back
    // to the starting clothes.
    shop().SelectShoe(0);
    EXPECT_EQ(WornShown(shop().femaleShoeClass), 0);
}

TEST_F(ShopManagerTest, LoadingACategoryOwnsItsFreeItemEveryTime) {
    BuildAs(MaleTeacher);
    for (const char* category : {"Shirt", "Pant", "Tie", "Shoe", "Hat", "Skin"}) {
        EXPECT_EQ(Settings::GetInt(std::string("Male_") + category + "_Bought_0"), 1) << category;
    }
    // A damaged value is owned again at the next load.
    Settings::SetInt("Male_Tie_Bought_0", 0);
    // Reloading the current teacher's categories is enough to restore the free item, with no new
    // scene needed.
    shop().UpdateGenderUI();
    EXPECT_EQ(Settings::GetInt("Male_Tie_Bought_0"), 1);
    // Only the teacher being loaded has keys written; hers do not appear while he is the current
    // one.
    EXPECT_FALSE(Settings::HasKey("Female_Tie_Bought_0"));
}

TEST_F(ShopManagerTest, AStoredWornIndexOutsideItsListWearsTheFreeItem) {
    // Far past the end, one past the last index of a six-item list, and below the start.
    for (const int stored : {99, 6, -1}) {
        SCOPED_TRACE(stored);
        Settings::SetInt("Female_Hat", stored);
        // A valid skin beside the bad hat shows that the fallback is confined to its own category:
        // the hair list goes back to 0 while the skin stays at 2.
        Settings::SetInt("Female_Skin", 2);
        Settings::SetInt("Female_Skin_Bought_2", 1);
        BuildAs(FemaleTeacher);
        EXPECT_EQ(WornShown(shop().femaleHairClass), 0);
        EXPECT_EQ(WornShown(shop().femaleSkinClass), 2);
        // The stored value is kept: nothing the player had is lost.
        EXPECT_EQ(Settings::GetInt("Female_Hat"), stored);
    }
}

TEST_F(ShopManagerTest, TheGenderToggleSwitchesToTheFemaleTeachersOwnClothes) {
    Settings::SetInt("Female_Shirt", 3);
    Settings::SetInt("Female_Shirt_Bought_3", 1);
    Settings::SetInt("Male_Tie", 1);
    Settings::SetInt("Male_Tie_Bought_1", 1);
    // The school starts with him, so her stored clothes can only come on screen through the
    // toggle.
    BuildAs(MaleTeacher);
    RunFrames(LoadingFrames);
    ui().ShowPanel("shopPanel");
    EXPECT_FALSE(shop().genderToggle->isOn());
    EXPECT_TRUE(shop().maleShopContent->activeSelf());
    // Taken once his own loading has written its keys, so that those writes do not count as
    // changes made by the switch.
    const Store before = Settings::values();

    Tap(shop().genderToggle->gameObject());

    EXPECT_EQ(shop().currentGender, Gender::Female);
    EXPECT_EQ(Settings::GetInt(StoredKeys::CHARACTER_INDEX_KEY), FemaleTeacher);
    EXPECT_TRUE(shop().femaleShopContent->activeSelf());
    EXPECT_TRUE(shop().femaleSkinBtns->activeSelf());
    EXPECT_FALSE(shop().maleShopContent->activeSelf());
    EXPECT_FALSE(shop().maleSkinBtns->activeSelf());
    EXPECT_EQ(WornShown(shop().femaleShirtClass), 3);
    // His tie is stored as 1 and hers is not stored at all. A result of 1 here would mean his
    // index had been applied to her list.
    EXPECT_EQ(WornShown(shop().femaleColarClass), 0);
    // Switching may write her keys and the teacher index, but must not touch anything he owns or
    // wears.
    for (const auto& [key, value] : Changed(before, Settings::values())) {
        EXPECT_FALSE(key.starts_with("Male_")) << key;
    }

    // Showing the state from code calls nothing back.
    shop().genderToggle->SetIsOn(true);
    EXPECT_EQ(shop().currentGender, Gender::Female);
    Tap(shop().genderToggle->gameObject());
    EXPECT_EQ(shop().currentGender, Gender::Male);
    EXPECT_EQ(Settings::GetInt(StoredKeys::CHARACTER_INDEX_KEY), MaleTeacher);
    // His tie comes back from his own key, unaffected by the time spent on the other teacher.
    EXPECT_EQ(WornShown(shop().maleTieClass), 1);
}

TEST_F(ShopManagerTest, TabsShowOnePanelAndLookChosen) {
    BuildAs(FemaleTeacher);
    RunFrames(LoadingFrames);
    ui().ShowPanel("shopPanel");
    const auto& tabs = shop().femaleCategorySelection;
    const auto& panels = shop().femaleItemsContent;
    // Tabs, panels and both sprite lists are paired by position, so the loops below rely on equal
    // lengths.
    ASSERT_EQ(tabs.size(), panels.size());
    for (size_t chosen = 0; chosen < tabs.size(); ++chosen) {
        Tap(tabs[chosen]->gameObject());
        for (size_t tab = 0; tab < tabs.size(); ++tab) {
            // Each tap checks the whole row, not just the chosen tab, so a previous panel left
            // open or a tab left highlighted is caught.
            const bool on = tab == chosen;
            EXPECT_EQ(panels[tab]->activeSelf(), on) << chosen << " " << tab;
            EXPECT_EQ(tabs[tab]->sprite, on ? shop().femaleSelectedCatergory[tab]
                                            : shop().femaleUnSelectedCatergory[tab]);
        }
    }
}

TEST_F(ShopManagerTest, TheResultControlsCreditTheirCoins) {
    BuildAs(MaleTeacher);
    // The level result pays 50 and the day result 100, so the total reads 50, then 150. The
    // buttons are invoked directly because neither panel has been opened here.
    Click(*ui().levelEndPanel, "ContinueButton");
    EXPECT_EQ(Settings::GetInt(StoredKeys::COIN_KEY), 50);
    Click(*ui().dayEndPanel, "NextDayButton");
    EXPECT_EQ(Settings::GetInt(StoredKeys::COIN_KEY), 150);
    EXPECT_EQ(Settings::GetInt(StoredKeys::TotalDaysKey), 1);
}

TEST_F(ShopManagerTest, CoinsAtTheEndOfIntStayThereInsteadOfWrapping) {
    Settings::SetInt(StoredKeys::COIN_KEY, std::numeric_limits<int>::max());
    BuildAs(MaleTeacher);
    // The button would add 50 to the largest int. The sum has to stop at the limit, since signed
    // overflow is undefined and a wrapped value would wipe out the balance.
    Click(*ui().levelEndPanel, "ContinueButton");
    EXPECT_EQ(Settings::GetInt(StoredKeys::COIN_KEY), std::numeric_limits<int>::max());
    EXPECT_EQ(shop().coinTexts[0]->text, "2147483647");
    // And at the other end: max + min is -1, then min, where it stays.
    shop().AddCoins(std::numeric_limits<int>::min());
    shop().AddCoins(std::numeric_limits<int>::min());
    shop().AddCoins(-1);
    EXPECT_EQ(shop().playerCoins, std::numeric_limits<int>::min());
}

// A day's coins spent on a shirt and a hat, kept through a reload and a new process, and the
// other teacher dressed in her own clothes the next day.
TEST_F(ShopManagerTest, WhatIsBoughtStaysWornAndOwnedAcrossRestarts) {
    test::TempDir data;
    // Settings are opened on a directory of this test's own, so that closing and reopening them
    // can stand for a new process.
    Settings::Open(data.str());
    BuildAs(MaleTeacher);
    RunFrames(LoadingFrames);
    // Three activities give 150, and the day's end adds 100, which makes the 250 asserted below.
    for (int activity = 0; activity < 3; ++activity) shop().AddCoins(50);
    // The day ends in play, with the menu long gone.
    ui().mainMenuPanel->SetActive(false);
    ui().dayEndPanel->SetActive(true);
    Tap(ui().dayEndPanel->transform().Find("NextDayButton")->gameObject());
    RunFrames(1);  // the reload
    RunFrames(LoadingFrames);
    // Asserted, not just expected: the purchases and the remaining balance below are worked out
    // from this amount.
    ASSERT_EQ(shop().playerCoins, 250);

    ui().ShowPanel("MainMenu");
    Tap(ui().mainMenuPanel->transform().Find("ShopButton")->gameObject());
    ASSERT_TRUE(ui().shopPanel->activeInHierarchy());
    EXPECT_FALSE(ui().mainMenuPanel->activeSelf());
    TapItem(shop().maleShirtClass[2]);
    // The hat buttons sit behind their own tab, so it has to be opened before one can be tapped.
    // The shirt above needed no tab, as its panel is the one first shown.
    Tap(shop().maleCategorySelection[HatTab]->gameObject());
    TapItem(shop().maleHatClass[1]);
    // Worked out from the prices in the content, so a price may change as long as both items
    // together stay within 250 coins.
    const int left = 250 - shop().maleShirtClass[2].price - shop().maleHatClass[1].price;
    ASSERT_EQ(shop().playerCoins, left);

    // Used after a reload within the process and again after reopening the settings, so both ways
    // back are held to the same state. Hat 2 is the counter-check: never bought, it must still
    // carry its purchase mark. The hats are checked by their own active flag, which holds even
    // while their tab is closed.
    const auto expectDressed = [&] {
        EXPECT_EQ(shop().playerCoins, left);
        EXPECT_EQ(shop().coinTexts[0]->text, std::to_string(left));
        EXPECT_EQ(WornShown(shop().maleShirtClass), 2);
        EXPECT_EQ(WornShown(shop().maleHatClass), 1);
        EXPECT_FALSE(Shown(shop().maleShirtClass[2].purchaseImg));
        EXPECT_FALSE(shop().maleHatClass[1].purchaseImg->gameObject().activeSelf());
        EXPECT_TRUE(shop().maleHatClass[2].purchaseImg->gameObject().activeSelf());
    };
    ui().ChangeScene();
    RunFrames(2);
    expectDressed();
    // A new process: only the file on disk carries over.
    Settings::EndFrame();
    Settings::Close();
    Settings::Open(data.str());
    // The teacher is not set here, unlike at the start of the test: the right one has to come from
    // the reopened settings.
    Build();
    expectDressed();

    // The other teacher for the next day, in her own worn items.
    RunFrames(LoadingFrames);
    ui().ShowPanel("shopPanel");
    Tap(shop().genderToggle->gameObject());
    // The balance is shared by both teachers, and this top-up makes sure her skirt can be paid
    // for.
    shop().AddCoins(200);
    Tap(shop().femaleCategorySelection[1]->gameObject());
    TapItem(shop().femaleSkirtClass[1]);
    Settings::EndFrame();
    Settings::Close();
    Settings::Open(data.str());
    Build();
    EXPECT_EQ(shop().currentGender, Gender::Female);
    EXPECT_TRUE(shop().genderToggle->isOn());
    EXPECT_EQ(WornShown(shop().femaleSkirtClass), 1);
    // His shirt is stored as 2 and hers was never changed, so she must still wear item 0.
    EXPECT_EQ(WornShown(shop().femaleShirtClass), 0);
    EXPECT_EQ(Settings::GetInt("Male_Shirt"), 2);
    EXPECT_EQ(Settings::GetInt("Male_Hat"), 1);
}

// ---- the content ----

struct ListOf {
    const char* name;
    // A pointer to member lets the table name a list before any shop exists; the test applies it
    // to the shop it has built.
    std::vector<CategoryData> ShopManager::*list;
    const char* gender;
    game::ItemType type;
};

// Her skirt, collar and hair lists carry the types Pant, Tie and Hat, the same slots his clothes
// use. That is why her hair is stored under Female_Hat.
const ListOf Lists[] = {
    {"maleSkinClass", &ShopManager::maleSkinClass, "Male", game::ItemType::Skin},
    {"maleShirtClass", &ShopManager::maleShirtClass, "Male", game::ItemType::Shirt},
    {"malePantClass", &ShopManager::malePantClass, "Male", game::ItemType::Pant},
    {"maleTieClass", &ShopManager::maleTieClass, "Male", game::ItemType::Tie},
    {"maleHatClass", &ShopManager::maleHatClass, "Male", game::ItemType::Hat},
    {"maleShoeClass", &ShopManager::maleShoeClass, "Male", game::ItemType::Shoe},
    {"femaleSkinClass", &ShopManager::femaleSkinClass, "Female", game::ItemType::Skin},
    {"femaleShirtClass", &ShopManager::femaleShirtClass, "Female", game::ItemType::Shirt},
    {"femaleSkirtClass", &ShopManager::femaleSkirtClass, "Female", game::ItemType::Pant},
    {"femaleColarClass", &ShopManager::femaleColarClass, "Female", game::ItemType::Tie},
    {"femaleHairClass", &ShopManager::femaleHairClass, "Female", game::ItemType::Hat},
    {"femaleShoeClass", &ShopManager::femaleShoeClass, "Female", game::ItemType::Shoe},
};

TEST_F(ShopManagerTest, EveryItemIsAFreeOrPricedMaterialOfItsTeacherAndSlot) {
    Build();
    for (const ListOf& entry : Lists) {
        SCOPED_TRACE(entry.name);
        const auto& list = shop().*entry.list;
        // Asserted so that an empty list cannot pass simply by giving the loop nothing to check.
        ASSERT_GE(list.size(), 6u);
        for (size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE(i);
            const CategoryData& item = list[i];
            ASSERT_TRUE(item.itemMaterial);
            const std::string& material = item.itemMaterial->name;
            // The trailing space is part of the prefix, so the teacher's name has to be a whole
            // word.
            EXPECT_TRUE(material.starts_with(std::string(entry.gender) + " ")) << material;
            // The teacher selection keeps a "Male" material off the female teacher.
            if (entry.gender == std::string("Female")) {
                // The search is case-sensitive: "Female" contains "male" but not "Male", so her
                // own prefix does not trip it.
                EXPECT_EQ(material.find("Male"), std::string::npos) << material;
            }
            EXPECT_EQ(item.itemType, entry.type);
            ASSERT_TRUE(item.imgComponent);
            ASSERT_TRUE(item.seletedImg);
            EXPECT_NE(item.selectedSprite, item.unSelectedSprite);
            // Being first and being free go together in both directions: a priced item 0 fails,
            // and so does a free item further down. The next line holds the purchase mark to the
            // same rule.
            EXPECT_EQ(i == 0, item.price == 0) << item.price;
            EXPECT_EQ(i == 0, !item.purchaseImg);
            // The button's swatch is the colour the item puts on.
            const auto* swatch = item.imgComponent->transform().Find("Swatch");
            ASSERT_NE(swatch, nullptr);
            EXPECT_EQ(swatch->gameObject().GetComponent<engine::Image>()->color,
                      item.itemMaterial->color);
        }
    }
}

// Every control under `node`, inactive ones included, is big enough for a finger.
void ExpectTouchTargets(const engine::Transform& node) {
    const GameObject& object = node.gameObject();
    // Only objects that can be pressed are measured; plain containers and labels are passed over,
    // but their children are still visited.
    if (object.GetComponent<engine::Button>() || object.GetComponent<engine::Toggle>()) {
        const auto* rect = object.GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << object.name;
        EXPECT_GE(rect->rect().width(), MinTouchTarget) << object.name;
        EXPECT_GE(rect->rect().height(), MinTouchTarget) << object.name;
    }
    // Walks the transform tree itself rather than what is on screen, so controls on closed tabs
    // and in the other teacher's section are measured too.
    for (const engine::Transform* child : node.children()) ExpectTouchTargets(*child);
}

TEST_F(ShopManagerTest, TheShopIsWiredAndFingerSized) {
    // Started before the school is built, so that messages from its wiring are captured.
    engine::LogCapture log;
    BuildAs(FemaleTeacher);
    ExpectTouchTargets(ui().shopPanel->transform());
    for (const auto* tabs : {&shop().maleCategorySelection, &shop().femaleCategorySelection}) {
        // Five tabs for six categories: skins have no tab, as they are chosen through separate
        // skin buttons.
        EXPECT_EQ(tabs->size(), 5u);
        for (const auto& tab : *tabs) EXPECT_TRUE(tab);
    }
    EXPECT_EQ(shop().maleItemsContent.size(), 5u);
    EXPECT_EQ(shop().femaleItemsContent.size(), 5u);
    EXPECT_TRUE(shop().genderToggle);
    // A failed lookup is searched for by its text whatever its level, and any line at error level
    // fails the test as well.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find("Cant get the"), std::string::npos) << line.text;
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

}  // namespace
