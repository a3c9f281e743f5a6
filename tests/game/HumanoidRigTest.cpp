/*
 * Checks the rigs and clips that animate the humanoid figures. The first three tests need no
 * scene: they make a rig, look up its states and sample the clips' tracks, covering bone coverage,
 * loop closure and the join between sitting and standing. The last one builds both teachers under
 * one avatar and lets a single animator drive whichever figure the current rig's bone paths lead
 * to. NamedStates feeds both sweeps, so a state left out of it is covered by neither.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/math/Rotation.h"
#include "engine/render/Animator.h"
#include "game/art/HumanoidClips.h"
#include "game/art/HumanoidFigure.h"
#include "game/art/HumanoidModel.h"
#include "game/art/HumanoidRig.h"
#include "game/art/HumanoidStates.h"
#include "support/SceneTest.h"

namespace {

using engine::AnimationClip;
using engine::Vec3;
using game::HumanoidBone;
using game::HumanoidProportions;
using game::HumanoidRig;
using States = game::HumanoidStates;

// Every state the game plays on a figure.
std::vector<std::string_view> NamedStates() {
    std::vector<std::string_view> states{States::Idle,      States::Run,     States::Run1,
                                         States::Walk,      States::SadWalk, States::IdleSit,
                                         States::HandRaise, States::Standup, States::StandIdle,
                                         States::HandOver,  States::Hit,     States::HurtAnim,
                                         States::Stuned,    States::Cheat,   States::SittingIdle};
    // The idle lists are read from the states class itself, so an idle added there joins the
    // sweeps without a change here.
    states.insert(states.end(), States::standingIdles.begin(), States::standingIdles.end());
    states.insert(states.end(), States::sittingIdles.begin(), States::sittingIdles.end());
    return states;
}

// One rig to build. The prefix goes in front of every bone path, for an animator that sits on an
// ancestor of the figure instead of on the figure itself.
struct RigCase {
    std::string name;
    HumanoidProportions proportions;
    std::string prefix;
};

// The male proportions appear twice, without and with a prefix, so a failure in the last case
// alone points at the path handling.
std::vector<RigCase> Rigs() {
    return {{"Female Teacher", HumanoidProportions::FemaleTeacher(), ""},
            {"Male Teacher", HumanoidProportions::MaleTeacher(), ""},
            {"Student", HumanoidProportions::Student(), ""},
            {"Male Teacher on the avatar", HumanoidProportions::MaleTeacher(), "Male Teacher/"}};
}

TEST(HumanoidRigTest, EveryRigPlaysEveryStateOnEveryBone) {
    // Every state in NamedStates that is not in this set is expected to loop, so a new one-shot
    // state has to be added in both places.
    const std::set<std::string_view> onceOnly{States::Standup, States::HandOver, States::Hit,
                                              States::HurtAnim};
    for (const RigCase& c : Rigs()) {
        SCOPED_TRACE(c.name);
        const auto rig = HumanoidRig::Make(c.name, c.proportions, c.prefix);
        EXPECT_EQ(rig->defaultState, "Idle");
        ASSERT_EQ(rig->bones.size(), static_cast<size_t>(game::HumanoidSkeleton::boneCount));
        // With the last case's prefix this reads "Male Teacher/Hips/Spine/Chest/Neck/Head".
        EXPECT_EQ(rig->bones[static_cast<size_t>(HumanoidBone::Head)],
                  c.prefix + "Hips/Spine/Chest/Neck/Head");
        for (const std::string_view state : NamedStates()) {
            SCOPED_TRACE(std::string(state));
            const AnimationClip* clip = rig->FindState(state);
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->loop, !onceOnly.contains(state));
            std::set<std::string> keyed;
            for (const AnimationClip::Track& track : clip->tracks) {
                EXPECT_GE(rig->BoneIndex(track.bone), 0) << track.bone;
                EXPECT_FALSE(track.rotations.empty());
                keyed.insert(track.bone);
            }
            // The set drops repeated bones and each track's bone was found in the rig above, so
            // equal sizes mean that no bone is left without a track.
            EXPECT_EQ(keyed.size(), rig->bones.size());
        }
    }
}

TEST(HumanoidRigTest, LoopsEndOnTheirFirstPose) {
    const auto rig = HumanoidRig::Make("Student", HumanoidProportions::Student());
    for (const std::string_view state : NamedStates()) {
        const AnimationClip* clip = rig->FindState(state);
        if (!clip->loop) continue;
        SCOPED_TRACE(std::string(state));
        for (const AnimationClip::Track& track : clip->tracks) {
            const float end = clip->length;
            EXPECT_LT(engine::math::Angle(AnimationClip::Sample(track.rotations, 0.0f),
                                          AnimationClip::Sample(track.rotations, end)),
                      0.01f)
                << track.bone;
            // Exact on purpose: the last key has to lie at the clip's length, so the end sample
            // above reads a real key and not whatever lies past the last one.
            EXPECT_EQ(track.rotations.back().time, end);
            if (track.positions.empty()) continue;
            EXPECT_LT(glm::distance(AnimationClip::Sample(track.positions, 0.0f),
                                    AnimationClip::Sample(track.positions, end)),
                      1e-5f);
        }
        // A loop that stood still would be no animation: something moves in each.
        float travel = 0.0f;
        for (const AnimationClip::Track& track : clip->tracks) {
            // Degrees summed over all bones. A swing with two equal halves is back at its first
            // pose at half length, so the sample is taken at 0.3, where such a swing still shows.
            travel +=
                engine::math::Angle(AnimationClip::Sample(track.rotations, 0.0f),
                                    AnimationClip::Sample(track.rotations, clip->length * 0.3f));
        }
        EXPECT_GT(travel, 1.0f);
    }
}

TEST(HumanoidRigTest, StandingUpRisesFromTheSeatToFullHeight) {
    const HumanoidProportions student = HumanoidProportions::Student();
    const auto rig = HumanoidRig::Make("Student", student);
    const AnimationClip* clip = rig->FindState(States::Standup);
    // Indexing tracks by bone works only while the tracks follow the enum's order; the name check
    // below confirms it for the hips.
    const AnimationClip::Track& hips = clip->tracks[static_cast<size_t>(HumanoidBone::Hips)];
    ASSERT_EQ(hips.bone, "Hips");
    const Vec3 seated = AnimationClip::Sample(hips.positions, 0.0f);
    // Three seconds past the end, ClipTime has to hold this one-shot clip on its last pose. A
    // wrapped time would bring the hips back towards the seat.
    const Vec3 stood = AnimationClip::Sample(hips.positions, clip->ClipTime(clip->length + 3.0f));
    // Seated, the hips are one leg radius above the seat, which leaves room for the thigh resting
    // on it.
    EXPECT_NEAR(seated.y, student.seatHeight + student.legRadius, 1e-4f);
    EXPECT_NEAR(stood.y, student.hipHeight(), 1e-4f);
    EXPECT_GT(stood.z, 0.1f) << "stepping forward, clear of the chair";
    // It starts where the seated idle stands, so the switch does not jump.
    const AnimationClip* sitting = rig->FindState(States::IdleSit);
    EXPECT_LT(glm::distance(AnimationClip::Sample(sitting->tracks[0].positions, 0.0f), seated),
              1e-4f);
}

class HumanoidRigSwapTest : public test::SceneTest {};

TEST_F(HumanoidRigSwapTest, AnAvatarAboveTheFiguresSwapsBetweenTheTwoTeachers) {
    scene.Load(nullptr);
    auto face = std::make_shared<engine::Material>("Face");
    engine::GameObject& avatar = scene.CreateObject("Avatar");
    scene.CreateObject("Head Point", &avatar.transform());
    const game::HumanoidModel female =
        game::HumanoidModel::Make("Female Teacher", HumanoidProportions::FemaleTeacher(),
                                  game::HumanoidLook::FemaleTeacher());
    const game::HumanoidModel male = game::HumanoidModel::Make(
        "Male Teacher", HumanoidProportions::MaleTeacher(), game::HumanoidLook::MaleTeacher());
    // The object names have to match the rigs' prefixes below: the animator is on the avatar, so
    // "Female Teacher/Hips" is looked up from there.
    const auto herFigure = game::HumanoidFigure::Build(
        scene.CreateObject("Female Teacher", &avatar.transform()), female, face);
    const auto hisFigure = game::HumanoidFigure::Build(
        scene.CreateObject("Male Teacher", &avatar.transform()), male, face);
    const auto herRig = HumanoidRig::Make("Female", female.proportions, "Female Teacher/");
    const auto hisRig = HumanoidRig::Make("Male", male.proportions, "Male Teacher/");

    // Opened before the animator exists, so anything logged while either rig is bound or played
    // fails the last check.
    engine::LogCapture log;
    auto& animator = avatar.AddComponent<engine::Animator>(herRig);
    animator.Play(States::Run1, 0.25f);
    const engine::Transform& herThigh = herFigure.bone(HumanoidBone::LeftUpperLeg);
    const engine::Transform& hisThigh = hisFigure.bone(HumanoidBone::LeftUpperLeg);
    // No frame runs after Play, so Play itself has to pose the bones. His thigh must still be
    // exactly at identity, since her rig's paths do not reach it.
    EXPECT_GT(engine::math::Angle(herThigh.localRotation, engine::math::Identity), 10.0f);
    EXPECT_EQ(hisThigh.localRotation, engine::math::Identity);

    animator.SetRig(hisRig);
    animator.Play(States::Run, 0.25f);
    EXPECT_GT(engine::math::Angle(hisThigh.localRotation, engine::math::Identity), 10.0f);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

}  // namespace
