// The geometric tests that read ticks and crosses, on hand-placed points in drawing-area units.
#include "game/worksheet/ShapeGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;
using game::ClassifyStrokes;
using game::ShapeType;
using game::Stroke;

// A tick drawn left to right: down to the lowest point, then a longer rise.
const Stroke tick{{0, 40}, {10, 25}, {20, 10}, {30, 0}, {45, 20}, {60, 40}, {75, 60}};

// One table row: the name is printed when the row fails, the stroke is what is tested, and the
// flag is the expected answer.
struct StrokeCase {
    std::string name;
    Stroke stroke;
    bool tick;
};

// The rows sit on both sides of each limit, so a moved threshold or a changed comparison fails a
// named row. The end must lie at least 15 to the right of the start (14 fails, 15 passes), and
// both ends at least 8 above the bottom (7 fails, 8 passes). Four points are too few while five
// can pass. Y grows upward: the shared tick falls from 40 to 0 at its fourth point, then climbs to
// 60.
TEST(ShapeGeometryTest, SingleStrokeTicks) {
    const std::vector<StrokeCase> cases{
        {"tick", tick, true},
        {"V from upper left to the middle to upper right",
         {{0, 30}, {10, 15}, {20, 0}, {30, 15}, {40, 30}},
         true},
        {"the same V right to left", {{40, 30}, {30, 15}, {20, 0}, {10, 15}, {0, 30}}, false},
        {"four points", {{0, 30}, {20, 0}, {30, 15}, {40, 30}}, false},
        {"straight, no sharp turn", {{0, 40}, {10, 30}, {20, 20}, {30, 10}, {40, 0}}, false},
        // A flat wobble along the bottom turns up and down without turning sharply.
        {"three vertical reversals",
         {{0, 20}, {10, 10}, {20, 0}, {30, 1}, {40, 0.5f}, {70, 20}},
         true},
        {"zig-zag with five vertical reversals",
         {{0, 20}, {10, 10}, {20, 0}, {30, 1}, {40, 0.5f}, {50, 1.5f}, {60, 1}, {70, 20}},
         false},
        {"a W: three sharp turns", {{0, 30}, {10, 0}, {20, 20}, {30, 5}, {40, 30}}, true},
        {"five sharp turns, going only down then up",
         {{0, 40}, {10, 30}, {5, 20}, {15, 10}, {20, 0}, {30, 20}, {25, 30}, {40, 40}},
         false},
        {"crosses itself", {{0, 30}, {20, 0}, {40, 30}, {30, 40}, {25, -10}, {60, 40}}, false},
        {"end only 14 right of the start", {{0, 30}, {4, 15}, {7, 0}, {10, 15}, {14, 30}}, false},
        {"end exactly 15 right of the start", {{0, 30}, {4, 15}, {7, 0}, {10, 15}, {15, 30}}, true},
        {"start only 7 above the bottom", {{0, 7}, {10, 3}, {20, 0}, {30, 15}, {40, 30}}, false},
        {"both ends exactly 8 above the bottom", {{0, 8}, {5, 4}, {10, 0}, {15, 4}, {20, 8}}, true},
        {"lowest point first", {{0, 0}, {10, 15}, {20, 5}, {30, 15}, {40, 30}}, false},
        {"lowest point second to last", {{0, 30}, {10, 15}, {20, 10}, {30, 0}, {40, 30}}, false},
        // The later lowest point is second to last, which alone would fail.
        {"equal lowest points: the earlier is the bottom",
         {{0, 30}, {10, 0}, {20, 20}, {30, 10}, {40, 0}, {50, 30}},
         true},
        {"empty", {}, false},
        {"one point", {{5, 5}}, false},
    };
    // EXPECT lets the remaining rows run after a failure, so one run shows which rules broke
    // together.
    for (const StrokeCase& c : cases) {
        EXPECT_EQ(game::IsSingleStrokeCheckMark(c.stroke), c.tick) << c.name;
    }
}

// Neighbouring segments share a point and would otherwise count as touching in any stroke. Three
// points give just two segments, which are neighbours, so such a stroke has no pair left to
// compare.
TEST(ShapeGeometryTest, SelfIntersectionComparesOnlySegmentsThatAreNotNeighbours) {
    EXPECT_FALSE(game::IsSelfIntersecting({{0, 0}, {10, 10}, {0, 10}}));
    // Two segments doubling back along each other are neighbours, never compared.
    EXPECT_FALSE(game::IsSelfIntersecting({{0, 0}, {10, 0}, {0, 0}}));
    // The first segment and the third meet at (5, 5). They are the only pair here that does not
    // share a point.
    EXPECT_TRUE(game::IsSelfIntersecting({{0, 0}, {10, 10}, {10, 0}, {0, 10}}));
    // The last segment touches the first one's end.
    EXPECT_TRUE(game::IsSelfIntersecting({{0, 0}, {10, 0}, {10, 10}, {10, -5}}));
    EXPECT_FALSE(game::IsSelfIntersecting(tick));
}

