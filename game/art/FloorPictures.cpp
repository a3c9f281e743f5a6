#include "game/art/FloorPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "game/art/Palette.h"
#include "game/art/Picture.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// A steady value in [0, 1) for a pair of whole numbers.
float Hash(int a, int b) {
    uint32_t h = static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65536.0f;
}

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// A point of the floor in metres, from its corner.
using Shade = std::function<Vec3(const Vec2&)>;

struct Floor {
    const char* name;
    int width, height;  // pixels
    Vec2 metres;        // the floor the picture is stretched over
    Shade shade;
};

// Planks 0.3 wide and 1.8 long, staggered row by row, each a little lighter or darker, with
// a fine grain and dark seams.
Vec3 Planks(const Vec2& p) {
    constexpr float Width = 0.3f, Length = 1.8f;
    const int row = static_cast<int>(std::floor(p.y / Width));
    const float along = p.x + Hash(row, 7) * Length;
    const int plank = static_cast<int>(std::floor(along / Length));
    float tone = 0.9f + 0.16f * Hash(row, plank);
    tone *= 1.0f + 0.02f * std::sin(along * 17.0f + Hash(plank, row) * 6.0f);
    const float across = p.y / Width - static_cast<float>(row);
    const float lengthwise = along / Length - static_cast<float>(plank);
    if (across < 0.06f || lengthwise < 0.008f) tone *= 0.72f;
    return Rgb(Palette::floorWood) * tone;
}

// Half-metre tiles in two close tones, with pale grout.
Vec3 Tiles(const Vec2& p) {
    constexpr float Size = 0.5f, Grout = 0.025f;
    const Vec2 cell = glm::floor(p / Size);
    const Vec2 inside = p - cell * Size;
    if (inside.x < Grout || inside.y < Grout) return Rgb(Palette::paper) * 0.92f;
    const bool odd = (static_cast<int>(cell.x) + static_cast<int>(cell.y)) % 2 != 0;
    return Rgb(Palette::floorTile) * (odd ? 0.93f : 1.0f);
}

// Lino laid in metre squares of two tones, speckled.
Vec3 Lino(const Vec2& p) {
    const Vec2 cell = glm::floor(p);
    const bool odd = (static_cast<int>(cell.x) + static_cast<int>(cell.y)) % 2 != 0;
    const float speckle = Hash(static_cast<int>(p.x * 40.0f), static_cast<int>(p.y * 40.0f));
    return Rgb(Palette::floorCorridor) * ((odd ? 0.94f : 1.0f) * (0.97f + 0.06f * speckle));
}

// Darker within this far of a wall.
constexpr float OcclusionReach = 0.45f;
constexpr float OcclusionDepth = 0.3f;

float Occlusion(const Vec2& p, const Vec2& metres) {
    const float edge = std::min({p.x, p.y, metres.x - p.x, metres.y - p.y});
    const float t = std::clamp(edge / OcclusionReach, 0.0f, 1.0f);
    return 1.0f - OcclusionDepth * (1.0f - t) * (1.0f - t);
}

std::vector<engine::Color32> Paint(const Floor& floor) {
    std::vector<engine::Color32> pixels(static_cast<size_t>(floor.width) * floor.height);
    const Vec2 perPixel = floor.metres / Vec2(static_cast<float>(floor.width),
                                              static_cast<float>(floor.height));
    for (int y = 0; y < floor.height; ++y) {
        for (int x = 0; x < floor.width; ++x) {
            const Vec2 p = (Vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f) * perPixel;
            const Vec3 c = glm::clamp(floor.shade(p) * Occlusion(p, floor.metres), 0.0f, 1.0f);
            pixels[static_cast<size_t>(y) * floor.width + x] = {
                static_cast<uint8_t>(c.r * 255.0f + 0.5f), static_cast<uint8_t>(c.g * 255.0f + 0.5f),
                static_cast<uint8_t>(c.b * 255.0f + 0.5f), 255};
        }
    }
    return pixels;
}

// The rooms are 12 by 14, the corridor 60 by 13.
const Floor Floors[] = {
    {"floorWood", 512, 512, {12.0f, 14.0f}, &Planks},
    {"floorTile", 512, 512, {12.0f, 14.0f}, &Tiles},
    {"floorCorridor", 1024, 256, {60.0f, 13.0f}, &Lino},
};

}  // namespace

std::vector<std::shared_ptr<engine::Material>> FloorPictures::Materials() {
    std::vector<std::shared_ptr<engine::Material>> made;
    for (const Floor& floor : Floors) {
        auto texture = Picture::Repaintable(
            floor.width, floor.height, [&floor] { return Paint(floor); }, floor.name);
        made.push_back(std::make_shared<engine::Material>(floor.name, Color{1.0f}, texture));
    }
    return made;
}

}  // namespace game
