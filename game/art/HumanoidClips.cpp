#include "game/art/HumanoidClips.h"

#include <algorithm>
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
    return std::sin(Tau * (phase * static_cast<float>(cycles) + offset));
}

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// The figure's pose as a function of the phase (0 to 1) through its clip.
using PoseAt = std::function<HumanoidPose(float phase)>;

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
    return [keys = std::move(keys)](float phase) {
        const auto next = std::find_if(keys.begin(), keys.end(),
                                       [&](const KeyPose& key) { return key.at > phase; });
        if (next == keys.begin()) return keys.front().pose;
        if (next == keys.end()) return keys.back().pose;
        const KeyPose& before = *(next - 1);
        return HumanoidPose::Blend(before.pose, next->pose,
                                   Smooth((phase - before.at) / (next->at - before.at)));
    };
}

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
        pose.SetBoth(B::RightUpperLeg, {-thigh, 0, 0});
        pose.SetBoth(B::RightLowerLeg, {2.0f * thigh, 0, 0});
        pose.SetBoth(B::RightFoot, {-thigh, 0, 0});
    }

    // The pose with the hips at the height that puts the lower foot's sole on the floor.
    HumanoidPose Grounded(HumanoidPose pose) const {
        using engine::math::Euler;
        const engine::Quat hips = Euler(pose[B::Hips]);
        float lowest = 0.0f;
        for (const auto& [upper, lower, foot] :
             {std::array{B::RightUpperLeg, B::RightLowerLeg, B::RightFoot},
              std::array{B::LeftUpperLeg, B::LeftLowerLeg, B::LeftFoot}}) {
            const engine::Quat thigh = hips * Euler(pose[upper]);
            const engine::Quat shin = thigh * Euler(pose[lower]);
            const engine::Quat sole = shin * Euler(pose[foot]);
            const Vec3 ankle = hips * p_.LocalJoint(upper) + thigh * p_.LocalJoint(lower) +
                               shin * p_.LocalJoint(foot);
            for (const float along : {-0.25f, 0.75f}) {
                const Vec3 corner =
                    ankle + sole * Vec3{0.0f, -p_.ankleHeight, along * p_.footLength};
                lowest = std::min(lowest, corner.y);
            }
        }
        pose.hips.y = -lowest - p_.hipHeight();
        return pose;
    }

    // Thighs level on the seat, shins hanging, forearms resting forward on a desk.
    HumanoidPose Seated() const {
        HumanoidPose pose;
        pose.hips = {0.0f, p_.seatHeight + p_.legRadius - p_.hipHeight(), 0.0f};
        pose.SetBoth(B::RightUpperLeg, {-90, 4, 0});
        pose.SetBoth(B::RightLowerLeg, {90, 0, 0});
        pose[B::Spine] = {4, 0, 0};
        pose[B::Chest] = {4, 0, 0};
        pose.SetBoth(B::RightUpperArm, {-30, 0, 6});
        pose.SetBoth(B::RightLowerArm, {-60, 0, 0});
        return pose;
    }

    HumanoidPose Walking(float phase, const Gait& gait) const {
        HumanoidPose pose = Standing();
        const float s = Wave(phase), c = std::cos(Tau * phase);
        const float left = -gait.stride * s, right = gait.stride * s;
        const float leftKnee = gait.kneeBase + gait.knee * std::max(0.0f, c);
        const float rightKnee = gait.kneeBase + gait.knee * std::max(0.0f, -c);
        pose[B::LeftUpperLeg] = {left, 0, 0};
        pose[B::RightUpperLeg] = {right, 0, 0};
        pose[B::LeftLowerLeg] = {leftKnee, 0, 0};
        pose[B::RightLowerLeg] = {rightKnee, 0, 0};
        pose[B::LeftFoot] = {-0.7f * (left + leftKnee), 0, 0};
        pose[B::RightFoot] = {-0.7f * (right + rightKnee), 0, 0};
        pose[B::RightUpperArm] = {-gait.armSwing * s, 0, 6};
        pose[B::LeftUpperArm] = HumanoidPose::Mirrored({gait.armSwing * s, 0, 6});
        pose[B::RightLowerArm] = {-gait.elbow - 0.3f * gait.elbow * std::max(0.0f, s), 0, 0};
        pose[B::LeftLowerArm] = {-gait.elbow - 0.3f * gait.elbow * std::max(0.0f, -s), 0, 0};
        pose[B::Hips] = {0, 6.0f * s, 0};
        pose[B::Chest] = {0, -9.0f * s, 0};
        pose[B::Spine] = {gait.lean, 0, 0};
        pose[B::Head] = {gait.head - gait.lean * 0.6f, 3.0f * s, 0};
        pose.SetBoth(B::RightShoulder, {0, -gait.slump * 0.5f, -gait.slump});
        // A run leaves the floor as the legs pass.
        pose = Grounded(pose);
        pose.hips.y += gait.lift * std::max(0.0f, std::cos(2.0f * Tau * phase));
        return pose;
    }

    HumanoidPose Breathing(HumanoidPose pose, float phase) const {
        pose[B::Chest].x += 1.5f * Wave(phase);
        pose[B::Head].x += 1.5f * Wave(phase, 1, 0.2f);
        pose.SetBoth(B::RightShoulder, {0, 0, 1.2f * Wave(phase)});
        return pose;
    }

    // The right hand scribbling on the desk, the head watching it.
    HumanoidPose Writing(HumanoidPose pose, float phase) const {
        pose[B::Head].x += 16.0f + 2.0f * Wave(phase);
        pose[B::RightLowerArm].y += 8.0f * Wave(phase, 3);
        pose[B::RightHand].x += 12.0f * Wave(phase, 5);
        return pose;
    }

