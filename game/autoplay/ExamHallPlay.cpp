#include "game/autoplay/ExamHallPlay.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/autoplay/PlayTurn.h"
#include "game/exam/CameraAimAndStudentRaycast.h"
#include "game/exam/CheatStudent.h"
#include "game/exam/CheatStudentManager.h"
#include "game/flow/GameManager.h"
#include "game/presentation/GameUiManager.h"

namespace game {
namespace {

// The aiming thumb, apart from the tapping finger (0) and the stick's (1), so that a stray
// tap never lifts it.
constexpr int AimFinger = 2;
// How long it takes to spot who cheats before the finger sets off.
constexpr float SpotSecondsMin = 0.4f;
constexpr float SpotSecondsMax = 0.8f;
// Too late: the finger sets off when this much less of the highlight is left than the hold
// takes.
constexpr float LateSecondsMin = 0.3f;
constexpr float LateSecondsMax = 1.0f;
// The chance that a wrong call is the wrong student rather than a late one.
constexpr float WrongStudentChance = 0.5f;
// Cheaters let go in a row before the invigilator watches harder and catches the next.
constexpr int MissesBeforeWatchingHarder = 2;
// A seated student's head, which shows over the rows in front, and how far from its middle
// the eye may rest.
constexpr float HeadHeight = 1.1f;
constexpr float HeadJitter = 0.05f;
// How near the cross-hair the head must show for the hand to rest, in pixels.
constexpr float RestRadius = 3.0f;
// The share of the remaining turn each drag covers: a hand eases onto a target.
constexpr float EaseMin = 0.35f;
constexpr float EaseMax = 0.65f;
// Degrees of view per pixel of drag, before the aim's sensitivity.
constexpr float DragScale = 0.1f;
// A hand that has not got there after this many drags lifts and starts over.
constexpr int DragsBeforeStartingOver = 90;
// Resting this long on the cheater with the ring still empty shows the cross-hair is on
// someone else (a head in front): the eye goes to the middle of the head.
constexpr double EmptyRingSeconds = 0.3;
// Where the thumb lands, in shares of the screen, and the tries to find a spot off the
// controls.
constexpr float ThumbLeft = 0.3f;
constexpr float ThumbRight = 0.7f;
constexpr float ThumbLow = 0.2f;
constexpr float ThumbHigh = 0.5f;
constexpr int ThumbTries = 5;

// The aim the exam runs on, or nullptr while no exam runs.
const CameraAimAndStudentRaycast* RunningAim(const CheatStudentManager* hall) {
    const GameManager* planner = PlayTurn::Service<GameManager>();
    const GameUiManager* ui = PlayTurn::Service<GameUiManager>();
    if (!hall || !planner || !ui || !hall->cam ||
        planner->currentActivity != GameManager::ActivityType::Cheating ||
        !PlayTurn::Shown(ui->crossHairPanel)) {
        return nullptr;
    }
    return hall->cam->gameObject().GetComponentInChildren<CameraAimAndStudentRaycast>();
}

// The student cheating now and not yet caught, or nullptr.
CheatStudent* Cheater(const CheatStudentManager& hall) {
    CheatStudent* current = hall.CurrentStudent();
    return current && current->IsHighlighted && !current->isCaught ? current : nullptr;
}

// A seated student other than `cheater`, or nullptr.
CheatStudent* SomeoneElse(PlayTurn& turn, const CheatStudentManager& hall,
                          const CheatStudent& cheater) {
    std::vector<CheatStudent*> others;
    for (const auto& student : hall.students) {
        if (student && student.Get() != &cheater) others.push_back(student.Get());
    }
    return others.empty() ? nullptr : others[turn.Pick(static_cast<int>(others.size()))];
}

bool RingEmpty(const CameraAimAndStudentRaycast& aim) {
    return aim.holdFillImage && aim.holdFillImage->fillAmount() == 0.0f;
}

}  // namespace

bool ExamHallPlay::Act(PlayTurn& turn) {
    CheatStudentManager* hall = PlayTurn::Service<CheatStudentManager>();
    const CameraAimAndStudentRaycast* aim = RunningAim(hall);
    if (!aim) {
        look_ = {};
        missesInARow_ = 0;
        // A thumb left resting would stand in the way of the taps that follow.
        if (!FingerDown()) return false;
        LiftFinger(turn);
        return true;
    }
    CheatStudent* cheater = Cheater(*hall);
    if (!cheater) {
        look_ = {};
        if (FingerDown()) LiftFinger(turn);
        turn.WaitFor("a student to cheat");
        return true;
    }
    if (look_.cheater.Get() != cheater) Spot(turn, *hall, *cheater, *aim);
    if (engine::Time::timeAsDouble < look_.moveAt) {
        turn.WaitFor("a moment to spot the cheater");
        return true;
    }
    if (!look_.target) {
        turn.WaitFor("the cheater to stop");
        return true;
    }
    if (!FingerDown()) {
        PutFingerDown(turn);
        return true;
    }
    AimAtTarget(turn, *hall->cam, *aim);
    return true;
}

void ExamHallPlay::Spot(PlayTurn& turn, const CheatStudentManager& hall, CheatStudent& cheater,
                        const CameraAimAndStudentRaycast& aim) {
    look_ = {};
    look_.cheater = cheater;
    look_.target = cheater;
    look_.catching = turn.RightChoice() || missesInARow_ >= MissesBeforeWatchingHarder;
    missesInARow_ = look_.catching ? 0 : missesInARow_ + 1;
    float delay = turn.Between(SpotSecondsMin, SpotSecondsMax);
    if (!look_.catching) {
        CheatStudent* wrong = SomeoneElse(turn, hall, cheater);
        if (wrong && turn.Chance(WrongStudentChance)) {
            look_.target = wrong;
        } else {
            delay = hall.highlightDuration - aim.holdTime +
                    turn.Between(LateSecondsMin, LateSecondsMax);
        }
    }
    look_.moveAt = engine::Time::timeAsDouble + delay;
    look_.offset = {turn.Between(-HeadJitter, HeadJitter), turn.Between(-HeadJitter, HeadJitter),
                    turn.Between(-HeadJitter, HeadJitter)};
}

void ExamHallPlay::AimAtTarget(PlayTurn& turn, const engine::Camera& camera,
                               const CameraAimAndStudentRaycast& aim) {
    const engine::Vec3 head =
        look_.target->transform().position() + engine::Vec3(0.0f, HeadHeight, 0.0f) + look_.offset;
    const engine::Vec3 seen = camera.WorldToScreenPoint(head);
    const engine::Vec2 off = engine::Vec2(seen) - engine::Screen::size() * 0.5f;
    const double now = engine::Time::timeAsDouble;
    if (std::abs(off.x) < RestRadius && std::abs(off.y) < RestRadius) {
        if (look_.settledAt < 0.0) look_.settledAt = now;
        if (look_.catching && RingEmpty(aim) && now - look_.settledAt > EmptyRingSeconds) {
            look_.offset = {0.0f, HeadJitter, 0.0f};
            look_.settledAt = -1.0;
        }
        turn.WaitFor(look_.catching ? "the ring to fill on the cheater" : "the cheater to stop");
        return;
    }
    look_.settledAt = -1.0;
    if (++look_.drags > DragsBeforeStartingOver) {
        look_.drags = 0;
        LiftFinger(turn);
        return;
    }
    // Pixels on screen to degrees of view, then to pixels of drag.
    const float focal =
        0.5f * camera.pixelHeight() / std::tan(glm::radians(camera.fieldOfView * 0.5f));
    const engine::Vec2 degrees{glm::degrees(std::atan(off.x / focal)),
                               glm::degrees(std::atan(off.y / focal))};
    const float pixelsPerDegree = 1.0f / (aim.sensitivity * DragScale);
    const engine::Vec2 drag = degrees * pixelsPerDegree * turn.Between(EaseMin, EaseMax);
    const engine::Touch* thumb = engine::Input::FindTouch(AimFinger);
    turn.finger.input().MoveTo(thumb->position + drag, AimFinger);
    turn.WaitFor("the cheater under the cross-hair");
}

void ExamHallPlay::PutFingerDown(PlayTurn& turn) {
    const engine::Vec2 size = engine::Screen::size();
    turn.WaitFor("a spot for the thumb off the controls");
    for (int i = 0; i < ThumbTries; ++i) {
        const engine::Vec2 at{size.x * turn.Between(ThumbLeft, ThumbRight),
                              size.y * turn.Between(ThumbLow, ThumbHigh)};
        if (!engine::EventSystem::RaycastAll(turn.finger.scene(), at).empty()) continue;
        turn.finger.input().Press(at, AimFinger);
        turn.WaitFor("the thumb to land");
        return;
    }
}

void ExamHallPlay::LiftFinger(PlayTurn& turn) {
    turn.finger.input().Release(AimFinger);
    turn.WaitFor("the thumb to lift");
}

bool ExamHallPlay::FingerDown() {
    const engine::Touch* thumb = engine::Input::FindTouch(AimFinger);
    return thumb && thumb->phase != engine::TouchPhase::Ended;
}

}  // namespace game
