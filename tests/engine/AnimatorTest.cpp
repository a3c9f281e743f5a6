/*
 * Drives an Animator on a small teacher skeleton through the frame loop and reads the result back
 * from the bones' local transforms and from normalizedTime. SetUp builds the scene, the clips and
 * the shared rig, then attaches the animator; a test picks a state with Play or swaps the rig with
 * SetRig, runs frames at 1/60 s and compares the pose with a value interpolated by hand. Clips
 * last one second, so the seconds played and the normalized time are the same number.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/LogCapture.h"
#include "engine/math/Rotation.h"
#include "engine/render/Animator.h"
#include "support/SceneTest.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::Rig;
using engine::Vec3;
using engine::math::Euler;

// A clip that turns `bone` from yaw 0 to `yaw` over one second.
std::shared_ptr<AnimationClip> Turn(const std::string& bone, float yaw, bool loop) {
    auto clip = std::make_shared<AnimationClip>("Turn", 1.0f, loop);
    // A track holds a bone path, then position keys, then rotation keys. The empty position list
    // leaves the bone's position alone.
    clip->tracks.push_back({bone, {}, {{0.0f, Euler(0, 0, 0)}, {1.0f, Euler(0, yaw, 0)}}});
    return clip;
}

// A teacher with hips and a head, and a rig whose "Wave" turns the head and lifts the hips.
class AnimatorTest : public test::SceneTest {
protected:
    void SetUp() override {
        scene.Load(nullptr);
        engine::GameObject& teacher = scene.CreateObject("Teacher");
        hips = &scene.CreateObject("Hips", &teacher.transform()).transform();
        head = &scene.CreateObject("Head", hips).transform();

        auto wave = Turn("Hips/Head", 90.0f, true);
        wave->tracks.push_back({"Hips", {{0.0f, Vec3(0, 1, 0)}, {1.0f, Vec3(0, 2, 0)}}, {}});
        auto rig = std::make_shared<Rig>("Female", std::vector<std::string>{"Hips", "Hips/Head"});
        rig->AddState("Wave", wave);
        rig->AddState("Bow", Turn("Hips", 40.0f, false));
        female = rig;
        animator = &teacher.AddComponent<Animator>(female);
    }

    // Reads the local rotation, so a turn of the hips does not show up in the head's yaw.
    float HeadYaw() const { return engine::math::Yaw(head->localRotation); }

    engine::Transform* hips = nullptr;
    engine::Transform* head = nullptr;
    std::shared_ptr<const Rig> female;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlayPosesAtOnceAndUpdatesSampleTheClip) {
    // The head starts away from the clip's first key, so a yaw of 0 before any frame has run
    // proves that Play itself applied the pose.
    head->localRotation = Euler(0, 30, 0);
    animator->Play("Wave");
    EXPECT_EQ(animator->stateName(), "Wave");
    EXPECT_NEAR(HeadYaw(), 0.0f, 1e-3f);
    EXPECT_NEAR(hips->localPosition.y, 1.0f, 1e-5f);

    // 15 frames are 0.25 s: the head is at 0.25 * 90 = 22.5 degrees and the hips at 1 + 0.25 =
    // 1.25.
    RunFrames(15);
    EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-4f);
    EXPECT_NEAR(HeadYaw(), 22.5f, 1e-2f);
    EXPECT_NEAR(hips->localPosition.y, 1.25f, 1e-4f);

    // A looping clip wraps; playing the same state again carries on.
    RunFrames(60);
    // 75 frames have run, so the time reads 1.25. It counts whole passes, and the pose comes from
    // the fraction 0.25.
    animator->Play("Wave");
    EXPECT_NEAR(animator->normalizedTime(), 1.25f, 1e-4f);
    EXPECT_NEAR(HeadYaw(), 22.5f, 1e-2f);
    // A start time given explicitly moves the clip even within the current state: 0.5 * 90 = 45
    // degrees, with no frame in between.
    animator->Play("Wave", 0.5f);
    EXPECT_NEAR(HeadYaw(), 45.0f, 1e-2f);
}

TEST_F(AnimatorTest, AClipThatDoesNotLoopHoldsItsLastPose) {
    animator->Play("Bow");
    // At 1.5 s the time has run past the end, while the pose stays at the last key, 40 degrees.
    RunFrames(90);
    EXPECT_NEAR(engine::math::Yaw(hips->localRotation), 40.0f, 1e-3f);
    EXPECT_NEAR(animator->normalizedTime(), 1.5f, 1e-4f);
    // The head has no track in this clip and keeps what it had.
    EXPECT_NEAR(HeadYaw(), 0.0f, 1e-3f);
}

TEST_F(AnimatorTest, AnUnknownStateWarnsOncePerNameAndChangesNothing) {
    engine::LogCapture log;
    animator->Play("Wave");
    RunFrames(15);
    animator->Play("Dance");
    animator->Play("Dance");
    animator->Play("Jump");
    // Three failed calls leave two lines, one for Dance and one for Jump.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.Contains("Animator on 'Teacher': state 'Dance' is not in rig 'Female'",
                             engine::LogLevel::Warning));
    EXPECT_EQ(animator->stateName(), "Wave");
    // 15 frames before the failed calls and 15 after make 0.5, so those calls neither restarted
    // nor paused Wave.
    RunFrames(15);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, ASwappedRigTakesEffectInTheCurrentState) {
    animator->Play("Wave");
    RunFrames(30);
    // The other skeleton names its head bone directly and turns it further.
    auto male = std::make_shared<Rig>("Male", std::vector<std::string>{"Hips/Head"});
    male->AddState("Wave", Turn("Hips/Head", 120.0f, true));
    animator->SetRig(male);
    EXPECT_EQ(animator->rig(), male);
    EXPECT_EQ(animator->stateName(), "Wave");
    // The swap keeps the time of 0.5 and poses at once: 0.5 * 120 = 60 degrees. After 15 more
    // frames it is 0.75 * 120 = 90.
    EXPECT_NEAR(HeadYaw(), 60.0f, 1e-2f);
    RunFrames(15);
    EXPECT_NEAR(HeadYaw(), 90.0f, 1e-2f);

    engine::LogCapture log;
    animator->Play("Bow");
    EXPECT_TRUE(log.Contains("Animator on 'Teacher': state 'Bow' is not in rig 'Male'",
                             engine::LogLevel::Warning));
    animator->SetRig(female);
    animator->Play("Bow");
    EXPECT_EQ(animator->stateName(), "Bow");
}

TEST_F(AnimatorTest, MissingOrDestroyedBonesAreSkipped) {
    engine::LogCapture log;
    // The tail has no object in the scene. Its warning must not keep the head, listed after it,
    // from being bound.
    auto rig = std::make_shared<Rig>("Odd", std::vector<std::string>{"Hips/Tail", "Hips/Head"});
    rig->AddState("Wag", Turn("Hips/Tail", 90.0f, true));
    rig->AddState("Nod", Turn("Hips/Head", 90.0f, true));
    rig->defaultState = "Nod";
    animator->SetRig(rig);
    // The default state starts on the first update.
    RunFrames(1);
    EXPECT_EQ(animator->stateName(), "Nod");
    EXPECT_TRUE(log.Contains("Animator on 'Teacher': bone 'Hips/Tail' of rig 'Odd' is not under it",
                             engine::LogLevel::Warning));
    animator->Play("Wag");
    // Destroyed while another state plays, so the later switch to Nod has a single track whose
    // bone is gone; the state must still change and run.
    scene.Destroy(head->gameObject());
    RunFrames(3);
    animator->Play("Nod");
    RunFrames(3);
    EXPECT_EQ(animator->stateName(), "Nod");
}

}  // namespace
