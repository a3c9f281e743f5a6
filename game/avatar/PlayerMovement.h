#pragma once
// PlayerMovement: the teacher avatar. It sits on the teacher's object, beside its capsule
// controller and animator; the object's first child is the head point, where the camera
// stands inside the rooms.
//
// Every frame, in this order: the walk (camera-relative joystick input, only where walkable
// floor lies 0.6 ahead, turning to face the way it goes, with the walking sound and the
// "Idle", "Run" and "Run1" states), gravity, then the classroom tap on a student whose hand
// is up and the hallway look at a student. canMove set freezes the walk (not gravity).
//
// Rooms: an entry point calls TeleportPlayer(room) and the level end calls
// TeleportPlayerBack(room); each starts the screen fade and, one second later, the room's
// arrival or way-back routine (see RoomTransitions for what each room does differently).
// After the day's third activity the way back opens the day-end panel instead.
//
// Layers (content/school.json): the floors the teacher may walk on are on layer 8, which
// walkableLayer holds; classroom students are on layer 9, which studentLayer holds.
//
// Services looked up in the first frame: QuestionManager, ThirdPersonCameraController,
// GameUiManager, GameManager, HallManager, StudentManager, QueueStudentManager,
// QueueQuestionManager, CheatStudentManager, CharacterSelection, AudioManager. Stored keys:
// the tutorials shown once. A scene reference a routine needs and lacks (a room pose, the head
// point, a blackboard, the face) is logged as an error and ends that routine there.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/avatar/RoomTransitions.h"
#include "game/scene/ContentHooks.h"

namespace engine {
class CharacterController;
class Animator;
class Camera;
}  // namespace engine

namespace game {

class AudioManager;
class CharacterSelection;
class CheatStudentManager;
class GameManager;
class GameUiManager;
class HallManager;
class QuestionManager;
class QueueQuestionManager;
class QueueStudentManager;
class SimpleJoystick;
class Student;
class StudentManager;
class ThirdPersonCameraController;

class PlayerMovement : public engine::Component {
public:
    // Locomotion.
    float moveSpeed = 5.0f;
    float rotationSpeed = 10.0f;  // full turns per second
    float gravity = -9.81f;
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::Transform> cameraTransform;
    engine::Ref<SimpleJoystick> joystick;
    uint32_t walkableLayer = 0;
    engine::Ref<engine::Animator> anim;
    engine::Vec3 velocity{0.0f};
    std::string currentState;
    bool canMove = false;  // true freezes the walk
    bool playWalkSound = false;

    // Interaction.
    float interactDistance = 6.0f;
    uint32_t studentLayer = 0;
    bool canIntract = false;
    bool canIntractwithHallStudent = false;
    bool interactionLocked = false;
    engine::Ref<Student> newStudent;
    engine::Ref<engine::Transform> class1PlayerTransform;
    engine::Ref<engine::Transform> class2PlayerTransform;
    engine::Ref<engine::Transform> class3PlayerTransform;
    engine::Ref<engine::Transform> cafePlayerTransform;
    engine::Ref<engine::Transform> sciPlayerTransform;
    engine::Ref<engine::GameObject> faceMaterial;
    engine::Ref<engine::GameObject> playerFbx;
    engine::Ref<engine::Camera> mainCamera;
    const engine::Template* projectilePrefab = nullptr;
    engine::Ref<engine::Transform> firePos;
    std::vector<engine::Ref<engine::GameObject>> blackBoard;

    QuestionManager* questionManager = nullptr;
    ThirdPersonCameraController* thirdPersonCameraController = nullptr;
    GameUiManager* gameUiManager = nullptr;
    GameManager* gameManager = nullptr;
    HallManager* hallManager = nullptr;
    StudentManager* studentManager = nullptr;
    QueueStudentManager* queueStudentManager = nullptr;
    QueueQuestionManager* queueQuestionManager = nullptr;
    CheatStudentManager* cheatStudentManager = nullptr;
    CharacterSelection* characterSelection = nullptr;
    AudioManager* audioManager = nullptr;

    // Carries the teacher into room `index` (0 to 4); called by the lit entry point.
    void TeleportPlayer(int index);
    // Brings the teacher out of room `index`; called when the result panel is left.
    void TeleportPlayerBack(int index);
    // The tap that picks a classroom student with a raised hand.
    void TryInteract();
    // The look that takes up the hallway student under the view's centre.
    void InteractHallWayStudent();
    // Whether the view centre rests on `student`'s own object.
    bool IsRaycastingStudent(const engine::Component& student);
    void UnlockInteraction();
    // Readies an academic room on arrival: its students, its panel, the blackboards.
    void SelectionQuestionTask();
    // The hallway's closing shot: the camera flies round to face the teacher.
    void MoveCameraFrontCinematic();
    void PlayAnimation(const std::string& newState);

    // The arrival routines, by room.
    engine::Routine TeleportPlayerCoroutinue();
    engine::Routine TeleportStatementPlayerCoroutinue();
    engine::Routine TeleportSciencePlayerCoroutinue();
    engine::Routine TeleportHallwayPlayerCoroutinue();
    engine::Routine TeleportCheatingPlayerCoroutinue();
    // The way-back routines, by room.
    engine::Routine TeleportPlayerBackCoroutinue();
    engine::Routine TeleportStatementPlayerBackCoroutinue();
    engine::Routine TeleportSciencePlayerBackCoroutinue();
    engine::Routine TeleportHallwayPlayerBackCoroutinue();
    engine::Routine TeleportCheatingPlayerBackCoroutinue();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // PlayerMovement.UnlockInteraction.
    static void Bindings(engine::BindingTable& table);
    static void Fields(FieldTable<PlayerMovement>& table);

private:
    void Walk();
    void ApplyGravity();
    // Whether walkable floor lies 0.6 ahead along `direction`.
    bool FloorAhead(const engine::Vec3& direction) const;
    void FollowWalkingSound(bool pushed);
    std::string_view RunState() const;

    engine::Routine Arrive(int room);
    engine::Routine GoBack(int room);
    void HandOverRoom(RoomTransitions::HandOver call);
    // False when the room lacks what the call clears, which ends the way back.
    bool CleanUpRoom(RoomTransitions::CleanUp call, int blackboard);

    using Panel = engine::Ref<engine::GameObject> GameUiManager::*;
    // Shows the tutorial the first time `key` is met (and stores the key), else `shown`.
    void ShowFirstTimePanel(std::string_view key);
    void ShowFirstTimePanel(std::string_view key, Panel shown, std::string_view shownName);
    // Puts the teacher at `position` facing `rotation`, with the controller out of the way.
    void PlaceTeacher(const engine::Vec3& position, const engine::Quat& rotation);
    engine::Camera* FollowCamera() const;
    void SetPanel(Panel panel, bool on, std::string_view name) const;
};

}  // namespace game
