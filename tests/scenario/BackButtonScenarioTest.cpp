// The back button (Escape) on the real school: it closes the front-most dialog through its own
// close control, and with none open it opens the pause panel and closes it again; a tap on a
// dialog's backdrop closes it too.
#include <gtest/gtest.h>

#include "engine/input/Key.h"
#include "engine/input/Screen.h"
#include "game/presentation/FeedbackPopup.h"
#include "game/presentation/GameUiManager.h"
#include "support/PlayedSceneTest.h"

namespace {

using engine::GameObject;

class BackButtonScenarioTest : public test::PlayedSceneTest {
protected:
    void PressBack() {
        finger.input().HoldKey(engine::Key::Back, 1);
        RunFrames(2);
    }

    GameObject& Find(const char* path) {
        GameObject* found = finger.Find(path);
        if (!found) throw std::runtime_error(path);
        return *found;
    }

    bool Shown(const char* path) { return Find(path).activeInHierarchy(); }

    game::GameUiManager& ui() { return Service<game::GameUiManager>(); }

    size_t RatingPopups() { return game::ScriptedPlayer::FindAll<game::FeedbackPopup>(scene).size(); }
};

TEST_F(BackButtonScenarioTest, ClosesEachMenuDialogAndNeverPausesOverTheMenu) {
    ASSERT_NO_FATAL_FAILURE(ReachTheMainMenu(3));
    // The menu itself has its own settings: no pause over it.
    PressBack();
    EXPECT_FALSE(Shown("HUD/PausePanel"));
    EXPECT_TRUE(Shown("HUD/MainMenu"));

    Tap("HUD/MainMenu/SettingsButton");
    ASSERT_TRUE(Shown("HUD/settingPanel"));
    ASSERT_TRUE(Shown("HUD/SettingBackdrop"));
    PressBack();
    EXPECT_FALSE(Shown("HUD/settingPanel"));
    EXPECT_FALSE(Shown("HUD/SettingBackdrop"));
    EXPECT_TRUE(Shown("HUD/MainMenu"));

    // The shop's close control also brings the menu back.
    Tap("HUD/MainMenu/ShopButton");
    ASSERT_TRUE(Shown("HUD/shopPanel"));
    PressBack();
    EXPECT_FALSE(Shown("HUD/shopPanel"));
    EXPECT_TRUE(Shown("HUD/MainMenu"));
}

TEST_F(BackButtonScenarioTest, ATapOnTheBackdropClosesTheDialogButATapOnItsCardDoesNot) {
    ASSERT_NO_FATAL_FAILURE(ReachTheMainMenu(3));
    Tap("HUD/MainMenu/SettingsButton");
    ASSERT_TRUE(Shown("HUD/settingPanel"));
    // The card's middle, between its controls.
    finger.TapAt(engine::Screen::size() * 0.5f + engine::Vec2(0.0f, -110.0f));
    RunFrames(3);
    EXPECT_TRUE(Shown("HUD/settingPanel"));
    // Off the card, over the menu's own buttons: the backdrop takes it, not the menu.
    finger.TapAt({60.0f, 60.0f});
    RunFrames(3);
    EXPECT_FALSE(Shown("HUD/settingPanel"));
    EXPECT_TRUE(Shown("HUD/MainMenu"));
}

TEST_F(BackButtonScenarioTest, PausesInTheCorridorAndClosesTheTutorialAndTheRatingPopupFrontFirst) {
    ASSERT_NO_FATAL_FAILURE(ReachTheMainMenu(3));
    Tap("HUD/MainMenu/PlayButton");
    ASSERT_TRUE(RunUntil([&] { return ui().joyStickPanel->activeInHierarchy(); }, 180));

    PressBack();
    ASSERT_TRUE(Shown("HUD/PausePanel"));
    EXPECT_TRUE(Shown("HUD/PauseBackdrop"));
    PressBack();
    EXPECT_FALSE(Shown("HUD/PausePanel"));
    EXPECT_FALSE(Shown("HUD/PauseBackdrop"));
    PressBack();
    ASSERT_TRUE(Shown("HUD/PausePanel"));
    Tap("HUD/PausePanel/ResumeButton");
    EXPECT_FALSE(Shown("HUD/PausePanel"));

    // A tutorial with the rating popup over it: the popup goes first, then the tutorial.
    ui().ShowPanel(ui().tutorialPanel.Get());
    ui().GameCompletePopup();
    RunFrames(2);
    ASSERT_EQ(RatingPopups(), 1u);
    PressBack();
    EXPECT_TRUE(Shown("HUD/Tutorial"));
    // While the popup shrinks away, the next press goes to the tutorial under it.
    PressBack();
    EXPECT_FALSE(Shown("HUD/Tutorial"));
    RunFrames(60);
    EXPECT_EQ(RatingPopups(), 0u);
    EXPECT_FALSE(Shown("HUD/PausePanel"));
}

}  // namespace
