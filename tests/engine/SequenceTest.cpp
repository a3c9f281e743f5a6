/*
 * Checks the timing and the ending of tweens chained into a Sequence. Append places a step after
 * everything so far, Join starts one together with the last appended step, and callbacks and
 * intervals take their place in the same line. The tests run frames of 1/60 s, so a time in
 * seconds times 60 gives the expected frame, and Note records the frame in which each callback
 * really ran. The rest covers kills, lost targets, callbacks that change tweens while they are
 * played, and steps that are refused. Several tests also check that no tween is left in the
 * TweenSystem.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "support/ExpectNear.h"
#include "support/SceneTest.h"

namespace {

using test::ExpectNear;

using engine::Axis;
using engine::Ease;
using engine::Sequence;
using engine::Time;
using engine::Tween;
using engine::TweenSystem;
using engine::Vec3;

// Notes the frame in which a routine's wait of the same length ends.
class Waiter : public engine::Component {
public:
    // Stays at -1 until the wait has ended.
    int64_t resumedAt = -1;
    engine::Routine WaitFor(float seconds) {
        co_await engine::Wait(seconds);
        resumedAt = Time::frameCount;
    }
};

class SequenceTest : public test::SceneTest {
protected:
    void SetUp() override {
        scene.Load([this](engine::Scene& s) {
            stamp = &s.CreateObject("stamp").transform();
            other = &s.CreateObject("other").transform();
        });
    }

    // Records, under `name`, each frame in which the returned callback runs.
    std::function<void()> Note(const std::string& name) {
        // The name is captured by value because the callback runs long after Note has returned.
        // Frames are appended, so a callback that ran twice would show two numbers.
        return [this, name] { finished[name] += std::to_string(Time::frameCount) + " "; };
    }

    engine::Transform* stamp = nullptr;
    engine::Transform* other = nullptr;
    // A name is missing here until its callback has run, so comparing the whole map also proves
    // which callbacks never ran.
    std::map<std::string, std::string> finished;
};

TEST_F(SequenceTest, AGradeStampCompletesOnceInTheFrameItsTimeIsReached) {
    auto& waiter = stamp->gameObject().AddComponent<Waiter>();
    // 0.2 + 0.08 + 0.1 + 1.2 + 0.2 = 1.78 s; at 1/60 s that is frame 106.8, so frame 107.
    Sequence grade = Sequence::Create()
                         .Append(Tween::Scale(*stamp, 2.0f, 0.2f).SetEase(Ease::OutQuad))
                         .Append(Tween::Scale(*stamp, {0.9f, 1.1f, 1.0f}, 0.08f))
                         .Append(Tween::Scale(*stamp, 1.0f, 0.1f).SetEase(Ease::OutBack))
                         .AppendInterval(1.2f)
                         .Append(Tween::Scale(*stamp, 0.0f, 0.2f).SetEase(Ease::InBack))
                         .OnComplete(Note("stamp"));
    // The routine waits for the same total, so sequences and routines must agree on the frame in
    // which a time is reached.
    waiter.StartRoutine(waiter.WaitFor(1.78f));

    // Frame 12 is 0.2 s, the end of the first step.
    RunFrames(12);
    ExpectNear(stamp->localScale, Vec3(2.0f));
    // The third step ends at 0.38 s, frame 22.8, and the pause lasts until 1.58 s, so frame 24
    // lies inside it.
    RunFrames(12);
    EXPECT_EQ(stamp->localScale, Vec3(1.0f));  // during the pause
    // This brings the total to 106 frames, or 1.767 s, just short of 1.78.
    RunFrames(82);
    EXPECT_TRUE(grade.IsActive());
    // The map is tested as a whole because looking a name up with [] would insert it.
    EXPECT_TRUE(finished.empty());

    RunFrames(1);
    EXPECT_EQ(finished["stamp"], "107 ");
    EXPECT_EQ(waiter.resumedAt, 107);
    // The last step ends exactly on its target although the frame runs past 1.78 s.
    EXPECT_EQ(stamp->localScale, Vec3(0.0f));
    EXPECT_FALSE(grade.IsActive());
    // Another second shows that the completion does not fire again.
    RunFrames(60);
    EXPECT_EQ(finished["stamp"], "107 ");
    EXPECT_EQ(TweenSystem::count(), 0);
}

TEST_F(SequenceTest, JoinedTweensRunTogetherAndTheNextAppendWaitsForTheLongest) {
    Sequence::Create()
        .Append(Tween::Move(*stamp, {2, 0, 0}, 0.5f).SetEase(Ease::OutSine).OnComplete(Note("go")))
        .Join(Tween::Scale(*stamp, 1.5f, 0.5f).SetEase(Ease::OutBack).OnComplete(Note("scale")))
        .Join(Tween::Scale(*other, 3.0f, 0.3f).OnComplete(Note("short")))
        .Append(Tween::Move(*stamp, Axis::Y, 1.0f, 0.2f).OnComplete(Note("after")))
        .OnComplete(Note("sequence"));
    RunFrames(30);
    ExpectNear(stamp->position(), {2, 0, 0});
    EXPECT_EQ(stamp->localScale, Vec3(1.5f));
    RunFrames(30);
    // The second move touches only y, so the x of 2 from the first one remains.
    EXPECT_EQ(stamp->position(), Vec3(2, 1, 0));
    EXPECT_EQ(other->localScale, Vec3(3.0f));
    const std::map<std::string, std::string> expected{
        {"go", "30 "}, {"scale", "30 "}, {"short", "18 "}, {"after", "42 "}, {"sequence", "42 "}};
    EXPECT_EQ(finished, expected);
}

TEST_F(SequenceTest, TheStartValueIsReadWhenTheTweenStartsRunning) {
    const std::pair<const char*, std::function<Tween()>> ways[] = {
        {"after its delay",
         [this] { return Tween::LocalMove(*stamp, {1, 0, 0}, 0.5f).SetDelay(0.5f); }},
        {"when its sequence reaches it",
         [this] {
             // The Tween is a handle: the returned copy and the one given to the sequence refer to
             // the same tween, so the caller can still set its easing.
             Tween move = Tween::LocalMove(*stamp, {1, 0, 0}, 0.5f);
             Sequence::Create().AppendInterval(0.5f).Append(move);
             return move;
         }},
    };
    for (const auto& [name, build] : ways) {
        SCOPED_TRACE(name);
        // Clears what the previous way left behind, so that the two do not share tweens.
        TweenSystem::Reset();
        stamp->localPosition = Vec3(0.0f);
        const Tween move = build().SetEase(Ease::Linear);
        RunFrames(10);
        // The target is moved at frame 10, while the tween is still waiting for frame 30.
        stamp->localPosition = {5, 0, 0};
        // Frame 45 is halfway through the run from frame 30 to 60. Starting from 5 that gives (5 +
        // 1) / 2 = 3, while a start value read at creation would give 0.5.
        RunFrames(35);
        ExpectNear(stamp->localPosition, {3, 0, 0});
        RunFrames(15);
        EXPECT_EQ(stamp->localPosition, Vec3(1, 0, 0));
        EXPECT_FALSE(move.IsActive());
    }
}

TEST_F(SequenceTest, KillingASequenceKillsItsMembersWithoutCompletingAny) {
    Tween first = Tween::LocalMove(*stamp, {1, 0, 0}, 0.5f).OnComplete(Note("first"));
    Tween second = Tween::LocalMove(*stamp, {2, 0, 0}, 0.5f).OnComplete(Note("second"));
    Sequence sequence = Sequence::Create().Append(first).Append(second).OnComplete(Note("all"));
    // Frame 45 is in the middle of the second move, and the first one has already completed at
    // frame 30.
    RunFrames(45);
    const Vec3 stoppedAt = stamp->localPosition;
    sequence.Kill();
    EXPECT_FALSE(sequence.IsActive());
    // The member is inactive right after the kill, before another frame has run.
    EXPECT_FALSE(second.IsActive());
    RunFrames(60);
    // The target stays where it was, neither put back nor carried to its end.
    EXPECT_EQ(stamp->localPosition, stoppedAt);
    EXPECT_EQ(finished, (std::map<std::string, std::string>{{"first", "30 "}}));
    EXPECT_EQ(TweenSystem::count(), 0);
}

TEST_F(SequenceTest, KillingAMemberStopsOnlyThatMember) {
    Tween scale = Tween::Scale(*other, 2.0f, 1.0f).OnComplete(Note("scale"));
    Sequence::Create()
        .Append(Tween::LocalMove(*stamp, {1, 0, 0}, 1.0f))
        .Join(scale)
        .OnComplete(Note("sequence"));
    RunFrames(30);
    // The killed member stops halfway and its completion does not run, but the sequence still
    // finishes on time at frame 60.
    scale.Kill();
    RunFrames(30);
    EXPECT_EQ(stamp->localPosition, Vec3(1, 0, 0));
    EXPECT_LT(other->localScale.x, 2.0f);
    EXPECT_EQ(finished, (std::map<std::string, std::string>{{"sequence", "60 "}}));
}

TEST_F(SequenceTest, AKilledOrDestroyedTargetEndsTheWholeSequenceSilently) {
    // The order matters: the second ending destroys `other`, so no case that needs it could
    // follow.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"killed target", [this] { TweenSystem::Kill(*other); }},
        {"destroyed target", [this] { scene.Destroy(other->gameObject()); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        // The member on `other` has not been reached when its target goes.
        Sequence sequence = Sequence::Create()
                                .Append(Tween::LocalMove(*stamp, {1, 0, 0}, 0.5f))
                                .Append(Tween::Scale(*other, 2.0f, 0.5f))
                                .OnComplete(Note("sequence"));
        RunFrames(10);
        end();
        RunFrames(60);
        EXPECT_FALSE(sequence.IsActive());
        // The first move was at frame 10 of 30. It acts on `stamp`, which is still there, and yet
        // it stops with the rest of the sequence.
        EXPECT_LT(stamp->localPosition.x, 1.0f);
        EXPECT_TRUE(finished.empty());
        EXPECT_EQ(TweenSystem::count(), 0);
        // Losing a target is an ordinary ending and must not be logged.
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(SequenceTest, CallbacksRunOnceInTheirPlaceAndMayBuildOrKill) {
    Sequence::Create()
        .AppendInterval(0.25f)
        .AppendCallback([this] {
            // Note returns a callback, and the second pair of brackets runs it at once.
            Note("callback")();
            // Enough to make the store grow while the sequence is being played.
            for (int i = 0; i < 1000; ++i) Tween::Scale(*other, 2.0f, 1.0f);
        })
        .AppendInterval(0.25f)
        .OnComplete(Note("sequence"));
    // Declared before it is assigned because the callback below refers to the variable, which must
    // also live until the frames have run.
    Sequence stopped;
    stopped = Sequence::Create()
                  .Append(Tween::LocalMove(*stamp, {1, 0, 0}, 0.25f))
                  .AppendCallback([&stopped] { stopped.Kill(); })
                  .Append(Tween::LocalMove(*stamp, {2, 0, 0}, 0.25f).OnComplete(Note("never")))
                  .OnComplete(Note("never"));
    RunFrames(60);
    const std::map<std::string, std::string> expected{{"callback", "15 "}, {"sequence", "30 "}};
    EXPECT_EQ(finished, expected);
    // The kill at 0.25 s comes between the two moves, so the second must not shift the target at
    // all, not even in the same frame.
    EXPECT_EQ(stamp->localPosition, Vec3(1, 0, 0));
}

TEST_F(SequenceTest, ACompletionMayPlayTheSequenceAgain) {
    // Each wave is built in the frame the last one completes; no time is lost between them.
    std::function<void()> wave = [&] {
        // Puts the target back so that each wave has the full distance to travel.
        stamp->localPosition = Vec3(0.0f);
        Sequence::Create()
            .Append(Tween::Move(*stamp, {1, 0, 0}, 0.5f).SetEase(Ease::OutSine))
            .Join(Tween::Scale(*stamp, 1.5f, 0.5f).SetEase(Ease::OutBack))
            .OnComplete([&] {
                Note("wave")();
                wave();
            });
    };
    wave();
    RunFrames(100);
    EXPECT_EQ(finished["wave"], "30 60 90 ");
    // After 100 frames the fourth wave is 10 frames in. Killing it by its target keeps it from
    // completing at frame 120 and starting a fifth.
    TweenSystem::Kill(*stamp);
    RunFrames(60);
    EXPECT_EQ(finished["wave"], "30 60 90 ");
}

TEST_F(SequenceTest, StepsAreRefusedOnceTheSequenceOrTheTweenHasStarted) {
    engine::LogCapture log;
    Tween member = Tween::Scale(*stamp, 2.0f, 0.5f);
    Tween endless = Tween::LocalMove(*stamp, {1, 0, 0}, 0.25f).SetLoops(-1);
    Sequence sequence =
        Sequence::Create().Append(member).Append(endless).OnComplete(Note("sequence"));
    // Appending an endless tween is reported, since the sequence could never get past it.
    EXPECT_TRUE(log.ContainsFragment("cannot loop without end"));
    // The tween already belongs to the first sequence and cannot join a second.
    Sequence::Create().Append(member);
    EXPECT_TRUE(log.ContainsFragment("is in no sequence"));
    Tween running = Tween::Scale(*other, 2.0f, 1.0f);
    // One frame starts both the sequence and the free tween, which closes the sequence to new
    // steps and the tween to any sequence.
    RunFrames(1);

    // Dropping the earlier messages makes sure that the next ones come from the steps below.
    log.Clear();
    sequence.AppendInterval(5.0f);
    EXPECT_TRUE(log.ContainsFragment("no more steps"));
    Sequence::Create().Append(running);
    EXPECT_TRUE(log.ContainsFragment("has not started"));
    // With the frame above that makes 45, or 0.5 + 0.25 s. Had the interval been accepted,
    // completion would have moved to frame 345.
    RunFrames(44);
    // The endless member played once; the refused interval added nothing.
    EXPECT_EQ(finished["sequence"], "45 ");
}

}  // namespace
