#include "game/autoplay/HallwayPlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/art/SpriteNames.h"
#include "game/autoplay/PlayTurn.h"
#include "game/autoplay/Steering.h"
#include "game/avatar/FirstPersonCameraController.h"
#include "game/avatar/PlayerMovement.h"
#include "game/avatar/SimpleJoystick.h"
#include "game/flow/GameManager.h"
#include "game/hallway/HallManager.h"
#include "game/hallway/HallwayStudent.h"
#include "game/hallway/SpecialHallManager.h"
#include "game/hallway/SpecialHallStudent.h"
#include "game/presentation/GameUiManager.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr std::string_view HabitPanel = "HUD/HallwayStudent/";
constexpr std::string_view SpecialPanel = "HUD/SpecialHallway/";
// How long the panels are read before a decision, in the bot's turns.
constexpr float HabitReading[] = {40.0f, 100.0f};
constexpr float SpecialReading[] = {30.0f, 70.0f};
// The chance that a player who punishes a bad habit sprays instead (both are right).
constexpr float SprayChance = 0.2f;
// Frames a press is given before the same control is pressed again.
constexpr int PressFrames = 30;
// Where a student is looked at, above his feet: somewhere on the chest.
constexpr float AimLow = 1.0f;
constexpr float AimHigh = 1.35f;
// How far off the target the view may be, in degrees of turn and tilt: loosely while walking
// up (the look check takes anyone the view's centre rests on), more closely to start a walk
// or to hold the punish aim.
const Vec2 WalkingTolerance{5.0f, 9.0f};
const Vec2 StandingTolerance{2.0f, 3.0f};
// The stick pushed ahead; closer than StepBack the teacher backs off to see the student whole.
constexpr float Push = 0.7f;
constexpr float StepBack = 0.9f;
// Look drags: the longest in one stroke, the speeds of a finger, and the view's settling after.
constexpr float LongestDrag = 420.0f;
constexpr float DragSpeed[] = {25.0f, 60.0f};
constexpr float Settling[] = {12.0f, 24.0f};
constexpr float Glance[] = {15.0f, 40.0f};

// The nearest student not yet taken up, ordinary or the bully.
const engine::Transform* NextStudent(const engine::Scene& scene, const Vec3& from) {
    std::vector<const engine::Transform*> waiting;
    for (const HallwayStudent* student : ScriptedPlayer::FindAll<HallwayStudent>(scene)) {
        if (!student->isActive && !student->actionDone) waiting.push_back(&student->transform());
    }
    for (const SpecialHallStudent* bully : ScriptedPlayer::FindAll<SpecialHallStudent>(scene)) {
        if (!bully->triggered) waiting.push_back(&bully->transform());
    }
    if (waiting.empty()) return nullptr;
    return *std::ranges::min_element(waiting, {}, [&](const engine::Transform* student) {
        return Steering::FlatDistance(student->position(), from);
    });
}

// The view's turn (x, degrees to the right) and tilt (y, degrees up) from where it looks to
// `point`.
Vec2 LookError(const engine::Transform& view, const Vec3& point) {
    const Vec3 want = glm::normalize(point - view.position());
    const Vec3 seen = view.forward();
    const float turn = std::remainder(engine::math::Yaw(engine::math::LookRotation(want)) -
                                          engine::math::Yaw(engine::math::LookRotation(seen)),
                                      360.0f);
    const float tilt = glm::degrees(std::asin(std::clamp(want.y, -1.0f, 1.0f)) -
                                    std::asin(std::clamp(seen.y, -1.0f, 1.0f)));
    return {turn, tilt};
}

// How many of the habit panel's badges mark a bad habit.
int BadBadges(const ScriptedPlayer& finger) {
    int bad = 0;
    for (const char* habit : {"Habit1", "Habit2", "Habit3"}) {
        const engine::GameObject* badge =
            finger.Find(std::string(HabitPanel) + habit + "/Badge");
        const auto* image = badge ? badge->GetComponent<engine::Image>() : nullptr;
        bad += image && image->sprite == SpriteNames::BadHabit;
    }
    return bad;
}

}  // namespace

