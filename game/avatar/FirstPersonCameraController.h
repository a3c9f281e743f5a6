#pragma once
// FirstPersonCameraController: the hallway's look through the teacher's eyes, a second
// component on the main camera that starts switched off. Every frame after all movement it
// turns the wanted heading and tilt by the first touch's drag on the right half of the screen
// (the left half is the joystick's: a finger that went down there never looks), follows the head point and turns both the teacher's body
// (heading only) and the camera a fraction of the way towards them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/scene/ContentHooks.h"

namespace game {

class FirstPersonCameraController : public engine::Component {
public:
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Transform> headTarget;
    float lookSpeed = 0.15f;  // degrees per pixel of drag
    float minPitch = -60.0f;  // the highest the view looks
    float maxPitch = 70.0f;   // the lowest the view looks
    float followSmooth = 15.0f;
    // Wanted heading and tilt (positive looks down); set in the first active frame only.
    float yaw = 0.0f;
    float pitch = 0.0f;

    void HandleTouchLook();
    void FollowHead();
    void ApplyRotation();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static void Fields(FieldTable<FirstPersonCameraController>& table);
};

}  // namespace game
