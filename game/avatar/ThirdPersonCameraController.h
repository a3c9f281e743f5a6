#pragma once
// ThirdPersonCameraController: the main camera's follow rig and, before a teacher has been
// chosen, the tap pick of the line-up.
//
// With "SelectedCharacterIndex" stored it trails the teacher every frame after all movement:
// `distance` behind along `currentYaw` (which the joystick turns past half deflection),
// `height` above, pulled in towards the pivot when `collisionLayer` blocks the way, and
// looking at a point 1.2 above the teacher's feet. The way back is tested with a ball that holds
// the whole near plane, so no wall, board or door frame ever cuts the picture; the pull-in and
// its release are eased, and where easing would still leave the ball in something, the ball's
// own sweep from the pivot has the last word (closer than minDistance if it must). Without it, a tap on a line-up model
// (on `teacherSelectionLayer`) runs that model forward and shows the select button; a tap on
// the other model sends the first one back. Taps while a model runs are ignored.
//
// Services it looks up in its first frame: CharacterSelection, GameUiManager, SimpleJoystick,
// AudioManager. The room transitions switch it off and on and rewrite distance and height.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "game/scene/ContentHooks.h"

namespace engine {
class Animator;
}

namespace game {

class AudioManager;
class CharacterSelection;
class GameUiManager;
class SimpleJoystick;

class ThirdPersonCameraController : public engine::Component {
public:
    // Follow.
    engine::Ref<engine::Transform> player;
    float distance = 4.0f;
    float height = 1.8f;
    float rotationSpeed = 120.0f;  // degrees per second at full deflection
    uint32_t collisionLayer = engine::Physics::DefaultRaycastLayers;
    float minDistance = 1.0f;
    float collisionSmooth = 10.0f;  // fraction of the remaining way per second
    // How fast the pulled-in distance closes on a nearer wall, and gives back once it is gone.
    float pullInSmooth = 12.0f;
    float releaseSmooth = 3.0f;

    // The first-run pick.
    float moveDistance = 1.5f;
    float moveDuration = 0.6f;
    uint32_t teacherSelectionLayer = 0;
    engine::Ref<engine::GameObject> currentSelected;
    engine::Vec3 previousInitialPos{0.0f};
    engine::Ref<engine::Animator> previousAnimator;
    engine::Tween currentTween;
    bool isAnyPlayerMoving = false;
    bool canSelectCharacter = false;

    float currentYaw = 0.0f;

    CharacterSelection* characterSelection = nullptr;
    GameUiManager* gameUiManager = nullptr;
    SimpleJoystick* joystick = nullptr;
    AudioManager* audioManager = nullptr;

    void SelectObjectByRaycast();
    void MoveObjectForward(engine::GameObject& obj, engine::Animator& anim, const std::string& a);
    void ResetPreviousObject();
    void HandleRotation();
    void FollowPlayer();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void Fields(FieldTable<ThirdPersonCameraController>& table);

private:
    // The ball round the camera that must stay out of solid things.
    float ClearanceRadius() const;
    // How far back from the pivot along `direction` the view wants to be this frame.
    float WantedGap(const engine::Vec3& pivot, const engine::Vec3& direction, float length,
                    float radius) const;
    // `at`, or the nearest point short of it that the ball reaches unhindered from the pivot.
    engine::Vec3 KeepClear(const engine::Vec3& pivot, const engine::Vec3& at, float radius) const;

    // The eased distance from the pivot; empty until the first follow after switching on.
    std::optional<float> gap_;
};

}  // namespace game
