// What the player is shown of their rewards on the real school: the balance in the corner
// during play, counting up as coins arrive, and the day-end panel's account of the day.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/appearance/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/presentation/CoinCounter.h"
#include "game/presentation/GameUiManager.h"
#include "support/PlayedSceneTest.h"

namespace {

// Drives the HUD through touches and reads it back by object path, so the checks see the text and
// visibility on screen rather than the values behind them.
class RewardsScenarioTest : public test::PlayedSceneTest {
protected:
    // Its assertions end only this helper, so a caller wraps it in ASSERT_NO_FATAL_FAILURE to stop
    // as well.
    void Play() {
        ASSERT_NO_FATAL_FAILURE(ReachTheMainMenu(7));
        Tap("HUD/MainMenu/PlayButton");
        ASSERT_TRUE(RunUntil([&] { return ui().joyStickPanel->activeInHierarchy(); }, 180));
    }
    // Looked up on each call, so it also works in a test that loads the scene itself.
    game::GameUiManager& ui() { return Service<game::GameUiManager>(); }
    // An object under an inactive parent counts as hidden. The path must name an existing object,
    // since the result is dereferenced unchecked.
    bool Shown(const char* path) { return finger.Find(path)->activeInHierarchy(); }
    std::string TextOf(const char* path) { return finger.Find(path)->GetComponent<engine::Text>()->text; }
};

TEST_F(RewardsScenarioTest, TheBalanceShowsDuringPlayOnlyAndCountsUpToWhatArrived) {
    ASSERT_NO_FATAL_FAILURE(ReachTheMainMenu(7));
    EXPECT_FALSE(Shown("HUD/Wallet")) << "the menu shows its own balance";
    Tap("HUD/MainMenu/PlayButton");
    ASSERT_TRUE(RunUntil([&] { return ui().joyStickPanel->activeInHierarchy(); }, 180));
    ASSERT_TRUE(Shown("HUD/Wallet"));
    EXPECT_EQ(TextOf("HUD/Wallet/Amount"), "0");

    Service<game::ShopManager>().AddCoins(50);
    // Soon enough to catch the count between 0 and 50; the 60 further frames below let it finish.
    RunFrames(20);
    const int midway = std::stoi(TextOf("HUD/Wallet/Amount"));
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 50) << "the coins arrive all at once instead of counting up";
    RunFrames(60);
    EXPECT_EQ(TextOf("HUD/Wallet/Amount"), "50");

    // Spending shows at once.
    Service<game::ShopManager>().DeductCoin(30);
    // 50 - 30 = 20 after a single frame, where the rise was given 80.
    RunFrames(1);
    EXPECT_EQ(TextOf("HUD/Wallet/Amount"), "20");
}

TEST_F(RewardsScenarioTest, TheDayEndListsEachResultWithItsCoinsAndTheBonus) {
    ASSERT_NO_FATAL_FAILURE(Play());
    auto& planner = Service<game::GameManager>();
    const char* ratings[] = {"Perfect", "Nice", "Oops"};
    // A fixed plan makes the summary's labels predictable.
    planner.todayActivities = {game::GameManager::ActivityType::Classroom,
                               game::GameManager::ActivityType::Hallway,
                               game::GameManager::ActivityType::Cheating};
    for (int finished = 0; finished < 3; ++finished) {
        // The index counts from one: 1 stands for todayActivities[0], the classroom.
        planner.currentActivityIndex = finished + 1;
        // No activity is played; showing the result panel stands in for finishing one. The rating
        // is set first so that it is there when the panel opens, and hiding the panel makes the
        // next showing a new one.
        ui().ratingTxt->text = ratings[finished];
        ui().levelEndPanel->SetActive(true);
        RunFrames(2);
        ui().levelEndPanel->SetActive(false);
        RunFrames(2);
    }
    ui().dayEndPanel->SetActive(true);
    RunFrames(2);
    // Each result pays 50 whatever its rating, so 3 * 50 + 100 = 250.
    EXPECT_EQ(TextOf("HUD/DayEnd/Summary"),
              "Classroom lesson: Perfect   +50\n"
              "Cafeteria: Nice   +50\n"
              "Examination Hall: Oops   +50\n"
              "Day bonus   +100\n"
              "<b>Coins today   +250</b>");
}

TEST_F(RewardsScenarioTest, ThePickSaysToTapATeacherUntilOneIsTapped) {
    // The pick is awaited directly here, without going through ReachTheMainMenu.
    engine::Random::Seed(7);
    scene.Load(&game::SchoolScene::Build);
    ASSERT_TRUE(RunUntil([&] { return ui().characterSelectionPanel->activeInHierarchy(); }, 400));
    RunFrames(1);
    EXPECT_TRUE(Shown("HUD/CharacterSelection/Hint"));
    EXPECT_EQ(TextOf("HUD/CharacterSelection/Hint"), "Tap a teacher to choose");
    const engine::GameObject* lineup = finger.Find("Teacher Lineup/Female Teacher FBX");
    // Aims 1.1 units above the model's origin, through the main camera.
    ASSERT_TRUE(finger.TapWorld(lineup->transform().position() + engine::Vec3(0.0f, 1.1f, 0.0f),
                                *engine::Camera::main()));
    // The select button appearing shows that the tap was taken as a choice; only then must the
    // hint be gone.
    ASSERT_TRUE(RunUntil([&] { return Shown("HUD/CharacterSelection/SelectButton"); }, 120));
    RunFrames(1);
    EXPECT_FALSE(Shown("HUD/CharacterSelection/Hint"));
}

}  // namespace
