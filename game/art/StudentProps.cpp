#include "game/art/StudentProps.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/math/Rotation.h"
#include "game/art/MeshAssembly.h"
#include "game/art/Shapes.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;
namespace math = engine::math;

constexpr int Cloth = 0, Trim = 1;
constexpr int Rim = 0, Bubble = 1, Hand = 2;

// The bubble's half width and half height, the rounding of its corners and its tail's length.
constexpr Vec2 BubbleHalf{0.12f, 0.09f};
constexpr float BubbleCorner = 0.06f;
constexpr float TailLength = 0.06f;

// A rounded rectangle with a tail under its middle, counter-clockwise, the tail's tip lowest.
std::vector<Vec2> BubbleOutline(float grow) {
    const Vec2 half = BubbleHalf + Vec2{grow};
    const float corner = BubbleCorner + grow;
    std::vector<Vec2> outline;
    const std::array<Vec2, 4> corners{Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}};
    constexpr int steps = 3;
    for (size_t c = 0; c < corners.size(); ++c) {
        const Vec2 centre = corners[c] * (half - Vec2{corner});
        const float start = -90.0f + 90.0f * static_cast<float>(c);
        for (int i = 0; i <= steps; ++i) {
            const float angle =
                (start + 90.0f * static_cast<float>(i) / steps) * std::numbers::pi_v<float> / 180.0f;
            outline.push_back(centre + corner * Vec2{std::cos(angle), std::sin(angle)});
        }
    }
    // The tail leaves the bottom edge left of the middle and leans a little to the right.
    const float bottom = -half.y;
    outline.push_back({-0.01f - grow, bottom});
    outline.push_back({0.02f + grow * 0.5f, bottom - TailLength - grow * 1.5f});
    outline.push_back({0.045f + grow, bottom});
    return outline;
}

// An open right hand held up, fingers together, the thumb out: in a unit square, palm down.
constexpr std::array<Vec2, 23> HandOutline{{
    {0.32f, 0.00f}, {0.72f, 0.00f}, {0.74f, 0.10f}, {0.74f, 0.77f}, {0.69f, 0.81f},
    {0.64f, 0.77f}, {0.635f, 0.52f}, {0.63f, 0.89f}, {0.58f, 0.93f}, {0.53f, 0.89f},
    {0.525f, 0.54f}, {0.52f, 0.95f}, {0.47f, 0.99f}, {0.42f, 0.95f}, {0.415f, 0.54f},
    {0.41f, 0.87f}, {0.36f, 0.91f}, {0.31f, 0.87f}, {0.30f, 0.50f}, {0.17f, 0.66f},
    {0.10f, 0.62f}, {0.20f, 0.42f}, {0.30f, 0.10f},
}};

}  // namespace

std::shared_ptr<engine::Mesh> StudentProps::SchoolBag() {
    MeshAssembly bag(2);
    const Vec3 body{0.30f, 0.32f, 0.14f};
    bag.Add(Shapes::RoundedBox(body, 0.05f, 1), Geometry::Pose({0, body.y * 0.5f, 0}), Cloth);
    // The front pocket with its zip along the top.
    const Vec3 pocket{0.22f, 0.14f, 0.05f};
    const float front = body.z * 0.5f;
    bag.Add(Shapes::RoundedBox(pocket, 0.02f, 1), Geometry::Pose({0, 0.1f, front}), Cloth);
    bag.Add(Shapes::Box({0.18f, 0.012f, 0.012f}),
            Geometry::Pose({0, 0.1f + pocket.y * 0.5f - 0.012f, front + pocket.z * 0.5f}), Trim);
    // Two shoulder straps down the back and a loop to carry it by on top.
    for (const float x : {-0.08f, 0.08f}) {
        bag.Add(Shapes::Box({0.04f, 0.27f, 0.016f}), Geometry::Pose({x, 0.17f, -front - 0.006f}),
                Trim);
    }
    bag.Add(Shapes::Capsule(0.012f, 0.12f, 4, 1),
            Geometry::Pose({0, body.y + 0.03f, -0.02f}, math::Euler(0, 0, 90)), Trim);
    for (const float x : {-0.045f, 0.045f}) {
        bag.Add(Shapes::Box({0.016f, 0.04f, 0.016f}), Geometry::Pose({x, body.y + 0.012f, -0.02f}),
                Trim);
    }
    return bag.Build("School Bag");
}

std::shared_ptr<engine::Mesh> StudentProps::HandBubble() {
    MeshAssembly bubble(3);
    const float depth = 0.03f;
    bubble.Add(Shapes::ExtrudedOutline(BubbleOutline(0.012f), depth * 0.6f),
               Geometry::Pose({0, 0, -depth * 0.35f}), Rim);
    bubble.Add(Shapes::ExtrudedOutline(BubbleOutline(0.0f), depth), Geometry::Pose({}), Bubble);
    // The hand stands proud of the bubble's face, centred on it.
    const float size = BubbleHalf.y * 1.8f;
    bubble.Add(Shapes::ExtrudedOutline(HandOutline, 0.012f),
               Geometry::Pose({-0.43f * size, -0.5f * size, depth * 0.5f + 0.004f},
                              math::Identity, Vec3{size, size, 1.0f}),
               Hand);
    return bubble.Build("Hand Bubble");
}

}  // namespace game
