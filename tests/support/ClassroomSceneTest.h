#pragma once
// ClassroomSceneTest: the real school, headless, with the classroom lesson's pieces at hand.
// The teacher's arrival and tap are played here the way the avatar does them (seat the class,
// show the boards, take the tapped student's answer), so the lesson runs on its own parts.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/math/Rotation.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/appearance/CharacterSelection.h"
#include "game/avatar/PlayerMovement.h"
#include "game/classroom/BlackboardEraser.h"
#include "game/classroom/QuestionManager.h"
#include "game/classroom/Student.h"
#include "game/classroom/StudentManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLocator.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/SchoolScene.h"
#include "support/SceneTest.h"

namespace test {

inline constexpr const char* ClassroomRooms[] = {"Classroom1", "Classroom2", "Science"};

class ClassroomSceneTest : public SceneTest {
protected:
    // `seed` decides the day, and with it the room of the lesson.
    explicit ClassroomSceneTest(uint32_t seed = 3) {
        game::ServiceLocator::Clear();
        engine::Random::Seed(seed);
        scene.Load([this](engine::Scene& s) {
            game::SchoolScene::Build(s);
            // The teacher's pieces the lesson reads, as the avatar and the pick will give them.
            auto& pick =
                s.CreateObject("CharacterSelection").AddComponent<game::CharacterSelection>();
            happy = std::make_shared<engine::Material>("Teacher Happy");
            sad = std::make_shared<engine::Material>("Teacher Sad");
            pick.teacherExpression = {happy, sad};
            auto& face = s.CreateObject("TeacherFace");
            face.AddComponent<engine::SkinnedMeshRenderer>();
            teacherFace = &face;
        });
        RunFrames(1);
        questions = Service<game::QuestionManager>();
        students = Service<game::StudentManager>();
        ui = Service<game::GameUiManager>();
        player = Service<game::PlayerMovement>();
        planner = Service<game::GameManager>();
        player->faceMaterial = teacherFace;
        player->playerFbx = &scene.CreateObject("TeacherModel");
        for (const char* room : ClassroomRooms) {
            player->blackBoard.emplace_back(Find(std::string("School/") + room +
                                                 "/Blackboard/ChalkBoard"));
        }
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
        return *player->blackBoard[room]->GetComponent<game::BlackboardEraser>();
    }

    // The classroom arrival in `room`: the planner's seats, the class seated, the boards shown.
    void Arrive(int room) {
        planner->entryPointIndex = room;
        planner->isClassRoom = true;
        planner->ApplyRoomSetup(room);
        students->SpawnStudents();
        for (const auto& board : player->blackBoard) board->SetActive(true);
        player->canIntract = true;
        RunFrames(1);
    }

    // The start control of the level-start panel, then the hands' delay.
    void StartQuestions() {
        planner->StartLevel();
        RunFrames(8);
    }

    // The teacher's tap on a raised hand: the student stands and answers, the check opens.
    void Tap(game::Student& student) {
        player->newStudent = &student;
        student.HideArrow();
        if (student.anim) student.anim->Play("Standup");
        student.Answer();
        ui->answerCheckPanel->SetActive(true);
        player->canIntract = false;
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
        return teacherFace->GetComponent<engine::SkinnedMeshRenderer>()->sharedMaterial();
    }

    game::QuestionManager* questions = nullptr;
    game::StudentManager* students = nullptr;
    game::GameUiManager* ui = nullptr;
    game::PlayerMovement* player = nullptr;
    game::GameManager* planner = nullptr;
    engine::GameObject* teacherFace = nullptr;
    std::shared_ptr<engine::Material> happy, sad;
};

}  // namespace test
