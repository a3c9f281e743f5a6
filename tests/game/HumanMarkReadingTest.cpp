// Marks drawn by people in two public gesture studies (tests/game/strokes/README.md), replayed
// through the real pointer path (one pointer position a frame, judged after each stroke as the
// game does) over a drawing area at the worksheets' authored scale. Each mark is drawn at a
// spread of sizes: scaled so its larger side measures a given number of the drawing area's
// units, and at the size it was recorded in screen pixels on a 720p and a 1080p screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Screen.h"
#include "support/MarkingSurfaceTest.h"

namespace {

using engine::Vec2;
using game::ShapeType;

// Canvas units per drawing-area unit on the worksheets.
constexpr float authoredAreaScale = 1.6f;
// Room for the largest mark: 300 area units are 480 canvas units.
constexpr float largeBox = 620.0f;

struct Mark {
    std::string label;
    std::vector<std::vector<Vec2>> strokes;  // screen pixels, y down, as recorded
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

const std::vector<Mark>& Unistrokes() {
    static const std::vector<Mark> marks = LoadMarks("unistroke-check-x.json");
    return marks;
}

const std::vector<Mark>& Multistrokes() {
    static const std::vector<Mark> marks = LoadMarks("multistroke-x.json");
    return marks;
}

// How large the marks are drawn: their larger side in drawing-area units, or (none) as
// recorded, in screen pixels.
struct MarkSize {
    const char* name;
    int screenWidth;
    int screenHeight;
    std::optional<float> areaUnits;
};

class HumanMarkReadingTest : public test::MarkingSurfaceTest,
                             public testing::WithParamInterface<MarkSize> {
protected:
    HumanMarkReadingTest() : MarkingSurfaceTest(authoredAreaScale) {
        engine::Screen::SetSize(GetParam().screenWidth, GetParam().screenHeight);
        // One large box in the middle; the other two out of the way, never marked.
        boxes[0]->rectTransform()->sizeDelta = Vec2{largeBox};
        boxes[0]->rectTransform()->SetAnchoredPosition(Vec2{0.0f});
        for (int box = 1; box < 3; ++box) {
            boxes[static_cast<size_t>(box)]->rectTransform()->sizeDelta = Vec2{1.0f};
            boxes[static_cast<size_t>(box)]->rectTransform()->SetAnchoredPosition(
                Vec2{-490.0f, 290.0f});
        }
        RunFrames(1);
    }
    ~HumanMarkReadingTest() override { engine::Screen::Reset(); }

    // Draws the mark over the middle of box 0 at the test's size and reads it.
    ShapeType Read(const Mark& mark) {
        Vec2 low{1e9f}, high{-1e9f};
        for (const auto& stroke : mark.strokes) {
            for (const Vec2& point : stroke) {
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        }
        const Vec2 centre = boxes[0]->rectTransform()->ScreenRect().center();
        const std::optional<float> units = GetParam().areaUnits;
        const float toArea =
            units ? *units / std::max({high.x - low.x, high.y - low.y, 1.0f}) : 0.0f;
        for (const auto& stroke : mark.strokes) {
            std::vector<Vec2> path;
            for (const Vec2& point : stroke) {
                const Vec2 offset = point - (low + high) * 0.5f;
                const Vec2 up{offset.x, -offset.y};
                path.push_back(units ? OnBox(0, up * toArea) : centre + up);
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

TEST_P(HumanMarkReadingTest, TicksAndCrossesAreReadAndNoSingleStrokeXIsATick) {
    const Tally ticks = ReadAll(Unistrokes(), "check", 1);
    const Tally xs = ReadAll(Unistrokes(), "x", 1);
    const Tally crosses = ReadAll(Multistrokes(), "x", 2);
    ASSERT_EQ(ticks.total, 330);
    ASSERT_EQ(xs.total, 330);
    ASSERT_EQ(crosses.total, 596);
    EXPECT_GE(ticks.TickRate(), 0.93);
    EXPECT_GE(crosses.CrossRate(), 0.99);
    EXPECT_EQ(xs.ticks, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HumanMarkReadingTest,
                         testing::Values(MarkSize{"Units20", 1920, 1080, 20.0f},
                                         MarkSize{"Units30", 1920, 1080, 30.0f},
                                         MarkSize{"Units60", 1920, 1080, 60.0f},
                                         MarkSize{"Units90", 1920, 1080, 90.0f},
                                         MarkSize{"Units150", 1920, 1080, 150.0f},
                                         MarkSize{"Units300", 1920, 1080, 300.0f},
                                         MarkSize{"AsRecordedAt720p", 1280, 720, std::nullopt},
                                         MarkSize{"AsRecordedAt1080p", 1920, 1080, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
