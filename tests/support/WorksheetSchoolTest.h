#pragma once
// WorksheetSchoolTest: the real school from content, one frame in, with the worksheet
// activity's pieces at hand and a seeded generator. EnterRoom does what the day planner and
// the arrival in a room do for a worksheet activity; Mark does what the marking surface does
// once a box has been read: it stores the reading and, when every box holds a tick or a cross,
// starts the evaluation.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLocator.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/SchoolScene.h"
#include "game/worksheet/QueueQuestionManager.h"
#include "game/worksheet/QueueStudent.h"
#include "game/worksheet/QueueStudentManager.h"
#include "game/worksheet/SimpleShapeRecognizerUI.h"
#include "support/SceneTest.h"

namespace test {

class WorksheetSchoolTest : public SceneTest {
protected:
    using ShapeType = game::ShapeType;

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

    // Readings for the sheet's boxes in order, then the evaluation if all are marked.
    void Mark(const std::vector<ShapeType>& marks) {
        for (size_t i = 0; i < marks.size() && i < marking->targets.size(); ++i) {
            marking->shapeResults[marking->targets[i].Get()] = marks[i];
        }
        if (questions->AreAllTargetsAnswered() && !marking->evaluationStarted) {
            marking->evaluationStarted = true;
            questions->StartRoutine(questions->EvaluateAfterFrame());
        }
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
};

}  // namespace test
