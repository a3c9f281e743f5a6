#pragma once
// ClassroomSceneTest: the real school, headless, with the female teacher picked on an earlier
// run, and the classroom lesson's pieces at hand. Arrive walks the teacher in through the real
// room transition; Tap is a finger on a student where the camera draws it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/math/Rotation.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/appearance/CharacterSelection.h"
#include "game/autoplay/ScriptedPlayer.h"
#include "game/avatar/PlayerMovement.h"
#include "game/classroom/BlackboardEraser.h"
#include "game/classroom/QuestionManager.h"
#include "game/classroom/Student.h"
#include "game/classroom/StudentManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/SchoolScene.h"
#include "support/SceneTest.h"

namespace test {

inline constexpr const char* ClassroomRooms[] = {"Classroom1", "Classroom2", "Science"};

class ClassroomSceneTest : public SceneTest {
protected:
    // One second of the room transition and its first frame in the room.
    static constexpr int ArrivalFrames = 61;
    // The turn to the board, 1.2 s, and a frame for its end.
    static constexpr int TurnFrames = 75;
    // Where a seated student is tapped: the chest, above the desk.
    static constexpr float ChestHeight = 0.85f;

    // `seed` decides the day, and with it the room of the lesson.
    explicit ClassroomSceneTest(uint32_t seed = 3) {
        game::ServiceLocator::Clear();
        engine::Random::Seed(seed);
        engine::Settings::SetInt(game::StoredKeys::CHARACTER_INDEX_KEY, 0);
        scene.Load(&game::SchoolScene::Build);
        RunFrames(1);
        questions = Service<game::QuestionManager>();
        students = Service<game::StudentManager>();
        ui = Service<game::GameUiManager>();
        player = Service<game::PlayerMovement>();
        planner = Service<game::GameManager>();
        selection = Service<game::CharacterSelection>();
        happy = selection->teacherExpression.at(0);
        sad = selection->teacherExpression.at(1);
    }
    ~ClassroomSceneTest() override { game::ServiceLocator::Clear(); }

    template <typename T>
    static T* Service() {
        T* found = nullptr;
        if (!game::ServiceLocator::TryGet(found)) throw std::runtime_error("no service");
        return found;
    }

    engine::GameObject* Find(const std::string& path) {
        const auto slash = path.find('/');
        for (auto* root : scene.roots()) {
            if (root->gameObject().name != path.substr(0, slash)) continue;
            if (slash == std::string::npos) return &root->gameObject();
            auto* found = root->Find(path.substr(slash + 1));
            if (found) return &found->gameObject();
        }
        throw std::runtime_error("no object " + path);
    }

    game::BlackboardEraser& Board(int room) {
        auto* board = player->blackBoard.at(room)->GetComponent<game::BlackboardEraser>();
        if (!board) throw std::runtime_error("blackBoard entry without a BlackboardEraser");
        return *board;
    }

    engine::Camera& Camera() const { return *engine::Camera::main(); }

    // The planner on the lesson in `room`, and the teacher carried in by the room transition:
    // the class seated, the boards shown, the view at the teacher's head.
    void Arrive(int room) {
        planner->currentActivity = game::GameManager::ActivityType::Classroom;
        planner->isClassRoom = true;
        planner->entryPointIndex = room;
        planner->ApplyRoomSetup(room);
        player->TeleportPlayer(room);
        RunFrames(ArrivalFrames);
    }

    // The erase-start control's turn of the camera to the board.
    void TurnToBoard(int room) {
        Board(room).RotateCamera();
        RunFrames(TurnFrames);
    }

    // The start control of the level-start panel, then the hands' delay.
    void StartQuestions() {
        planner->StartLevel();
        RunFrames(8);
    }

    // Where `student` is drawn, if on screen.
    std::optional<engine::Vec2> WhereSeen(const game::Student& student) const {
        return game::ScriptedPlayer::WhereSeen(
            student.transform().position() + engine::Vec3(0.0f, ChestHeight, 0.0f), Camera());
    }

    // A finger tap on `student` where it is drawn; true when the teacher picked it.
    bool Tap(const game::Student& student) {
        const auto at = WhereSeen(student);
        if (!at) return false;
        engine::ScriptedInput finger;
        finger.Tap(*at);
        RunFrames(2);
        return player->newStudent.Get() == &student;
    }

    std::vector<game::Student*> RaisedHands() const {
        std::vector<game::Student*> raised;
        for (const auto& student : students->students) {
            if (student && student->isHandRaised) raised.push_back(student.Get());
        }
        return raised;
    }

    float Fill() const { return ui->progressBarFill->fillAmount(); }

    // Runs until the result panel shows, at most `frames` frames.
    bool RunUntilResult(int frames = 300) {
        for (int i = 0; i < frames && !ui->levelEndPanel->activeSelf(); ++i) RunFrames(1);
        return ui->levelEndPanel->activeSelf();
    }

    std::shared_ptr<engine::Material> TeacherFace() const {
        return player->faceMaterial->GetComponent<engine::SkinnedMeshRenderer>()->sharedMaterial();
    }

    game::QuestionManager* questions = nullptr;
    game::StudentManager* students = nullptr;
    game::GameUiManager* ui = nullptr;
    game::PlayerMovement* player = nullptr;
    game::GameManager* planner = nullptr;
    game::CharacterSelection* selection = nullptr;
    std::shared_ptr<engine::Material> happy, sad;
};

}  // namespace test
