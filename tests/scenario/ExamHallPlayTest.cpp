// The bot invigilating the exam hall on the real school: from the main menu of a player two
// days in, whose day opens with the exam, it walks to the hall, catches four cheaters by
// dragging the view and holding, reads the result and walks on to the day's next door.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLocator.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/SchoolScene.h"
#include "support/SceneTest.h"
#include "support/TempDir.h"

namespace {

using game::AutoPlayer;
using game::GameManager;

// The game's seed whose third day begins in the exam hall.
constexpr uint32_t ExamFirstSeed = 3;
// Generous: a careless invigilator lets two cheaters go for each one caught.
constexpr int FrameLimit = 200 * 60;
// Longer than any tap, stray or meant, and shorter than the closing glide.
constexpr int TapFrames = 30;

class ExamHallPlayTest : public test::SceneTest {
protected:
    ExamHallPlayTest() {
        game::ServiceLocator::Clear();
        engine::Screen::SetSize(1920, 1080);
        // Two days played, the teacher picked: the day's plan is drawn from the seed.
        std::ofstream(store.path() / "settings.json")
            << R"({"TotalDays": 2, "SelectedCharacterIndex": 0})";
        engine::Settings::Open(store.str());
        engine::Random::Seed(ExamFirstSeed);
    }
    ~ExamHallPlayTest() override { game::ServiceLocator::Clear(); }

    struct Run {
        AutoPlayer::Status status = AutoPlayer::Status::Playing;
        std::vector<AutoPlayer::Result> results;
        bool thumbRestingAtResult = false;  // a finger down since before the closing glide
        bool nextDoorLit = false;
    };

    // Plays from the menu until the exam's result has been left for the next lit door.
    Run PlayTheExam(const AutoPlayer::Options& options) {
        scene.Load(&game::SchoolScene::Build);
        AutoPlayer bot(scene, options);
        loop.SetFrameHook([&] { bot.Step(); });
        RunFrames(1);
        const GameManager& planner = Service<GameManager>();
        if (planner.todayActivities.empty() ||
            planner.todayActivities.front() != GameManager::ActivityType::Cheating) {
            throw std::runtime_error("the day does not begin with the exam");
        }
        Run run;
        bool resultSeen = false;
        int heldFrames = 0;  // frames some finger has been down without a break
        for (int frame = 0; frame < FrameLimit && bot.status() == AutoPlayer::Status::Playing;
             ++frame) {
            heldFrames = engine::Input::touchCount() > 0 ? heldFrames + 1 : 0;
            const auto& ui = Service<game::GameUiManager>();
            if (!resultSeen && ui.levelEndPanel->activeInHierarchy()) {
                resultSeen = true;
                run.thumbRestingAtResult = heldFrames > TapFrames;
            }
            const GameManager& now = Service<GameManager>();
            if (now.currentActivityIndex == 2 && now.entryPoints[now.entryPointIndex] &&
                now.entryPoints[now.entryPointIndex]->gameObject().activeSelf()) {
                run.nextDoorLit = true;
                break;
            }
            RunFrames(1);
        }
        loop.SetFrameHook(nullptr);
        run.status = bot.status();
        run.results = bot.results();
        return run;
    }

    template <typename T>
    static T& Service() {
        T* service = nullptr;
        if (!game::ServiceLocator::TryGet(service)) throw std::runtime_error("a service is missing");
        return *service;
    }

    test::TempDir store;
    engine::LogCapture log;
};

bool NoErrors(const engine::LogCapture& log) {
    for (const auto& line : log.lines()) {
        if (line.level == engine::LogLevel::Error) {
            ADD_FAILURE() << line.text;
            return false;
        }
    }
    return true;
}

struct Invigilator {
    const char* name;
    float skill;
    float strayTouchChance;
    // The exam has one rating: every way through it ends in four catches.
    float maxSeconds;
    float minSeconds;
};

class ExamHallPlaySkillTest : public ExamHallPlayTest,
                              public ::testing::WithParamInterface<Invigilator> {};

TEST_P(ExamHallPlaySkillTest, CatchesFourCheatersReadsTheResultAndWalksOn) {
    const Invigilator& who = GetParam();
    const Run run = PlayTheExam(
        {.days = 1, .skill = who.skill, .seed = 7, .strayTouchChance = who.strayTouchChance});

    EXPECT_EQ(run.status, AutoPlayer::Status::Playing);
    ASSERT_EQ(run.results.size(), 1u);
    const AutoPlayer::Result& exam = run.results.front();
    EXPECT_EQ(exam.activity, "Cheating");
    EXPECT_EQ(exam.rating, "Perfect");
    EXPECT_EQ(exam.feedback, "4 Students were caught Cheating");
    EXPECT_LT(exam.seconds, who.maxSeconds);
    EXPECT_GT(exam.seconds, who.minSeconds);
    EXPECT_FALSE(run.thumbRestingAtResult) << "the aiming thumb was left resting";
    EXPECT_TRUE(run.nextDoorLit);
    EXPECT_TRUE(NoErrors(log));
}

// A sure hand catches each of the first four cheaters (4 cycles of 6.5 s, the tutorial and
// the glide); a careless one lets two go, by aiming at the wrong student or too late, for
// each it catches.
INSTANTIATE_TEST_SUITE_P(
    Skills, ExamHallPlaySkillTest,
    ::testing::Values(Invigilator{"Sure", 1.0f, 0.0f, 36.0f, 20.0f},
                      Invigilator{"Careless", 0.0f, 0.0f, 100.0f, 60.0f},
                      Invigilator{"StrayTouches", 0.8f, 0.03f, 100.0f, 20.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
