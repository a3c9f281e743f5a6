/*
 * Checks how a stored or confirmed teacher number becomes a dressed avatar, a menu view and, on
 * play, a following camera. The fixture builds a small scene by hand; settings written before Load
 * are what the selection and the shop find at their start, so the order Store, Load, RunFrames
 * matters. The avatar holds both teacher models, of which the selection shows one, while the shop
 * supplies the clothes and the boards get that teacher's pictures. In the per-teacher lists index
 * 0 is the female teacher and 1 the male.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/math/Rotation.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Toggle.h"
#include "game/appearance/CharacterSelection.h"
#include "game/appearance/CharacterVisuals.h"
#include "game/appearance/ShopManager.h"
#include "game/art/ArtKit.h"
#include "game/avatar/PlayerMovement.h"
#include "game/flow/StoredKeys.h"
#include "game/scene/Figure.h"
#include "support/ExpectNear.h"
#include "support/GameUiTest.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::Vec3;
using game::CharacterSelection;
using game::CharacterVisuals;
using game::Gender;
using game::ItemType;
using MaterialRef = std::shared_ptr<Material>;

MaterialRef Paint(const std::string& name) { return std::make_shared<Material>(name); }

// The selection in a head-up display with the avatar holding both teachers (dressed through
// their CharacterVisuals), the line-up, a shop with one item per category, and two boards.
class CharacterSelectionTest : public test::SceneTest {
protected:
    void SetUp() override { game::ServiceLocator::Clear(); }
    // The base tears down first, while the services can still be found; clearing afterwards leaves
    // nothing for the next test.
    void TearDown() override {
        SceneTest::TearDown();
        game::ServiceLocator::Clear();
    }

    // Loading is a step of its own and not part of SetUp, so a test can first store the settings
    // that the scene's start is to read.
    void Load() {
        scene.Load([this](engine::Scene& built) { Build(built); });
    }

    void Build(engine::Scene& built) {
        test::BuildGameUi(built, true);
        ui = built.Find("GameUiManager")->GetComponent<game::GameUiManager>();
        ui->joyStickPanel->SetActive(true);
        ui->characterSelectionPanel->SetActive(true);
        camera = built.Find("FollowCamera")->GetComponent<game::ThirdPersonCameraController>();

        GameObject& avatar = built.CreateObject("Teacher");
        avatar.transform().localPosition = {2.0f, -6.0f, -10.5f};
        player = &avatar.AddComponent<game::PlayerMovement>();
        player->anim = avatar.AddComponent<engine::Animator>();
        lineUp = &built.CreateObject("Line-up");
        menuView = &built.CreateObject("MenuView").transform();
        menuView->localRotation = engine::math::Euler(-3.0f, -25.0f, 0.0f);

        selection = &built.CreateObject("CharacterSelection").AddComponent<CharacterSelection>();
        const game::ArtKit& kit = game::ArtKit::Get();
        for (const int teacher : {0, 1}) {
            GameObject& model = built.CreateObject(teacher == 0 ? "Female" : "Male", &avatar.transform());
            auto& figure = model.AddComponent<game::Figure>();
            figure.Build(kit.teacher(teacher));
            auto& visuals = model.AddComponent<CharacterVisuals>();
            visuals.meshRenderer = *figure.figure().body;
            // Item type and material slot share one number here, and Slot() relies on that when it
            // indexes the materials by type.
            for (int slot = 0; slot < 6; ++slot) visuals.slots.push_back({ItemType(slot), slot});
            // The model, face and rig lists run in parallel and are filled in the same pass, so
            // that one index picks matching entries from all three.
            selection->character.emplace_back(model);
            selection->characterMaterial.emplace_back(figure.figure().face->gameObject());
            // The rig is made with the prefix "Female/" or "Male/", the model's name below the
            // avatar, because the Animator sits on the avatar and not on the model.
            selection->characterAvater.push_back(
                kit.MakeTeacherRig(teacher, model.name + "/"));
        }
        selection->characters = *lineUp;
        selection->CameraPosTranform = *menuView;
        selection->paths = {{9.0f, -5.0f, -12.0f}, {7.5f, -3.7f, -6.5f}};
        selection->playRotation = {15.0f, 180.0f, 0.0f};
        // The order is happy, then sad. This pair is expected to give way to the picked teacher's
        // own.
        selection->teacherExpression = {Paint("scene happy"), Paint("scene sad")};
        selection->femaleHappyExpression = kit.faces().femaleHappy;
        selection->femaleSadExpression = kit.faces().femaleSad;
        selection->maleHappyExpression = kit.faces().maleHappy;
        selection->maleSadExpression = kit.faces().maleSad;
        selection->femaleTeacherBlackBoardMAT = {Paint("femaleBoard1"), Paint("femaleBoard2")};
        // With a single male picture each board's result is certain; with two female ones a test
        // can only check the start of the name.
        selection->maleTeacherBlackBoardMAT = {Paint("maleBoard1")};
        for (int board = 0; board < 2; ++board) {
            GameObject& object = built.CreateObject("Board" + std::to_string(board));
            object.AddComponent<engine::MeshRenderer>(nullptr, std::vector{Paint("chalkboard")});
            player->blackBoard.emplace_back(object);
        }

        shop = &built.CreateObject("ShopManager").AddComponent<game::ShopManager>();
        test::UiBuilder builder(built);
        GameObject& canvas = *built.Find("HeadUpDisplay");
        auto& toggle = builder.Element("GenderToggle", canvas).AddComponent<engine::Toggle>();
        // The toggle is set before the listener is attached, so toggleChanges counts only what
        // happens to it after the scene is built.
        toggle.SetIsOnWithoutNotify(false);
        toggle.onValueChanged.AddListener([this](bool) { ++toggleChanges; });
        shop->genderToggle = toggle;
        shop->maleSkinBtns = builder.Element("MaleSkins", canvas);
        shop->femaleSkinBtns = builder.Element("FemaleSkins", canvas);
        auto item = [](const char* material, ItemType type) {
            game::CategoryData data;
            data.itemMaterial = Paint(material);
            data.itemType = type;
            return data;
        };
        shop->femaleShirtClass = {item("Female Blouse", ItemType::Shirt),
                                  item("Female Blouse Blue", ItemType::Shirt),
                                  item("Female Blouse Gold", ItemType::Shirt)};
        for (auto& shirt : shop->femaleShirtClass) {
            shirt.imgComponent = builder.Image("ShirtButton", canvas);
            shirt.unSelectedSprite = "Plain";
            shirt.selectedSprite = "Chosen";
            shirt.seletedImg = builder.Image("ShirtWorn", canvas);
            shirt.purchaseImg = builder.Image("ShirtLocked", canvas);
        }
        // The categories not filled here stay empty, which lets tests see what becomes of a slot
        // without items.
        shop->femaleHairClass = {item("Female Bob", ItemType::Hat)};
        shop->maleShirtClass = {item("Male Shirt", ItemType::Shirt)};
    }

    GameObject& Model(int teacher) const { return *selection->character[size_t(teacher)]; }
    MaterialRef Slot(int teacher, ItemType type) const {
        return Model(teacher).GetComponent<engine::SkinnedMeshRenderer>()->sharedMaterials()[size_t(type)];
    }
    static void Store(int index) {
        engine::Settings::SetInt(game::StoredKeys::CHARACTER_INDEX_KEY, index);
    }

    game::GameUiManager* ui = nullptr;
    game::ThirdPersonCameraController* camera = nullptr;
    game::PlayerMovement* player = nullptr;
    GameObject* lineUp = nullptr;
    engine::Transform* menuView = nullptr;
    CharacterSelection* selection = nullptr;
    game::ShopManager* shop = nullptr;
    int toggleChanges = 0;
};

TEST_F(CharacterSelectionTest, TheFirstRunKeepsTheLineUpAndHidesTheJoystick) {
    Load();
    RunFrames(1);
    EXPECT_FALSE(ui->joyStickPanel->activeSelf());
    EXPECT_TRUE(lineUp->activeSelf());
    // A first start must not write a number, or the next start would take the choice as made.
    EXPECT_FALSE(engine::Settings::HasKey(game::StoredKeys::CHARACTER_INDEX_KEY));
    EXPECT_EQ(shop->currentGender, Gender::None);
}

TEST_F(CharacterSelectionTest, ConfirmingTheFemaleTeacherStoresHerAndShowsTheMenuView) {
    Load();
    RunFrames(1);
    selection->characterSelected = 0;  // as the tap pick leaves it
    selection->SetCharacter();
    // The number is stored on the 60th frame after the confirmation and not before, which the
    // split into 59 and 1 pins down.
    RunFrames(59);
    EXPECT_FALSE(engine::Settings::HasKey(game::StoredKeys::CHARACTER_INDEX_KEY));
    RunFrames(1);
    EXPECT_EQ(engine::Settings::GetInt(game::StoredKeys::CHARACTER_INDEX_KEY, -1), 0);
    EXPECT_TRUE(Model(0).activeSelf());
    EXPECT_FALSE(Model(1).activeSelf());
    EXPECT_EQ(shop->currentGender, Gender::Female);
    EXPECT_TRUE(shop->genderToggle->isOn());
    EXPECT_EQ(toggleChanges, 1);
    EXPECT_EQ(selection->teacherExpression,
              (std::vector{game::ArtKit::Get().faces().femaleHappy, game::ArtKit::Get().faces().femaleSad}));
    EXPECT_TRUE(ui->mainMenuPanel->activeSelf());
    EXPECT_FALSE(ui->characterSelectionPanel->activeSelf());
    EXPECT_FALSE(lineUp->activeSelf());

    RunFrames(3);
    EXPECT_FALSE(camera->enabled());
    // The avatar has moved from x = 2 to 7.5, and the camera stands 4 units from it along z and
    // 0.5 above its origin, with the follow switched off so that it stays there.
    test::ExpectNear(camera->transform().position(), {7.5f, -5.5f, -14.5f});
    EXPECT_NEAR(engine::math::Angle(camera->transform().rotation(), menuView->rotation()), 0.0f, 1e-3f);
    test::ExpectNear(player->transform().position(), {7.5f, -6.0f, -10.5f});
}

struct StoredCase {
    const char* name;
    int stored;
    int teacher;
};

class StoredTeacherTest : public CharacterSelectionTest,
                          public ::testing::WithParamInterface<StoredCase> {};

// Only 0 is the female teacher; a damaged or foreign number is the male one, never an index
// past the lists.
TEST_P(StoredTeacherTest, AppliesTheStoredTeacherAtStart) {
    Store(GetParam().stored);
    Load();
    RunFrames(1);
    const int teacher = GetParam().teacher;
    const auto& faces = game::ArtKit::Get().faces();
    EXPECT_EQ(selection->characterSelected, teacher);
    EXPECT_TRUE(Model(teacher).activeSelf());
    EXPECT_FALSE(Model(1 - teacher).activeSelf());
    EXPECT_EQ(player->playerFbx.Get(), &Model(teacher));
    EXPECT_EQ(player->faceMaterial->name, "Face");
    // Both teachers' face objects are called "Face", so only the parent tells whose face was
    // taken.
    EXPECT_TRUE(player->faceMaterial->transform().IsChildOf(Model(teacher).transform()));
    EXPECT_EQ(player->anim->rig(), selection->characterAvater[size_t(teacher)]);
    EXPECT_EQ(shop->currentGender, teacher == 0 ? Gender::Female : Gender::Male);
    EXPECT_EQ(shop->genderToggle->isOn(), teacher == 0);
    EXPECT_EQ(selection->teacherExpression[1], teacher == 0 ? faces.femaleSad : faces.maleSad);
    EXPECT_FALSE(lineUp->activeSelf());
    EXPECT_TRUE(ui->mainMenuPanel->activeSelf());
    // The stored number itself is left as it was.
    EXPECT_EQ(engine::Settings::GetInt(game::StoredKeys::CHARACTER_INDEX_KEY, 0), GetParam().stored);
}

// 7 lies past the two entries and -2 before them; both end at teacher 1, so neither is used as an
// index directly.
INSTANTIATE_TEST_SUITE_P(Stored, StoredTeacherTest,
                         ::testing::Values(StoredCase{"Female", 0, 0}, StoredCase{"Male", 1, 1},
                                           StoredCase{"Seven", 7, 1}, StoredCase{"Negative", -2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterSelectionTest, TheShopDressesTheTeacherInTheWornItemOfEachCategory) {
    // Shirt 1 is bought and worn, shirt 0 is owned without a key being set here, and shirt 2 is
    // neither, so the three buttons show three different states.
    engine::Settings::SetInt("Female_Shirt_Bought_1", 1);
    engine::Settings::SetInt("Female_Shirt", 1);
    // A worn index the list does not have falls back to the item owned from the start.
    engine::Settings::SetInt("Female_Hat", 9);
    Store(0);
    Load();
    RunFrames(1);
    EXPECT_EQ(Slot(0, ItemType::Shirt)->name, "Female Blouse Blue");
    // Owned items lose their lock, and only the worn one is marked.
    const auto& shirts = shop->femaleShirtClass;
    EXPECT_FALSE(shirts[0].purchaseImg->gameObject().activeSelf());
    EXPECT_FALSE(shirts[1].purchaseImg->gameObject().activeSelf());
    EXPECT_TRUE(shirts[2].purchaseImg->gameObject().activeSelf());
    EXPECT_EQ(shirts[0].imgComponent->sprite, "Plain");
    EXPECT_EQ(shirts[1].imgComponent->sprite, "Chosen");
    EXPECT_FALSE(shirts[0].seletedImg->gameObject().activeSelf());
    EXPECT_TRUE(shirts[1].seletedImg->gameObject().activeSelf());
    EXPECT_EQ(Slot(0, ItemType::Hat)->name, "Female Bob");
    // Build lists no skin items, so the model keeps its own skin.
    EXPECT_EQ(Slot(0, ItemType::Skin)->name, "Female Teacher Skin");
    EXPECT_TRUE(shop->femaleSkinBtns->activeSelf());
    EXPECT_FALSE(shop->maleSkinBtns->activeSelf());
    // The first item is granted even for ties, a category Build leaves empty, while the male shirt
    // is not granted when the female teacher is in use.
    EXPECT_EQ(engine::Settings::GetInt("Female_Tie_Bought_0", 0), 1);
    EXPECT_FALSE(engine::Settings::HasKey("Male_Shirt_Bought_0"));
}

struct ItemCase {
    const char* name;
    int teacher;
    const char* material;
    bool worn;
};

class ApplyItemTest : public CharacterSelectionTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ApplyItemTest, KeepsEachTeacherOutOfTheOthersClothes) {
    Store(GetParam().teacher);
    Load();
    RunFrames(1);
    // Build offers no shoes, so the slot still has the model's own material, and the pointer
    // comparison shows whether the offer was taken or refused.
    const MaterialRef before = Slot(GetParam().teacher, ItemType::Shoe);
    const MaterialRef offered = Paint(GetParam().material);
    selection->ApplyItem(ItemType::Shoe, offered);
    EXPECT_EQ(Slot(GetParam().teacher, ItemType::Shoe), GetParam().worn ? offered : before);
}

// The word "Female" contains "male" in lower case, so a search that ignored case would refuse the
// female teacher her own boots. The last row shows that a name with neither "Male" nor "Female" is
// still worn: only the other teacher's word leads to a refusal.
INSTANTIATE_TEST_SUITE_P(
    Items, ApplyItemTest,
    ::testing::Values(ItemCase{"MaleOnFemale", 0, "Male Boots", false},
                      ItemCase{"FemaleOnFemale", 0, "Female Boots", true},
                      ItemCase{"FemaleOnMale", 1, "Female Boots", false},
                      ItemCase{"MaleOnMale", 1, "Male Boots", true},
                      ItemCase{"LowerCaseIsNotTheOther", 1, "male boots", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterSelectionTest, EachBoardGetsOneOfTheTeachersPictures) {
    Store(1);
    Load();
    RunFrames(1);
    for (const auto& board : player->blackBoard) {
        EXPECT_EQ(board->GetComponent<engine::MeshRenderer>()->sharedMaterial()->name, "maleBoard1");
    }
    // The shop's gender is set along with the index, so that both name the female teacher when the
    // pictures are dealt out again in the running scene.
    shop->currentGender = Gender::Female;
    selection->SelectCharacter(0);
    for (const auto& board : player->blackBoard) {
        EXPECT_TRUE(board->GetComponent<engine::MeshRenderer>()->sharedMaterial()->name.starts_with(
            "femaleBoard"));
    }
}

TEST_F(CharacterSelectionTest, PlayGlidesTheCameraBehindTheTeacherThenHandsOverToTheFollow) {
    Store(0);
    Load();
    RunFrames(5);
    selection->RotateCameraToBack();
    EXPECT_FALSE(ui->mainMenuPanel->activeSelf());
    // The follow stays off for 71 frames and comes on with the 72nd; before that it would pull the
    // camera away from the glide.
    RunFrames(71);
    EXPECT_FALSE(camera->enabled());
    RunFrames(1);
    EXPECT_TRUE(camera->enabled());
    EXPECT_TRUE(ui->joyStickPanel->activeSelf());
    EXPECT_TRUE(ui->activityPanel->activeSelf());
    // The counter was absent before, so the first play brings it to 1.
    EXPECT_EQ(engine::Settings::GetInt(game::StoredKeys::FEEDBACK_COUNTER_KEY, 0), 1);
}

TEST_F(CharacterSelectionTest, TheGlideEndsOnTheLastWayPointFacingPlay) {
    Store(0);
    Load();
    RunFrames(5);
    camera->player = {};  // so the follow leaves the end of the glide alone
    selection->RotateCameraToBack();
    // 80 frames go past the 72 after which the follow is back on, so the end position has to hold
    // beyond the handover.
    RunFrames(80);
    test::ExpectNear(camera->transform().position(), {7.5f, -3.7f, -6.5f}, 1e-3f);
    // The angle between the two rotations is compared, since different Euler values can describe
    // the same rotation.
    EXPECT_NEAR(engine::math::Angle(camera->transform().rotation(),
                                    engine::math::Euler(15.0f, 180.0f, 0.0f)),
                0.0f, 1e-2f);
}

}  // namespace