private:
    const HumanoidProportions& p_;
};

std::vector<ClipSpec> Specs(const PoseLibrary& poses) {
    const Gait walk{22, 35, 5, 18, 12, 2, 0, 0, 0};
    const Gait sadWalk{14, 25, 6, 6, 8, 12, 22, 10, 0};
    const Gait run{38, 75, 15, 40, 80, 10, 0, 0, 0.04f};
    const Gait femaleRun{32, 65, 12, 30, 70, 6, 0, 0, 0.03f};
    const HumanoidPose standing = poses.Standing();
    const HumanoidPose seated = poses.Seated();
    // Walking grounds its own poses before the run's lift.
    auto gaitClip = [&](std::string_view state, float length, const Gait& gait) {
        return ClipSpec{state, length, true,
                        [&poses, gait](float t) { return poses.Walking(t, gait); }, false};
    };
    auto loop = [](std::string_view state, float length, PoseAt pose) {
        return ClipSpec{state, length, true, std::move(pose)};
    };
    auto seatedLoop = [](std::string_view state, float length, PoseAt pose) {
        return ClipSpec{state, length, true, std::move(pose), false};
    };
    auto once = [](std::string_view state, float length, std::vector<KeyPose> keys,
                   bool grounded = true) {
        return ClipSpec{state, length, false, Through(std::move(keys)), grounded};
    };

    // Standing idles.
    HumanoidPose handsInFront = standing;
    handsInFront.SetBoth(B::RightUpperArm, {-14, 0, -10});
    handsInFront.SetBoth(B::RightLowerArm, {-55, 0, 0});
    // Seated and reaching.
    HumanoidPose handUp = seated;
    handUp[B::RightUpperArm] = {-165, 0, 12};
    handUp[B::RightLowerArm] = {-12, 0, 0};
    handUp[B::Chest] = {0, 0, 4};
    handUp[B::Head] = {-8, 0, 0};
    HumanoidPose chinOnHand = seated;
    chinOnHand[B::Spine] = {14, 0, 0};
    chinOnHand[B::Chest] = {10, 0, 0};
    chinOnHand[B::RightUpperArm] = {-50, 0, -12};
    chinOnHand[B::RightLowerArm] = {-112, 0, 0};
    HumanoidPose peeking = seated;
    peeking[B::Spine] = {6, 0, -8};
    peeking[B::Chest] = {4, 15, 0};
    peeking[B::Head] = {18, 35, 0};
    // Getting up: leaning over the feet, then standing clear of the seat.
    HumanoidPose rising = seated;
    rising.hips += Vec3{0.0f, 0.1f, 0.15f};
    rising.SetBoth(B::RightUpperLeg, {-60, 3, 0});
    rising.SetBoth(B::RightLowerLeg, {80, 0, 0});
    rising.SetBoth(B::RightFoot, {-20, 0, 0});
    rising[B::Spine] = {35, 0, 0};
    rising.SetBoth(B::RightUpperArm, {-20, 0, 8});
    HumanoidPose stoodUp = standing;
    stoodUp.hips.z = 0.25f;
    // Handing a sheet over with both hands.
    HumanoidPose offering = standing;
    offering.SetBoth(B::RightUpperArm, {-70, 0, -8});
    offering.SetBoth(B::RightLowerArm, {-20, 0, 0});
    offering[B::Spine] = {5, 0, 0};
    offering[B::Head] = {10, 0, 0};
    // Hitting: the right arm winds up and swings across, then the fist stays raised.
    HumanoidPose bully = standing;
    bully[B::Spine] = {8, 0, 0};
    bully[B::LeftUpperArm] = HumanoidPose::Mirrored({0, 0, 25});
    bully[B::LeftLowerArm] = {-60, 0, 0};
    HumanoidPose windUp = bully, strike = bully, threat = bully;
    windUp[B::RightUpperArm] = {-60, 0, 50};
    windUp[B::RightLowerArm] = {-90, 0, 0};
    windUp[B::Chest] = {0, 25, 0};
    strike[B::RightUpperArm] = {-85, 0, -10};
    strike[B::RightLowerArm] = {-10, 0, 0};
    strike[B::Chest] = {0, -25, 0};
    threat[B::RightUpperArm] = {-110, 0, 30};
    threat[B::RightLowerArm] = {-100, 0, 0};
    threat[B::Chest] = {0, 10, 0};
    // Hurt: a flinch, then cowering with the arms over the head.
    HumanoidPose flinch = standing;
    flinch[B::Spine] = {-10, 0, 0};
    flinch[B::Head] = {-12, 0, 0};
    flinch.SetBoth(B::RightUpperArm, {-60, 0, 10});
    flinch.SetBoth(B::RightLowerArm, {-90, 0, 0});
    HumanoidPose cowering = standing;
    poses.Crouch(cowering, 55);
    cowering[B::Spine] = {40, 0, 0};
    cowering[B::Head] = {25, 0, 0};
    cowering.SetBoth(B::RightUpperArm, {-150, 0, -20});
    cowering.SetBoth(B::RightLowerArm, {-110, 0, 0});
    HumanoidPose dazed = standing;
    poses.Crouch(dazed, 10);

    return {
        loop(States::Idle, 3.0f,
             [&poses, standing](float t) { return poses.Breathing(standing, t); }),
        loop(States::standingIdles[0], 5.0f,
             [&poses, standing](float t) {
                 HumanoidPose pose = poses.Breathing(standing, t);
                 pose[B::Head].y = 35.0f * Wave(t);
                 pose[B::Chest].y = 8.0f * Wave(t);
                 return pose;
             }),
        loop(States::standingIdles[1], 4.0f,
             [&poses, standing](float t) {
                 HumanoidPose pose = poses.Breathing(standing, t);
                 pose.hips.x = 0.03f * Wave(t);
                 pose[B::Hips].z = 3.0f * Wave(t);
                 pose.SetBoth(B::RightUpperLeg, {0, 0, -3.0f * Wave(t)});
                 pose[B::LeftUpperLeg].z = -3.0f * Wave(t);
                 pose[B::Spine].z = -4.0f * Wave(t);
                 pose[B::Head].z = 2.0f * Wave(t);
                 return pose;
             }),
        loop(States::standingIdles[2], 2.0f,
             [&poses, standing](float t) {
                 HumanoidPose pose = poses.Breathing(standing, t);
                 pose[B::RightFoot].x = -18.0f * std::max(0.0f, Wave(t, 2));
                 pose[B::Head].x += 4.0f * std::abs(Wave(t, 2));
                 pose[B::Head].z = 4.0f * Wave(t);
                 return pose;
             }),
        loop(States::StandIdle, 3.0f,
             [&poses, handsInFront](float t) {
                 HumanoidPose pose = poses.Breathing(handsInFront, t);
                 pose[B::Hips].z = 1.5f * Wave(t);
                 pose[B::Head].y = 6.0f * Wave(t, 1, 0.3f);
                 return pose;
             }),
        gaitClip(States::Walk, 1.0f, walk),
        gaitClip(States::SadWalk, 1.4f, sadWalk),
        gaitClip(States::Run, 0.66f, run),
        gaitClip(States::Run1, 0.7f, femaleRun),
        loop(States::Stuned, 1.8f,
             [&poses, dazed](float t) {
                 HumanoidPose pose = poses.Breathing(dazed, t);
                 pose[B::Head] = {12.0f + 10.0f * std::cos(Tau * t), 0, 12.0f * Wave(t)};
                 pose[B::Spine].z = 6.0f * Wave(t, 1, 0.25f);
                 pose[B::Chest].x = 8.0f;
                 pose.SetBoth(B::RightUpperArm, {0, 0, 20.0f + 8.0f * Wave(t)});
                 pose.SetBoth(B::RightLowerArm, {-15, 0, 0});
                 pose.hips.x = 0.03f * Wave(t);
                 return pose;
             }),
        seatedLoop(States::IdleSit, 3.0f,
                   [&poses, seated](float t) {
                       HumanoidPose pose = poses.Breathing(seated, t);
                       pose[B::Head].y = 4.0f * Wave(t);
                       return pose;
                   }),
        seatedLoop(
            States::SittingIdle, 4.0f,
            [&poses, seated](float t) { return poses.Writing(poses.Breathing(seated, t), t); }),
        seatedLoop(States::sittingIdles[0], 5.0f,
                   [&poses, seated](float t) {
                       HumanoidPose pose = poses.Breathing(seated, t);
                       pose[B::Head].y = 30.0f * Wave(t);
                       pose[B::Chest].y = 8.0f * Wave(t);
                       return pose;
                   }),
        seatedLoop(States::sittingIdles[1], 4.0f,
                   [&poses, chinOnHand](float t) {
                       HumanoidPose pose = poses.Breathing(chinOnHand, t);
                       pose[B::Head].z = 8.0f + 3.0f * Wave(t);
                       return pose;
                   }),
        seatedLoop(States::sittingIdles[2], 2.0f,
                   [&poses, seated](float t) {
                       HumanoidPose pose = poses.Breathing(seated, t);
                       pose[B::RightLowerLeg].x += 18.0f * Wave(t);
                       pose[B::LeftLowerLeg].x -= 18.0f * Wave(t);
                       pose[B::Head].x += 3.0f * Wave(t, 2);
                       return pose;
                   }),
        seatedLoop(States::HandRaise, 1.4f,
                   [handUp](float t) {
                       HumanoidPose pose = handUp;
                       pose[B::RightUpperArm].z += 6.0f * Wave(t);
                       pose[B::RightHand].z = 15.0f * Wave(t, 2);
                       return pose;
                   }),
        seatedLoop(States::Cheat, 2.4f,
                   [&poses, peeking](float t) {
                       HumanoidPose pose = poses.Writing(peeking, t);
                       pose[B::Spine].z -= 4.0f * Wave(t);
                       pose[B::Head].y += 8.0f * Wave(t, 2);
                       pose[B::Head].x = 18.0f + 4.0f * Wave(t);
                       return pose;
                   }),
        once(States::Standup, 1.2f, {{0.0f, seated}, {0.45f, rising}, {1.0f, stoodUp}}, false),
        once(States::HandOver, 0.9f, {{0.0f, standing}, {0.65f, offering}}),
        once(States::Hit, 2.0f,
             {{0.0f, bully},
              {0.12f, windUp},
              {0.24f, strike},
              {0.4f, windUp},
              {0.52f, strike},
              {0.68f, windUp},
              {0.8f, strike},
              {1.0f, threat}}),
        once(States::HurtAnim, 1.0f, {{0.0f, standing}, {0.25f, flinch}, {1.0f, cowering}}),
    };
}

