/*
 * Runs the game's UI manager frame by frame in a test scene and checks what the player would see:
 * labels, the progress bar, panels, timed effects, the rating offer and the outgoing links.
 * Effects are checked by counting frames at 60 to the second, so 30 frames stand for half a
 * second, while the link checks wait in wall time because they talk to a local server. State
 * passes between the steps through the stored settings, the captured log and the recorded links. A
 * test that needs a stored value writes it before the frame that uses it, and creates its log
 * capture before the call whose lines it expects.
 */
#include <gtest/gtest.h>

#include <limits>

#include <chrono>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/core/LogCapture.h"
#include "engine/core/Settings.h"
#include "engine/net/UrlOpener.h"
#include "engine/ui/BindingTable.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/GameUiManager.h"
#include "support/GameUiTest.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Settings;
using engine::UrlOpener;
using engine::Vec3;
using game::GameUiManager;
using game::StoredKeys;

// Each axis has its own check, so a failure names the component that is off. The tolerance is
// absolute, which is why the bell test passes one scaled to the length of the flight.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Adds up the popups below every root of the scene, since a clone need not hang under the display.
// The sum is unsigned and is cast so that tests can compare it with plain int literals.
int CountPopups(const engine::Scene& scene) {
    size_t count = 0;
    for (engine::Transform* root : scene.roots()) {
        count += root->gameObject().GetComponentsInChildren<game::FeedbackPopup>(true).size();
    }
    return static_cast<int>(count);
}

