// The bot through the hallway on the real school: carried in at the hallway's door on the
// second day, it closes the panels, walks and looks its way to each student, judges them,
// punishes (or lectures) the bully, reads the result and walks on into the day's next room.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/avatar/FirstPersonCameraController.h"
#include "game/avatar/PlayerMovement.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/SchoolScene.h"
#include "support/PlayedSceneTest.h"
#include "support/SceneQuery.h"

namespace {

using game::AutoPlayer;
using game::GameManager;
using test::Service;

constexpr int HallwayRoom = 3;
// Generous: the hallway takes the bot well under a minute of game time.
constexpr int FrameLimit = 150 * 60;

struct Case {
    float skill;
    uint32_t seed;
    float strayTouches;
    const char* rating;    // empty: whichever the decisions earned
    const char* feedback;  // likewise
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << "skill " << c.skill << " seed " << c.seed << " strays " << c.strayTouches;
}

class HallwayPlayTest : public test::PlayedSceneTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        engine::Random::Seed(GetParam().seed);
        // A returning player on the second day, whose second activity is the hallway.
        engine::Settings::SetInt(game::StoredKeys::CHARACTER_INDEX_KEY, 0);
        engine::Settings::SetInt(game::StoredKeys::TotalDaysKey, 1);
        scene.Load(&game::SchoolScene::Build);
    }

    GameManager& planner() { return Service<GameManager>(); }

    // The menu reached, the day's first activity counted done, and the teacher sent in at the
    // hallway's door as his walk there would.
    void EnterTheHallway() {
        auto& ui = Service<game::GameUiManager>();
        ASSERT_TRUE(RunUntil([&] { return ui.mainMenuPanel->activeInHierarchy(); }, 400));
        ui.mainMenuPanel->SetActive(false);
        ASSERT_EQ(planner().todayActivities.at(1), GameManager::ActivityType::Hallway);
        planner().StartNextActivity();
        Service<game::PlayerMovement>().TeleportPlayer(HallwayRoom);
    }

    // Counts the look drags that turned nothing: a finger that went down on the right half
    // while the look was on and moved there, yet left the wanted heading where it was. The
    // bot's one finger lifts off the stick while a habit panel has the look switched off, as
    // a mouse does.
    void WatchTheLookDrags() {
        const auto* look = ServiceOrNull<game::FirstPersonCameraController>();
        const auto& touches = engine::Input::touches();
        if (!look || touches.empty()) return;
        const engine::Touch& touch = touches.front();
        const bool onTheLooksHalf = touch.position.x >= engine::Screen::width() * 0.5f;
        if (touch.phase == engine::TouchPhase::Began) {
            drag_ = look->isActiveAndEnabled() && onTheLooksHalf
                        ? std::optional<Drag>(Drag{look->yaw, look->pitch, 0.0f})
                        : std::nullopt;
            return;
        }
        if (!drag_) return;
        if (!look->isActiveAndEnabled()) {
            drag_.reset();
            return;
        }
        if (onTheLooksHalf) drag_->moved += glm::length(touch.deltaPosition);
        if (touch.phase != engine::TouchPhase::Ended) return;
        const bool turned = look->yaw != drag_->yaw || look->pitch != drag_->pitch;
        if (drag_->moved > 20.0f && !turned) ++lostDrags;
        drag_.reset();
    }

    template <typename T>
    static const T* ServiceOrNull() {
        T* found = nullptr;
        return game::ServiceLocator::TryGet(found) ? found : nullptr;
    }

    struct Drag {
        float yaw;
        float pitch;
        float moved;  // pixels, on the look's half
    };
    std::optional<Drag> drag_;
    int lostDrags = 0;

    // In the next room: the activity after the hallway has begun and its door has gone dark.
    bool InTheNextRoom() {
        const GameManager& day = planner();
        const auto& door = day.entryPoints.at(day.entryPointIndex);
        return day.currentActivityIndex == 3 && !door->gameObject().activeSelf();
    }
};

TEST_P(HallwayPlayTest, PlaysTheHallwayAndWalksOnIntoTheNextRoom) {
    const Case& c = GetParam();
    EnterTheHallway();
    engine::LogCapture log;
    AutoPlayer bot(scene, {.days = -1, .skill = c.skill, .seed = c.seed,
                           .strayTouchChance = c.strayTouches});
    loop.SetFrameHook([&] { bot.Step(); });
    const bool through = RunUntil(
        [&] {
            WatchTheLookDrags();
            return bot.status() != AutoPlayer::Status::Playing || InTheNextRoom();
        },
        FrameLimit);
    loop.SetFrameHook(nullptr);
    EXPECT_EQ(lostDrags, 0) << "look drags that turned nothing";

    EXPECT_TRUE(through) << "still in the hallway's day after " << FrameLimit << " frames";
    EXPECT_EQ(bot.status(), AutoPlayer::Status::Playing);
    for (const auto& line : log.lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
    ASSERT_EQ(bot.results().size(), 1u);
    const AutoPlayer::Result& result = bot.results().front();
    EXPECT_EQ(result.activity, "Hallway");
    EXPECT_EQ(planner().currentActivity, GameManager::ActivityType::WorksheetC);
    if (*c.rating) {
        EXPECT_EQ(result.rating, c.rating);
        EXPECT_EQ(result.feedback, c.feedback);
    } else {
        EXPECT_FALSE(result.rating.empty());
        EXPECT_NE(result.feedback.find(" Students were Disciplined Correctly"), std::string::npos)
            << result.feedback;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Skills, HallwayPlayTest,
    ::testing::Values(
        // Every decision right, on two draws of habits and students.
        Case{1.0f, 3, 0.0f, "Perfect", "3 Students were Disciplined Correctly"},
        Case{1.0f, 8, 0.0f, "Perfect", "3 Students were Disciplined Correctly"},
        // Every decision wrong: the bully lectured, each student judged the other way.
        Case{0.0f, 6, 0.0f, "Oopss", "0 Students were Disciplined Correctly"},
        // Stray touches between the gestures: picked panels, moved views.
        Case{0.8f, 13, 0.05f, "", ""}));

}  // namespace
