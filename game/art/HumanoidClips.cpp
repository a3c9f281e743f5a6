/*
 * Builds keyframed clips for a humanoid by sampling pose functions of a phase from 0 to 1.
 * PoseLibrary supplies still poses and the gait maths; StandingClips, SeatedClips and OneShots
 * turn them into ClipSpec recipes, either loops shaped by sine waves or key poses eased by
 * Through. Sample evaluates a recipe at even steps, sets the hips' height where the recipe asks
 * for it, and writes the poses out as bone tracks. Angles are in degrees, a negative x swings a
 * limb forward, and a pose's hips value is an offset from the hip joint's modelled place.
 */
#include "game/art/HumanoidClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "engine/math/Rotation.h"
#include "game/art/HumanoidPose.h"
#include "game/art/HumanoidStates.h"

namespace game {
namespace {

using B = HumanoidBone;
using engine::Vec3;
using States = HumanoidStates;

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

// A wave of whole cycles over a loop, so it ends where it began.
float Wave(float phase, int cycles = 1, float offset = 0.0f) {
    // The offset counts in cycles, not radians: 0.25 starts the wave at its peak, like a cosine.
    return std::sin(Tau * (phase * static_cast<float>(cycles) + offset));
}

// Has zero slope at 0 and 1, so the motion comes to rest at each key pose instead of changing
// speed with a jerk. An input of 0.25 gives 0.156.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// The figure's pose as a function of the phase (0 to 1) through its clip.
using PoseAt = std::function<HumanoidPose(float phase)>;

// The state is only a view, so the text behind it must last until Sample copies it into the clip.
struct ClipSpec {
    std::string_view state;
    float length;
    bool loop;
    PoseAt pose;
    // Standing clips lift or lower the hips so the lower foot stays on the floor.
    bool grounded = true;
};

struct KeyPose {
    float at;  // fraction of the clip
    HumanoidPose pose;
};

// Eases from key pose to key pose; after the last one the pose holds.
PoseAt Through(std::vector<KeyPose> keys) {
    // The keys must not be empty and must be in ascending order of time; neither is checked.
    return [keys = std::move(keys)](float phase) {
        // The strict comparison gives before.at <= phase < next->at, so the division below cannot
        // be by zero, even if two keys share a time.
        const auto next = std::find_if(keys.begin(), keys.end(),
                                       [&](const KeyPose& key) { return key.at > phase; });
        if (next == keys.begin()) return keys.front().pose;
        if (next == keys.end()) return keys.back().pose;
        const KeyPose& before = *(next - 1);
        // In the stand-up clip, phase 0.1125 lies a quarter of the way from key 0 to key 0.45, and
        // easing makes that 0.156 of the way from Seated to Rising.
        return HumanoidPose::Blend(before.pose, next->pose,
                                   Smooth((phase - before.at) / (next->at - before.at)));
    };
}

// Angles in degrees, except lift, which is a distance. The gaits in StandingClips are filled in by
// position, so reordering these fields would silently change them.
struct Gait {
    float stride;    // thigh swing each way
    float knee;      // extra knee bend while a leg swings through
    float kneeBase;  // knee bend all the time
    float armSwing;
    float elbow;
    float lean;
    float head;   // head pitch, after making up for the lean
    float slump;  // shoulders dropped and rolled forward
    float lift;   // hips rising between steps (running)
};

class PoseLibrary {
public:
    explicit PoseLibrary(const HumanoidProportions& proportions) : p_(proportions) {}

    HumanoidPose Standing() const {
        HumanoidPose pose;
        pose.SetBoth(B::RightUpperArm, {2, 0, 5});
        pose.SetBoth(B::RightLowerArm, {-10, 0, 0});
        return pose;
    }

    // Knees bent by twice `thigh`, so the feet stay under the hips, flat.
    void Crouch(HumanoidPose& pose, float thigh) const {
        // The three pitches add up to zero, which keeps the sole level: a thigh of 55 gives -55,
        // 110 and -55. The hips are not lowered here; Grounded does that later.
        pose.SetBoth(B::RightUpperLeg, {-thigh, 0, 0});
        pose.SetBoth(B::RightLowerLeg, {2.0f * thigh, 0, 0});
        pose.SetBoth(B::RightFoot, {-thigh, 0, 0});
    }