// A reply with a short text, or none for 204 (what the content's check endpoint answers).
std::string Reply(const std::string& statusLine) {
    // A 204 reply has no body by the HTTP standard, so its length is 0, while "200 OK" gets "ok"
    // and a length of 2. Taking the length from the body keeps the two in step.
    const std::string body = statusLine.starts_with("204") ? "" : "ok";
    return "HTTP/1.1 " + statusLine + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

class GameUiManagerTest : public test::GameUiTest {
protected:
    // Runs frames until the loading screen has closed; how many it took (bounded).
    int RunUntilLoaded() {
        int frames = 0;
        // The first pass runs a frame whatever the panel shows, so a loading panel that is not up
        // yet cannot end the loop at 0. The bound of 400 leaves room above the roughly 301 frames
        // that loading takes, and a loading that hangs ends here instead of blocking the run.
        while (frames < 400 && (frames == 0 || ui().LoadingPanel->activeSelf())) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    }

    // Runs frames, a little apart in wall time, until the link button is back; how many.
    int RunUntilInteractable(const engine::Button& button) {
        int frames = 0;
        // The limit is in wall time because the request runs in real time. Fifteen seconds is well
        // above the three-second time-out of the check, so running into it means the button did
        // not come back, which callers then assert.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!button.interactable() && std::chrono::steady_clock::now() < giveUp) {
            // Checked before each frame while the button is still disabled, so a toast that shows
            // up ahead of the answer fails the test on the following pass.
            EXPECT_FALSE(ui().toastBg->activeSelf()) << "the toast came before the check ended";
            RunFrames(1);
            ++frames;
            // Without the pause the loop would spin through a huge number of frames while the
            // reply is on its way. At 2 ms each, a three-second wait takes at most about 1500
            // frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return frames;
    }
};

// The label shows the stored count plus one, the day about to be played: 0 gives "Day 1" and 7
// gives "Day 8".
TEST_F(GameUiManagerTest, TheFirstFrameLabelsTheDayFromTheStoreAndEmptiesTheBar) {
    RunFrames(1);
    EXPECT_EQ(ui().totalDays, 0);
    EXPECT_EQ(ui().levelEndDayText->text, "Day 1");
    EXPECT_EQ(ui().progressBarFill->fillAmount(), 0.0f);

    // Stored before the display is loaded again, because the one already running has taken its
    // count of 0.
    Settings::SetInt(StoredKeys::TotalDaysKey, 7);
    LoadDisplay();
    RunFrames(1);
    EXPECT_EQ(ui().levelEndDayText->text, "Day 8");
}

// Adding one to the largest int would overflow, so both the label and the saved count have to stop
// at 2147483647.
TEST_F(GameUiManagerTest, ADayCountAtTheEndOfIntStaysThereInsteadOfWrapping) {
    test::TempDir dir;
    Settings::Open(dir.str());
    Settings::SetInt(StoredKeys::TotalDaysKey, std::numeric_limits<int>::max());
    LoadDisplay();
    RunFrames(1);
    EXPECT_EQ(ui().levelEndDayText->text, "Day 2147483647");
    ui().SaveDays();
    EXPECT_EQ(Settings::GetInt(StoredKeys::TotalDaysKey), std::numeric_limits<int>::max());
}

// Checks for exactly 1.0f and not for a near value: thirds cannot be written exactly in binary,
// yet three of them must leave no sliver of the bar empty.
TEST_F(GameUiManagerTest, EqualProgressStepsFillTheBarExactlyAndFurtherStepsStayFull) {
    RunFrames(1);
    const struct {
        float step;
        int steps;
    } cases[] = {{1.0f / 3.0f, 3}, {0.25f, 4}};
    for (const auto& c : cases) {
        // The case before leaves the bar full, so each case starts again from empty.
        ui().progressBarFill->SetFillAmount(0.0f);
        for (int i = 0; i < c.steps; ++i) {
            // Looked at before each step, so for thirds it sees 0, about 0.33 and about 0.67. A
            // bar that fills a step too early fails here.
            EXPECT_LT(ui().progressBarFill->fillAmount(), 1.0f) << c.step << " step " << i;
            ui().ProgressBar(c.step);
        }
        EXPECT_EQ(ui().progressBarFill->fillAmount(), 1.0f) << c.step;
        // One step more than the bar can hold must neither pass 1 nor start over.
        ui().ProgressBar(c.step);
        EXPECT_EQ(ui().progressBarFill->fillAmount(), 1.0f) << c.step;
    }
}

TEST_F(GameUiManagerTest, ControlsShowAndHidePanelsByNameThroughTheBindings) {
    engine::BindingTable table;
    GameUiManager::Bindings(table);
    // Stands in for the lookup that content would use: one name leads to the manager under test,
    // and any other name resolves to nothing.
    table.SetResolver([this](std::string_view name) -> engine::Component* {
        return name == "GameUiManager" ? &ui() : nullptr;
    });
    const engine::BindingTable::Site site{"content/hud.json", "SettingsButton", {}};
    const auto run = [&](const char* binding) {
        // Bind turns the JSON array of target and argument into a callable, and the trailing
        // parentheses run it at once, like a press of the control.
        table.Bind(nlohmann::json::parse(binding), site)();
    };

    // The panel is inactive, so only a search that includes inactive objects finds it.
    run(R"(["GameUiManager.ShowPanel", "SettingPanel"])");
    EXPECT_TRUE(ui().settingPanel->activeSelf());
    run(R"(["GameUiManager.HidePanel", "SettingPanel"])");
    EXPECT_FALSE(ui().settingPanel->activeSelf());

    ui().ShowPanel(ui().shopPanel.Get());
    EXPECT_TRUE(ui().shopPanel->activeSelf());
    ui().HidePanel(ui().shopPanel.Get());
    EXPECT_FALSE(ui().shopPanel->activeSelf());

    LogCapture log;
    run(R"(["GameUiManager.ShowPanel", "NoSuchPanel"])");
    ui().HidePanel(nullptr);
    EXPECT_TRUE(log.ContainsFragment("'NoSuchPanel'"));
    EXPECT_TRUE(log.Contains("GameUiManager.HidePanel: no such panel", LogLevel::Error));

    // These are bound but not run. Binding alone shows that the names are registered, without
    // saving a day, changing the scene or starting a connectivity check.
    for (const char* name :
         {"GameUiManager.SaveDays", "GameUiManager.ChangeScene",
          "GameUiManager.GoToPrivacyPolicyPage", "GameUiManager.GoToMoreGamesPage"}) {
        EXPECT_NO_THROW(table.Bind(nlohmann::json::array({name}), site)) << name;
    }
}

// There are seven pages, so valid indexes run from 0 to 6, and -1 and 7 are the nearest values
// outside. After a bad index page 6 must still be the one showing.
TEST_F(GameUiManagerTest, ATutorialPageHidesTheOthersAndABadIndexChangesNothing) {
    auto& pages = ui().tutorialPanels;
    ui().ActiveTutorialPanel(0);
    ui().ActiveTutorialPanel(6);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(pages[i]->activeSelf(), i == 6) << "page " << i;

    LogCapture log;
    for (const int bad : {-1, 7}) {
        ui().ActiveTutorialPanel(bad);
        EXPECT_TRUE(log.ContainsFragment("no tutorial page " + std::to_string(bad))) << bad;
        for (int i = 0; i < 7; ++i) EXPECT_EQ(pages[i]->activeSelf(), i == 6) << bad;
    }
    // With the list empty even index 0 is out of range, so the bound has to come from the list and
    // not from a fixed seven.
    pages.clear();
    ui().ActiveTutorialPanel(0);
    EXPECT_TRUE(log.ContainsFragment("no tutorial page 0 among 0"));
}

TEST_F(GameUiManagerTest, BellWavesFlyAndStopOnceTheFirstCallsTimeIsUp) {
    // The first frame comes before the rest positions are read, as the manager's own initial
    // values are compared with them below.
    RunFrames(1);
    GameUiManager& m = ui();
    const Vec3 leftRest = m.leftBellWave->transform().position();
    const Vec3 rightRest = m.rightBellWave->transform().position();
    const Vec3 leftTarget = m.leftTargetPositions[0]->transform().position();
    ExpectNear(m.initialLeftPosition, leftRest);
    ExpectNear(m.initialRightScale, Vec3(1.0f));

    m.PlayBellWaves();
    EXPECT_TRUE(m.leftBellWave->activeSelf());
    EXPECT_TRUE(m.rightBellWave->activeSelf());
    // Nearly at the end of the first flight (OutSine at 29/30 is past 99.8 %).
    RunFrames(29);
    // The easing curve gives sin(87°), about 0.9986, at frame 29 of 30, so the wave is some 0.14 %
    // short of its target. The tolerance of 0.5 % of the distance covers that.
    ExpectNear(m.leftBellWave->transform().position(), leftTarget,
               0.005f * glm::distance(leftRest, leftTarget));
    EXPECT_GT(m.leftBellWave->transform().localScale.x, 1.4f);

    // One second in, a second call restarts the waves but not their end.
    RunFrames(31);
    // Frame 60 since the first call. The stop falls between frames 67 and 68, so the seven frames
    // after the second call end just before it and the next one crosses it.
    EXPECT_TRUE(m.leftBellSeq.IsActive());
    m.PlayBellWaves();
    RunFrames(7);
    EXPECT_TRUE(m.rightBellWave->activeSelf()) << "1.117 s after the first call";
    RunFrames(1);
    for (const auto* wave : {&m.leftBellWave, &m.rightBellWave}) {
        EXPECT_FALSE((*wave)->activeSelf()) << "1.133 s after the first call";
    }
    EXPECT_FALSE(m.leftBellSeq.IsActive());
    EXPECT_FALSE(m.rightBellSeq.IsActive());
    // Stopping also puts the waves back to their resting place and size, so the next call starts
    // from there and not from where the flight broke off.
    ExpectNear(m.leftBellWave->transform().position(), leftRest);
    ExpectNear(m.rightBellWave->transform().position(), rightRest);
    ExpectNear(m.rightBellWave->transform().localScale, Vec3(1.0f));

    // The second call's stop comes and goes; only a fresh call shows them again.
    RunFrames(120);
    EXPECT_FALSE(m.leftBellWave->activeSelf());
    EXPECT_FALSE(m.rightBellSeq.IsActive());
}

TEST_F(GameUiManagerTest, BellWavesWithoutScalesOrTargetsAreLoggedAndStayHidden) {
    RunFrames(1);
    // One empty list on the right side is enough to keep the left wave hidden too. The 80 frames
    // below, 1.33 s, reach past the usual stop.
    ui().rightScaleVariants.clear();
    LogCapture log;
    ui().PlayBellWaves();
    RunFrames(80);
    EXPECT_TRUE(log.ContainsFragment("rightScaleVariants"));
    EXPECT_FALSE(ui().leftBellWave->activeSelf());
    EXPECT_FALSE(ui().rightBellWave->activeSelf());
}

// The three seconds split into 30 frames for the box to open, 30 for the text to grow, 60 to stay,
// 30 for the text to shrink and 30 for the box to close. The box changes in width alone, the text
// on all three axes.
TEST_F(GameUiManagerTest, AToastOpensShowsItsTextStaysAndClosesInThreeSeconds) {
    RunFrames(1);
    GameUiManager& m = ui();
    m.ShowToast("Not Enough Coins");
    EXPECT_TRUE(m.toastBg->activeSelf());

    // Frames after the call and what the box and the text show then.
    const struct {
        int frame;
        Vec3 box;
        Vec3 text;
        bool shown;
    } keyFrames[] = {
        {15, {0.5f, 1, 1}, Vec3(0.0f), true},        // the box opening
        {30, Vec3(1.0f), Vec3(0.0f), true},          // open; the text written
        {45, Vec3(1.0f), Vec3(0.5f), true},          // the text growing
        {60, Vec3(1.0f), Vec3(1.0f), true},          // staying
        {119, Vec3(1.0f), Vec3(1.0f), true},         // still staying
        {135, Vec3(1.0f), Vec3(0.5f), true},         // the text shrinking
        {150, Vec3(1.0f), Vec3(0.0f), true},         // the box closing
        {165, {0.5f, 1, 1}, Vec3(0.0f), true},       // half closed
        {179, {1 / 30.0f, 1, 1}, Vec3(0.0f), true},  // a frame from closed
        {180, {0.0f, 1, 1}, Vec3(0.0f), false},      // closed and hidden at 3 s
    };
    int frame = 0;
    EXPECT_EQ(m.toastText->text, "") << "the text waits for the box";
    for (const auto& key : keyFrames) {
        // Key frames are counted from the call, so just the difference to the last one is run:
        // from 60 to 119 that is 59 frames. The table therefore has to stay in ascending order.
        RunFrames(key.frame - frame);
        frame = key.frame;
        ExpectNear(m.toastContainer->localScale, key.box);
        ExpectNear(m.toastText->transform().localScale, key.text);
        EXPECT_EQ(m.toastBg->activeSelf(), key.shown) << "frame " << frame;
        // The text is written when the box is fully open at frame 30, so at frame 15 it is still
        // empty. It then stays in place after the toast has closed.
        EXPECT_EQ(m.toastText->text, frame < 30 ? "" : "Not Enough Coins") << "frame " << frame;
    }
}

TEST_F(GameUiManagerTest, TheFadeDarkensHoldsClearsAndHidesItsPanel) {
    RunFrames(1);
    GameUiManager& m = ui();
    LogCapture log;
    // The call itself takes the first step of the fade, so alpha is already 1/60 before a frame
    // has run, and 29 more frames give 30/60, or 0.5.
    m.StartTransition();
    EXPECT_TRUE(m.fadeScreenPanel->activeSelf());
    EXPECT_NEAR(m.fadeImage->color.a, 1.0f / 60.0f, 1e-4f) << "the first step is one frame's";
    RunFrames(29);
    EXPECT_NEAR(m.fadeImage->color.a, 0.5f, 1e-3f);
    // This makes 57 frames and an alpha of 58/60, still short of full, so the transition point
    // must not have been logged yet.
    RunFrames(28);
    EXPECT_FALSE(log.Contains("Scene transition point reached!", LogLevel::Info));
    RunFrames(5);
    EXPECT_TRUE(log.Contains("Scene transition point reached!", LogLevel::Info));
    EXPECT_EQ(m.fadeImage->color.a, 1.0f);
    // Covered for half a second, then half way back by 2 s.
    RunFrames(26);
    EXPECT_EQ(m.fadeImage->color.a, 1.0f);
    RunFrames(32);
    // Frame 120. The wider tolerance allows for about two steps of 1/60, since the changes between
    // the phases can shift the way back by a frame or so.
    EXPECT_NEAR(m.fadeImage->color.a, 0.5f, 0.04f);
    RunFrames(27);
    EXPECT_TRUE(m.fadeScreenPanel->activeSelf()) << "2.45 s after the start";
    RunFrames(6);
    EXPECT_FALSE(m.fadeScreenPanel->activeSelf()) << "2.55 s after the start";
    EXPECT_EQ(m.fadeImage->color.a, 0.0f);
    EXPECT_EQ(m.fadeImage->color.r, 0.0f) << "only the alpha changes";
}

TEST_F(GameUiManagerTest, ASecondFlashRestartsTheFullSecondWithItsOwnSprite) {
    RunFrames(1);
    GameUiManager& m = ui();
    m.ShowOverlayPanel(0);
    EXPECT_EQ(m.overLayReference->sprite, "GreenFlash");
    EXPECT_TRUE(m.overLayReference->gameObject().activeSelf());
    // The second flash starts 0.6 s into the first. Thirty frames later, 1.1 s after the first
    // call, the first flash's end has passed and must not have hidden the second one.
    RunFrames(36);
    m.ShowOverlayPanel(1);
    EXPECT_EQ(m.overLayReference->sprite, "RedFlash");
    RunFrames(30);
    EXPECT_TRUE(m.overLayReference->gameObject().activeSelf()) << "past the first flash's end";
    RunFrames(29);
    EXPECT_TRUE(m.overLayReference->gameObject().activeSelf());
    RunFrames(1);
    EXPECT_FALSE(m.overLayReference->gameObject().activeSelf()) << "1 s after the second";

    // Any other value keeps the sprite.
    m.ShowOverlayPanel(2);
    EXPECT_EQ(m.overLayReference->sprite, "RedFlash");
}

TEST_F(GameUiManagerTest, LoadingTurnsThePencilFillsTheRingAndOpensThePickOnAFirstRun) {
    LogCapture log;
    GameUiManager& m = ui();
    // 75 frames are 1.25 s, a quarter of the five-second loading, so the ring stands at 0.25.
    RunFrames(75);
    EXPECT_TRUE(m.LoadingPanel->activeSelf());
    EXPECT_NEAR(m.loadingCircle->fillAmount(), 0.25f, 1e-4f);
    EXPECT_NEAR(m.pencilTransform->localEulerAngles().z, 90.0f, 0.05f);

    float lastFill = 0.0f;
    int frames = 75;
    while (frames < 400 && m.LoadingPanel->activeSelf()) {
        // Read before each frame because closing the panel sets the ring back to 0. What remains
        // at the end is the last fill seen while the panel was still open.
        lastFill = m.loadingCircle->fillAmount();
        RunFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 301, 1) << "5 s of loading";
    EXPECT_NEAR(lastFill, 1.0f, 1e-4f);
    EXPECT_EQ(m.loadingCircle->fillAmount(), 0.0f);
    EXPECT_TRUE(m.characterSelectionPanel->activeSelf());
    EXPECT_TRUE(camera()->canSelectCharacter);
    EXPECT_TRUE(log.Contains("Loading Complete!", LogLevel::Info));
}

TEST_F(GameUiManagerTest, LoadingOnALaterRunLeavesThePickClosed) {
    // A stored character index is what marks a later run. Without one, as in the test before, the
    // end of loading opens the selection panel and lets the camera pick.
    Settings::SetInt(StoredKeys::CHARACTER_INDEX_KEY, 1);
    LogCapture log;
    RunUntilLoaded();
    EXPECT_FALSE(ui().characterSelectionPanel->activeSelf());
    EXPECT_FALSE(camera()->canSelectCharacter);
    EXPECT_TRUE(log.Contains("Loading Complete!", LogLevel::Info));
}

TEST_F(GameUiManagerTest, WithoutTheFollowCameraTheLookupIsLoggedAndLoadingStillEnds) {
    LogCapture log;
    // Builds the display without the follow camera. The failed lookup must not break off the
    // loading sequence, so the selection panel still opens at its end.
    LoadDisplay(false);
    RunUntilLoaded();
    EXPECT_TRUE(log.Contains("Cant get the ThirdPersonCameraController, please register it first",
                             LogLevel::Info));
    EXPECT_TRUE(ui().characterSelectionPanel->activeSelf());
    EXPECT_TRUE(log.Contains("Loading Complete!", LogLevel::Info));
}

TEST_F(GameUiManagerTest, AFinishedActivityOffersTheRatingPopupOncePerInstallation) {
    RunFrames(1);
    ui().GameCompletePopup();
    // Asserted and not just expected, as the steps below work on the clone that this popup leaves
    // in the scene.
    ASSERT_EQ(CountPopups(scene), 1);
    EXPECT_EQ(Settings::GetInt(StoredKeys::FEEDBACK_SHOWN_KEY), 1);
    engine::GameObject* clone = scene.Find("RateUsPopup");
    ASSERT_NE(clone, nullptr);
    ExpectNear(clone->transform().position(), Vec3(1.0f));
    // Shown: the panel has grown in.
    RunFrames(30);
    ExpectNear(clone->transform().GetChild(0)->GetChild(0)->localScale, Vec3(1.0f));

    ui().GameCompletePopup();
    EXPECT_EQ(CountPopups(scene), 1);

    // Later start-ups offer nothing either, even with the start-up offer due.
    ui().PopUpCounter();
    LoadDisplay();
    RunUntilLoaded();
    EXPECT_EQ(CountPopups(scene), 0);
}

TEST_F(GameUiManagerTest, TheRatingPopupWaitsUntilTheResultCardIsClosed) {
    RunFrames(1);
    ui().ShowPanel(ui().levelEndPanel.Get());
    ui().GameCompletePopup();
    // The second call while the card is open checks that waiting offers do not pile up: one popup
    // appears once the card closes, not two.
    ui().GameCompletePopup();
    RunFrames(10);
    EXPECT_EQ(CountPopups(scene), 0) << "the popup covers the result card";
    // The mark is written when the popup appears and not when it is asked for. Setting it early
    // would use up the offer if the game ended while the card was still open.
    EXPECT_FALSE(Settings::HasKey(StoredKeys::FEEDBACK_SHOWN_KEY));

    ui().HidePanel(ui().levelEndPanel.Get());
    RunFrames(2);
    EXPECT_EQ(CountPopups(scene), 1);
    EXPECT_EQ(Settings::GetInt(StoredKeys::FEEDBACK_SHOWN_KEY), 1);
}

TEST_F(GameUiManagerTest, TheStartUpOfferComesOnceAfterThePlayerLeftTheMenu) {
    // Not due yet: loading ends with no popup.
    RunUntilLoaded();
    EXPECT_EQ(CountPopups(scene), 0);

    ui().PopUpCounter();
    EXPECT_EQ(Settings::GetInt(StoredKeys::FEEDBACK_COUNTER_KEY), 1);
    EXPECT_FALSE(Settings::HasKey(StoredKeys::FEEDBACK_SHOWN_KEY));
    // The counter alone shows nothing in the running display; the offer is made when loading ends
    // in the next one.
    LoadDisplay();
    RunUntilLoaded();
    EXPECT_EQ(CountPopups(scene), 1);
    EXPECT_EQ(Settings::GetInt(StoredKeys::FEEDBACK_SHOWN_KEY), 1);
    // The start-up offer and the offer after an activity share one stored mark, so this call adds
    // no second popup.
    ui().GameCompletePopup();
    EXPECT_EQ(CountPopups(scene), 1);

    LoadDisplay();
    RunUntilLoaded();
    EXPECT_EQ(CountPopups(scene), 0);
}

TEST_F(GameUiManagerTest, AMissingPopupTemplateIsLoggedAndTheOfferStaysOpen) {
    RunFrames(1);
    // With no template nothing can be shown, so the mark must stay unset and a later call can
    // still make the offer.
    ui().rateUsPrefab = nullptr;
    LogCapture log;
    ui().GameCompletePopup();
    EXPECT_TRUE(log.Contains("GameUiManager: rateUsPrefab is not set", LogLevel::Error));
    EXPECT_FALSE(Settings::HasKey(StoredKeys::FEEDBACK_SHOWN_KEY));
}

TEST_F(GameUiManagerTest, ALinkOpensOnlyWhenTheCheckIsAnswered) {
    using Press = void (GameUiManager::*)();
    // Pointers to members let one loop cover both links: which method to call, which button it
    // disables and which address it should open.
    const struct {
        Press press;
        engine::Ref<engine::Button> GameUiManager::*button;
        std::string GameUiManager::*link;
        std::string statusLine;
        bool opens;
    } cases[] = {
        {&GameUiManager::GoToPrivacyPolicyPage, &GameUiManager::privacyPolicyButton,
         &GameUiManager::privacyPolicyUrl, "200 OK", true},
        {&GameUiManager::GoToPrivacyPolicyPage, &GameUiManager::privacyPolicyButton,
         &GameUiManager::privacyPolicyUrl, "204 No Content", true},
        {&GameUiManager::GoToMoreGamesPage, &GameUiManager::moreGamesButton,
         &GameUiManager::moreGamesUrl, "200 OK", true},
        {&GameUiManager::GoToMoreGamesPage, &GameUiManager::moreGamesButton,
         &GameUiManager::moreGamesUrl, "500 Internal Server Error", false},
    };
    for (const auto& c : cases) {
        // The recorded links outlive a case, so without the reset the second case would also see
        // the link opened by the first.
        UrlOpener::Reset();
        LoadDisplay();
        RunFrames(1);
        GameUiManager& m = ui();
        const engine::Button& button = *(m.*c.button);
        test::LoopbackServer server(Reply(c.statusLine));
        // The check goes to the local server, while the links themselves are just recorded. The
        // reply alone thus decides the outcome, and a 500 status counts as no connection.
        m.connectivityCheckUrl = server.url();
        m.privacyPolicyUrl = "https://example.org/privacy";
        m.moreGamesUrl = "https://example.org/more-games";
        (m.*c.press)();
        EXPECT_FALSE(button.interactable()) << c.statusLine;
        RunUntilInteractable(button);
        ASSERT_TRUE(button.interactable()) << c.statusLine;
        EXPECT_EQ(UrlOpener::recorded(),
                  c.opens ? std::vector<std::string>{m.*c.link} : std::vector<std::string>{})
            << c.statusLine;
        EXPECT_EQ(m.toastBg->activeSelf(), !c.opens) << c.statusLine;
        // The toast writes its text once its box has opened, half a second after it starts, so the
        // text is read 30 frames later.
        RunFrames(30);
        EXPECT_EQ(m.toastText->text, c.opens ? "" : "Internet not Avaliable") << c.statusLine;
    }
}

TEST_F(GameUiManagerTest, ASilentCheckTimesOutAfterThreeSecondsWithoutHoldingTheFrames) {
    RunFrames(1);
    GameUiManager& m = ui();
    // The empty reply leaves the request without an answer, so the time-out has to end it.
    test::LoopbackServer silent("");
    m.connectivityCheckUrl = silent.url();
    m.privacyPolicyUrl = "https://example.org/privacy";
    const auto start = std::chrono::steady_clock::now();
    m.GoToPrivacyPolicyPage();
    const int frames = RunUntilInteractable(*m.privacyPolicyButton);
    const auto waited = std::chrono::steady_clock::now() - start;

    ASSERT_TRUE(m.privacyPolicyButton->interactable());
    // The 100 ms below three seconds leave room for timer differences; a check that gave up at
    // once would fall far short.
    EXPECT_GE(waited, std::chrono::milliseconds(2900)) << "the check waits out its time-out";
    // A request that blocked the main loop would let very few frames through. The bound is low
    // against the possible 1500 so that a slow machine still passes.
    EXPECT_GT(frames, 100) << "frames kept running while the request was out";
    EXPECT_TRUE(UrlOpener::recorded().empty());
    RunFrames(30);
    EXPECT_EQ(m.toastText->text, "Internet not Avaliable");
}

TEST_F(GameUiManagerTest, SavingTheDayAndReloadingLabelsTheNextDayWithAFreshRegistry) {
    test::TempDir dir;
    Settings::Open(dir.str());
    RunFrames(1);
    // This reference is kept to see the old display go: it turns empty once the object is
    // destroyed.
    engine::Ref<GameUiManager> before = ui();
    EXPECT_EQ(ui().levelEndDayText->text, "Day 1");

    LogCapture log;
    ui().SaveDays();
    EXPECT_TRUE(log.Contains("1", LogLevel::Info));
    // Reads the file while the settings are still open, so the value must have been written by
    // SaveDays and not on closing.
    std::ifstream file(dir.path() / "settings.json");
    EXPECT_EQ(nlohmann::json::parse(file).at("TotalDays"), 1) << "flushed at once";

    ui().ChangeScene();
    GameUiManager* registered = nullptr;
    game::ThirdPersonCameraController* followCamera = nullptr;
    // ChangeScene empties the registry at once, but the new display registers during the next
    // frame. Code that runs in between must expect the lookup to fail.
    EXPECT_FALSE(game::ServiceLocator::TryGet(registered));
    EXPECT_FALSE(game::ServiceLocator::TryGet(followCamera));
    RunFrames(1);
    EXPECT_FALSE(before) << "the old display is gone";
    ASSERT_TRUE(game::ServiceLocator::TryGet(registered));
    EXPECT_EQ(registered, &ui());
    EXPECT_TRUE(game::ServiceLocator::TryGet(followCamera));
    RunFrames(1);
    EXPECT_EQ(ui().levelEndDayText->text, "Day 2");
    EXPECT_EQ(ui().totalDays, 1);
    // Closed before the temporary directory, declared first, is removed at the end of the test.
    Settings::Close();
}

TEST_F(GameUiManagerTest, ABareDisplayLogsWhatIsMissingAndNeverCrashes) {
    // Builds a scene that holds nothing but the component, so each reference content would
    // normally fill is unset.
    scene.Load([](engine::Scene& built) {
        built.CreateObject("GameUiManager").AddComponent<GameUiManager>();
    });
    LogCapture log;
    RunFrames(1);
    GameUiManager& m = ui();
    m.ShowPanel(nullptr);
    m.ActiveTutorialPanel(0);
    m.ProgressBar(0.25f);
    m.PlayBellWaves();
    m.GameCompletePopup();
    m.ShowToast("Not Enough Coins");
    m.StartTransition();
    m.ShowOverlayPanel(0);
    m.GoToPrivacyPolicyPage();
    // Outlasts the five seconds of loading and the shorter effects started above, so steps that
    // run late also meet the missing references.
    RunFrames(400);
    for (const char* field : {"levelEndDayText", "progressBarFill", "LoadingPanel",
                              "characterSelectionPanel", "leftBellWave", "rateUsPrefab", "toastBg",
                              "fadeScreenPanel", "overLayReference", "privacyPolicyButton"}) {
        EXPECT_TRUE(
            log.Contains("GameUiManager: " + std::string(field) + " is not set", LogLevel::Error))
            << field;
    }
    EXPECT_TRUE(log.Contains("Loading Complete!", LogLevel::Info));
}

}  // namespace