bool HallwayPlay::Act(PlayTurn& turn) {
    const GameManager* planner = PlayTurn::Service<GameManager>();
    const GameUiManager* ui = PlayTurn::Service<GameUiManager>();
    const PlayerMovement* teacher = PlayTurn::Service<PlayerMovement>();
    if (!planner || !ui || !teacher || !teacher->mainCamera ||
        planner->currentActivity != GameManager::ActivityType::Hallway ||
        !teacher->canIntractwithHallStudent) {
        return false;
    }
    if (turn.frame() < busyUntil_) {
        turn.WaitFor("the hallway to answer a gesture");
        return true;
    }

    if (PlayTurn::Shown(ui->hallwayStudentPanel)) {
        const HallManager* hall = PlayTurn::Service<HallManager>();
        return Decide(turn, hall ? hall->activeStudent.Get() : nullptr, false);
    }
    if (PlayTurn::Shown(ui->specialHallwayPanel)) {
        const SpecialHallManager* special = PlayTurn::Service<SpecialHallManager>();
        return Decide(turn, special ? special->activeStudent.Get() : nullptr, true);
    }
    decidedFor_ = nullptr;
    if (PlayTurn::Shown(ui->crossHairPanel)) return HoldAim(turn, *teacher);
    if (!PlayTurn::Shown(ui->joyStickPanel)) {
        // A student walking off, the bully stunned, the closing shot.
        turn.LetGo();
        turn.WaitFor("the hallway to go on");
        return true;
    }
    return Patrol(turn, *teacher);
}

bool HallwayPlay::Decide(PlayTurn& turn, const void* student, bool special) {
    turn.LetGo();
    if (!student) {
        turn.WaitFor("the panel's student");
        return true;
    }
    if (student != decidedFor_) {
        decidedFor_ = student;
        const bool right = turn.RightChoice();
        const float* reading = special ? SpecialReading : HabitReading;
        readUntil_ = turn.frame() + static_cast<int64_t>(turn.Between(reading[0], reading[1]));
        if (special) {
            choice_ = right ? "PunishButton" : "LectureButton";
        } else {
            const bool punish = (BadBadges(turn.finger) > 0) == right;
            choice_ = !punish                    ? "LetGoButton"
                      : turn.Chance(SprayChance) ? "SprayButton"
                                                 : "PunishButton";
        }
    }
    if (turn.frame() < readUntil_) {
        turn.WaitFor(special ? "the bully's panel to be read" : "the habits to be read");
        return true;
    }
    return Press(turn, std::string(special ? SpecialPanel : HabitPanel) + choice_);
}

bool HallwayPlay::HoldAim(PlayTurn& turn, const PlayerMovement& teacher) {
    turn.LetGo();
    const SpecialHallManager* special = PlayTurn::Service<SpecialHallManager>();
    const SpecialHallStudent* bully = special ? special->activeStudent.Get() : nullptr;
    if (!bully) {
        turn.WaitFor("the bully to punish");
        return true;
    }
    // Where on him the approach looked, unless he is new to the view (a stray tap's doing).
    if (target_ != &bully->transform()) {
        target_ = &bully->transform();
        aimHeight_ = turn.Between(AimLow, AimHigh);
    }
    const Vec3 point = bully->transform().position() + Vec3(0.0f, aimHeight_, 0.0f);
    if (Aim(turn, teacher, point, StandingTolerance)) turn.WaitFor("the hold on the bully to fill");
    return true;
}