    // The pose with the hips at the height that puts the lower foot's sole on the floor.
    HumanoidPose Grounded(HumanoidPose pose) const {
        using engine::math::Euler;
        // Everything below is measured from the hip joint, with rotations multiplied down the leg
        // so that each includes those above it.
        const engine::Quat hips = Euler(pose[B::Hips]);
        float lowest = 0.0f;
        for (const auto& [upper, lower, foot] :
             {std::array{B::RightUpperLeg, B::RightLowerLeg, B::RightFoot},
              std::array{B::LeftUpperLeg, B::LeftLowerLeg, B::LeftFoot}}) {
            const engine::Quat thigh = hips * Euler(pose[upper]);
            const engine::Quat shin = thigh * Euler(pose[lower]);
            const engine::Quat sole = shin * Euler(pose[foot]);
            // Each offset is turned by the rotation of the bone it hangs from, not by its own: the
            // knee by the thigh, the ankle by the shin.
            const Vec3 ankle = hips * p_.LocalJoint(upper) + thigh * p_.LocalJoint(lower) +
                               shin * p_.LocalJoint(foot);
            // Heel and toe, a quarter of the foot's length behind the ankle and three quarters
            // ahead. Both are tried because a pitched foot can touch the floor with either end.
            for (const float along : {-0.25f, 0.75f}) {
                const Vec3 corner =
                    ankle + sole * Vec3{0.0f, -p_.ankleHeight, along * p_.footLength};
                lowest = std::min(lowest, corner.y);
            }
        }
        // With the lowest sole point 0.8 below the hip joint and a hip height of 0.9, the offset
        // is 0.8 - 0.9 = -0.1. This replaces any height already in the pose, so a deliberate lift
        // has to be added afterwards; x and z are kept.
        pose.hips.y = -lowest - p_.hipHeight();
        return pose;
    }

    // Thighs level on the seat, shins hanging, forearms resting forward on a desk.
    HumanoidPose Seated() const {
        HumanoidPose pose;
        // The hip joint sits one leg radius above the seat, expressed as an offset from standing
        // height. A seat at 0.45, a radius of 0.07 and a hip height of 0.85 give -0.33.
        pose.hips = {0.0f, p_.seatHeight + p_.legRadius - p_.hipHeight(), 0.0f};
        pose.SetBoth(B::RightUpperLeg, {-90, 4, 0});
        // Cancels the thigh's -90, so the shins hang upright and the feet are level without an
        // angle of their own.
        pose.SetBoth(B::RightLowerLeg, {90, 0, 0});
        pose[B::Spine] = {4, 0, 0};
        pose[B::Chest] = {4, 0, 0};
        pose.SetBoth(B::RightUpperArm, {-30, 0, 6});
        pose.SetBoth(B::RightLowerArm, {-60, 0, 0});
        return pose;
    }

