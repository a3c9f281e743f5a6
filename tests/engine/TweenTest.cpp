/*
 * Checks the tween engine frame by frame: timing, easing, loops, killing, targets that are
 * destroyed, rotations, paths and callbacks. A test builds tweens on the fixture's mover or gauge,
 * runs a known number of frames and compares values with ones worked out by hand; RunFrames steps
 * a sixtieth of a second, so 0.5 s is 30 frames. Tweens live in the static TweenSystem and a Tween
 * is a handle to one of them, which may outlast it. Two tests at the end of the path part measure
 * CatmullRomPath alone, without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/math/Rotation.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "support/ExpectNear.h"
#include "support/SceneTest.h"

namespace {

using test::ExpectNear;

using engine::Axis;
using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Time;
using engine::Tween;
using engine::TweenSystem;
using engine::Vec3;

// Compares by the difference of angles, so 270 matches -90 and 359.999 matches 0, which plain
// subtraction would reject.
void ExpectAnglesNear(const Vec3& actual, const Vec3& expected) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(engine::math::DeltaAngle(actual[axis], expected[axis]), 0.0f, 1e-2f)
            << "angle " << axis << " is " << actual[axis];
    }
}

// A value owned by a component, reached by getter and setter tweens.
class Gauge : public engine::Component {
public:
    float fill = 0.0f;
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
};

class TweenTest : public test::SceneTest {
protected:
    void SetUp() override {
        scene.Load([this](engine::Scene& s) {
            mover = &s.CreateObject("mover").transform();
            gauge = &s.CreateObject("gauge").AddComponent<Gauge>();
        });
    }

    // Counts completions and remembers the frame of the last one.
    std::function<void()> Counter() {
        // The count is shared by all tweens given a Counter in a test, so a count of zero proves
        // that none of them completed.
        return [this] {
            ++completions;
            completedAt = Time::frameCount;
        };
    }

    Tween FillTo(float end, float duration) {
        // The lambdas copy this pointer and do not reach through the fixture. Passing *g as the
        // target is what ties the tween to the gauge, so that killing or destroying the gauge ends
        // it.
        Gauge* g = gauge;
        return Tween::To(*g, [g] { return g->fill; }, [g](float value) { g->fill = value; }, end,
                         duration);
    }

    engine::Transform* mover = nullptr;
    Gauge* gauge = nullptr;
    int completions = 0;
    // -1 is no frame number, so a completion that never came cannot match an expected frame.
    int64_t completedAt = -1;
};

TEST_F(TweenTest, ReachesItsEndExactlyInTheFrameItsTimeIsReachedAndCompletesOnce) {
    Tween tween =
        Tween::LocalMove(*mover, {3, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete(Counter());
    RunFrames(1);
    // One frame of 30 is a thirtieth of the way to 3, so 0.1; after 29 frames it is 2.9.
    EXPECT_NEAR(mover->localPosition.x, 0.1f, 1e-5f);
    RunFrames(28);
    EXPECT_NEAR(mover->localPosition.x, 2.9f, 1e-4f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(completions, 0);

    RunFrames(1);
    // Compared exactly: the last frame must write the end value itself, not a sum of steps that
    // comes close to it.
    EXPECT_EQ(mover->localPosition, Vec3(3, 0, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedAt, 30);
    EXPECT_FALSE(tween.IsActive());

    RunFrames(10);
    EXPECT_EQ(completions, 1);
    // A finished tween leaves the store, even while a handle to it is still held.
    EXPECT_EQ(TweenSystem::count(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tween::LocalMove(*mover, {1, 0, 0}, 1.0f);
    // Half the time under OutQuad is 1 - 0.5 * 0.5 = 0.75 of the way; a linear default would give
    // 0.5.
    RunFrames(30);
    EXPECT_NEAR(mover->localPosition.x, 0.75f, 1e-4f);
}

// Builds a tween in its Update of frame 3 and notes the position in every LateUpdate.
class LateBuilder : public engine::Component {
public:
    std::vector<float> seen;
    void Update() override {
        if (Time::frameCount == 3) {
            Tween::LocalMove(transform(), {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
        }
    }
    // Runs after Update in the same frame, so seen[2] is frame 3 with the tween already built, and
    // seen[3] is its first step.
    void LateUpdate() override { seen.push_back(transform().localPosition.x); }
};

TEST_F(TweenTest, ATweenBuiltDuringAFrameFirstMovesInTheNextFrame) {
    auto& builder = mover->gameObject().AddComponent<LateBuilder>();
    RunFrames(4);
    ASSERT_EQ(builder.seen.size(), 4u);
    EXPECT_EQ(builder.seen[2], 0.0f);
    EXPECT_NEAR(builder.seen[3], 1.0f / 60.0f, 1e-6f);
}

TEST_F(TweenTest, AChainOfCompletionsKeepsTime) {
    // The second tween is built in the frame the first completes and counts from the next.
    Tween::LocalMove(*mover, {1, 0, 0}, 0.5f).OnComplete([this] {
        // Frames 1 to 30 are the first tween's and 31 to 60 the second's; a frame lost or gained
        // at the handover would shift the end from 60.
        EXPECT_EQ(Time::frameCount, 30);
        Tween::LocalMove(*mover, {2, 0, 0}, 0.5f).OnComplete(Counter());
    });
    RunFrames(60);
    EXPECT_EQ(completedAt, 60);
    EXPECT_EQ(mover->localPosition, Vec3(2, 0, 0));
}

TEST_F(TweenTest, TimeIsComparedWithAMicrosecondOfSlack) {
    // In 0.1 s frames three frames add up to a little less than 0.3f, and six to less than
    // 0.3f + 0.3f: the tween still starts at its start in frame 3 and ends in frame 6.
    Sequence::Create()
        .AppendInterval(0.3f)
        .Append(Tween::LocalMove(*mover, {1, 0, 0}, 0.3f).SetEase(Ease::Linear))
        .OnComplete(Counter());
    // Drives the loop directly, since this needs steps of 0.1 s. Without the slack the interval
    // would end a frame late and the whole sequence would complete in frame 7.
    for (int i = 0; i < 3; ++i) loop.RunFrame(0.1f);
    EXPECT_EQ(mover->localPosition.x, 0.0f);
    for (int i = 0; i < 3; ++i) loop.RunFrame(0.1f);
    EXPECT_EQ(completedAt, 6);
    EXPECT_EQ(mover->localPosition.x, 1.0f);
}

TEST_F(TweenTest, LoopsRestartOrRunBackAndForth) {
    struct Case {
        const char* name;
        LoopType type;
        // -1 loops without end, so those cases stay active however long they run.
        int loops;
        Ease ease;
        int frames;
        float expected;
        bool active;
    };
    // 0.6 s a loop from y = 0 to y = 1.
    const Case cases[] = {
        // Half-way back in time on the second loop: OutQuad(0.5) of the way.
        {"yoyo after 1.5 loops", LoopType::Yoyo, -1, Ease::OutQuad, 54, 0.75f, true},
        {"yoyo after 2 loops", LoopType::Yoyo, -1, Ease::OutQuad, 72, 0.0f, true},
        {"restart half-way through loop 2", LoopType::Restart, 3, Ease::Linear, 54, 0.5f, true},
        {"restart done", LoopType::Restart, 3, Ease::Linear, 108, 1.0f, false},
        {"yoyo of 2 loops ends at the start", LoopType::Yoyo, 2, Ease::OutQuad, 72, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the tween of the case before; an endless one would go on writing the same y.
        TweenSystem::Reset();
        mover->localPosition = Vec3(0.0f);
        Tween tween =
            Tween::LocalMove(*mover, Axis::Y, 1.0f, 0.6f).SetEase(c.ease).SetLoops(c.loops, c.type);
        // At 36 frames a loop, 54 frames are 1.5 loops, 72 are 2 and 108 are 3. On the way back a
        // yoyo eases the reversed time: OutQuad(0.5) is 0.75, where mirroring the eased value
        // would give 0.25.
        RunFrames(c.frames);
        EXPECT_NEAR(mover->localPosition.y, c.expected, 1e-4f);
        EXPECT_EQ(tween.IsActive(), c.active);
    }
}

TEST_F(TweenTest, KillStopsWhereItStandsWithoutCompleting) {
    Tween tween =
        Tween::LocalMove(*mover, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete(Counter());
    RunFrames(30);
    tween.Kill();
    // Killing twice, or through an empty handle, must do nothing.
    tween.Kill();
    Tween().Kill();
    RunFrames(60);
    EXPECT_NEAR(mover->localPosition.x, 0.5f, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());

    // The killed tween's slot goes to the next tween; the old handle still names nothing.
    Tween next = Tween::LocalMove(*mover, {2, 0, 0}, 1.0f);
    // The index is reused, so it cannot tell the two tweens apart by itself. The stale handle must
    // not match the new one, or the Kill below would stop the wrong tween.
    EXPECT_EQ(next.id().index, tween.id().index);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(next.IsActive());
}

TEST_F(TweenTest, KillingATargetKillsEveryTweenOnIt) {
    auto& other = scene.CreateObject("other").transform();
    Tween move = Tween::Move(*mover, Axis::X, 1.0f, 1.0f).OnComplete(Counter());
    Tween scale = Tween::Scale(*mover, 2.0f, 1.0f).OnComplete(Counter());
    Tween fill = FillTo(1.0f, 1.0f).OnComplete(Counter());
    Tween elsewhere = Tween::Scale(other, 2.0f, 1.0f);
    RunFrames(10);

    // Matches by target: both tweens on the transform end, while the fill, whose target is the
    // gauge component, runs on.
    TweenSystem::Kill(*mover);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_TRUE(fill.IsActive());
    // Through the game object: its transform and its components.
    TweenSystem::Kill(gauge->gameObject());
    EXPECT_FALSE(fill.IsActive());
    EXPECT_TRUE(elsewhere.IsActive());

    RunFrames(60);
    EXPECT_EQ(completions, 0);
    // 70 frames have run, more than its 60, so the untouched tween has reached its end.
    EXPECT_EQ(other.localScale, Vec3(2.0f));
}

TEST_F(TweenTest, ADestroyedTargetOrLinkEndsItsTweenSilently) {
    engine::LogCapture log;
    auto& linked = scene.CreateObject("linked").transform();
    auto& owner = scene.CreateObject("owner").AddComponent<Gauge>();
    Tween move = Tween::LocalMove(*mover, {1, 0, 0}, 1.0f).OnComplete(Counter());
    Tween fill = FillTo(1.0f, 1.0f).OnComplete(Counter());
    // Here the target survives and the link is destroyed, which must end the tween just the same.
    Tween link = Tween::LocalMove(linked, {1, 0, 0}, 1.0f).SetLink(owner).OnComplete(Counter());
    RunFrames(10);

    // A setter called on the freed gauge would stop the sanitizer build here.
    scene.Destroy(mover->gameObject());
    scene.Destroy(gauge->gameObject());
    // Removes the component alone; its game object stays.
    scene.Destroy(owner);
    RunFrames(1);
    // Read one frame after the destruction, so what is checked is that nothing moves from then on.
    const Vec3 stoppedAt = linked.localPosition;
    RunFrames(60);

    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fill.IsActive());
    EXPECT_FALSE(link.IsActive());
    EXPECT_EQ(linked.localPosition, stoppedAt);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(TweenSystem::count(), 0);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(TweenTest, EulerRotationTakesTheShortestWayForEachAngle) {
    struct Case {
        Vec3 from;
        Vec3 to;
        Vec3 halfWay;
    };
    // The half-way value is what tells the directions apart, as both ways round end at the same
    // angle: from 350 to 10 the long way would pass 180 instead of 0.
    const Case cases[] = {
        {{0, 350, 0}, {0, 10, 0}, {0, 0, 0}},        // +20 through 0, not -340
        {{0, 10, 0}, {0, 350, 0}, {0, 0, 0}},        // -20
        {{0, 0, 0}, {0, 180, 0}, {0, 90, 0}},        // exactly 180 goes positive
        {{0, 128.2f, 0}, {0, 128.2f + 180.0f, 0}, {0, 218.2f, 0}},  // float noise says -180
        {{0, 0, 0}, {15, 180, 0}, {7.5f, 90, 0}},
        {{0, 0, 0}, {0, -90, 0}, {0, 315, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("to yaw " + std::to_string(c.to.y));
        TweenSystem::Reset();
        mover->SetLocalEulerAngles(c.from);
        Tween::LocalRotate(*mover, c.to, 1.0f).SetEase(Ease::Linear);
        RunFrames(30);
        ExpectAnglesNear(mover->localEulerAngles(), c.halfWay);
        RunFrames(30);
        ExpectAnglesNear(mover->localEulerAngles(), c.to);
    }
}

TEST_F(TweenTest, WorldTweensWorkThroughTheParents) {
    auto& parent = scene.CreateObject("parent").transform();
    parent.localPosition = {10, 0, 0};
    parent.localRotation = engine::math::Euler(0, 90, 0);
    // Keeps the local pose, so the mover now stands at the parent's place, (10, 0, 0), and is
    // turned with it.
    mover->SetParent(&parent, false);
    Tween::Move(*mover, {12, 0, 0}, 0.5f);
    Tween::Rotate(*mover, Vec3{0, 180, 0}, 0.5f);
    RunFrames(30);
    ExpectNear(mover->position(), {12, 0, 0});
    // World +2 in x is local +2 in z under a yaw of 90, and a world yaw of 180 leaves 90 for the
    // local one.
    ExpectNear(mover->localPosition, {0, 0, 2});
    ExpectAnglesNear(mover->eulerAngles(), {0, 180, 0});
    ExpectAnglesNear(mover->localEulerAngles(), {0, 90, 0});
}

TEST_F(TweenTest, OneCoordinateLeavesTheOthersToOtherMovers) {
    Tween::Move(*mover, Axis::X, 4.0f, 0.5f);
    Tween::LocalMove(*mover, Axis::Y, 2.0f, 0.25f);
    for (int i = 0; i < 30; ++i) {
        // Thirty steps of 0.1 make 3. A tween that wrote back the whole position it started from
        // would undo them.
        mover->localPosition.z += 0.1f;
        RunFrames(1);
    }
    ExpectNear(mover->localPosition, {4, 2, 3});
}

TEST_F(TweenTest, QuaternionAndLookAtTurnAlongTheShorterArc) {
    // Identity to a yaw of 270 is a quarter turn the other way round.
    Tween::Rotate(*mover, engine::math::Euler(0, 270, 0), 1.0f).SetEase(Ease::Linear);
    RunFrames(30);
    // Half of the -90 turn is -45, read as 315; the long way would be at 135.
    EXPECT_NEAR(engine::math::Yaw(mover->rotation()), 315.0f, 1e-2f);
    RunFrames(30);

    // The look-at's end is worked out where the transform stands when it starts.
    Tween::LookAt(*mover, {5, 0, 0}, 0.5f).SetDelay(0.5f);
    RunFrames(10);
    // Frame 10 of a 30-frame delay. From here the target (5, 0, 0) lies along (-5, 0, -5); an end
    // worked out when the tween was built would face +x.
    mover->localPosition = {10, 0, 5};
    RunFrames(60);
    ExpectNear(mover->forward(), glm::normalize(Vec3(-5, 0, -5)));
}

TEST_F(TweenTest, GettersAndSettersCarryFloatsColoursAndAlpha) {
    FillTo(1.0f, 0.5f).SetEase(Ease::Linear);
    Tween::To(*gauge, [this] { return gauge->color; },
              [this](const Color& c) { gauge->color = c; }, Color(1, 0.5f, 0, 1), 0.5f)
        .SetEase(Ease::Linear);
    // 15 frames are half of 0.5 s, so green is half-way to 0.5, at 0.25.
    RunFrames(15);
    EXPECT_NEAR(gauge->fill, 0.5f, 1e-4f);
    EXPECT_NEAR(gauge->color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(gauge->color.g, 0.25f, 1e-4f);
    RunFrames(15);

    // A fade moves the alpha alone: a colour change during it stays.
    Tween::Fade(*gauge, [this] { return gauge->color; },
                [this](const Color& c) { gauge->color = c; }, 0.0f, 0.5f)
        .SetEase(Ease::Linear);
    RunFrames(15);
    EXPECT_NEAR(gauge->color.a, 0.5f, 1e-4f);
    // The setter is handed a whole colour, so this blue survives only if the fade reads the
    // current colour again and replaces just its alpha.
    gauge->color.b = 1.0f;
    RunFrames(15);
    EXPECT_EQ(gauge->color, Color(1, 0.5f, 1, 0));
}

TEST(CatmullRomPathTest, PassesThroughEveryPointAtAnEvenPace) {
    const std::vector<Vec3> points{{0, 0, 0}, {2, 0, 0}, {2, 1, 3}, {-1, 0, 3}, {-1, -2, 0}};
    const engine::CatmullRomPath path(points, 10);
    // The smallest distance found so far from the curve to each point, starting far above any real
    // one.
    std::vector<float> nearest(points.size(), 1e9f);
    // Distance along the curve, measured far finer than the path's own samples.
    constexpr int Samples = 4000;
    std::vector<float> walked{0.0f};
    Vec3 previous = path.PointAt(0.0f);
    for (int i = 0; i <= Samples; ++i) {
        const Vec3 p = path.PointAt(static_cast<float>(i) / Samples);
        for (size_t k = 0; k < points.size(); ++k) {
            nearest[k] = std::min(nearest[k], glm::length(p - points[k]));
        }
        // walked[i] is the way covered up to sample i. Sample 0 is already there as 0, so it is
        // skipped to keep the indexes in step.
        if (i > 0) walked.push_back(walked.back() + glm::length(p - previous));
        previous = p;
    }
    for (size_t k = 0; k < points.size(); ++k) EXPECT_LT(nearest[k], 1e-2f) << "point " << k;
    EXPECT_EQ(path.PointAt(0.0f), points.front());
    EXPECT_EQ(path.PointAt(1.0f), points.back());
    EXPECT_NEAR(walked.back(), path.length(), path.length() * 1e-3f);
    // Each twentieth of the fraction is a twentieth of the way, give or take the sampling.
    for (int k = 1; k < 20; ++k) {
        // Equal fractions must cover equal lengths although the points are unevenly spaced: k = 5
        // reads walked[1000], which should be a quarter of the whole.
        EXPECT_NEAR(walked[k * Samples / 20], walked.back() * k / 20.0f, walked.back() * 0.01f)
            << "at " << k << "/20";
    }
}

// A way-point so far out that the measured length is infinite: the walk goes by the curve's
// parameter, never past the end of its samples.
TEST(CatmullRomPathTest, APathTooLongToMeasureIsWalkedByItsParameter) {
    // 1e38 fits in a float but its square does not, so the measured length overflows to infinity.
    const std::vector<Vec3> points{{0, 0, 0}, {1e38f, 0, 0}, {0, 0, 0}};
    const engine::CatmullRomPath path(points, 10);
    EXPECT_TRUE(std::isinf(path.length()));
    EXPECT_EQ(path.PointAt(0.0f), points[0]);
    EXPECT_EQ(path.PointAt(0.5f), points[1]);
    EXPECT_EQ(path.PointAt(1.0f), points[2]);
    for (int i = 0; i <= 100; ++i) EXPECT_FALSE(std::isnan(path.PointAt(i / 100.0f).y));
    // A fraction that is not a number gives the first point.
    EXPECT_EQ(path.PointAt(std::nanf("")), points[0]);
}

TEST_F(TweenTest, PathStartsWhereTheTransformStandsAndFollowsTheCurveEased) {
    Tween path = Tween::LocalPath(*mover, {{1, 0, 2}, {3, 0, 2}}, 1.0f)
                     .SetEase(Ease::InOutSine)
                     .SetDelay(0.25f)
                     .OnComplete(Counter());
    RunFrames(5);
    // Moved during the delay: the curve starts here.
    mover->localPosition = {1, 0, 0};
    // The expected curve takes the transform's place as its first point, ahead of the two
    // way-points.
    const engine::CatmullRomPath curve({{1, 0, 0}, {1, 0, 2}, {3, 0, 2}}, 10);
    RunFrames(10);
    // Frame 15, the end of the delay: the tween has started but covered nothing yet.
    ExpectNear(mover->localPosition, {1, 0, 0});
    for (int i = 1; i < 60; ++i) {
        RunFrames(1);
        // The ease is applied to time first, and the path is then walked by that fraction. Frame
        // 15 + i is i sixtieths into the tween, which ends at 15 + 60 = 75.
        const float eased = engine::Evaluate(Ease::InOutSine, static_cast<float>(i) / 60.0f);
        ExpectNear(mover->localPosition, curve.PointAt(eased));
    }
    RunFrames(1);
    EXPECT_EQ(mover->localPosition, Vec3(3, 0, 2));
    EXPECT_EQ(completedAt, 75);
    EXPECT_FALSE(path.IsActive());
}

TEST_F(TweenTest, CallbacksMayBuildAndKillTweensDuringTheAdvance) {
    Tween later;
    std::vector<Tween> built;
    Tween first = Tween::Scale(*mover, 2.0f, 0.5f);
    first.OnComplete([&] {
        // Both tweens are due in frame 30. This one's callback runs first and kills the other
        // before it can complete; the reference sees the handle assigned to later below.
        later.Kill();
        first.Kill();
        // Enough to make the store grow while it is being walked.
        for (int i = 0; i < 1000; ++i) built.push_back(Tween::LocalMove(*mover, {1, 0, 0}, 1.0f));
    });
    later = Tween::LocalMove(*mover, Axis::Z, 5.0f, 0.5f).OnComplete(Counter());
    RunFrames(30);

    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(later.IsActive());
    // Short of 5 because the killed tween never wrote its last step.
    EXPECT_LT(mover->localPosition.z, 5.0f);
    ASSERT_EQ(built.size(), 1000u);
    EXPECT_TRUE(built.back().IsActive());
    // What a callback builds waits for the next frame.
    EXPECT_EQ(mover->localPosition.x, 0.0f);
    RunFrames(1);
    EXPECT_GT(mover->localPosition.x, 0.0f);
    // Both original tweens are gone from the store; what is left are the thousand built in the
    // callback.
    EXPECT_EQ(TweenSystem::count(), 1000);
}

TEST_F(TweenTest, AnExceptionInACompletionIsLoggedAndEndsOnlyThatCallback) {
    engine::LogCapture log;
    Tween::Scale(*mover, 2.0f, 0.5f).OnComplete([] { throw std::runtime_error("stamp failed"); });
    Tween::LocalMove(*mover, {1, 0, 0}, 0.5f).OnComplete(Counter());
    RunFrames(30);
    EXPECT_TRUE(log.Contains("stamp failed", engine::LogLevel::Error));
    // Due in the same frame as the one that threw, this tween must still complete on time.
    EXPECT_EQ(completedAt, 30);
}

TEST_F(TweenTest, BadOptionsAreLoggedAndTheTweenStillEnds) {
    engine::LogCapture log;
    Tween::Scale(*mover, 2.0f, -1.0f).SetDelay(-0.5f).OnComplete(Counter());
    // The bad options are given together, and each must be reported on its own.
    Tween::LocalPath(*mover, {}, 0.5f, 0).SetLoops(0).OnComplete(Counter());
    EXPECT_TRUE(log.ContainsFragment("duration must be zero or more"));
    EXPECT_TRUE(log.ContainsFragment("delay must be zero or more"));
    EXPECT_TRUE(log.ContainsFragment("has no points"));
    EXPECT_TRUE(log.ContainsFragment("resolution must be at least 1"));
    EXPECT_TRUE(log.ContainsFragment("loop count must be -1 or at least 1"));

    RunFrames(1);
    // Done after one frame, so the negative duration and delay both count as zero.
    EXPECT_EQ(mover->localScale, Vec3(2.0f));
    RunFrames(29);
    // The path without points still completes within its 0.5 s, leaving the mover where it was.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(mover->localPosition, Vec3(0.0f));

    // Options on no tween do nothing.
    Tween().SetEase(Ease::InBack).SetDelay(1.0f).SetLoops(2).OnComplete(Counter()).SetLink(*mover);
    EXPECT_FALSE(Tween().IsActive());
}

}  // namespace