bool HallwayPlay::Patrol(PlayTurn& turn, const PlayerMovement& teacher) {
    const Vec3 at = teacher.transform().position();
    const engine::Transform* student = NextStudent(turn.finger.scene(), at);
    if (!student) {
        turn.LetGo();
        turn.WaitFor("the last student to leave");
        return true;
    }
    if (target_ != student) {
        // A glance round before going for the next one.
        target_ = student;
        aimHeight_ = turn.Between(AimLow, AimHigh);
        busyUntil_ = turn.frame() + static_cast<int64_t>(turn.Between(Glance[0], Glance[1]));
        turn.LetGo();
        turn.WaitFor("a look round the hallway");
        return true;
    }
    const bool walking = lastSteered_ == turn.frame() - 1;
    const Vec3 point = student->position() + Vec3(0.0f, aimHeight_, 0.0f);
    if (!Aim(turn, teacher, point, walking ? WalkingTolerance : StandingTolerance)) return true;

    turn.WaitFor("the look check to take a student up");
    if (!teacher.joystick || !teacher.joystick->joystickBG) return true;
    const float ahead = Steering::FlatDistance(student->position(), at) > StepBack ? Push : -Push;
    if (turn.Steer(*teacher.joystick->joystickBG, {turn.Between(-0.05f, 0.05f), ahead})) {
        lastSteered_ = turn.frame();
    } else {
        turn.WaitFor("the stick to show");
    }
    return true;
}

bool HallwayPlay::Aim(PlayTurn& turn, const PlayerMovement& teacher, const Vec3& point,
                      const Vec2& tolerance) {
    const Vec2 error = LookError(teacher.mainCamera->transform(), point);
    if (std::abs(error.x) <= tolerance.x && std::abs(error.y) <= tolerance.y) return true;
    const FirstPersonCameraController* look = PlayTurn::Service<FirstPersonCameraController>();
    turn.LetGo();
    turn.WaitFor("the view to turn to a student");
    if (!look || look->lookSpeed <= 0.0f) return false;
    // Dragging right turns right and dragging up looks up; a hand is a little off each time.
    Drag(turn, error / look->lookSpeed * turn.Between(0.9f, 1.05f));
    return false;
}

void HallwayPlay::Drag(PlayTurn& turn, Vec2 drag) {
    if (glm::length(drag) > LongestDrag) drag *= LongestDrag / glm::length(drag);
    const float length = glm::length(drag);
    // Start where the whole drag stays on the right half, the look's half of the screen.
    const Vec2 size = engine::Screen::size();
    const float leftmost = size.x * 0.53f;
    const float rightmost = size.x * 0.97f;
    const float xLow = std::max(leftmost, leftmost - drag.x);
    const float xHigh = std::max(xLow, std::min(rightmost, rightmost - drag.x));
    const float yLow = std::max(size.y * 0.1f, size.y * 0.1f - drag.y);
    const float yHigh = std::max(yLow, std::min(size.y * 0.9f, size.y * 0.9f - drag.y));
    const Vec2 start(turn.Between(xLow, xHigh + 1.0f), turn.Between(yLow, yHigh + 1.0f));

    // A thumb's drag bows a little to one side of the straight line.
    const int steps =
        std::max(2, static_cast<int>(length / turn.Between(DragSpeed[0], DragSpeed[1])) + 1);
    const Vec2 across = length > 0.0f ? Vec2(-drag.y, drag.x) / length : Vec2(0.0f);
    const float bow = turn.Between(-0.08f, 0.08f) * length;
    std::vector<Vec2> path;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        path.push_back(start + drag * t + across * (bow * std::sin(t * std::numbers::pi_v<float>)));
    }
    turn.finger.Stroke(path);
    busyUntil_ = turn.frame() + static_cast<int64_t>(path.size()) +
                 static_cast<int64_t>(turn.Between(Settling[0], Settling[1]));
}

bool HallwayPlay::Press(PlayTurn& turn, const std::string& path) {
    turn.WaitFor(path);
    if (turn.finger.TapWidget(path)) busyUntil_ = turn.frame() + PressFrames;
    return true;
}

}  // namespace game
