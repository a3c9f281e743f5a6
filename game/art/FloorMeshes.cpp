#include "game/art/FloorMeshes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/art/Palette.h"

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

// Darker within this far of a wall.
constexpr float OcclusionReach = 0.45f;
constexpr float OcclusionDepth = 0.32f;

// Quads laid edge to edge on a floor of `metres`, corner (0, 0), in the unit mesh's terms.
// Every edge costs a software rasteriser a ragged row of pixels shaded twice, so the pieces
// are few and meet without seams: they read apart by their tones.
class FloorBuilder {
public:
    explicit FloorBuilder(Vec2 metres) : metres_(metres) {}

    // A piece from `low` to `high` in metres of tone `color`, cut where the walls' shade
    // begins so the vertex colours carry it.
    void Piece(Vec2 low, Vec2 high, const Color& color) {
        low = glm::max(low, Vec2(0.0f));
        high = glm::min(high, metres_);
        if (high.x <= low.x || high.y <= low.y) return;
        std::vector<float> xs = Cuts(low.x, high.x, metres_.x);
        std::vector<float> zs = Cuts(low.y, high.y, metres_.y);
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            for (size_t j = 0; j + 1 < zs.size(); ++j) {
                Quad({xs[i], zs[j]}, {xs[i + 1], zs[j + 1]}, color);
            }
        }
    }

    std::shared_ptr<engine::Mesh> Finish(const char* name) {
        auto mesh = std::make_shared<engine::Mesh>(name);
        mesh->SetVertices(std::move(positions_));
        mesh->SetNormals(std::vector<Vec3>(colors_.size(), Vec3{0.0f, 1.0f, 0.0f}));
        mesh->SetColors(std::move(colors_));
        mesh->SetIndices(std::move(indices_));
        return mesh;
    }

private:
    // The piece's edges and the lines where the walls' shade begins, inside [low, high].
    static std::vector<float> Cuts(float low, float high, float size) {
        std::vector<float> cuts{low};
        for (const float line : {OcclusionReach, size - OcclusionReach}) {
            if (line > low && line < high) cuts.push_back(line);
        }
        cuts.push_back(high);
        std::sort(cuts.begin(), cuts.end());
        return cuts;
    }

    float Occlusion(const Vec2& p) const {
        const float edge = std::min({p.x, p.y, metres_.x - p.x, metres_.y - p.y});
        const float t = std::clamp(edge / OcclusionReach, 0.0f, 1.0f);
        return 1.0f - OcclusionDepth * (1.0f - t) * (1.0f - t);
    }

    void Quad(const Vec2& low, const Vec2& high, const Color& color) {
        const auto first = static_cast<uint32_t>(positions_.size());
        for (const Vec2& p : {low, Vec2{high.x, low.y}, high, Vec2{low.x, high.y}}) {
            positions_.push_back({p.x / metres_.x - 0.5f, 0.5f, p.y / metres_.y - 0.5f});
            const float shade = Occlusion(p);
            colors_.push_back({color.r * shade, color.g * shade, color.b * shade, 1.0f});
        }
        // Wound to face up.
        for (const uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) indices_.push_back(first + i);
    }

    Vec2 metres_;
    std::vector<Vec3> positions_;
    std::vector<Color> colors_;
    std::vector<uint32_t> indices_;
};

Color Scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

// Boards 0.35 wide running the room's length, each a little lighter or darker than the next.
std::shared_ptr<engine::Mesh> FloorMeshes::Planks(Vec2 metres) {
    constexpr float Width = 0.35f;
    FloorBuilder floor(metres);
    for (int row = 0; row * Width < metres.y; ++row) {
        const float tone = (row % 2 == 0 ? 0.9f : 1.0f) + 0.08f * Hash(row, 7);
        floor.Piece({0.0f, row * Width}, {metres.x, (row + 1) * Width},
                    Scaled(Palette::floorWood, tone));
    }
    return floor.Finish("Floor Planks");
}

// Metre tiles in two close tones, chequered.
std::shared_ptr<engine::Mesh> FloorMeshes::Tiles(Vec2 metres) {
    constexpr float Size = 1.0f;
    FloorBuilder floor(metres);
    for (int i = 0; i * Size < metres.x; ++i) {
        for (int j = 0; j * Size < metres.y; ++j) {
            const bool odd = (i + j) % 2 != 0;
            floor.Piece({i * Size, j * Size}, {(i + 1) * Size, (j + 1) * Size},
                        Scaled(Palette::floorTile, odd ? 0.9f : 1.0f));
        }
    }
    return floor.Finish("Floor Tiles");
}

// One sheet of lino, darker only where it meets the walls.
std::shared_ptr<engine::Mesh> FloorMeshes::Lino(Vec2 metres) {
    FloorBuilder floor(metres);
    floor.Piece({0.0f, 0.0f}, metres, Palette::floorLino);
    return floor.Finish("Floor Lino");
}

}  // namespace game
