// The bot's hand-drawn marks: many of them, every one different, each read as what it was
// meant to be, both by the recogniser alone and drawn through the real pointer path over a box
// at the worksheets' authored scale.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Scene.h"
#include "game/autoplay/MarkDrawing.h"
#include "game/autoplay/PlayTurn.h"
#include "game/autoplay/ScriptedPlayer.h"
#include "support/MarkingSurfaceTest.h"

namespace {

using engine::Vec2;
using game::MarkDrawing;
using game::ShapeType;
using game::Stroke;

// Drawing-area units per box side on the worksheets (200 canvas units at a scale of 1.6), and
// the share of it the bot's marks take.
constexpr float BoxSide = 125.0f;

struct Kind {
    const char* name;
    std::vector<Stroke> (*draw)(game::PlayTurn&, float);
    ShapeType meant;
    size_t strokes;
};

const Kind Kinds[] = {{"Tick", &MarkDrawing::Tick, ShapeType::CheckMark, 1},
                      {"Cross", &MarkDrawing::Cross, ShapeType::Cross, 2}};

class MarkDrawingTest : public ::testing::TestWithParam<Kind> {
protected:
    engine::Scene scene;
    game::ScriptedPlayer finger{scene};
    game::PlayTurn turn{finger, 1.0f, 11};
};

TEST_P(MarkDrawingTest, ThousandsOfMarksAllReadAsMeantStayInTheirSquareAndVary) {
    const Kind& kind = GetParam();
    std::set<size_t> pointCounts;
    std::set<int> widths;
    for (int i = 0; i < 150; ++i) {
        SCOPED_TRACE(i);
        const float size = turn.Between(0.5f, 0.8f) * BoxSide;
        const std::vector<Stroke> strokes = kind.draw(turn, size);
        ASSERT_EQ(strokes.size(), kind.strokes);
        ASSERT_EQ(game::ClassifyStrokes(strokes), kind.meant);
        float width = 0.0f;
        for (const Stroke& stroke : strokes) {
            for (size_t p = 0; p < stroke.size(); ++p) {
                ASSERT_LE(std::abs(stroke[p].x), size / 2 + 1e-3f);
                ASSERT_LE(std::abs(stroke[p].y), size / 2 + 1e-3f);
                // Every point is one the surface records: more than 5 units from the last.
                if (p > 0) {
                    ASSERT_GT(glm::distance(stroke[p], stroke[p - 1]), 5.0f);
                }
                width = std::max(width, stroke[p].x);
            }
        }
        pointCounts.insert(strokes[0].size());
        widths.insert(static_cast<int>(width));
    }
    // Different speeds and shapes, not one mark over and over.
    EXPECT_GE(pointCounts.size(), 6u);
    EXPECT_GE(widths.size(), 15u);
}

INSTANTIATE_TEST_SUITE_P(Marks, MarkDrawingTest, ::testing::ValuesIn(Kinds),
                         [](const auto& info) { return info.param.name; });

// The same marks drawn one point a frame through the pointer over an answer box.
class DrawnMarkTest : public test::MarkingSurfaceTest {
protected:
    DrawnMarkTest() : MarkingSurfaceTest(boxSize / BoxSide) { RunFrames(1); }

    // The bot's own finger, which takes the input over from the fixture's.
    void DrawWithHand(const Stroke& stroke) {
        std::vector<Vec2> path;
        for (const Vec2& point : stroke) path.push_back(OnBox(0, point));
        hand.Stroke(path);
        while (!hand.input().finished()) RunFrames(1);
        RunFrames(1);
    }

    game::ScriptedPlayer hand{scene};
    game::PlayTurn turn{hand, 1.0f, 23};
};

TEST_F(DrawnMarkTest, TicksAndCrossesDrawnOverABoxReadAsMeant) {
    for (const Kind& kind : Kinds) {
        for (int i = 0; i < 150; ++i) {
            SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(i));
            const float size = turn.Between(0.5f, 0.8f) * BoxSide;
            for (const Stroke& stroke : kind.draw(turn, size)) DrawWithHand(stroke);
            ASSERT_EQ(Result(0), kind.meant);
            surface->ClearAllDrawings();
        }
    }
}

}  // namespace