    // At phase 0.25 the left leg is furthest forward and the right furthest back; at 0.75 they
    // have changed places. At 0 and 0.5 the legs pass each other.
    HumanoidPose Walking(float phase, const Gait& gait) const {
        HumanoidPose pose = Standing();
        const float s = Wave(phase), c = std::cos(Tau * phase);
        const float left = -gait.stride * s, right = gait.stride * s;
        // The cosine is positive while the left thigh travels from back to front, so the extra
        // bend lifts only the swinging leg. For Walk it peaks at phase 0 with 5 + 35 = 40 degrees;
        // the right knee follows half a cycle later.
        const float leftKnee = gait.kneeBase + gait.knee * std::max(0.0f, c);
        const float rightKnee = gait.kneeBase + gait.knee * std::max(0.0f, -c);
        pose[B::LeftUpperLeg] = {left, 0, 0};
        pose[B::RightUpperLeg] = {right, 0, 0};
        pose[B::LeftLowerLeg] = {leftKnee, 0, 0};
        pose[B::RightLowerLeg] = {rightKnee, 0, 0};
        // Undoes 70 percent of the pitch the thigh and knee pass on, so the sole stays near level
        // but still rolls. Walk's left foot at phase 0 gets -0.7 * 40 = -28.
        pose[B::LeftFoot] = {-0.7f * (left + leftKnee), 0, 0};
        pose[B::RightFoot] = {-0.7f * (right + rightKnee), 0, 0};
        // Each arm swings forward with the opposite leg: at phase 0.25 the right arm is ahead
        // together with the left leg.
        pose[B::RightUpperArm] = {-gait.armSwing * s, 0, 6};
        pose[B::LeftUpperArm] = HumanoidPose::Mirrored({gait.armSwing * s, 0, 6});
        // The elbow bends up to 30 percent more while its arm is in front.
        pose[B::RightLowerArm] = {-gait.elbow - 0.3f * gait.elbow * std::max(0.0f, s), 0, 0};
        pose[B::LeftLowerArm] = {-gait.elbow - 0.3f * gait.elbow * std::max(0.0f, -s), 0, 0};
        // The chest turns against the hips and the head makes up the rest: 6 - 9 + 3 = 0, so the
        // face keeps pointing ahead. Changing one of these factors means rebalancing the others.
        pose[B::Hips] = {0, 6.0f * s, 0};
        pose[B::Chest] = {0, -9.0f * s, 0};
        pose[B::Spine] = {gait.lean, 0, 0};
        // Takes back 60 percent of the lean. SadWalk gets 22 - 7.2 = 14.8 on top of its lean of
        // 12, so it looks at the floor.
        pose[B::Head] = {gait.head - gait.lean * 0.6f, 3.0f * s, 0};
        pose.SetBoth(B::RightShoulder, {0, -gait.slump * 0.5f, -gait.slump});
        // A run leaves the floor as the legs pass.
        pose = Grounded(pose);
        // Added after grounding, which would otherwise wipe it out. The doubled frequency peaks at
        // phases 0 and 0.5, and the clamp leaves the hips grounded around the full strides at 0.25
        // and 0.75.
        pose.hips.y += gait.lift * std::max(0.0f, std::cos(2.0f * Tau * phase));
        return pose;
    }

    // Chest and head are added to the given pose, but the shoulders are replaced, so a shoulder
    // angle set beforehand is lost. The head runs a fifth of a cycle ahead of the chest.
    HumanoidPose Breathing(HumanoidPose pose, float phase) const {
        pose[B::Chest].x += 1.5f * Wave(phase);
        pose[B::Head].x += 1.5f * Wave(phase, 1, 0.2f);
        pose.SetBoth(B::RightShoulder, {0, 0, 1.2f * Wave(phase)});
        return pose;
    }

    // The right hand scribbling on the desk, the head watching it.
    HumanoidPose Writing(HumanoidPose pose, float phase) const {
        // Adds to the pose it is given, so it can be laid over Breathing or Peeking. Three forearm
        // sweeps and five hand strokes per loop keep the scribble from looking like one plain
        // swing.
        pose[B::Head].x += 16.0f + 2.0f * Wave(phase);
        pose[B::RightLowerArm].y += 8.0f * Wave(phase, 3);
        pose[B::RightHand].x += 12.0f * Wave(phase, 5);
        return pose;
    }

    HumanoidPose HandsInFront() const {
        HumanoidPose pose = Standing();
        pose.SetBoth(B::RightUpperArm, {-14, 0, -10});
        pose.SetBoth(B::RightLowerArm, {-55, 0, 0});
        return pose;
    }

    // Knees soft, for swaying on the spot.
    HumanoidPose Dazed() const {
        HumanoidPose pose = Standing();
        Crouch(pose, 10);
        return pose;
    }

    // Only the right arm, chest and head differ from Seated; the left arm stays on the desk.
    HumanoidPose HandUp() const {
        HumanoidPose pose = Seated();
        pose[B::RightUpperArm] = {-165, 0, 12};
        pose[B::RightLowerArm] = {-12, 0, 0};
        pose[B::Chest] = {0, 0, 4};
        pose[B::Head] = {-8, 0, 0};
        return pose;
    }

