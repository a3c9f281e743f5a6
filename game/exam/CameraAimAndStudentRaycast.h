#pragma once
// CameraAimAndStudentRaycast: the exam hall's aim. While enabled it turns the main camera a
// little by dragging (small aim), casts a ray from the view centre, and while that ray rests on
// the student who cheats right now fills the hold ring and zooms in; a full ring catches the
// student. CheatStudentManager enables it when the exam starts and disables it before the
// closing glide. It starts disabled, so its first frame (and baseRotation) falls on the exam
// start, when the room transition has put the camera at the teacher's eyes. It turns the main
// camera (`cam`) and may sit on it or on an object below it.
//
// The aim has a small assist: while the centre ray finds no student, the cheater counts as
// under the cross-hair where the hold ring covers its body on screen.
//
// Looks up CheatStudentManager, GameUiManager and AudioManager in its first frame.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/scene/ContentHooks.h"

namespace game {

class AudioManager;
class CheatStudent;
class CheatStudentManager;
class GameUiManager;

class CameraAimAndStudentRaycast : public engine::Component {
public:
    float sensitivity = 1.5f;
    float minYaw = -15.0f;
    float maxYaw = 15.0f;
    // Positive looks down.
    float minPitch = -8.0f;
    float maxPitch = 10.0f;
    // Look offsets from baseRotation, kept between exams.
    float yawOffset = 0.0f;
    float pitchOffset = 0.0f;
    // The camera's local rotation in the component's first frame.
    engine::Quat baseRotation = engine::math::Identity;
    float holdTime = 2.0f;
    float rayDistance = 10.0f;
    float fovSmoothSpeed = 5.0f;
    float fovZoomAmount = 20.0f;
    int cameraInitialFieldView = 60;
    engine::Ref<engine::Image> holdFillImage;

    // From a catch until 0.2 s later.
    bool holdCompleted = false;
    float holdTimer = 0.0f;
    engine::Ref<CheatStudent> lastStudent;
    // The point-out sound has played for the current aim.
    bool isRayHittingStudent = false;
    engine::Ref<engine::Camera> cam;

    CheatStudentManager* cheatStudentManager = nullptr;
    GameUiManager* gameUiManager = nullptr;
    AudioManager* audioManager = nullptr;

    void Start() override;
    void Update() override;

    static void Fields(FieldTable<CameraAimAndStudentRaycast>& table);

private:
    void HandleSmallAim();
    void HandleCenterRaycast();
    CheatStudent* StudentAlong(const engine::Ray& ray) const;
    // The student the centre ray finds, or the cheater where the ring covers it.
    CheatStudent* StudentUnderAim() const;
    // The hold ring on screen reaches the student's body.
    bool RingCovers(const CheatStudent& student) const;
    void HandleSmoothFOV();
    void Catch(CheatStudent& student);
    void ResetHold();
    void PlaySound(std::shared_ptr<engine::AudioClip> AudioManager::*sound);
    engine::Routine UnlockAfterDelay();
};

}  // namespace game