std::shared_ptr<const engine::AnimationClip> Sample(const ClipSpec& spec,
                                                    const PoseLibrary& library,
                                                    const HumanoidProportions& proportions,
                                                    const std::string& prefix) {
    auto clip =
        std::make_shared<engine::AnimationClip>(std::string(spec.state), spec.length, spec.loop);
    const int keys = std::max(16, static_cast<int>(spec.length * (spec.loop ? 12.0f : 30.0f)));
    std::vector<HumanoidPose> poses;
    for (int k = 0; k <= keys; ++k) {
        if (spec.loop && k == keys) {
            poses.push_back(poses.front());
            continue;
        }
        const HumanoidPose pose = spec.pose(static_cast<float>(k) / keys);
        poses.push_back(spec.grounded ? library.Grounded(pose) : pose);
    }
    for (const HumanoidBone bone : HumanoidSkeleton::Bones()) {
        engine::AnimationClip::Track track{prefix + HumanoidSkeleton::Path(bone), {}, {}};
        for (int k = 0; k <= keys; ++k) {
            const float time = spec.length * static_cast<float>(k) / keys;
            track.rotations.push_back({time, engine::math::Euler(poses[k][bone])});
            if (bone == HumanoidBone::Hips) {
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
    const PoseLibrary poses(proportions);
    const std::string prefix(bonePrefix);
    std::vector<std::shared_ptr<const engine::AnimationClip>> clips;
    for (const ClipSpec& spec : Specs(poses))
        clips.push_back(Sample(spec, poses, proportions, prefix));
    return clips;
}

std::vector<std::string_view> HumanoidClips::StateNames() {
    const HumanoidProportions any;
    const PoseLibrary poses(any);
    std::vector<std::string_view> names;
    for (const ClipSpec& spec : Specs(poses)) names.push_back(spec.state);
    return names;
}

}  // namespace game
