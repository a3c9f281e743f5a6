/*
 * Runs in one of two modes, chosen each frame by whether a character index is in the settings.
 * Without one, Update turns a tap into a ray pick that moves models by tweens, with
 * isAnyPlayerMoving as the gate against overlapping taps. With one, LateUpdate turns the yaw,
 * eases gap_ towards the distance the walls allow, eases the camera towards the resulting point,
 * and lets a last sweep correct it. gap_ carries over between frames and is emptied on enabling,
 * so the next follow takes the wanted distance at once.
 */
#include "game/avatar/ThirdPersonCameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "game/appearance/CharacterSelection.h"
#include "game/avatar/SimpleJoystick.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/ServiceLookup.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/FieldTable.h"

namespace game {
namespace {

using engine::Vec3;

// A stick value must exceed this before the view turns, so exactly 0.5 does nothing.
constexpr float TurnDeflection = 0.5f;
constexpr float LookHeight = 1.2f;
constexpr float PickRayLength = 100.0f;
// The clearance ball: never smaller than this, however near the near plane.
constexpr float MinClearance = 0.05f;
// The ball that looks ahead for walls, against the camera's own.
constexpr float LookAheadScale = 1.6f;
// Kept between the ball and a wall it stops at.
constexpr float Skin = 0.01f;

// Only the key's presence counts, so a stored index of 0 is a choice like any other. It is read
// afresh on each call, so storing the key changes the mode without telling this class.
bool ChoiceStored() { return engine::Settings::HasKey(StoredKeys::CHARACTER_INDEX_KEY); }

}  // namespace

void ThirdPersonCameraController::Awake() { ServiceLocator::Register(this); }

// Switched on again after a room, the view starts from wherever the way back allows.
void ThirdPersonCameraController::OnEnable() { gap_.reset(); }

void ThirdPersonCameraController::OnDestroy() {
    ServiceLocator::Unregister<ThirdPersonCameraController>();
}

void ThirdPersonCameraController::Start() {
    // The view opens behind the teacher's own facing. Without a player the yaw stays as it was.
    if (player) currentYaw = engine::math::Yaw(player->rotation());
    // Any of these services may be absent, which is why each pointer is tested before it is used.
    LookUp(characterSelection);
    LookUp(gameUiManager);
    LookUp(joystick);
    LookUp(audioManager);
}

void ThirdPersonCameraController::Update() {
    if (engine::Input::pointerPressed() && !ChoiceStored() && canSelectCharacter) {
        SelectObjectByRaycast();
    }
}

void ThirdPersonCameraController::LateUpdate() {
    // The yaw is turned first, so this frame's follow already uses it. It also turns before a
    // choice is stored, when nothing follows yet.
    HandleRotation();
    if (ChoiceStored()) FollowPlayer();
}

// ---- the pick ----

void ThirdPersonCameraController::SelectObjectByRaycast() {
    // This gate comes before the sound, so a tap during a run is silent, while a tap that later
    // misses every model is still heard.
    if (isAnyPlayerMoving) return;
    if (audioManager) audioManager->PlayOneShot(audioManager->characterSelectionSound);

    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const auto hit = engine::Physics::Raycast(
        camera->ScreenPointToRay(engine::Input::pointerPosition()), PickRayLength,
        teacherSelectionLayer);
    if (!hit) return;
    engine::GameObject& picked = hit->collider->gameObject();
    // A second tap on the model already in front must not run it forward again, nor overwrite its
    // home position.
    if (currentSelected.Get() == &picked) return;
    auto* anim = picked.GetComponent<engine::Animator>();
    if (!anim) return;

    // Must come before the fields below are overwritten: it sends the old model home using
    // currentSelected, previousAnimator and previousInitialPos.
    ResetPreviousObject();
    if (gameUiManager && gameUiManager->selectBtn && !gameUiManager->selectBtn->activeSelf()) {
        gameUiManager->selectBtn->SetActive(true);
    }

    currentSelected = picked;
    std::string state;
    if (picked.name == "Female Teacher FBX") {
        engine::Log::Info("================> I am Female");
        if (characterSelection) characterSelection->characterSelected = 0;
        state = "Run1";
    } else if (picked.name == "Male Teacher FBX") {
        engine::Log::Info("================> I am Male");
        if (characterSelection) characterSelection->characterSelected = 1;
        state = "Run";
    }
    previousAnimator = *anim;
    // Taken before the run starts, because this is the spot the model returns to when the other
    // one is picked.
    previousInitialPos = picked.transform().position();
    MoveObjectForward(picked, *anim, state);
}

void ThirdPersonCameraController::MoveObjectForward(engine::GameObject& obj,
                                                    engine::Animator& anim,
                                                    const std::string& a) {
    // Closes the gate for further taps until a completion opens it again.
    isAnyPlayerMoving = true;
    engine::Log::Info(a);
    anim.Play(a);
    engine::Transform& model = obj.transform();
    // The end point is fixed now from the model's facing. With the default moveDistance of 1.5, a
    // model at x 2 facing along +x ends at x 3.5.
    const Vec3 end = model.position() + model.forward() * moveDistance;
    engine::Ref<engine::Animator> animator = anim;
    // The completion captures this, so the tween is linked to the component. The animator is held
    // by a Ref and tested, since it may be gone by the time the run ends.
    currentTween = engine::Tween::Move(model, end, moveDuration)
                       .SetEase(engine::Ease::Linear)
                       .SetLink(*this)
                       .OnComplete([this, animator] {
                           if (animator) animator->Play("Idle");
                           isAnyPlayerMoving = false;
                       });
}

void ThirdPersonCameraController::ResetPreviousObject() {
    // On the first pick there is no earlier model to send back.
    if (!currentSelected) return;
    // Killed where it stands: its completion would play Idle at the wrong place.
    if (currentTween.IsActive()) currentTween.Kill();
    isAnyPlayerMoving = true;
    // Copied into the lambda because previousAnimator is emptied below, long before the completion
    // runs.
    engine::Ref<engine::Animator> animator = previousAnimator;
    if (animator) animator->Play("Run");
    // This tween is not kept in currentTween, which stays reserved for the forward run. Both runs
    // last moveDuration, so a swap of models ends together.
    engine::Tween::Move(currentSelected->transform(), previousInitialPos, moveDuration)
        .SetEase(engine::Ease::Linear)
        .SetLink(*this)
        .OnComplete([this, animator] {
            if (animator) animator->Play("Idle");
            isAnyPlayerMoving = false;
        });
    // The target transform was already handed to the tween, so forgetting the selection here does
    // not stop the walk home.
    currentSelected = {};
    previousAnimator = {};
}

// ---- the follow ----

void ThirdPersonCameraController::HandleRotation() {
    const float x = joystick ? joystick->inputVector.x : 0.0f;
    if (std::abs(x) > TurnDeflection) {
        // Scaled by the frame time to be independent of frame rate: at the default 120 degrees per
        // second, x = 0.8 over 0.02 s turns 1.92 degrees.
        currentYaw += x * rotationSpeed * engine::Time::deltaTime;
    }
}

void ThirdPersonCameraController::FollowPlayer() {
    if (!player) return;
    const Vec3 feet = player->position();
    const Vec3 forward = engine::math::Euler(0.0f, currentYaw, 0.0f) * engine::math::Forward;
    const Vec3 lift{0.0f, height, 0.0f};
    // The pivot is straight above the feet at camera height, so the way back to the camera is
    // level and only its length changes near walls.
    const Vec3 pivot = feet + lift;
    const Vec3 wanted = feet - forward * distance + lift;

    const Vec3 offset = wanted - pivot;
    const float length = glm::length(offset);
    // A distance of zero would divide by zero here. The zero direction is passed on, and WantedGap
    // recognises it.
    const Vec3 direction = length > engine::math::Epsilon ? offset / length : Vec3{0.0f};
    const float radius = ClearanceRadius();
    const float wantedGap = WantedGap(pivot, direction, length, radius);
    const float dt = engine::Time::deltaTime;
    if (!gap_) gap_ = wantedGap;
    // With the defaults and a frame of 0.02 s, a gap of 4 facing a wall at 2 shrinks by 0.24 of
    // the difference, to 3.52. Released from 2 towards 4 it grows by 0.06 of it, to 2.12.
    const float rate = wantedGap < *gap_ ? pullInSmooth : releaseSmooth;
    *gap_ += (wantedGap - *gap_) * engine::math::Clamp01(rate * dt);
    const Vec3 target = pivot + direction * *gap_;

    engine::Transform& camera = transform();
    // The clamp keeps a long frame from overshooting: 10 times 0.2 s would be 2, but 1 lands
    // exactly on the target.
    const float k = engine::math::Clamp01(collisionSmooth * dt);
    const Vec3 eased = camera.position() + (target - camera.position()) * k;
    // The eased position lags behind and may lie off the tested line, for instance during a turn
    // past a corner, so it needs its own sweep.
    const Vec3 clear = KeepClear(pivot, eased, radius);
    // Held short of a wall, the release starts from where the camera is, not where it wanted.
    if (clear != eased) gap_ = std::min(*gap_, glm::distance(pivot, clear));
    camera.SetPosition(clear);
    // Aimed after the position is set, because the direction depends on where the camera ended up.
    camera.LookAt(feet + Vec3{0.0f, LookHeight, 0.0f});
}

float ThirdPersonCameraController::ClearanceRadius() const {
    const auto* camera = gameObject().GetComponent<engine::Camera>();
    // Falls back to MinClearance when this object has no camera, so the sweeps never use a ball of
    // zero size.
    return std::max(camera ? camera->nearPlaneReach() : 0.0f, MinClearance);
}

float ThirdPersonCameraController::WantedGap(const Vec3& pivot, const Vec3& direction,
                                             float length, float radius) const {
    if (direction == Vec3{0.0f}) return length;
    // A wider ball meets a door jamb or a board's end before the camera's own would, so the
    // pull-in starts early enough to ease.
    const auto wall = engine::Physics::SphereCast({pivot, direction}, radius * LookAheadScale,
                                                  distance, collisionLayer);
    if (!wall) return length;
    // Never closer than minDistance, never further than distance, in that order.
    return std::min(std::max(wall->distance, minDistance), distance);
}

Vec3 ThirdPersonCameraController::KeepClear(const Vec3& pivot, const Vec3& at,
                                            float radius) const {
    const Vec3 way = at - pivot;
    const float length = glm::length(way);
    // The way is divided by its length below, so a point practically at the pivot is returned as
    // it is.
    if (length <= engine::math::Epsilon) return at;
    const auto wall = engine::Physics::SphereCast({pivot, way / length}, radius, length,
                                                  collisionLayer);
    if (!wall) return at;
    // The floor of zero keeps the camera from passing behind the pivot: a wall at 0.005 less the
    // skin would be negative, and gives the pivot itself.
    return pivot + way / length * std::max(0.0f, wall->distance - Skin);
}

void ThirdPersonCameraController::Fields(FieldTable<ThirdPersonCameraController>& table) {
    using T = ThirdPersonCameraController;
    // These strings are the names under which the values are set, so renaming a member must leave
    // its string alone. State such as currentYaw and canSelectCharacter is not offered.
    table.Add("player", &T::player);
    table.Add("distance", &T::distance);
    table.Add("height", &T::height);
    table.Add("rotationSpeed", &T::rotationSpeed);
    table.AddLayerMask("collisionLayer", &T::collisionLayer);
    table.Add("minDistance", &T::minDistance);
    table.Add("collisionSmooth", &T::collisionSmooth);
    table.Add("pullInSmooth", &T::pullInSmooth);
    table.Add("releaseSmooth", &T::releaseSmooth);
    table.Add("moveDistance", &T::moveDistance);
    table.Add("moveDuration", &T::moveDuration);
    table.AddLayerMask("teacherSelectionLayer", &T::teacherSelectionLayer);
}

}  // namespace game
