#pragma once
// ExamHallPlay: the bot invigilating the exam hall. Each time a student starts cheating it
// takes a moment to spot them, puts a finger down away from the controls and drags the view,
// easing on as a hand does, until the cheater's head rests under the cross-hair; it keeps it
// there until the ring fills and the cheater is caught, then lifts the finger. A wrong call
// (the skill's dice) aims at a student who is not cheating, or comes too late for the hold.
// After a few cheaters in a row got away it watches harder and catches the next, so an
// unskilled invigilator still finishes the exam, only slower.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/autoplay/Play.h"

namespace engine {
class Camera;
}

namespace game {

class CameraAimAndStudentRaycast;
class CheatStudent;
class CheatStudentManager;

class ExamHallPlay : public Play {
public:
    std::string_view where() const override { return "the exam hall"; }
    bool Act(PlayTurn& turn) override;

private:
    // What the bot does about one cheater, decided when it starts cheating.
    struct Look {
        engine::Ref<CheatStudent> cheater;
        engine::Ref<CheatStudent> target;  // the cheater, or the wrong student
        engine::Vec3 offset{0.0f};         // where on the head the eye rests
        double moveAt = 0.0;               // game time the finger sets off
        bool catching = false;
        int drags = 0;
        double settledAt = -1.0;           // when the head came under the cross-hair
    };

    void Spot(PlayTurn& turn, const CheatStudentManager& hall, CheatStudent& cheater,
              const CameraAimAndStudentRaycast& aim);
    void AimAtTarget(PlayTurn& turn, const engine::Camera& camera,
                     const CameraAimAndStudentRaycast& aim);
    void PutFingerDown(PlayTurn& turn);
    void LiftFinger(PlayTurn& turn);
    static bool FingerDown();

    Look look_;
    int missesInARow_ = 0;
};

}  // namespace game
