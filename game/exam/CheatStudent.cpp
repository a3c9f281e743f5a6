/*
 * Switches a student's animation, face and cue together, so that the cheating look starts and ends
 * as one. CheatStudentManager drives it: Highlight and ResetColor bracket a spell of cheating,
 * while RemoveStudent starts the walk out, which ends with the object destroying itself. isCaught,
 * set by the aim, separates the two endings.
 */
#include "game/exam/CheatStudent.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/art/HumanoidStates.h"
#include "game/exam/CheatStudentManager.h"
#include "game/flow/ServiceLookup.h"

namespace game {
namespace {

constexpr float CuePulseScale = 1.35f;
constexpr float CuePulseSeconds = 0.35f;

}  // namespace

using States = HumanoidStates;

void CheatStudent::Awake() {
    anim = gameObject().GetComponent<engine::Animator>();
    if (engine::Transform* found = transform().Find("CheatCue")) {
        cue_ = found->gameObject();
        // The size is noted before any pulse can change it; ShowCue returns to it each time.
        cueScale_ = found->localScale;
        cue_->SetActive(false);
    }
}

void CheatStudent::Start() { LookUp(cheatStudentManager); }

void CheatStudent::Highlight() {
    IsHighlighted = true;
    Play(States::Cheat);
    ShowFace(CheatStudentManager::CheatingFace);
    ShowCue(true);
}

void CheatStudent::ResetColor() {
    // The manager's cycle makes this call for a caught student too; without the test, SittingIdle
    // would cut into the standing up or the walk.
    if (isCaught) return;
    IsHighlighted = false;
    Play(States::SittingIdle);
    ShowFace(CheatStudentManager::NormalFace);
    ShowCue(false);
}

void CheatStudent::RemoveStudent() {
    // Caught: the cue has said what it had to.
    ShowCue(false);
    Play(States::Standup);
    StartRoutine(WalkOut());
}

// The caught face comes after 0.1 s and the walk at 2.1 s; the turn and the move add 1.4 s, so the
// object goes after about 3.5 s.
engine::Routine CheatStudent::WalkOut() {
    co_await engine::Wait(0.1f);
    ShowFace(CheatStudentManager::CaughtFace);
    co_await engine::Wait(2.0f);
    Play(States::SadWalk);
    engine::Transform& body = transform();
    const engine::Vec3 outside = body.position() + engine::Vec3(5.0f, 0.0f, 0.0f);
    engine::Sequence::Create()
        .Append(engine::Tween::Rotate(body, engine::Vec3(0.0f, 90.0f, 0.0f), 0.4f))
        .Append(engine::Tween::Move(body, outside, 1.0f).SetEase(engine::Ease::InOutSine))
        .OnComplete([this] { scene().Destroy(gameObject()); })
        .SetLink(*this);
}

void CheatStudent::Play(std::string_view state) {
    if (anim) anim->Play(state);
}

void CheatStudent::ShowCue(bool shown) {
    cuePulse_.Kill();
    cuePulse_ = {};
    if (!cue_) return;
    cue_->SetActive(shown);
    engine::Transform& pose = cue_->transform();
    // A killed pulse can stop at any size, so the scale is reset when hiding as well as when
    // showing.
    pose.localScale = cueScale_;
    if (!shown) return;
    cuePulse_ = engine::Tween::Scale(pose, cueScale_ * CuePulseScale, CuePulseSeconds)
                    .SetEase(engine::Ease::InOutSine)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetLink(*this);
}

void CheatStudent::ShowFace(int expression) {
    if (Present(cheatStudentManager, "CheatStudent")) {
        cheatStudentManager->ShowFace(gameObject(), expression);
    }
}

}  // namespace game
