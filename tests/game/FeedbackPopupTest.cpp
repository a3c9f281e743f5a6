/*
 * Drives the rating popup through its buttons and reads back what it did: the links UrlOpener
 * recorded, the star sprites, the panel's scale and whether the clone still exists. Open makes a
 * clone, shows it and runs one frame, after which Press invokes a button's onClick directly. That
 * first frame counts towards the 30 frames in which the panel grows. UrlOpener's record is shared
 * between tests, so the fixture empties it before and after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/net/UrlOpener.h"
#include "engine/ui/Image.h"
#include "game/presentation/FeedbackPopup.h"
#include "support/GameUiTest.h"

namespace {

using engine::UrlOpener;
using game::FeedbackPopup;

// Spaces appear as %20 while the trailing dots stay bare, the same form the PercentEncode cases
// below expect.
const std::string MailLink =
    std::string("mailto:") + test::FeedbackAddress +
    "?subject=Quillmoor%20Game%20Feedback&body=Write%20your%20feedback%20here...";

class FeedbackPopupTest : public test::SceneTest {
protected:
    void SetUp() override {
        UrlOpener::Reset();
        scene.Load(nullptr);
    }
    void TearDown() override {
        SceneTest::TearDown();
        UrlOpener::Reset();
    }

    // A fresh clone of the popup, shown, with its buttons wired by its first frame.
    FeedbackPopup& Open(std::function<void()> onClosed = {}) {
        clone = scene.Instantiate(test::RatingPopupTemplate(), engine::Vec3(1.0f),
                                  engine::math::Identity);
        // The popup sits on the clone's first child while clone holds the root, so a test can tell
        // that the whole root is destroyed and not just the popup.
        auto& popup = *clone->transform().GetChild(0)->gameObject().GetComponent<FeedbackPopup>();
        popup.Show(std::move(onClosed));
        RunFrames(1);
        return popup;
    }

    static void Press(const engine::Ref<engine::Button>& button) { button->onClick.Invoke(); }

    static std::vector<std::string> Sprites(const FeedbackPopup& popup) {
        std::vector<std::string> sprites;
        for (const auto& star : popup.stars) {
            sprites.push_back(star->gameObject().GetComponent<engine::Image>()->sprite);
        }
        return sprites;
    }

    engine::Ref<engine::GameObject> clone;
};

// Encoding goes byte by byte: the two bytes C3 A9 of one character become two escapes.
TEST(PercentEncodeTest, KeepsUnreservedCharactersAndEscapesEveryOtherByte) {
    const struct {
        std::string text;
        std::string encoded;
    } cases[] = {
        {"Quillmoor Game Feedback", "Quillmoor%20Game%20Feedback"},
        {"Write your feedback here...", "Write%20your%20feedback%20here..."},
        {"az-AZ_09.~", "az-AZ_09.~"},
        {"a&b=c?d/e+f%", "a%26b%3Dc%3Fd%2Fe%2Bf%25"},
        {"\xC3\xA9", "%C3%A9"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FeedbackPopup::PercentEncode(c.text), c.encoded) << c.text;
}

TEST_F(FeedbackPopupTest, ShowingGrowsThePanelIn) {
    FeedbackPopup& popup = Open();
    engine::Transform& panel = *popup.transform().GetChild(0);
    EXPECT_TRUE(popup.gameObject().activeInHierarchy());
    // With the frame run by Open this is frame 15 of 30; the next 15 bring the scale to exactly 1.
    RunFrames(14);
    EXPECT_GT(panel.localScale.x, test::PopupPanelStartScale);
    RunFrames(15);
    EXPECT_EQ(panel.localScale, engine::Vec3(1.0f));
}

TEST_F(FeedbackPopupTest, ThreeStarsOrMoreRateInTheStoreAndFewerOpenTheFeedbackMail) {
    const struct {
        int stars;
        std::string opened;
    } cases[] = {{5, test::StorePageUrl},
                 {3, test::StorePageUrl},
                 {2, MailLink},
                 {1, MailLink},
                 {0, MailLink}};
    for (const auto& c : cases) {
        UrlOpener::Reset();
        FeedbackPopup& popup = Open();
        // A rating of n presses stars[n - 1]; the row with 0 submits without touching a star.
        if (c.stars > 0) Press(popup.stars[c.stars - 1]);
        Press(popup.submitBtn);
        EXPECT_EQ(UrlOpener::recorded(), std::vector<std::string>{c.opened}) << c.stars;
    }
}

TEST_F(FeedbackPopupTest, TheLastStarPressedSetsTheRatingAndTheLitStars) {
    FeedbackPopup& popup = Open();
    EXPECT_EQ(popup.selectedStars, 0);
    Press(popup.stars[3]);
    // The later press wins even when it is lower: 4 stars become 2.
    Press(popup.stars[1]);
    EXPECT_EQ(popup.selectedStars, 2);
    EXPECT_EQ(Sprites(popup),
              (std::vector<std::string>{"StarOn", "StarOn", "StarOff", "StarOff", "StarOff"}));
}

TEST_F(FeedbackPopupTest, ClosingOpensNothingCallsBackAtOnceAndDestroysTheCloneAfterTheTween) {
    int closed = 0;
    FeedbackPopup& popup = Open([&closed] { ++closed; });
    // Lets the growth finish, so the shrink below starts from full size.
    RunFrames(30);
    Press(popup.stars[4]);
    Press(popup.closeBtn);
    EXPECT_EQ(closed, 1) << "called when closing starts";
    EXPECT_TRUE(UrlOpener::recorded().empty());

    RunFrames(29);
    ASSERT_TRUE(clone);
    EXPECT_LT(popup.transform().GetChild(0)->localScale.x, 1.0f);
    RunFrames(1);
    EXPECT_FALSE(clone) << "the whole clone goes when the panel has shrunk";
    EXPECT_EQ(closed, 1);
}

TEST_F(FeedbackPopupTest, ADoubleTapOnSubmitSendsOnceAndClosesOnce) {
    int closed = 0;
    FeedbackPopup& popup = Open([&closed] { ++closed; });
    Press(popup.stars[4]);
    Press(popup.submitBtn);
    RunFrames(3);
    // Only 3 frames into the shrink the clone still exists, so both buttons can still be pressed
    // and must do nothing more.
    Press(popup.submitBtn);
    Press(popup.closeBtn);
    EXPECT_EQ(UrlOpener::recorded(), std::vector<std::string>{test::StorePageUrl});
    EXPECT_EQ(closed, 1);
    RunFrames(30);
    EXPECT_FALSE(clone);
}

TEST_F(FeedbackPopupTest, APopupWithoutItsPanelIsLoggedAndStillCloses) {
    engine::GameObject& root = scene.CreateObject("Bare");
    auto& popup = scene.CreateObject("Popup", &root.transform()).AddComponent<FeedbackPopup>();
    engine::LogCapture log;
    popup.Show();
    popup.ClosePopup();
    EXPECT_TRUE(log.ContainsFragment("has no panel child"));
    engine::Ref<engine::GameObject> bare = root;
    // With no panel there is no tween to wait for, so a single frame is enough for the root to go.
    RunFrames(1);
    EXPECT_FALSE(bare);
}

}  // namespace
