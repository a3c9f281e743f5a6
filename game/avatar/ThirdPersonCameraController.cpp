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

constexpr float TurnDeflection = 0.5f;
constexpr float LookHeight = 1.2f;
constexpr float PickRayLength = 100.0f;
constexpr float WallMargin = 0.9f;

bool ChoiceStored() { return engine::Settings::HasKey(StoredKeys::CHARACTER_INDEX_KEY); }

}  // namespace

void ThirdPersonCameraController::Awake() { ServiceLocator::Register(this); }

void ThirdPersonCameraController::OnDestroy() {
    ServiceLocator::Unregister<ThirdPersonCameraController>();
}

void ThirdPersonCameraController::Start() {
    if (player) currentYaw = engine::math::Yaw(player->rotation());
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
    HandleRotation();
    if (ChoiceStored()) FollowPlayer();
}

// ---- the pick ----

void ThirdPersonCameraController::SelectObjectByRaycast() {
    if (isAnyPlayerMoving) return;
    if (audioManager) audioManager->PlayOneShot(audioManager->characterSelectionSound);

    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const auto hit = engine::Physics::Raycast(
        camera->ScreenPointToRay(engine::Input::pointerPosition()), PickRayLength,
        teacherSelectionLayer);
    if (!hit) return;
    engine::GameObject& picked = hit->collider->gameObject();
    if (currentSelected.Get() == &picked) return;
    auto* anim = picked.GetComponent<engine::Animator>();
    if (!anim) return;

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
    previousInitialPos = picked.transform().position();
    MoveObjectForward(picked, *anim, state);
}

void ThirdPersonCameraController::MoveObjectForward(engine::GameObject& obj,
                                                    engine::Animator& anim,
                                                    const std::string& a) {
    isAnyPlayerMoving = true;
    engine::Log::Info(a);
    anim.Play(a);
    engine::Transform& model = obj.transform();
    const Vec3 end = model.position() + model.forward() * moveDistance;
    engine::Ref<engine::Animator> animator = anim;
    currentTween = engine::Tween::Move(model, end, moveDuration)
                       .SetEase(engine::Ease::Linear)
                       .SetLink(*this)
                       .OnComplete([this, animator] {
                           if (animator) animator->Play("Idle");
                           isAnyPlayerMoving = false;
                       });
}

void ThirdPersonCameraController::ResetPreviousObject() {
    if (!currentSelected) return;
    // Killed where it stands: its completion would play Idle at the wrong place.
    if (currentTween.IsActive()) currentTween.Kill();
    isAnyPlayerMoving = true;
    engine::Ref<engine::Animator> animator = previousAnimator;
    if (animator) animator->Play("Run");
    engine::Tween::Move(currentSelected->transform(), previousInitialPos, moveDuration)
        .SetEase(engine::Ease::Linear)
        .SetLink(*this)
        .OnComplete([this, animator] {
            if (animator) animator->Play("Idle");
            isAnyPlayerMoving = false;
        });
    currentSelected = {};
    previousAnimator = {};
}

// ---- the follow ----

void ThirdPersonCameraController::HandleRotation() {
    const float x = joystick ? joystick->inputVector.x : 0.0f;
    if (std::abs(x) > TurnDeflection) {
        currentYaw += x * rotationSpeed * engine::Time::deltaTime;
    }
}

void ThirdPersonCameraController::FollowPlayer() {
    if (!player) return;
    const Vec3 feet = player->position();
    const Vec3 forward = engine::math::Euler(0.0f, currentYaw, 0.0f) * engine::math::Forward;
    const Vec3 lift{0.0f, height, 0.0f};
    const Vec3 pivot = feet + lift;
    const Vec3 wanted = feet - forward * distance + lift;

    const Vec3 offset = wanted - pivot;
    const float length = glm::length(offset);
    const bool hasDirection = length > engine::math::Epsilon;
    const Vec3 direction = hasDirection ? offset / length : Vec3{0.0f};
    float gap = length;
    if (hasDirection) {
        if (const auto wall =
                engine::Physics::Raycast({pivot, direction}, distance, collisionLayer)) {
            // Never closer than minDistance, never further than distance, in that order.
            gap = std::min(std::max(wall->distance * WallMargin, minDistance), distance);
        }
    }
    const Vec3 target = pivot + direction * gap;

    engine::Transform& camera = transform();
    const float k = engine::math::Clamp01(collisionSmooth * engine::Time::deltaTime);
    camera.SetPosition(camera.position() + (target - camera.position()) * k);
    camera.LookAt(feet + Vec3{0.0f, LookHeight, 0.0f});
}

void ThirdPersonCameraController::Fields(FieldTable<ThirdPersonCameraController>& table) {
    using T = ThirdPersonCameraController;
    table.Add("player", &T::player);
    table.Add("distance", &T::distance);
    table.Add("height", &T::height);
    table.Add("rotationSpeed", &T::rotationSpeed);
    table.AddLayerMask("collisionLayer", &T::collisionLayer);
    table.Add("minDistance", &T::minDistance);
    table.Add("collisionSmooth", &T::collisionSmooth);
    table.Add("moveDistance", &T::moveDistance);
    table.Add("moveDuration", &T::moveDuration);
    table.AddLayerMask("teacherSelectionLayer", &T::teacherSelectionLayer);
}

}  // namespace game
