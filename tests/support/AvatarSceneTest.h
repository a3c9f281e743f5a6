#pragma once
// AvatarSceneTest: the teacher avatar on a floor, with everything its walk and its room
// transitions use, built in code and wired as the school wires it:
//   - a 20 x 20 floor on the walkable layer 8, its top at y = 0, centred on the origin;
//   - the teacher at the origin facing +z: capsule, animator (states Idle, Run, Run1),
//     PlayerMovement, the head point as first child at 1.7, a model with a skinned face;
//   - the follow camera 6 behind and 2 up, looking +z, with its camera component;
//   - a joystick the tests push through its inputVector (its touch handling has its own test);
//   - the head-up display of GameUiTest, the audio manager on two channels, a day planner with
//     five entry points and three rooms, the activity managers and the teacher selection (the
//     exam hall with one seat and the hallway with one place, each with a plain student);
//   - the five room poses and three blackboards;
//   - one classroom seat with a plain student template.
// The scene loads in the constructor; the first frame runs at the first RunFrames.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/appearance/CharacterSelection.h"
#include "game/avatar/PlayerMovement.h"
#include "game/avatar/SimpleJoystick.h"
#include "game/avatar/ThirdPersonCameraController.h"
#include "game/classroom/QuestionManager.h"
#include "game/classroom/Student.h"
#include "game/classroom/StudentManager.h"
#include "game/exam/CheatStudent.h"
#include "game/exam/CheatStudentManager.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/hallway/HallManager.h"
#include "game/hallway/HallwayStudent.h"
#include "game/worksheet/QueueQuestionManager.h"
#include "game/worksheet/QueueStudentManager.h"
#include "support/AudioSceneTest.h"
#include "support/GameUiTest.h"

namespace test {

inline constexpr int FloorLayer = 8;
inline constexpr int StudentLayer = 9;

// A rig without bones whose states are the given names, so an Animator reports what it plays.
inline std::shared_ptr<const engine::Rig> StatesRig(const std::vector<std::string>& states) {
    auto rig = std::make_shared<engine::Rig>("States", std::vector<std::string>{});
    for (const std::string& state : states) {
        rig->AddState(state, std::make_shared<engine::AnimationClip>(state, 1.0f, true));
    }
    return rig;
}

class AvatarSceneTest : public AudioSceneTest {
protected:
    AvatarSceneTest() {
        engine::Random::Seed(3);
        scene.Load([this](engine::Scene& s) { Build(s); });
    }

    // Where each room's entry point and pose stand; the poses face different ways.
    static engine::Vec3 EntryPosition(int room) { return {-8.0f + 4.0f * room, 0.0f, -8.0f}; }
    static engine::Vec3 PosePosition(int room) { return {-8.0f + 4.0f * room, 0.0f, 8.0f}; }
    static float PoseYaw(int room) { return std::vector<float>{180, 90, 270, 0, 45}[room]; }

    engine::Vec3 Feet() const { return teacher->transform().position(); }
    float TeacherYaw() const { return engine::math::Yaw(teacher->transform().rotation()); }
    // Puts the teacher somewhere with its capsule out of the way.
    void PutTeacher(const engine::Vec3& feet) {
        teacher->controller->SetEnabled(false);
        teacher->transform().SetPosition(feet);
        teacher->controller->SetEnabled(true);
    }
    // A box with a collider on `layer`.
    engine::GameObject& Solid(const std::string& name, const engine::Vec3& position,
                              const engine::Vec3& size, int layer = 0) {
        engine::GameObject& object = scene.CreateObject(name);
        object.layer = layer;
        object.transform().localPosition = position;
        object.AddComponent<engine::BoxCollider>().size = size;
        return object;
    }

