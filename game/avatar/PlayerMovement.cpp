#include "game/avatar/PlayerMovement.h"

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/BindingTable.h"
#include "game/appearance/CharacterSelection.h"
#include "game/avatar/SimpleJoystick.h"
#include "game/avatar/ThirdPersonCameraController.h"
#include "game/classroom/QuestionManager.h"
#include "game/classroom/Student.h"
#include "game/classroom/StudentManager.h"
#include "game/exam/CheatStudentManager.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLookup.h"
#include "game/flow/StoredKeys.h"
#include "game/hallway/HallManager.h"
#include "game/hallway/HallwayStudent.h"
#include "game/hallway/SpecialHallStudent.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/FieldTable.h"
#include "game/worksheet/QueueQuestionManager.h"
#include "game/worksheet/QueueStudentManager.h"

namespace game {
namespace {

using engine::Log;
using engine::Quat;
using engine::Ref;
using engine::Settings;
using engine::Vec3;
using Activity = GameManager::ActivityType;

constexpr std::string_view Self = "PlayerMovement";
constexpr float PushThreshold = 0.1f;
constexpr float FloorLookAhead = 0.6f;
constexpr float FloorRayRise = 0.5f;
constexpr float FloorRayLength = 1.5f;
constexpr float GroundedFallSpeed = -2.0f;
constexpr float TransitionSeconds = 1.0f;
constexpr float HallwayLookReach = 3.0f;
constexpr float PunishLookReach = 5.0f;
constexpr float FrozenCameraDistance = 0.1f;
constexpr float FrozenCameraHeight = 0.0f;
constexpr float CorridorCameraDistance = 3.0f;
constexpr float CorridorCameraHeight = 2.0f;
constexpr float CorridorFieldOfView = 60.0f;
constexpr float CinematicSeconds = 0.7f;
const engine::Vec2 ViewCentre{0.5f, 0.5f};

using RoutineOf = engine::Routine (PlayerMovement::*)();

constexpr std::array<RoutineOf, RoomTransitions::RoomCount> ArrivalRoutines{
    &PlayerMovement::TeleportPlayerCoroutinue, &PlayerMovement::TeleportStatementPlayerCoroutinue,
    &PlayerMovement::TeleportSciencePlayerCoroutinue,
    &PlayerMovement::TeleportHallwayPlayerCoroutinue,
    &PlayerMovement::TeleportCheatingPlayerCoroutinue};

constexpr std::array<RoutineOf, RoomTransitions::RoomCount> WayBackRoutines{
    &PlayerMovement::TeleportPlayerBackCoroutinue,
    &PlayerMovement::TeleportStatementPlayerBackCoroutinue,
    &PlayerMovement::TeleportSciencePlayerBackCoroutinue,
    &PlayerMovement::TeleportHallwayPlayerBackCoroutinue,
    &PlayerMovement::TeleportCheatingPlayerBackCoroutinue};

// The worksheet tutorials, by activity.
struct WorksheetTutorial {
    Activity activity;
    std::string_view key;
};
constexpr std::array<WorksheetTutorial, 3> WorksheetTutorials{{
    {Activity::WorksheetA, StoredKeys::STATEMENT_WORKSHEET_TUTORIAL},
    {Activity::WorksheetB, StoredKeys::DRAWING_WORKSHEET_TUTORIAL},
    {Activity::WorksheetC, StoredKeys::SIDEIMG_WORKSHEET_TUTORIAL},
}};

// The horizontal part of a direction, of unit length, or zero when it has next to none.
Vec3 Level(Vec3 direction) {
    direction.y = 0.0f;
    const float length = glm::length(direction);
    return length > engine::math::Epsilon ? direction / length : Vec3(0.0f);
}

// A scene reference a routine cannot go on without; a missing one is logged.
template <typename T>
bool Required(const Ref<T>& field, std::string_view name) {
    if (field) return true;
    Log::Error(std::string(Self) + ": " + std::string(name) + " is not set");
    return false;
}

void StartRoom(PlayerMovement& self, const std::array<RoutineOf, RoomTransitions::RoomCount>& of,
               int index) {
    if (index < 0 || index >= RoomTransitions::RoomCount) return;
    self.StartRoutine((self.*of[static_cast<size_t>(index)])());
}

}  // namespace

// ---- lifecycle ----

void PlayerMovement::Awake() { ServiceLocator::Register(this); }

void PlayerMovement::OnDestroy() { ServiceLocator::Unregister<PlayerMovement>(); }

void PlayerMovement::Start() {
    for (const auto& board : blackBoard) {
        if (board) board->SetActive(false);
    }
    anim = gameObject().GetComponent<engine::Animator>();
    LookUp(questionManager);
    LookUp(thirdPersonCameraController);
    LookUp(gameUiManager);
    LookUp(gameManager);
    LookUp(hallManager);
    LookUp(studentManager);
    LookUp(queueStudentManager);
    LookUp(queueQuestionManager);
    LookUp(cheatStudentManager);
    LookUp(characterSelection);
    LookUp(audioManager);
    // Without these the teacher cannot walk; say so once rather than every frame.
    if (!controller) Log::Warning("PlayerMovement: controller is not set");
    if (!cameraTransform) Log::Warning("PlayerMovement: cameraTransform is not set");
    if (!joystick) Log::Warning("PlayerMovement: joystick is not set");
}

void PlayerMovement::Update() {
    Walk();
    ApplyGravity();
    if (engine::Input::pointerPressed() && canIntract) TryInteract();
    if (canIntractwithHallStudent) InteractHallWayStudent();
}

// ---- locomotion ----

void PlayerMovement::Walk() {
    if (canMove || !controller || !cameraTransform || !joystick) return;
    const engine::Vec2 input = joystick->inputVector;
    const Vec3 move = Level(cameraTransform->forward()) * input.y +
                      Level(cameraTransform->right()) * input.x;
    const bool pushed = glm::length(input) > PushThreshold;

    bool ground = false;
    if (pushed && glm::length(move) > engine::math::Epsilon) {
        // The speed is moveSpeed however far the stick is pushed.
        const Vec3 direction = glm::normalize(move);
        ground = FloorAhead(direction);
        if (ground) {
            const float dt = engine::Time::deltaTime;
            controller->Move(direction * moveSpeed * dt);
            transform().SetRotation(engine::math::RotateTowards(
                transform().rotation(), engine::math::LookRotation(direction),
                rotationSpeed * 360.0f * dt));
        }
    }
    // The sound follows the stick alone, so it goes on while the teacher pushes at an edge.
    FollowWalkingSound(pushed);
    PlayAnimation(std::string(playWalkSound && ground ? RunState() : "Idle"));
}

bool PlayerMovement::FloorAhead(const Vec3& direction) const {
    const Vec3 origin =
        transform().position() + direction * FloorLookAhead + engine::math::Up * FloorRayRise;
    const engine::Ray down{origin, -engine::math::Up};
    return engine::Physics::Raycast(down, FloorRayLength, walkableLayer).has_value();
}

void PlayerMovement::FollowWalkingSound(bool pushed) {
    if (pushed && !playWalkSound) {
        if (Present(audioManager, Self)) audioManager->PlayWalkingSound();
        playWalkSound = true;
    } else if (!pushed && playWalkSound) {
        if (Present(audioManager, Self)) {
            if (engine::AudioSource* effects = audioManager->EffectsChannel()) {
                effects->Stop();
                effects->loop = false;
            }
        }
        playWalkSound = false;
    }
}

// Each teacher's rig names its run differently. A missing CharacterSelection was logged in
// the first frame; the first teacher's run stands in.
std::string_view PlayerMovement::RunState() const {
    return characterSelection && characterSelection->characterSelected != 0 ? "Run1" : "Run";
}

void PlayerMovement::ApplyGravity() {
    if (!controller) return;
    // Pressed to the floor while standing, so the next step still finds it.
    if (controller->isGrounded() && velocity.y < 0.0f) velocity.y = GroundedFallSpeed;
    velocity.y += gravity * engine::Time::deltaTime;
    controller->Move(velocity * engine::Time::deltaTime);
}

void PlayerMovement::PlayAnimation(const std::string& newState) {
    if (newState == currentState) return;
    if (anim) anim->Play(newState);
    currentState = newState;
}

// ---- interaction ----

void PlayerMovement::TryInteract() {
    if (!Required(mainCamera, "mainCamera")) return;
    const engine::Ray ray = mainCamera->ScreenPointToRay(engine::Input::pointerPosition());
    const auto hit = engine::Physics::Raycast(ray, interactDistance, studentLayer);
    if (!hit) return;
    Student* student = hit->collider->gameObject().GetComponent<Student>();
    if (!student || !student->isHandRaised) return;
    newStudent = student;
    student->HideArrow();
    if (auto* studentAnim = student->gameObject().GetComponent<engine::Animator>()) {
        studentAnim->Play("Standup");
    }
    student->Answer();
    SetPanel(&GameUiManager::answerCheckPanel, true, "answerCheckPanel");
    // One student a question: the lesson allows the next tap.
    canIntract = false;
}

void PlayerMovement::InteractHallWayStudent() {
    if (interactionLocked || !hallManager || hallManager->HasActiveStudent() || !mainCamera) {
        return;
    }
    const auto hit = engine::Physics::Raycast(mainCamera->ViewportPointToRay(ViewCentre),
                                              HallwayLookReach);
    if (!hit) return;
    engine::GameObject& looked = hit->collider->gameObject();
    if (auto* student = looked.GetComponent<HallwayStudent>()) {
        interactionLocked = true;
        Log::Info("Hallway student detected");
        hallManager->InteractWithStudent(*student);
    } else if (auto* special = looked.GetComponent<SpecialHallStudent>()) {
        interactionLocked = true;
        Log::Info("Special hallway student detected");
        if (auto* specialAnim = looked.GetComponent<engine::Animator>()) {
            specialAnim->Play("StandIdle");
        }
        special->TriggerInteraction();
    }
}

bool PlayerMovement::IsRaycastingStudent(const engine::Component& student) {
    if (!Required(mainCamera, "mainCamera")) return false;
    const auto hit = engine::Physics::Raycast(mainCamera->ViewportPointToRay(ViewCentre),
                                              PunishLookReach);
    return hit && &hit->collider->gameObject() == &student.gameObject();
}

void PlayerMovement::UnlockInteraction() { interactionLocked = false; }

// ---- room transitions ----

void PlayerMovement::TeleportPlayer(int index) {
    // Also ends the walking sound; the walker clears playWalkSound once the stick is let go.
    if (Present(audioManager, Self)) {
        if (engine::AudioSource* effects = audioManager->EffectsChannel()) effects->Stop();
    }
    if (Present(gameUiManager, Self)) gameUiManager->StartTransition();
    SetPanel(&GameUiManager::activityPanel, false, "activityPanel");
    StartRoom(*this, ArrivalRoutines, index);
}

void PlayerMovement::TeleportPlayerBack(int index) {
    if (!Present(gameManager, Self)) return;
    // The day's third activity has ended: the day-end panel, with the teacher left in the room.
    if (gameManager->currentActivityIndex > 2) {
        SetPanel(&GameUiManager::levelEndPanel, false, "levelEndPanel");
        SetPanel(&GameUiManager::dayEndPanel, true, "dayEndPanel");
        return;
    }
    if (Present(gameUiManager, Self)) gameUiManager->StartTransition();
    StartRoom(*this, WayBackRoutines, index);
}

engine::Routine PlayerMovement::TeleportPlayerCoroutinue() { return Arrive(0); }
engine::Routine PlayerMovement::TeleportStatementPlayerCoroutinue() { return Arrive(1); }
engine::Routine PlayerMovement::TeleportSciencePlayerCoroutinue() { return Arrive(2); }
engine::Routine PlayerMovement::TeleportHallwayPlayerCoroutinue() { return Arrive(3); }
engine::Routine PlayerMovement::TeleportCheatingPlayerCoroutinue() { return Arrive(4); }
engine::Routine PlayerMovement::TeleportPlayerBackCoroutinue() { return GoBack(0); }
engine::Routine PlayerMovement::TeleportStatementPlayerBackCoroutinue() { return GoBack(1); }
engine::Routine PlayerMovement::TeleportSciencePlayerBackCoroutinue() { return GoBack(2); }
engine::Routine PlayerMovement::TeleportHallwayPlayerBackCoroutinue() { return GoBack(3); }
engine::Routine PlayerMovement::TeleportCheatingPlayerBackCoroutinue() { return GoBack(4); }

// The screen is covered meanwhile; then the teacher and the camera go into the room at once.
engine::Routine PlayerMovement::Arrive(int room) {
    const RoomTransitions::Arrival& row = RoomTransitions::Arrivals()[static_cast<size_t>(room)];
    co_await engine::Wait(TransitionSeconds);
    for (const RoomTransitions::HandOver call : row.handOver) HandOverRoom(call);

    if (controller) {
        const Ref<engine::Transform>& pose = this->*row.pose.field;
        if (!Required(pose, row.pose.name)) co_return;
        PlaceTeacher(pose->position(), pose->rotation());
        if (row.freeze) {
            canMove = true;
            if (Present(thirdPersonCameraController, Self)) {
                thirdPersonCameraController->distance = FrozenCameraDistance;
                thirdPersonCameraController->height = FrozenCameraHeight;
            }
        }
        if (!row.tutorialKey.empty()) ShowFirstTimePanel(row.tutorialKey);

        engine::Transform* head = transform().GetChild(0);
        if (!head) {
            Log::Error("PlayerMovement: the teacher has no head point (its first child)");
            co_return;
        }
        if (Present(thirdPersonCameraController, Self)) {
            engine::Transform& camera = thirdPersonCameraController->transform();
            camera.SetRotation(engine::math::Identity);
            thirdPersonCameraController->SetEnabled(false);
            camera.SetPosition(head->position());
            engine::Camera* view = FollowCamera();
            if (view && row.fieldOfView) view->fieldOfView = *row.fieldOfView;
            if (row.cameraHeight) {
                Vec3 at = camera.position();
                at.y = *row.cameraHeight;
                camera.SetPosition(at);
            }
        }
        if (row.hidePlayerFbx) {
            if (!Required(playerFbx, "playerFbx")) co_return;
            playerFbx->SetActive(false);
        }
    }
    if (Present(audioManager, Self)) audioManager->PlayRandomActivityMusic();
}

void PlayerMovement::HandOverRoom(RoomTransitions::HandOver call) {
    using H = RoomTransitions::HandOver;
    switch (call) {
        case H::PlayIdle: PlayAnimation("Idle"); break;
        case H::StartLevelPrompt:
            if (Present(gameManager, Self)) gameManager->StartLevelPrompt();
            break;
        case H::SelectionQuestionTask: SelectionQuestionTask(); break;
        case H::HideJoystick: SetPanel(&GameUiManager::joyStickPanel, false, "joyStickPanel"); break;
        case H::SpawnHallwayStudent:
            if (Present(hallManager, Self)) hallManager->SpawnHallwayStudent();
            break;
        case H::SpawnCheatingStudents:
            if (Present(cheatStudentManager, Self)) cheatStudentManager->SpawnCheatingStudents();
            break;
    }
}

// The screen is covered meanwhile; then the room is cleared, the next activity is lit and the
// teacher stands at the entry point of the room it left, behind the follow camera again.
engine::Routine PlayerMovement::GoBack(int room) {
    const RoomTransitions::WayBack& row = RoomTransitions::WayBacks()[static_cast<size_t>(room)];
    co_await engine::Wait(TransitionSeconds);

    if (!Required(faceMaterial, "faceMaterial")) co_return;
    auto* face = faceMaterial->GetComponent<engine::SkinnedMeshRenderer>();
    if (!face) {
        Log::Error("PlayerMovement: faceMaterial '" + faceMaterial->name + "' has no skinned mesh");
        co_return;
    }
    if (Present(characterSelection, Self)) {
        if (characterSelection->teacherExpression.empty()) {
            Log::Error("PlayerMovement: CharacterSelection.teacherExpression is empty");
            co_return;
        }
        face->SetSharedMaterial(characterSelection->teacherExpression[0]);
    }
    SetPanel(&GameUiManager::joyStickPanel, true, "joyStickPanel");
    for (const RoomTransitions::CleanUp call : row.cleanUp) {
        if (!CleanUpRoom(call, row.blackboard)) co_return;
    }
    if (Present(thirdPersonCameraController, Self)) thirdPersonCameraController->SetEnabled(true);

    if (controller) {
        if (!Present(gameManager, Self)) co_return;
        const auto& entryPoints = gameManager->entryPoints;
        if (room >= static_cast<int>(entryPoints.size()) || !entryPoints[room]) {
            Log::Error("PlayerMovement: GameManager has no entry point " + std::to_string(room));
            co_return;
        }
        const Ref<engine::Transform>& pose = this->*row.rotationFrom.field;
        if (!Required(pose, row.rotationFrom.name)) co_return;
        PlaceTeacher(entryPoints[room]->transform().position(), pose->rotation());
        canMove = false;
        if (Present(thirdPersonCameraController, Self)) {
            thirdPersonCameraController->distance = CorridorCameraDistance;
            thirdPersonCameraController->height = CorridorCameraHeight;
            if (engine::Camera* view = FollowCamera()) view->fieldOfView = CorridorFieldOfView;
        }
        SetPanel(&GameUiManager::levelEndPanel, false, "levelEndPanel");
        if (row.endsHallwayLook) canIntractwithHallStudent = false;
    }
    SetPanel(&GameUiManager::activityPanel, true, "activityPanel");
    if (Present(audioManager, Self)) audioManager->PlayBackgroundMusic();
}

bool PlayerMovement::CleanUpRoom(RoomTransitions::CleanUp call, int blackboard) {
    using C = RoomTransitions::CleanUp;
    switch (call) {
        case C::RemoveAllStudents:
            if (Present(studentManager, Self)) studentManager->RemoveAllStudents();
            break;
        case C::RemoveAllQueueStudents:
            if (Present(queueStudentManager, Self)) queueStudentManager->RemoveAllQueueStudents();
            break;
        case C::StartNextActivity:
            if (Present(gameManager, Self)) gameManager->StartNextActivity();
            break;
        case C::SwitchOffBlackboard: {
            const bool listed = blackboard >= 0 && blackboard < static_cast<int>(blackBoard.size());
            const Ref<engine::GameObject> board =
                listed ? blackBoard[static_cast<size_t>(blackboard)] : Ref<engine::GameObject>{};
            if (!Required(board, "blackBoard[" + std::to_string(blackboard) + "]")) return false;
            board->SetActive(false);
            break;
        }
        case C::ClearCorrectChecks:
            if (Present(queueQuestionManager, Self)) queueQuestionManager->totalCorrectCheck = 0;
            break;
        case C::ClearCorrectAnswers:
            if (Present(questionManager, Self)) questionManager->getCorrectAnswer = 0;
            break;
        case C::EmptyProgressBar:
            if (Present(gameUiManager, Self) &&
                Required(gameUiManager->progressBarFill, "GameUiManager.progressBarFill")) {
                gameUiManager->progressBarFill->SetFillAmount(0.0f);
            }
            break;
        case C::ResetHallwayStudents:
            if (Present(hallManager, Self)) hallManager->studentCheck = 3;
            break;
        case C::RemoveAllCheatingStudents:
            if (Present(cheatStudentManager, Self)) cheatStudentManager->RemoveAllCheatingStudents();
            break;
        case C::ResetCheaters:
            if (Present(cheatStudentManager, Self)) cheatStudentManager->totalCheater = 4;
            break;
    }
    return true;
}

void PlayerMovement::PlaceTeacher(const Vec3& position, const Quat& rotation) {
    controller->SetEnabled(false);
    transform().SetPositionAndRotation(position, rotation);
    controller->SetEnabled(true);
}

engine::Camera* PlayerMovement::FollowCamera() const {
    auto* view = thirdPersonCameraController->gameObject().GetComponent<engine::Camera>();
    if (!view) {
        Log::Error("PlayerMovement: the follow camera's object '" +
                   thirdPersonCameraController->gameObject().name + "' has no Camera");
    }
    return view;
}

void PlayerMovement::ShowFirstTimePanel(std::string_view key) {
    ShowFirstTimePanel(key, &GameUiManager::levelStartPanel, "levelStartPanel");
}

void PlayerMovement::ShowFirstTimePanel(std::string_view key, Panel shown,
                                        std::string_view shownName) {
    if (Settings::HasKey(key)) {
        SetPanel(shown, true, shownName);
        return;
    }
    SetPanel(&GameUiManager::tutorialPanel, true, "tutorialPanel");
    Settings::SetInt(key, 0);
}

void PlayerMovement::SetPanel(Panel panel, bool on, std::string_view name) const {
    if (!Present(gameUiManager, Self)) return;
    const Ref<engine::GameObject>& object = gameUiManager->*panel;
    if (Required(object, "GameUiManager." + std::string(name))) object->SetActive(on);
}

void PlayerMovement::SelectionQuestionTask() {
    if (!Present(gameManager, Self)) return;
    if (!gameManager->isClassRoom) {
        if (Present(queueStudentManager, Self)) queueStudentManager->SpawnQueueStudents();
        gameManager->StartLevelPrompt();
        const auto tutorial =
            std::ranges::find(WorksheetTutorials, gameManager->currentActivity,
                              &WorksheetTutorial::activity);
        if (tutorial != WorksheetTutorials.end()) {
            ShowFirstTimePanel(tutorial->key);
        } else {
            SetPanel(&GameUiManager::levelStartPanel, true, "levelStartPanel");
        }
        return;
    }
    if (Present(studentManager, Self)) studentManager->SpawnStudents();
    ShowFirstTimePanel(StoredKeys::BLACKBOARDERASE_TUTORIAL, &GameUiManager::startBlackBoardErase,
                       "startBlackBoardErase");
    for (const auto& board : blackBoard) {
        if (board) board->SetActive(true);
    }
    // The camera is at the teacher's head.
    if (Required(playerFbx, "playerFbx")) playerFbx->SetActive(false);
    canIntract = true;
}

void PlayerMovement::MoveCameraFrontCinematic() {
    if (Required(playerFbx, "playerFbx")) playerFbx->SetActive(true);
    if (!Required(mainCamera, "mainCamera")) return;
    const Vec3 teacher = transform().position();
    const Vec3 up = engine::math::Up * 1.5f;
    const Vec3 at = teacher + transform().forward() * 2.0f + up;
    const Quat facing = engine::math::LookRotation(teacher + up - at);
    engine::Transform& camera = mainCamera->transform();
    engine::Sequence::Create()
        .Append(engine::Tween::Move(camera, at, CinematicSeconds).SetEase(engine::Ease::InOutSine))
        .Join(engine::Tween::Rotate(camera, facing, CinematicSeconds)
                  .SetEase(engine::Ease::InOutSine))
        .SetLink(*this)
        .OnComplete([this] {
            SetPanel(&GameUiManager::levelEndPanel, true, "levelEndPanel");
            if (Present(gameUiManager, Self)) gameUiManager->GameCompletePopup();
        });
}

// ---- content ----

void PlayerMovement::Bindings(engine::BindingTable& table) {
    table.Add("PlayerMovement.UnlockInteraction", &PlayerMovement::UnlockInteraction);
}

void PlayerMovement::Fields(FieldTable<PlayerMovement>& table) {
    table.Add("moveSpeed", &PlayerMovement::moveSpeed);
    table.Add("rotationSpeed", &PlayerMovement::rotationSpeed);
    table.Add("gravity", &PlayerMovement::gravity);
    table.Add("controller", &PlayerMovement::controller);
    table.Add("cameraTransform", &PlayerMovement::cameraTransform);
    table.Add("joystick", &PlayerMovement::joystick);
    table.AddLayerMask("walkableLayer", &PlayerMovement::walkableLayer);
    table.Add("interactDistance", &PlayerMovement::interactDistance);
    table.AddLayerMask("studentLayer", &PlayerMovement::studentLayer);
    table.Add("class1PlayerTransform", &PlayerMovement::class1PlayerTransform);
    table.Add("class2PlayerTransform", &PlayerMovement::class2PlayerTransform);
    table.Add("class3PlayerTransform", &PlayerMovement::class3PlayerTransform);
    table.Add("cafePlayerTransform", &PlayerMovement::cafePlayerTransform);
    table.Add("sciPlayerTransform", &PlayerMovement::sciPlayerTransform);
    table.Add("faceMaterial", &PlayerMovement::faceMaterial);
    table.Add("playerFbx", &PlayerMovement::playerFbx);
    table.Add("mainCamera", &PlayerMovement::mainCamera);
    table.Add("projectilePrefab", &PlayerMovement::projectilePrefab);
    table.Add("firePos", &PlayerMovement::firePos);
    table.Add("blackBoard", &PlayerMovement::blackBoard);
}

}  // namespace game
