// Marks drawn by people in two public gesture studies (tests/game/strokes/README.md), replayed
// through the real pointer path: one recorded point a frame, each mark scaled to fill 70 % of
// an answer box on a 1920x1080 screen, over a drawing area at the worksheets' authored scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/MarkingSurfaceTest.h"

namespace {

using engine::Vec2;
using game::ShapeType;

// Canvas units per drawing-area unit on the worksheets: a mark filling most of a 200-unit box
// measures about 90 of the recogniser's units.
constexpr float authoredAreaScale = 1.6f;
constexpr float markFill = 0.7f;

struct Mark {
    std::string label;
    std::vector<std::vector<Vec2>> strokes;  // y down, as recorded
};

std::vector<Mark> LoadMarks(const std::string& file) {
    const auto path = std::filesystem::path(QM_TESTS_DIR) / "game" / "strokes" / file;
    std::ifstream in(path);
    const nlohmann::json data = nlohmann::json::parse(in);
    std::vector<Mark> marks;
    for (const auto& sample : data.at("samples")) {
        Mark mark{sample.at("label").get<std::string>(), {}};
        for (const auto& stroke : sample.at("strokes")) {
            auto& points = mark.strokes.emplace_back();
            for (const auto& point : stroke) {
                points.emplace_back(point.at(0).get<float>(), point.at(1).get<float>());
            }
        }
        marks.push_back(std::move(mark));
    }
    return marks;
}

class HumanMarkReadingTest : public test::MarkingSurfaceTest {
protected:
    HumanMarkReadingTest() : MarkingSurfaceTest(authoredAreaScale) { RunFrames(1); }

    // Draws the mark over box 0, its larger side 70 % of the box on screen, and reads it.
    ShapeType Read(const Mark& mark) {
        Vec2 low{1e9f}, high{-1e9f};
        for (const auto& stroke : mark.strokes) {
            for (const Vec2& point : stroke) {
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        }
        const Vec2 extent = high - low;
        const float scale = markFill * boxSize / std::max({extent.x, extent.y, 1.0f});
        const Vec2 centre = boxes[0]->rectTransform()->ScreenRect().center();
        for (const auto& stroke : mark.strokes) {
            std::vector<Vec2> path;
            for (const Vec2& point : stroke) {
                const Vec2 offset = (point - (low + high) * 0.5f) * scale;
                path.push_back(centre + Vec2{offset.x, -offset.y});
            }
            DrawScreenPath(path);
        }
        const ShapeType result = Result(0);
        surface->ClearAllDrawings();
        return result;
    }

    struct Tally {
        int total = 0;
        int ticks = 0;
        int crosses = 0;
        double TickRate() const { return static_cast<double>(ticks) / total; }
        double CrossRate() const { return static_cast<double>(crosses) / total; }
    };

    Tally ReadAll(const std::vector<Mark>& marks, const std::string& label, size_t strokeCount) {
        Tally tally;
        for (const Mark& mark : marks) {
            if (mark.label != label || mark.strokes.size() != strokeCount) continue;
            const ShapeType result = Read(mark);
            ++tally.total;
            tally.ticks += result == ShapeType::CheckMark;
            tally.crosses += result == ShapeType::Cross;
        }
        return tally;
    }
};

TEST_F(HumanMarkReadingTest, SingleStrokeTicksAreReadAsTicksAndSingleStrokeXsNever) {
    const std::vector<Mark> marks = LoadMarks("unistroke-check-x.json");
    const Tally ticks = ReadAll(marks, "check", 1);
    const Tally xs = ReadAll(marks, "x", 1);
    ASSERT_EQ(ticks.total, 330);
    ASSERT_EQ(xs.total, 330);
    EXPECT_GE(ticks.TickRate(), 0.93);
    EXPECT_EQ(xs.ticks, 0);
}

TEST_F(HumanMarkReadingTest, TwoStrokeCrossesAreReadAsCrosses) {
    const Tally crosses = ReadAll(LoadMarks("multistroke-x.json"), "x", 2);
    ASSERT_EQ(crosses.total, 596);
    EXPECT_GE(crosses.CrossRate(), 0.99);
}

}  // namespace
