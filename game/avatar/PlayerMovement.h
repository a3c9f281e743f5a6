#pragma once
// PlayerMovement: the teacher avatar. For now it holds the fields the activities read and
// write and answers the room transitions by name; walking, interaction and the transitions
// themselves come with the avatar.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/scene/ContentHooks.h"

namespace engine {
class CharacterController;
class Animator;
class Camera;
}  // namespace engine

namespace game {

class SimpleJoystick;
class Student;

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

    // Carries the teacher into room `index` (0 to 4); called by the lit entry point.
    void TeleportPlayer(int index);
    // Brings the teacher out of room `index`; called when the result panel is left.
    void TeleportPlayerBack(int index);
    // Whether the view centre rests on `student`'s own object.
    bool IsRaycastingStudent(const engine::Component& student);
    void UnlockInteraction();
    void SelectionQuestionTask();
    void MoveCameraFrontCinematic();
    void PlayAnimation(const std::string& newState);

    void Awake() override;
    void OnDestroy() override;

    static void Fields(FieldTable<PlayerMovement>& table);
};

}  // namespace game