TEST(ShapeGeometryTest, SegmentIntersection) {
    struct Case {
        std::string name;
        Vec2 p1, p2, q1, q2;
        bool intersect;
    };
    // The last row shows that overlapping boxes are not enough: they share x 8 to 10 and y 0 to 5,
    // yet the lines meet near (6.67, 6.67), above the second segment's end at y 5.
    const std::vector<Case> cases{
        {"crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
        {"touching at an end", {0, 0}, {10, 0}, {10, -5}, {10, 5}, true},
        {"just past the end: the boxes part before the slack counts",
         {0, 0},
         {10, 0},
         {10.005f, -5},
         {10.005f, 5},
         false},
        {"bounding boxes apart", {0, 0}, {10, 10}, {20, 0}, {30, 10}, false},
        {"parallel", {0, 0}, {10, 0}, {0, 0.00001f}, {10, 0.00001f}, false},
        {"collinear and overlapping count as parallel", {0, 0}, {10, 0}, {5, 0}, {15, 0}, false},
        {"lines meet outside the segments", {0, 0}, {10, 10}, {12, 0}, {8, 5}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::LinesIntersect(c.p1, c.p2, c.q1, c.q2), c.intersect) << c.name;
    }
}

// The arguments are taken as endless lines, not segments, so the result may lie off both. A caller
// that needs a real crossing has to check the point against the segments itself.
TEST(ShapeGeometryTest, IntersectionPointIsOnTheSecondLineOrTheOriginForParallelLines) {
    const Vec2 crossing = game::GetIntersectionPoint({0, 0}, {10, 10}, {0, 10}, {10, 0});
    EXPECT_FLOAT_EQ(crossing.x, 5.0f);
    EXPECT_FLOAT_EQ(crossing.y, 5.0f);
    // The line y = x meets x = 10 at (10, 10), far past the first segment's end at (1, 1) and the
    // second's at y 1. The result is not clamped to either.
    const Vec2 beyond = game::GetIntersectionPoint({0, 0}, {1, 1}, {10, 0}, {10, 1});
    EXPECT_FLOAT_EQ(beyond.x, 10.0f);
    EXPECT_FLOAT_EQ(beyond.y, 10.0f);
    // The origin is also a possible true crossing, so the return value alone cannot tell a caller
    // that the lines were parallel.
    EXPECT_EQ(game::GetIntersectionPoint({0, 0}, {10, 0}, {0, 5}, {10, 5}), Vec2(0.0f));
}

TEST(ShapeGeometryTest, TwoStrokeTicks) {
    struct Case {
        std::string name;
        Stroke a, b;
        bool tick;
    };
    // Order matters: the first stroke has to fall and the second has to rise from near the first
    // one's end. A start at (22, 3) is about 3.6 from (20, 0) and passes, while one 10 away does
    // not. Unlike a single-stroke tick, the mark may run from right to left.
    const std::vector<Case> cases{
        {"down, then up from where it ended", {{0, 30}, {20, 0}}, {{22, 3}, {60, 60}}, true},
        {"no horizontal condition", {{60, 30}, {40, 0}}, {{40, 0}, {0, 60}}, true},
        {"second stroke 10 away", {{0, 30}, {20, 0}}, {{30, 0}, {60, 60}}, false},
        {"first stroke flat", {{0, 0}, {20, 0}}, {{20, 0}, {60, 60}}, false},
        {"second stroke flat", {{0, 30}, {20, 0}}, {{20, 0}, {60, 0}}, false},
        {"first stroke goes up", {{0, 0}, {20, 30}}, {{20, 30}, {60, 60}}, false},
        {"an empty stroke", {}, {{20, 0}, {60, 60}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::IsTwoStrokeCheckMark(c.a, c.b), c.tick) << c.name;
    }
}

TEST(ShapeGeometryTest, CrossesAreReadFromTheChordsAlone) {
    struct Case {
        std::string name;
        Stroke a, b;
        bool cross;
    };
    const Stroke fall{{0, 80}, {80, 0}};
    // A chord joins a stroke's first and last points, so the curved pair reduces to the same X as
    // the first row. The angle rows turn an 80-long chord about (50, 0) using the cosine and sine
    // of 49 and 51 degrees, which brackets the limit. The crossing must fall in the middle half of
    // both chords: 20 along a length of 100 fails, 25 passes.
    const std::vector<Case> cases{
        {"an X", fall, {{0, 0}, {80, 80}}, true},
        {"a plus", {{40, 0}, {40, 80}}, {{0, 40}, {80, 40}}, true},
        {"parallel chords", fall, {{10, 80}, {90, 0}}, false},
        {"chords at 49 degrees",
         {{0, 0}, {100, 0}},
         {{50 - 40 * 0.656059f, -40 * 0.754710f}, {50 + 40 * 0.656059f, 40 * 0.754710f}},
         false},
        {"chords at 51 degrees",
         {{0, 0}, {100, 0}},
         {{50 - 40 * 0.629320f, -40 * 0.777146f}, {50 + 40 * 0.629320f, 40 * 0.777146f}},
         true},
        {"crossing in the first chord's outer quarter",
         {{0, 0}, {100, 0}},
         {{20, -40}, {20, 40}},
         false},
        {"crossing in the second chord's outer quarter",
         {{0, 0}, {100, 0}},
         {{50, -10}, {50, 90}},
         false},
        {"crossing exactly a quarter in", {{0, 0}, {100, 0}}, {{25, -40}, {25, 40}}, true},
        {"chords that do not reach each other", {{0, 0}, {40, 0}}, {{60, -40}, {60, 40}}, false},
        {"two curved strokes whose chords cross",
         {{0, 80}, {60, 90}, {90, 40}, {80, 0}},
         {{0, 0}, {-20, 40}, {30, 100}, {80, 80}},
         true},
        {"a one-point stroke", {{40, 40}}, {{0, 0}, {80, 80}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::IsCross(c.a, c.b), c.cross) << c.name;
    }
}

TEST(ShapeGeometryTest, ClassificationByStrokeCount) {
    const Stroke fall{{0, 80}, {80, 0}};
    const Stroke rise{{0, 0}, {80, 80}};
    EXPECT_EQ(ClassifyStrokes({tick}), ShapeType::CheckMark);
    EXPECT_EQ(ClassifyStrokes({fall}), ShapeType::Invalid);
    EXPECT_EQ(ClassifyStrokes({fall, rise}), ShapeType::Cross);
    // A small mark that is both a two-stroke tick and a cross reads as a tick.
    const Stroke down{{0, 10}, {10, 0}};
    // This start is about 8.2 from the first stroke's end at (10, 0), near enough for a tick. The
    // chords also cross at right angles at (5, 5), the middle of both.
    const Stroke up{{2, 2}, {8, 8}};
    // Both premises are asserted first; if either stopped holding, the next expectation would no
    // longer show which shape takes precedence.
    ASSERT_TRUE(game::IsTwoStrokeCheckMark(down, up));
    ASSERT_TRUE(game::IsCross(down, up));
    EXPECT_EQ(ClassifyStrokes({down, up}), ShapeType::CheckMark);
    EXPECT_EQ(ClassifyStrokes({fall, fall}), ShapeType::Invalid);
    // The first two strokes alone would be a cross. A third stroke makes the mark invalid rather
    // than being ignored.
    EXPECT_EQ(ClassifyStrokes({fall, rise, rise}), ShapeType::Invalid);
    EXPECT_EQ(ClassifyStrokes({tick, tick, tick}), ShapeType::Invalid);
    EXPECT_EQ(ClassifyStrokes({}), ShapeType::Invalid);
}

// One factor serves all strokes, taken from their common bounding box. Here x spans 10 to 40 and y
// 0 to 10, so the larger side is 30 and the factor 90 / 30 = 3. The corner (10, 0) moves to the
// origin, which sends (40, 5) to (90, 15).
TEST(ScaledTogetherTest, ScalesABoxsStrokesTogetherToTheLargerSideAndLeavesAPointAlone) {
    const std::vector<Stroke> mark{{{10.0f, 10.0f}, {20.0f, 0.0f}}, {{20.0f, 0.0f}, {40.0f, 5.0f}}};
    const std::vector<Stroke> scaled = game::ScaledTogether(mark, 90.0f);
    EXPECT_EQ(scaled[0][0], (Vec2{0.0f, 30.0f}));
    EXPECT_EQ(scaled[1][1], (Vec2{90.0f, 15.0f}));
    // Both points coincide, so the box has no side to divide by and the stroke must come back as
    // it was.
    const std::vector<Stroke> dot{{{5.0f, 5.0f}, {5.0f, 5.0f}}};
    EXPECT_EQ(game::ScaledTogether(dot, 90.0f), dot);
}

}  // namespace