    HumanoidPose ChinOnHand() const {
        HumanoidPose pose = Seated();
        pose[B::Spine] = {14, 0, 0};
        pose[B::Chest] = {10, 0, 0};
        pose[B::RightUpperArm] = {-50, 0, -12};
        pose[B::RightLowerArm] = {-112, 0, 0};
        return pose;
    }

    // Leaning well over towards the neighbour's paper on the right, far enough to read from
    // the front of a hall.
    HumanoidPose Peeking() const {
        HumanoidPose pose = Seated();
        pose[B::Spine] = {8, 0, -20};
        pose[B::Chest] = {4, 22, -8};
        pose[B::Head] = {14, 50, -10};
        return pose;
    }

    // Halfway up: leaning over the feet.
    HumanoidPose Rising() const {
        HumanoidPose pose = Seated();
        // Moves on from the seated offset, so the hips rise and come forward relative to the seat
        // rather than to the floor.
        pose.hips += Vec3{0.0f, 0.1f, 0.15f};
        pose.SetBoth(B::RightUpperLeg, {-60, 3, 0});
        pose.SetBoth(B::RightLowerLeg, {80, 0, 0});
        // Balances the leg: -60 + 80 - 20 = 0 keeps the feet flat while the body leans over them.
        pose.SetBoth(B::RightFoot, {-20, 0, 0});
        pose[B::Spine] = {35, 0, 0};
        pose.SetBoth(B::RightUpperArm, {-20, 0, 8});
        return pose;
    }

    // Standing a step in front of the seat.
    HumanoidPose StoodUp() const {
        HumanoidPose pose = Standing();
        pose.hips.z = 0.25f;
        return pose;
    }

    // Holding a sheet out with both hands.
    HumanoidPose Offering() const {
        HumanoidPose pose = Standing();
        pose.SetBoth(B::RightUpperArm, {-70, 0, -8});
        pose.SetBoth(B::RightLowerArm, {-20, 0, 0});
        pose[B::Spine] = {5, 0, 0};
        pose[B::Head] = {10, 0, 0};
        return pose;
    }

    // Hitting: the left hand on the hip, the right arm winding up and swinging across.
    HumanoidPose Bully() const {
        HumanoidPose pose = Standing();
        pose[B::Spine] = {8, 0, 0};
        pose[B::LeftUpperArm] = HumanoidPose::Mirrored({0, 0, 25});
        pose[B::LeftLowerArm] = {-60, 0, 0};
        return pose;
    }
    // From wind-up to strike the chest turns from 25 to -25 while the elbow opens from 90 to 10
    // degrees, so the blow comes from the body as well as the arm.
    HumanoidPose WindUp() const { return Swing({-60, 0, 50}, {-90, 0, 0}, 25); }
    HumanoidPose Strike() const { return Swing({-85, 0, -10}, {-10, 0, 0}, -25); }
    // The fist stays raised.
    HumanoidPose Threat() const { return Swing({-110, 0, 30}, {-100, 0, 0}, 10); }

    HumanoidPose Flinch() const {
        HumanoidPose pose = Standing();
        pose[B::Spine] = {-10, 0, 0};
        pose[B::Head] = {-12, 0, 0};
        pose.SetBoth(B::RightUpperArm, {-60, 0, 10});
        pose.SetBoth(B::RightLowerArm, {-90, 0, 0});
        return pose;
    }

    // Crouched, the arms over the head.
    HumanoidPose Cowering() const {
        HumanoidPose pose = Standing();
        Crouch(pose, 55);
        pose[B::Spine] = {40, 0, 0};
        pose[B::Head] = {25, 0, 0};
        pose.SetBoth(B::RightUpperArm, {-150, 0, -20});
        pose.SetBoth(B::RightLowerArm, {-110, 0, 0});
        return pose;
    }

private:
    // Takes the stance from Bully and replaces the right arm and the chest, so the left hand stays
    // on the hip through the whole attack.
    HumanoidPose Swing(const Vec3& upperArm, const Vec3& lowerArm, float turn) const {
        HumanoidPose pose = Bully();
        pose[B::RightUpperArm] = upperArm;
        pose[B::RightLowerArm] = lowerArm;
        pose[B::Chest] = {0, turn, 0};
        return pose;
    }

