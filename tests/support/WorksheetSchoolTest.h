#pragma once
// WorksheetSchoolTest: the real school from content, one frame in, with the worksheet
// activity's pieces at hand and a seeded generator. EnterRoom does what the day planner and
// the arrival in a room do for a worksheet activity; Mark draws ticks and crosses over the
// open sheet's answer boxes with a scripted finger, one point a frame, as a player would.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/ScriptedPlayer.h"
#include "game/avatar/PlayerMovement.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLocator.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/SchoolScene.h"
#include "game/worksheet/QueueQuestionManager.h"
#include "game/worksheet/QueueStudent.h"
#include "game/worksheet/QueueStudentManager.h"
#include "game/worksheet/SimpleShapeRecognizerUI.h"
#include "support/MarkStrokes.h"
#include "support/SceneTest.h"

namespace test {

class WorksheetSchoolTest : public SceneTest {
protected:
    using ShapeType = game::ShapeType;

    // The loading screen's time, after which the menus open.
    static constexpr float LoadingSeconds = 5.1f;

    WorksheetSchoolTest() { game::ServiceLocator::Clear(); }
    ~WorksheetSchoolTest() override { game::ServiceLocator::Clear(); }

    void SetUp() override {
        engine::Random::Seed(5);
        scene.Load(&game::SchoolScene::Build);
        RunFrames(1);
        planner = &Service<game::GameManager>();
        ui = &Service<game::GameUiManager>();
        audio = &Service<game::AudioManager>();
        queue = &Service<game::QueueStudentManager>();
        questions = &Service<game::QueueQuestionManager>();
        student = &Service<game::QueueStudent>();
        marking = &Service<game::SimpleShapeRecognizerUI>();
    }

    template <typename T>
    static T& Service() {
        T* found = nullptr;
        if (!game::ServiceLocator::TryGet(found)) throw std::runtime_error("a service is missing");
        return *found;
    }

    // The planner's room setup, the sheet's category and the queue's arrival in `room`.
    void EnterRoom(int room, int category) {
        planner->isClassRoom = false;
        planner->entryPointIndex = room;
        planner->ApplyRoomSetup(room);
        questions->SelectQuestionCategory(category);
        queue->SpawnQueueStudents();
    }

    // Draws `marks` (ticks and crosses) on the sheet's boxes in order and lifts the finger;
    // the frame after the last stroke has run, which is the evaluation frame once every box
    // holds a mark.
    void Mark(const std::vector<ShapeType>& marks) {
        for (size_t i = 0; i < marks.size() && i < marking->targets.size(); ++i) {
            if (marks[i] == ShapeType::CheckMark) {
                player.Stroke(OnBox(i, marks::tick));
            } else {
                player.Stroke(OnBox(i, marks::fall));
                player.Stroke(OnBox(i, marks::rise));
            }
        }
        while (!player.input().finished()) RunFrames(1);
        RunFrames(1);
    }

    // The stroke's points around the centre of box `box`, on screen.
    std::vector<engine::Vec2> OnBox(size_t box, const game::Stroke& stroke) const {
        const engine::RectTransform& area = *marking->drawArea;
        const engine::Vec2 centre = marking->targets[box]->rectTransform()->ScreenRect().center();
        const engine::Vec2 middle = *area.ScreenPointToLocal(centre);
        std::vector<engine::Vec2> path;
        for (const engine::Vec2& point : stroke) path.push_back(area.LocalPointToScreen(middle + point));
        return path;
    }

    // The marks the open sheet deserves, box by box, or with `opposite` the other ones.
    std::vector<ShapeType> DeservedMarks(bool opposite = false) const {
        std::vector<ShapeType> deserved;
        for (size_t box = 0; box < marking->targets.size(); ++box) {
            const bool right = questions->AnswerIsRight(box).value_or(false);
            deserved.push_back(right != opposite ? ShapeType::CheckMark : ShapeType::Cross);
        }
        return deserved;
    }

    // A first run played to `room` for `activity`: past the loading screen, the teacher
    // picked and play pressed, the room lit for the activity as the day planner does, and the
    // teacher through its door (PlayerMovement's arrival: the queue spawned, the tutorial or
    // the level start up), the screen's fade over. False when a control was not on screen.
    bool ArriveFor(game::GameManager::ActivityType activity, int room) {
        RunSeconds(LoadingSeconds);
        engine::GameObject* pick = player.Find("Teacher Lineup/Female Teacher FBX");
        const engine::Camera* camera = engine::Camera::main();
        if (!pick || !camera) return false;
        // The teacher at the front of the line-up, tapped about her waist.
        const engine::Vec3 waist = pick->transform().position() + engine::Vec3(0.0f, 1.0f, 0.0f);
        if (!player.TapWorld(waist, *camera)) return false;
        while (!player.input().finished()) RunFrames(1);
        if (!RunUntilShown(ui->selectBtn, 1.0f) || !Tap("HUD/CharacterSelection/SelectButton") ||
            !RunUntilShown(ui->mainMenuPanel, 3.0f) || !Tap("HUD/MainMenu/PlayButton")) {
            return false;
        }
        RunUntilShown(ui->joyStickPanel, 3.0f);
        planner->todayActivities = {activity, game::GameManager::ActivityType::Hallway,
                                    game::GameManager::ActivityType::Cheating};
        planner->currentActivityIndex = 0;
        planner->availableRoomIndexes = {room};
        planner->activityRoomMap.clear();
        planner->academicRoomCount = 0;
        planner->StartNextActivity();
        // As the lit entry point does when the teacher walks in.
        Service<game::PlayerMovement>().TeleportPlayer(room);
        RunFrames(1);
        return RunUntilShown(ui->fadeScreenPanel, 5.0f, false);
    }

    // Taps the widget at `path` where it is drawn; false when it is not on screen.
    bool Tap(const std::string& path) {
        if (!player.TapWidget(path)) return false;
        while (!player.input().finished()) RunFrames(1);
        return true;
    }

    // Runs frames until `panel` is shown (or with `shown` false, hidden), for at most
    // `seconds`; whether it came to that.
    bool RunUntilShown(const engine::Ref<engine::GameObject>& panel, float seconds,
                       bool shown = true) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (panel && panel->activeSelf() == shown) return true;
            RunFrames(1);
        }
        return panel && panel->activeSelf() == shown;
    }

    // Seconds of frames at 1/60 s.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    static std::string State(const engine::GameObject& figure) {
        const auto* animator = figure.GetComponent<engine::Animator>();
        return animator ? animator->stateName() : "";
    }
    static std::string FaceOf(const engine::GameObject& figure) {
        const engine::Transform* face = figure.transform().GetChild(1);
        const auto* renderer = face ? face->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
        const auto material = renderer ? renderer->sharedMaterial() : nullptr;
        return material ? material->name : "";
    }

    game::GameManager* planner = nullptr;
    game::GameUiManager* ui = nullptr;
    game::AudioManager* audio = nullptr;
    game::QueueStudentManager* queue = nullptr;
    game::QueueQuestionManager* questions = nullptr;
    game::QueueStudent* student = nullptr;
    game::SimpleShapeRecognizerUI* marking = nullptr;
    game::ScriptedPlayer player{scene};
};

}  // namespace test
