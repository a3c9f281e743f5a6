#include "game/autoplay/MarkDrawing.h"

#include <algorithm>
#include <cmath>

#include "game/autoplay/PlayTurn.h"

namespace game {
namespace {

using engine::Vec2;
using Corners = std::vector<Vec2>;

constexpr float Pi = glm::pi<float>();
// The corners fill this much of the mark's square; bends and wobble take the rest.
constexpr float CornerShare = 0.9f;
// How far a cross's ends stray from the corners of its square, in halves of its side.
constexpr float CrossLean = 0.2f;

// How a finger moves through one mark.
struct Hand {
    float spacing;     // between points, one a frame: the mark's speed
    float wobble;      // how far the line strays sideways
    float wavelength;  // over what length it strays and comes back
    float phase;
    float jitter;  // how unsteady each point is
};

// Steady enough that the wobble never turns the line sharply nor makes a falling arm rise:
// points are over 5 units apart, as the surface records no nearer ones.
Hand Steadiness(PlayTurn& turn) {
    return {turn.Between(7.0f, 13.0f), turn.Between(0.0f, 1.5f), turn.Between(60.0f, 120.0f),
            turn.Between(0.0f, 2.0f * Pi), turn.Between(0.0f, 0.5f)};
}

Vec2 Turned(Vec2 v, float degrees) {
    const float c = std::cos(glm::radians(degrees));
    const float s = std::sin(glm::radians(degrees));
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

struct Bounds {
    Vec2 low{1e9f};
    Vec2 high{-1e9f};
    void Add(Vec2 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    Vec2 middle() const { return (low + high) * 0.5f; }
    float side() const { return std::max(high.x - low.x, high.y - low.y); }
};

template <typename Strokes>
Bounds BoundsOf(const Strokes& strokes) {
    Bounds bounds;
    for (const auto& stroke : strokes) {
        for (const Vec2& point : stroke) bounds.Add(point);
    }
    return bounds;
}

// Moves the strokes' middle to the centre and scales them about it so their larger side is
// at most `size` (with `grow`, exactly `size`).
template <typename Strokes>
void Centre(Strokes& strokes, float size, bool grow) {
    const Bounds bounds = BoundsOf(strokes);
    const float side = std::max(bounds.side(), 1e-3f);
    const float scale = grow || side > size ? size / side : 1.0f;
    for (auto& stroke : strokes) {
        for (Vec2& point : stroke) point = (point - bounds.middle()) * scale;
    }
}

// Turns the corners by `slant` degrees and makes their larger side `size`.
void Fit(std::vector<Corners>& strokes, float slant, float size) {
    for (Corners& corners : strokes) {
        for (Vec2& corner : corners) corner = Turned(corner, slant);
    }
    Centre(strokes, size * CornerShare, true);
}

// Points along the legs between `corners`, each corner kept as a point of its own so that a
// turn stays one sharp turn; each leg bent by `bow` (a hump, of the leg's length) and the whole
// line by the hand's wobble.
Stroke Trace(const Corners& corners, float bow, const Hand& hand, PlayTurn& turn) {
    Stroke stroke;
    float travelled = 0.0f;
    for (size_t leg = 0; leg + 1 < corners.size(); ++leg) {
        const Vec2 from = corners[leg];
        const Vec2 along = corners[leg + 1] - from;
        const float length = glm::length(along);
        const Vec2 side = length > 0.0f ? Vec2{-along.y, along.x} / length : Vec2{0.0f};
        const int steps = std::max(1, static_cast<int>(length / hand.spacing));
        for (int step = leg == 0 ? 0 : 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const float bend = bow * length * std::sin(Pi * t) +
                               hand.wobble * std::sin(2.0f * Pi * (travelled + length * t) /
                                                          hand.wavelength + hand.phase);
            const Vec2 shake{turn.Between(-hand.jitter, hand.jitter),
                             turn.Between(-hand.jitter, hand.jitter)};
            stroke.push_back(from + along * t + side * bend + shake);
        }
        travelled += length;
    }
    return stroke;
}

}  // namespace

std::vector<Stroke> MarkDrawing::Tick(PlayTurn& turn, float size) {
    // A short arm down to the corner, then a longer one up and away to the right.
    std::vector<Corners> corners{{{0.0f, turn.Between(0.3f, 0.55f)},
                                  {turn.Between(0.25f, 0.42f), 0.0f},
                                  {1.0f, turn.Between(0.75f, 1.15f)}}};
    Fit(corners, turn.Between(-10.0f, 10.0f), size);
    std::vector<Stroke> strokes{Trace(corners[0], turn.Between(-0.04f, 0.04f), Steadiness(turn), turn)};
    Centre(strokes, size, false);
    return strokes;
}

std::vector<Stroke> MarkDrawing::Cross(PlayTurn& turn, float size) {
    const float width = turn.Between(0.8f, 1.2f);
    const auto corner = [&](float x, float y) {
        return Vec2{x * width + turn.Between(-CrossLean, CrossLean),
                    y + turn.Between(-CrossLean, CrossLean)};
    };
    const Vec2 topLeft = corner(-1.0f, 1.0f), bottomRight = corner(1.0f, -1.0f);
    const Vec2 topRight = corner(1.0f, 1.0f), bottomLeft = corner(-1.0f, -1.0f);
    const Corners falling{topLeft, bottomRight};
    // The orders players draw a cross in: the falling line first or second, the rising one
    // from its top or from its bottom.
    std::vector<Corners> corners;
    switch (turn.Pick(4)) {
        case 0: corners = {falling, {topRight, bottomLeft}}; break;
        case 1: corners = {falling, {bottomLeft, topRight}}; break;
        case 2: corners = {{topRight, bottomLeft}, falling}; break;
        default: corners = {{bottomLeft, topRight}, falling}; break;
    }
    Fit(corners, turn.Between(-8.0f, 8.0f), size);
    const Hand hand = Steadiness(turn);
    std::vector<Stroke> strokes;
    for (const Corners& line : corners) {
        strokes.push_back(Trace(line, turn.Between(-0.07f, 0.07f), hand, turn));
    }
    Centre(strokes, size, false);
    return strokes;
}

}  // namespace game