    game::PlayerMovement* teacher = nullptr;
    game::SimpleJoystick* joystick = nullptr;
    game::ThirdPersonCameraController* follow = nullptr;
    engine::Camera* camera = nullptr;
    engine::SkinnedMeshRenderer* face = nullptr;
    game::AudioManager* audio = nullptr;
    game::GameUiManager* ui = nullptr;
    game::GameManager* planner = nullptr;
    game::CharacterSelection* selection = nullptr;
    game::StudentManager* students = nullptr;
    game::QueueStudentManager* queue = nullptr;
    game::QueueQuestionManager* sheets = nullptr;
    game::QuestionManager* questions = nullptr;
    game::HallManager* hall = nullptr;
    game::CheatStudentManager* cheaters = nullptr;
    engine::Template cheater{"Cheater", [](engine::GameObject& root) {
                                 root.AddComponent<game::CheatStudent>();
                             }};
    engine::Template queuer{"Queuer", [](engine::GameObject&) {}};
    engine::Template pupil{"Pupil", [](engine::GameObject& root) {
                               root.AddComponent<game::Student>();
                           }};
    // A hallway student with a body and, as the second child, a face.
    engine::Template hallwayStudent{"HallwayStudent", [](engine::GameObject& root) {
                                        root.scene().CreateObject("Body", &root.transform());
                                        root.scene()
                                            .CreateObject("Face", &root.transform())
                                            .AddComponent<engine::MeshRenderer>();
                                        root.AddComponent<game::HallwayStudent>();
                                    }};
    std::shared_ptr<engine::Material> happy = std::make_shared<engine::Material>("Happy");
    std::shared_ptr<engine::Material> sad = std::make_shared<engine::Material>("Sad");

private:
    void Build(engine::Scene& s) {
        Solid("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}, FloorLayer);

        engine::GameObject& eye = s.CreateObject("Camera");
        eye.tag = "MainCamera";
        eye.transform().localPosition = {0.0f, 2.0f, -6.0f};
        camera = &eye.AddComponent<engine::Camera>();
        follow = &eye.AddComponent<game::ThirdPersonCameraController>();

        joystick = &s.CreateObject("Stick").AddComponent<game::SimpleJoystick>();
        BuildGameUi(s, false);
        ui = s.Find("GameUiManager")->GetComponent<game::GameUiManager>();
        audio = &MakeAudioManager();
        selection = &s.CreateObject("CharacterSelection").AddComponent<game::CharacterSelection>();
        selection->teacherExpression = {happy, sad};
        BuildTeacher(s);
        BuildPlanner(s);
    }

    void BuildTeacher(engine::Scene& s) {
        engine::GameObject& body = s.CreateObject("Teacher");
        body.transform().localPosition = {0.0f, 0.0f, 0.0f};
        auto& capsule = body.AddComponent<engine::CharacterController>();
        capsule.center = {0.0f, 0.9f, 0.0f};
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        body.AddComponent<engine::Animator>(StatesRig({"Idle", "Run", "Run1"}));
        teacher = &body.AddComponent<game::PlayerMovement>();
        s.CreateObject("Head", &body.transform()).transform().localPosition = {0.0f, 1.7f, 0.0f};
        engine::GameObject& model = s.CreateObject("Model", &body.transform());
        engine::GameObject& faceObject = s.CreateObject("Face", &model.transform());
        face = &faceObject.AddComponent<engine::SkinnedMeshRenderer>();
        face->SetSharedMaterial(sad);

        teacher->controller = capsule;
        teacher->cameraTransform = eye().transform();
        teacher->joystick = joystick;
        teacher->walkableLayer = 1u << FloorLayer;
        teacher->studentLayer = 1u << StudentLayer;
        teacher->mainCamera = camera;
        teacher->playerFbx = model;
        teacher->faceMaterial = faceObject;
        engine::Ref<engine::Transform>* poses[] = {
            &teacher->class1PlayerTransform, &teacher->class2PlayerTransform,
            &teacher->sciPlayerTransform, &teacher->cafePlayerTransform,
            &teacher->class3PlayerTransform};
        for (int room = 0; room < 5; ++room) {
            engine::GameObject& pose = s.CreateObject("Pose" + std::to_string(room));
            pose.transform().localPosition = PosePosition(room);
            pose.transform().localRotation = engine::math::Euler(0.0f, PoseYaw(room), 0.0f);
            *poses[room] = pose.transform();
        }
        for (int board = 0; board < 3; ++board) {
            teacher->blackBoard.emplace_back(s.CreateObject("Blackboard" + std::to_string(board)));
        }
    }

    void BuildPlanner(engine::Scene& s) {
        students = &s.CreateObject("StudentManager").AddComponent<game::StudentManager>();
        // One seat and one plain student, so the classroom's arrival and way back show.
        students->studentSpawnPoints = {s.CreateObject("ClassSeat").transform()};
        students->studentPrefab = {&pupil};
        questions = &s.CreateObject("QuestionManager").AddComponent<game::QuestionManager>();
        queue = &s.CreateObject("QueueStudentManager").AddComponent<game::QueueStudentManager>();
        // One plain student in each room's queue, so the worksheet arrivals and ways back show.
        queue->studentPrefabs = {&queuer};
        queue->IdleAnim = {"Idle"};
        sheets = &s.CreateObject("QueueQuestionManager").AddComponent<game::QueueQuestionManager>();
        hall = &s.CreateObject("HallManager").AddComponent<game::HallManager>();
        // One place and one plain student, so the hallway's arrival shows.
        hall->spawnPoints = {s.CreateObject("HallwayPlace").transform()};
        hall->simpleHallwayStudent = {&hallwayStudent};
        hall->faceExpression = {happy};
        cheaters = &s.CreateObject("CheatStudentManager").AddComponent<game::CheatStudentManager>();
        // One seat and one plain cheater, so the exam hall's arrival and way back show.
        cheaters->studentSpawnPoints = {s.CreateObject("ExamSeat").transform()};
        cheaters->studentPrefabs = {&cheater};
        cheaters->IdleAnim = {"Idle"};

        planner = &s.CreateObject("GameManager").AddComponent<game::GameManager>();
        for (const char* tag : {"Class1", "Class2", "Science", "Cafe", "Class3"}) {
            engine::GameObject& door = s.CreateObject(std::string("Entry") + tag);
            door.tag = tag;
            door.transform().localPosition = EntryPosition(static_cast<int>(planner->entryPoints.size()));
            planner->entryPoints.push_back(door.AddComponent<game::EntryPoints>());
        }
        for (const char* module : {"Classroom", "Worksheet", "Hallway", "Exam"}) {
            planner->moduleManager.push_back(s.CreateObject(std::string(module) + "Module"));
        }
        for (int room = 0; room < 3; ++room) {
            auto place = [&s, room](const char* what) -> engine::Ref<engine::Transform> {
                return s.CreateObject(what + std::to_string(room)).transform();
            };
            planner->classRooms.push_back({{place("Seat")}});
            planner->workSheets.push_back({{place("Queue")}, {place("Chair")}, place("Desk"),
                                           place("Exit")});
            questions->particlesTranform.push_back(place("EffectAnchor"));
        }
    }

    engine::GameObject& eye() const { return camera->gameObject(); }
};

}  // namespace test
