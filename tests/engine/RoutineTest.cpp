/*
 * Checks when coroutines started on a component run, wait and end. A Timer's routines write events
 * stamped with the frame number, and the tests run a known number of frames and compare the list.
 * StartRoutine runs the body at once up to its first suspension, so events from before the first
 * frame carry @0. The count of live routines shows whether stopped or finished ones have been let
 * go.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/LogCapture.h"
#include "support/SceneTest.h"

namespace {

using engine::NextFrame;
using engine::Routine;
using engine::RoutineHandle;
using engine::Time;
using engine::Wait;

class Timer : public engine::Component {
public:
    std::vector<std::string> events;
    RoutineHandle inner;

    // The string is taken by value because a coroutine keeps its parameters across suspensions,
    // and a reference to the caller's temporary would dangle after the wait.
    Routine WaitThenNote(float seconds, std::string what) {
        co_await Wait(seconds);
        Note(what);
    }
    Routine EveryFrame() {
        for (;;) {
            Note("tick");
            co_await NextFrame();
        }
    }
    Routine Outer() {
        Note("outer begins");
        inner = StartRoutine(WaitThenNote(0.5f, "inner done"));
        // Awaiting the handle holds this routine until the inner one has ended.
        co_await inner;
        Note("outer resumes");
    }
    Routine StopsItself() {
        Note("before");
        // This stops the routine that is making the call, so its frame must survive until it next
        // suspends.
        StopAllRoutines();
        Note("after stop, until the next suspension");
        co_await NextFrame();
        Note("never");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }

    void Note(const std::string& what) {
        events.push_back(what + "@" + std::to_string(Time::frameCount));
    }
};

class RoutineTest : public test::SceneTest {
protected:
    void SetUp() override {
        scene.Load([this](engine::Scene& s) { timer = &s.CreateObject("timer").AddComponent<Timer>(); });
    }
    Timer* timer = nullptr;
};

TEST_F(RoutineTest, WaitResumesInTheFirstFrameWhoseTimeHasAccumulated) {
    timer->StartRoutine(timer->WaitThenNote(1.0f, "one second"));
    // One second is 60 frames, so nothing may have happened after 59.
    RunFrames(59);
    EXPECT_TRUE(timer->events.empty());
    RunFrames(1);
    EXPECT_EQ(timer->events, std::vector<std::string>{"one second@60"});
}

TEST_F(RoutineTest, WaitAccumulatesWithoutFloatDrift) {
    // 0.5 s in 0.1 s steps: 0.1 * 5 in floating point is not exactly 0.5.
    timer->StartRoutine(timer->WaitThenNote(0.5f, "half"));
    // The step is given by hand, and a sum that fell just short of 0.5 would show up as "half@6".
    for (int i = 0; i < 5; ++i) loop.RunFrame(0.1f);
    EXPECT_EQ(timer->events, std::vector<std::string>{"half@5"});
}

TEST_F(RoutineTest, ZeroWaitAndNextFrameResumeNextFrame) {
    timer->StartRoutine(timer->WaitThenNote(0.0f, "zero"));
    timer->StartRoutine(timer->EveryFrame());
    RunFrames(2);
    // Even a wait of zero gives up the current frame, and routines due in the same frame resume in
    // the order they were started.
    EXPECT_EQ(timer->events, (std::vector<std::string>{"tick@0", "zero@1", "tick@1", "tick@2"}));
}

TEST_F(RoutineTest, StopEndsARoutineAndUnknownHandlesAreIgnored) {
    const RoutineHandle ticking = timer->StartRoutine(timer->EveryFrame());
    RunFrames(1);
    timer->StopRoutine(ticking);
    // The second stop gets the handle of a routine that has already ended, and the next line an
    // empty handle. Both must do nothing.
    timer->StopRoutine(ticking);
    timer->StopRoutine(RoutineHandle{});
    RunFrames(3);
    EXPECT_EQ(timer->events, (std::vector<std::string>{"tick@0", "tick@1"}));
    EXPECT_EQ(scene.routines().count(), 0);
}

TEST_F(RoutineTest, ARoutineThatStartsAnotherWaitsForIt) {
    timer->StartRoutine(timer->Outer());
    RunFrames(30);
    // The outer routine resumes in the very frame the inner one ends, 0.5 s * 60 = 30, not one
    // later.
    EXPECT_EQ(timer->events,
              (std::vector<std::string>{"outer begins@0", "inner done@30", "outer resumes@30"}));
}

TEST_F(RoutineTest, StoppingTheRunningRoutineTakesEffectWhenItSuspends) {
    timer->StartRoutine(timer->StopsItself());
    RunFrames(2);
    EXPECT_EQ(timer->events,
              (std::vector<std::string>{"before@0", "after stop, until the next suspension@0"}));
    EXPECT_EQ(scene.routines().count(), 0);
}

TEST_F(RoutineTest, DestroyingTheOwnerDestroysItsSuspendedRoutines) {
    timer->StartRoutine(timer->EveryFrame());
    timer->StartRoutine(timer->WaitThenNote(5.0f, "never"));
    RunFrames(1);
    scene.Destroy(timer->gameObject());
    // The 5 second wait would be over after 300 frames, so 400 would expose a routine that
    // outlived its owner.
    RunFrames(400);  // the sanitizers watch for a resumed or leaked frame
    EXPECT_EQ(scene.routines().count(), 0);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    timer->StartRoutine(timer->EveryFrame());
    // Disabling the component leaves its routine running, which gives "tick@1". Deactivating the
    // object ends it, so there is no "tick@2".
    timer->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(scene.routines().count(), 1);
    timer->gameObject().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(scene.routines().count(), 0);
    EXPECT_EQ(timer->events, (std::vector<std::string>{"tick@0", "tick@1"}));

    engine::LogCapture log;
    // On an inactive object the routine is refused: the handle is empty and a message is logged.
    EXPECT_FALSE(timer->StartRoutine(timer->EveryFrame()));
    EXPECT_TRUE(log.ContainsFragment("inactive"));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    engine::LogCapture log;
    // This one suspends before it throws, so the exception comes up while a frame is resuming
    // routines, not inside StartRoutine. The ticking routine is the one left in the count.
    timer->StartRoutine(timer->Throws());
    timer->StartRoutine(timer->EveryFrame());
    RunFrames(2);
    EXPECT_TRUE(log.Contains("routine failed", engine::LogLevel::Error));
    EXPECT_EQ(scene.routines().count(), 1);
}

}  // namespace