    // A reference, so the proportions must outlive the library.
    const HumanoidProportions& p_;
};

ClipSpec StandingLoop(std::string_view state, float length, PoseAt pose) {
    return {state, length, true, std::move(pose)};
}

// Grounding is off because it would replace the seat height with one worked out from the feet.
ClipSpec SeatedLoop(std::string_view state, float length, PoseAt pose) {
    return {state, length, true, std::move(pose), false};
}

// Walking grounds its own poses, before a run's lift.
ClipSpec GaitLoop(std::string_view state, float length, const PoseLibrary& poses,
                  const Gait& gait) {
    // The recipe refers to the library instead of copying it, so the library must live until
    // sampling is done. A second grounding in Sample would erase the run's lift.
    return {state, length, true, [&poses, gait](float t) { return poses.Walking(t, gait); }, false};
}

ClipSpec Once(std::string_view state, float length, std::vector<KeyPose> keys,
              bool grounded = true) {
    // Grounding applies to the blended pose, not to the keys, so the feet stay on the floor
    // halfway into a crouch too.
    return {state, length, false, Through(std::move(keys)), grounded};
}

std::vector<ClipSpec> StandingClips(const PoseLibrary& poses) {
    const HumanoidPose standing = poses.Standing();
    const HumanoidPose handsInFront = poses.HandsInFront();
    const HumanoidPose dazed = poses.Dazed();
    return {
        StandingLoop(States::Idle, 3.0f,
                     [&poses, standing](float t) { return poses.Breathing(standing, t); }),
        StandingLoop(States::standingIdles[0], 5.0f,
                     [&poses, standing](float t) {
                         HumanoidPose pose = poses.Breathing(standing, t);
                         pose[B::Head].y = 35.0f * Wave(t);
                         pose[B::Chest].y = 8.0f * Wave(t);
                         return pose;
                     }),
        StandingLoop(States::standingIdles[1], 4.0f,
                     [&poses, standing](float t) {
                         // Weight from foot to foot.
                         HumanoidPose pose = poses.Breathing(standing, t);
                         pose.hips.x = 0.03f * Wave(t);
                         pose[B::Hips].z = 3.0f * Wave(t);
                         // Both thighs need the same tilt, -3 times the wave, to cancel the hips'
                         // 3 and keep the legs upright. The left one is set again after this call
                         // because the call writes both sides.
                         pose.SetBoth(B::RightUpperLeg, {0, 0, -3.0f * Wave(t)});
                         pose[B::LeftUpperLeg].z = -3.0f * Wave(t);
                         pose[B::Spine].z = -4.0f * Wave(t);
                         pose[B::Head].z = 2.0f * Wave(t);
                         return pose;
                     }),
        StandingLoop(States::standingIdles[2], 2.0f,
                     [&poses, standing](float t) {
                         // Tapping a foot to a tune.
                         HumanoidPose pose = poses.Breathing(standing, t);
                         pose[B::RightFoot].x = -18.0f * std::max(0.0f, Wave(t, 2));
                         // The absolute value turns two cycles into four nods per loop, two of
                         // them falling on the foot taps.
                         pose[B::Head].x += 4.0f * std::abs(Wave(t, 2));
                         pose[B::Head].z = 4.0f * Wave(t);
                         return pose;
                     }),
        StandingLoop(States::StandIdle, 3.0f,
                     [&poses, handsInFront](float t) {
                         HumanoidPose pose = poses.Breathing(handsInFront, t);
                         pose[B::Hips].z = 1.5f * Wave(t);
                         pose[B::Head].y = 6.0f * Wave(t, 1, 0.3f);
                         return pose;
                     }),
        StandingLoop(States::Stuned, 1.8f,
                     [&poses, dazed](float t) {
                         // The head rolls round, the arms hang loose.
                         HumanoidPose pose = poses.Breathing(dazed, t);
                         // Cosine on x and sine on z carry the head round in a ring, with pitch
                         // from 2 to 22 and tilt from -12 to 12. This replaces what Breathing gave
                         // the head.
                         pose[B::Head] = {12.0f + 10.0f * std::cos(Tau * t), 0, 12.0f * Wave(t)};
                         pose[B::Spine].z = 6.0f * Wave(t, 1, 0.25f);
                         pose[B::Chest].x = 8.0f;
                         pose.SetBoth(B::RightUpperArm, {0, 0, 20.0f + 8.0f * Wave(t)});
                         pose.SetBoth(B::RightLowerArm, {-15, 0, 0});
                         pose.hips.x = 0.03f * Wave(t);
                         return pose;
                     }),
        GaitLoop(States::Walk, 1.0f, poses, {22, 35, 5, 18, 12, 2, 0, 0, 0}),
        GaitLoop(States::SadWalk, 1.4f, poses, {14, 25, 6, 6, 8, 12, 22, 10, 0}),
        GaitLoop(States::Run, 0.66f, poses, {30, 80, 12, 36, 80, 10, 0, 0, 0.03f}),
        GaitLoop(States::Run1, 0.7f, poses, {26, 70, 10, 28, 70, 6, 0, 0, 0.025f}),
    };
}

std::vector<ClipSpec> SeatedClips(const PoseLibrary& poses) {
    const HumanoidPose seated = poses.Seated();
    const HumanoidPose chinOnHand = poses.ChinOnHand();
    const HumanoidPose handUp = poses.HandUp();
    const HumanoidPose peeking = poses.Peeking();
    return {
        SeatedLoop(States::IdleSit, 3.0f,
                   [&poses, seated](float t) {
                       HumanoidPose pose = poses.Breathing(seated, t);
                       pose[B::Head].y = 4.0f * Wave(t);
                       return pose;
                   }),
        SeatedLoop(
            States::SittingIdle, 4.0f,
            [&poses, seated](float t) { return poses.Writing(poses.Breathing(seated, t), t); }),
        SeatedLoop(States::sittingIdles[0], 5.0f,
                   [&poses, seated](float t) {
                       HumanoidPose pose = poses.Breathing(seated, t);
                       pose[B::Head].y = 30.0f * Wave(t);
                       pose[B::Chest].y = 8.0f * Wave(t);
                       return pose;
                   }),
        SeatedLoop(States::sittingIdles[1], 4.0f,
                   [&poses, chinOnHand](float t) {
                       HumanoidPose pose = poses.Breathing(chinOnHand, t);
                       pose[B::Head].z = 8.0f + 3.0f * Wave(t);
                       return pose;
                   }),
        SeatedLoop(States::sittingIdles[2], 2.0f,
                   [&poses, seated](float t) {
                       // Swinging the legs under the chair.
                       HumanoidPose pose = poses.Breathing(seated, t);
                       // Opposite signs make the shins swing in turn, each between 72 and 108
                       // degrees at the knee.
                       pose[B::RightLowerLeg].x += 18.0f * Wave(t);
                       pose[B::LeftLowerLeg].x -= 18.0f * Wave(t);
                       pose[B::Head].x += 3.0f * Wave(t, 2);
                       return pose;
                   }),
        SeatedLoop(States::HandRaise, 1.4f,
                   [handUp](float t) {
                       HumanoidPose pose = handUp;
                       pose[B::RightUpperArm].z += 6.0f * Wave(t);
                       pose[B::RightHand].z = 15.0f * Wave(t, 2);
                       return pose;
                   }),
        SeatedLoop(States::Cheat, 2.4f,
                   [&poses, peeking](float t) {
                       HumanoidPose pose = poses.Writing(peeking, t);
                       pose[B::Spine].z -= 4.0f * Wave(t);
                       pose[B::Head].y += 8.0f * Wave(t, 2);
                       // Assigned, not added, so it overrides the head pitch from both Peeking and
                       // Writing; only the hand and forearm motion of Writing remains.
                       pose[B::Head].x = 18.0f + 4.0f * Wave(t);
                       return pose;
                   }),
    };
}

std::vector<ClipSpec> OneShots(const PoseLibrary& poses) {
    const HumanoidPose standing = poses.Standing();
    const HumanoidPose windUp = poses.WindUp(), strike = poses.Strike();
    return {
        Once(States::Standup, 1.2f,
             {{0.0f, poses.Seated()}, {0.45f, poses.Rising()}, {1.0f, poses.StoodUp()}}, false),
        Once(States::HandOver, 0.9f, {{0.0f, standing}, {0.65f, poses.Offering()}}),
        Once(States::Hit, 2.0f,
             {{0.0f, poses.Bully()},
              {0.12f, windUp},
              {0.24f, strike},
              {0.4f, windUp},
              {0.52f, strike},
              {0.68f, windUp},
              {0.8f, strike},
              {1.0f, poses.Threat()}}),
        Once(States::HurtAnim, 1.0f,
             {{0.0f, standing}, {0.25f, poses.Flinch()}, {1.0f, poses.Cowering()}}),
    };
}

// Samples all the poses first and then writes them bone by bone, since a track holds one bone's
// keys over the whole clip.
std::shared_ptr<const engine::AnimationClip> Sample(const ClipSpec& recipe,
                                                    const PoseLibrary& library,
                                                    const HumanoidProportions& proportions,
                                                    const std::string& prefix) {
    auto clip =
        std::make_shared<engine::AnimationClip>(std::string(recipe.state), recipe.length, recipe.loop);
    // Loops get 12 steps a second and one-shots 30, but at least 16: a 3 second idle has 36, Hit
    // has 60, and Run's 7 is raised to 16. A faster wave in a loop needs enough steps to keep its
    // shape.
    const int keys = std::max(16, static_cast<int>(recipe.length * (recipe.loop ? 12.0f : 30.0f)));
    std::vector<HumanoidPose> poses;
    for (int k = 0; k <= keys; ++k) {
        if (recipe.loop && k == keys) {
            // Copies the first pose instead of evaluating phase 1, where rounding in the sine
            // could leave a tiny jump at the seam.
            poses.push_back(poses.front());
            continue;
        }
        const HumanoidPose pose = recipe.pose(static_cast<float>(k) / keys);
        poses.push_back(recipe.grounded ? library.Grounded(pose) : pose);
    }
    for (const HumanoidBone bone : HumanoidSkeleton::Bones()) {
        engine::AnimationClip::Track track{prefix + HumanoidSkeleton::Path(bone), {}, {}};
        for (int k = 0; k <= keys; ++k) {
            const float time = recipe.length * static_cast<float>(k) / keys;
            track.rotations.push_back({time, engine::math::Euler(poses[k][bone])});
            if (bone == HumanoidBone::Hips) {
                // Adds the pose's offset to the joint's modelled place. Only the hips get position
                // keys, so the other joints keep their distances.
                track.positions.push_back({time, proportions.LocalJoint(bone) + poses[k].hips});
            }
        }
        clip->tracks.push_back(std::move(track));
    }
    return clip;
}

}  // namespace

std::vector<std::shared_ptr<const engine::AnimationClip>> HumanoidClips::Make(
    const HumanoidProportions& proportions, std::string_view bonePrefix) {
    // Must outlive the loop below, as many recipes call back into it while being sampled. The
    // finished clips hold only keys and no longer need it.
    const PoseLibrary poses(proportions);
    const std::string prefix(bonePrefix);
    std::vector<std::shared_ptr<const engine::AnimationClip>> clips;
    for (const auto& group : {StandingClips(poses), SeatedClips(poses), OneShots(poses)}) {
        for (const ClipSpec& recipe : group)
            clips.push_back(Sample(recipe, poses, proportions, prefix));
    }
    return clips;
}

}  // namespace game
