/*
 * Update runs three steps on the main camera: drag to look, find the student under the aim and
 * time the hold, then ease the field of view. The order matters, as the ray uses the rotation set
 * in the same frame and the zoom reads the lastStudent that the hold step leaves behind. A
 * completed hold goes to Catch, which marks the student, informs CheatStudentManager and the UI,
 * and locks further holds through holdCompleted until a short routine releases it.
 */
#include "game/exam/CameraAimAndStudentRaycast.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Rotation.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/exam/CheatStudent.h"
#include "game/exam/CheatStudentManager.h"
#include "game/flow/ServiceLookup.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/FieldTable.h"

namespace game {
namespace {

constexpr std::string_view Self = "CameraAimAndStudentRaycast";
// Degrees per pixel of drag, before the sensitivity.
constexpr float DragScale = 0.1f;
constexpr float CatchProgress = 0.25f;
constexpr float UnlockSeconds = 0.2f;
// Frame times summed in floats fall a hair short (120 steps of 1/60 s make 1.9999988), which
// would leave a hold as long as the highlight one frame short of its catch.
constexpr float HoldTolerance = 1e-4f;
constexpr std::string_view CaughtToast = "Caught cheating!";

}  // namespace

void CameraAimAndStudentRaycast::Start() {
    cam = engine::Camera::main();
    LookUp(cheatStudentManager);
    LookUp(gameUiManager);
    LookUp(audioManager);
    // Taken once and never updated: each later look is this rotation combined with the clamped
    // offsets, so the view cannot drift past the limits.
    if (cam) baseRotation = cam->transform().localRotation;
}

void CameraAimAndStudentRaycast::Update() {
    // The methods below use cam without checking it again.
    if (!cam) return;
    HandleSmallAim();
    HandleCenterRaycast();
    HandleSmoothFOV();
}

void CameraAimAndStudentRaycast::HandleSmallAim() {
    const auto& touches = engine::Input::touches();
    if (touches.empty() || touches.front().phase != engine::TouchPhase::Moved) return;
    // With sensitivity 1.5, a drag of 10 pixels turns the view 1.5 degrees, and 100 pixels span
    // the 15 degrees from straight ahead to the yaw limit.
    const engine::Vec2 drag = touches.front().deltaPosition * sensitivity * DragScale;
    yawOffset = std::clamp(yawOffset + drag.x, minYaw, maxYaw);
    // Dragging up looks up.
    pitchOffset = std::clamp(pitchOffset - drag.y, minPitch, maxPitch);
    cam->transform().localRotation =
        baseRotation * engine::math::Euler(pitchOffset, yawOffset, 0.0f);
}

CheatStudent* CameraAimAndStudentRaycast::StudentAlong(const engine::Ray& ray) const {
    // Only the object that carries the hit collider is searched, so a hit on anything without a
    // CheatStudent counts as no student.
    const auto hit = engine::Physics::Raycast(ray, rayDistance);
    return hit ? hit->collider->gameObject().GetComponent<CheatStudent>() : nullptr;
}

CheatStudent* CameraAimAndStudentRaycast::StudentUnderAim() const {
    CheatStudent* centre = StudentAlong(cam->ViewportPointToRay({0.5f, 0.5f}));
    CheatStudent* cheater = cheatStudentManager ? cheatStudentManager->currentStudent.Get() : nullptr;
    // The ring, not only its centre, aims: with no student at the centre, the cheater counts
    // where the ring covers its body. A student at the centre is the one aimed at.
    if (centre || !cheater || !cheater->IsHighlighted || !holdFillImage) return centre;
    return RingCovers(*cheater) ? cheater : nullptr;
}

// Works in screen pixels: the capsule becomes a line segment with a thickness, and the ring covers
// it when the view centre is no farther from the segment than both radii together.
bool CameraAimAndStudentRaycast::RingCovers(const CheatStudent& student) const {
    const auto* body = student.gameObject().GetComponent<engine::CapsuleCollider>();
    if (!body || !body->enabled()) return false;
    // The capsule's axis between its end spheres, on screen.
    const engine::Transform& pose = student.transform();
    // Half the distance between the end spheres' centres: height 2 and radius 0.5 give 0.5. A
    // capsule no taller than its diameter gives 0 and is treated as a sphere.
    const float reach = std::max(0.0f, body->height * 0.5f - body->radius);
    const engine::Vec3 low = pose.TransformPoint(body->center - engine::Vec3(0.0f, reach, 0.0f));
    const engine::Vec3 high = pose.TransformPoint(body->center + engine::Vec3(0.0f, reach, 0.0f));
    const engine::Vec3 lowSeen = cam->WorldToScreenPoint(low);
    const engine::Vec3 highSeen = cam->WorldToScreenPoint(high);
    if (lowSeen.z <= 0.0f || highSeen.z <= 0.0f) return false;
    const engine::Vec2 middle = engine::Screen::size() * 0.5f;
    const engine::Vec2 axis = engine::Vec2(highSeen) - engine::Vec2(lowSeen);
    // Position on the segment closest to the view centre, 0 at the low end and 1 at the high end.
    // When both ends fall on the same pixel the axis has no length, and the test avoids a division
    // by zero.
    const float along = glm::dot(axis, axis) > 0.0f
                            ? std::clamp(glm::dot(middle - engine::Vec2(lowSeen), axis) /
                                             glm::dot(axis, axis),
                                         0.0f, 1.0f)
                            : 0.0f;
    const engine::Vec2 nearest = engine::Vec2(lowSeen) + axis * along;
    // Converts size at a given depth to pixels. At a height of 1080 pixels and a 60 degree view
    // this is 540 / tan(30°), about 935, so a radius of 0.25 at depth 5 covers about 47 pixels.
    // Since it reads the current fieldOfView, the zoom is accounted for.
    const float focal = 0.5f * cam->pixelHeight() / std::tan(glm::radians(cam->fieldOfView * 0.5f));
    const float bodyRadius = body->radius * focal / glm::mix(lowSeen.z, highSeen.z, along);
    const float ringRadius = holdFillImage->rectTransform()->ScreenRect().width() * 0.5f;
    return glm::distance(nearest, middle) <= ringRadius + bodyRadius;
}

void CameraAimAndStudentRaycast::HandleCenterRaycast() {
    CheatStudent* student = StudentUnderAim();
    if (!student) {
        ResetHold();
        isRayHittingStudent = false;
        return;
    }
    // The flag falls only in a frame that finds no student, so moving straight from one student to
    // another does not repeat the sound.
    if (!isRayHittingStudent && student->IsHighlighted) {
        isRayHittingStudent = true;
        PlaySound(&AudioManager::pointOutSound);
    }
    if (holdCompleted) return;
    const bool cheating =
        cheatStudentManager && cheatStudentManager->currentStudent.Get() == student;
    // Resting on a student who is not cheating now empties the ring, so a hold cannot be saved up
    // before the cheating starts.
    if (!cheating || !student->IsHighlighted) {
        ResetHold();
        return;
    }
    // Time held on one student never counts towards another.
    if (lastStudent.Get() != student) {
        holdTimer = 0.0f;
        lastStudent = student;
    }
    holdTimer += engine::Time::deltaTime;
    if (holdFillImage) holdFillImage->SetFillAmount(holdTimer / holdTime);
    if (holdTimer + HoldTolerance >= holdTime) Catch(*student);
}

void CameraAimAndStudentRaycast::Catch(CheatStudent& student) {
    // isCaught must be set before the manager's cycle next calls ResetColor, which would otherwise
    // put the leaving student back into its seated look.
    holdCompleted = true;
    student.isCaught = true;
    // With its capsule off, RingCovers rejects this student, who may still be the manager's
    // currentStudent while walking out.
    if (auto* body = student.gameObject().GetComponent<engine::CapsuleCollider>()) {
        body->SetEnabled(false);
    }
    if (Present(cheatStudentManager, Self)) {
        cheatStudentManager->RemoveStudent(student);
        cheatStudentManager->totalCheater -= 1;
    }
    if (Present(gameUiManager, Self)) {
        gameUiManager->ShowToast(std::string(CaughtToast));
        gameUiManager->ProgressBar(CatchProgress);
        // The exact comparison means that the bell and the sound need a fill of precisely 1 at the
        // moment ProgressBar returns.
        if (gameUiManager->progressBarFill && gameUiManager->progressBarFill->fillAmount() == 1.0f) {
            gameUiManager->PlayBellWaves();
            PlaySound(&AudioManager::levelCompleteSound);
        }
    }
    ResetHold();
    StartRoutine(UnlockAfterDelay());
}

void CameraAimAndStudentRaycast::ResetHold() {
    lastStudent.Reset();
    holdTimer = 0.0f;
    if (holdFillImage) holdFillImage->SetFillAmount(0.0f);
}

engine::Routine CameraAimAndStudentRaycast::UnlockAfterDelay() {
    co_await engine::Wait(UnlockSeconds);
    holdCompleted = false;
}

void CameraAimAndStudentRaycast::HandleSmoothFOV() {
    // The zoom follows the hold: with the defaults the target is 40 degrees while a cheater is
    // held and 60 otherwise.
    const bool holding = lastStudent && !holdCompleted;
    const float target = static_cast<float>(cameraInitialFieldView) - (holding ? fovZoomAmount : 0.0f);
    // At 60 frames per second the step is 5/60, so the first frame of a zoom goes from 60 to about
    // 58.3 degrees. The clamp makes a frame of 0.2 s or longer land on the target instead of
    // overshooting it.
    const float step = std::clamp(fovSmoothSpeed * engine::Time::deltaTime, 0.0f, 1.0f);
    cam->fieldOfView += (target - cam->fieldOfView) * step;
}

// Takes a pointer to the member, not the clip, so that nothing is read from audioManager before it
// is known to be there.
void CameraAimAndStudentRaycast::PlaySound(
    std::shared_ptr<engine::AudioClip> AudioManager::*sound) {
    if (Present(audioManager, Self)) audioManager->PlayOneShot(audioManager->*sound);
}

void CameraAimAndStudentRaycast::Fields(FieldTable<CameraAimAndStudentRaycast>& table) {
    using A = CameraAimAndStudentRaycast;
    table.Add("sensitivity", &A::sensitivity);
    table.Add("minYaw", &A::minYaw);
    table.Add("maxYaw", &A::maxYaw);
    table.Add("minPitch", &A::minPitch);
    table.Add("maxPitch", &A::maxPitch);
    table.Add("holdTime", &A::holdTime);
    table.Add("rayDistance", &A::rayDistance);
    table.Add("fovSmoothSpeed", &A::fovSmoothSpeed);
    table.Add("fovZoomAmount", &A::fovZoomAmount);
    table.Add("cameraInitialFieldView", &A::cameraInitialFieldView);
    table.Add("holdFillImage", &A::holdFillImage);
}

}  // namespace game
