/*
 * Runs one student's encounter as a chain of coroutines and tweens. The trigger sends the
 * classmate off and opens the special panel; the punish routine then goes through aim, shot and
 * stun, and hands over to the exit walk, whose completion updates the hall's count and destroys
 * the student. The services are looked up once in Start and tested before use, so a missing one
 * drops its own step and leaves the rest of the chain running.
 */
#include "game/hallway/SpecialHallStudent.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/tween/Tween.h"
#include "game/avatar/PlayerMovement.h"
#include "game/flow/ServiceLookup.h"
#include "game/hallway/HallManager.h"
#include "game/hallway/HallwayStudent.h"
#include "game/hallway/SpecialHallManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/FieldTable.h"

namespace game {
namespace {

using engine::Log;

constexpr std::string_view Self = "SpecialHallStudent";
// Accumulated frame times land a hair off whole seconds.
constexpr float HoldTolerance = 1e-4f;

// An empty reference or an object without an Animator is passed over, so callers need no check of
// their own.
void PlayOn(const engine::Ref<engine::GameObject>& object, std::string_view state) {
    if (!object) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->Play(state);
}

}  // namespace

// The flag is set before anything else, so a repeated look at him cannot open the panel twice or
// start a second walk for the classmate.
void SpecialHallStudent::TriggerInteraction() {
    if (triggered) return;
    triggered = true;
    if (studentBehind) {
        PlayOn(studentBehind, "Standup");
        // The classmate's routine runs on its own; the turn to the teacher and the panel do not
        // wait for it.
        StartRoutine(StudentBehind());
    }
    if (player) FacePlayer(player->transform());
    if (Present(specialManager, Self)) specialManager->OpenSpecialPanel(*this);
}

engine::Routine SpecialHallStudent::StudentBehind() {
    co_await engine::Wait(0.5f);
    // The classmate may have been destroyed during the wait, so the reference is tested again
    // before it is used.
    if (!studentBehind) co_return;
    engine::Transform& classmate = studentBehind->transform();
    const engine::Vec3 away = classmate.position() + engine::math::Forward * moveDistance;
    engine::Tween::LookAt(classmate, away, 0.15f).SetEase(engine::Ease::OutSine);
    PlayOn(studentBehind, "Walk");
    // Only the z of the target drives the walk. The callback keeps its own copy of the reference,
    // so it needs nothing from this student when it runs.
    engine::Tween::Move(classmate, engine::Axis::Z, away.z, 0.5f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([gone = studentBehind] {
            if (gone) gone->scene().Destroy(*gone);
        });
}

void SpecialHallStudent::FacePlayer(const engine::Transform& teacher) {
    HallwayStudent::TurnToFace(transform(), teacher, turnDuration);
}

// The flag goes up at the start of the routine and is not lowered here, so calls made while one
// punishment runs do not start another.
void SpecialHallStudent::StartPunishRaycast() {
    if (!isBeingPunished) StartRoutine(PunishRoutine());
}

engine::Routine SpecialHallStudent::PunishRoutine() {
    isBeingPunished = true;
    float held = 0.0f;
    do {
        // The hold must be unbroken. With frames of 0.5 s, four aimed frames in a row fill the
        // ring to 0.25, 0.5, 0.75 and 1; a miss after the third puts it back to 0.
        const bool aimed = player && player->IsRaycastingStudent(*this);
        // Looking away starts the hold again.
        held = aimed ? held + engine::Time::deltaTime : 0.0f;
        SetHold(held / holdDuration);
        co_await engine::NextFrame();
    } while (held < holdDuration - HoldTolerance);

    SetHold(1.0f);
    if (gameUiManager) gameUiManager->HidePanel(gameUiManager->crossHairPanel.Get());
    if (audioManager) audioManager->PlayOneShot(audioManager->pointOutSound);
    // With nothing to launch, the flight is skipped and the stun follows directly.
    if (const engine::Ref<engine::GameObject> projectile = LaunchProjectile()) {
        const engine::Vec3 start = projectile->transform().position();
        const engine::Vec3 end = transform().position() + engine::math::Up * 1.5f;
        // The projectile is tested on each pass because it may be destroyed during a yield. With
        // frames of 0.125 s it is placed at 0.25, 0.5, 0.75 and 1 of the way.
        for (float t = 0.0f; t < flightDuration && projectile;) {
            t += engine::Time::deltaTime;
            projectile->transform().SetPosition(engine::math::Lerp(start, end, t / flightDuration));
            co_await engine::NextFrame();
        }
        if (projectile) scene().Destroy(*projectile);
    }

    // The cross-hair is the exam hall's too: leave its ring empty for the next aim.
    SetHold(0.0f);
    Log::Info(gameObject().name);
    if (hallManager) hallManager->ShowFace(gameObject(), 2);
    if (audioManager) audioManager->PlayOneShot(audioManager->stunedGunSfx);
    PlayAnimation("Stuned");
    co_await engine::Wait(stunDuration);

    PlayAnimation("SadWalk");
    if (hallManager) hallManager->ShowFace(gameObject(), 1);
    // The bell and the completion sound belong only to the step that filled the bar; the exit
    // below follows either way.
    if (specialManager && specialManager->StepProgress()) {
        if (gameUiManager) gameUiManager->PlayBellWaves();
        if (audioManager) audioManager->PlayOneShot(audioManager->levelCompleteSound);
    }
    Log::Info("========Punish Finished======");
    Finish();
}

engine::Ref<engine::GameObject> SpecialHallStudent::LaunchProjectile() {
    if (!player || !player->projectilePrefab || !player->firePos) {
        Log::Error(std::string(Self) + ": PlayerMovement has no projectilePrefab and firePos");
        return {};
    }
    return scene().Instantiate(*player->projectilePrefab, player->firePos->position(),
                               engine::math::Identity);
}

// The turn and the walk start together, and interaction stays locked until the walk completes.
void SpecialHallStudent::Finish() {
    const engine::Vec3 target = transform().position() + engine::math::Forward * moveDistance;
    engine::Tween::Rotate(transform(), engine::math::LookRotation(engine::math::Forward), 0.2f);
    engine::Tween::Move(transform(), target, moveDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { OnExitDone(); });
}

// Counts the student out. Starting from a studentCheck of 3, the first two exits bring the
// joystick back and the third closes the hallway instead. The destroy comes last because the steps
// before it still read this object's members.
void SpecialHallStudent::OnExitDone() {
    if (player) player->interactionLocked = false;
    if (Present(hallManager, Self)) {
        hallManager->studentCheck -= 1;
        if (hallManager->studentCheck <= 0) {
            Log::Info("Freeze Camera");
            hallManager->SwitchLook(false);
            hallManager->CloseHallway("Level Complete Start Camera Animation");
        } else if (gameUiManager) {
            gameUiManager->ShowPanel(gameUiManager->joyStickPanel.Get());
        }
    }
    scene().Destroy(gameObject());
}

void SpecialHallStudent::PlayAnimation(std::string_view state) {
    if (anim) anim->Play(state);
}

void SpecialHallStudent::SetHold(float fraction) {
    if (specialManager && specialManager->holdFillImage) {
        specialManager->holdFillImage->SetFillAmount(fraction);
    }
}

void SpecialHallStudent::Awake() { anim = gameObject().GetComponent<engine::Animator>(); }

// The lookups wait for Start because a service such as AudioManager registers itself in Awake. The
// Animator was fetched in Awake, so the opening animation can play here.
void SpecialHallStudent::Start() {
    LookUp(specialManager);
    LookUp(player);
    LookUp(gameUiManager);
    LookUp(hallManager);
    LookUp(audioManager);
    PlayOn(studentBehind, "HurtAnim");
    PlayAnimation("Hit");
}

// The hold, flight and stun times are compile-time constants and so have no entry here.
void SpecialHallStudent::Fields(FieldTable<SpecialHallStudent>& table) {
    table.Add("studentBehind", &SpecialHallStudent::studentBehind);
    table.Add("moveDistance", &SpecialHallStudent::moveDistance);
    table.Add("moveDuration", &SpecialHallStudent::moveDuration);
    table.Add("turnDuration", &SpecialHallStudent::turnDuration);
}

}  // namespace game
