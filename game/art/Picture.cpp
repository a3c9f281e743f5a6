/*
 * Paints shapes into a buffer of colours premultiplied by alpha and turns the result into texture
 * pixels. Each shape gives Fill a bounding box and a function for the distance to its edge,
 * negative inside, so outlines and thick lines are only changes to that distance. A picture may
 * keep just some rows of the full image, which lets PaintInBands run the same painting band by
 * band with little memory. WriteRows is the way out for both whole pictures and bands: it undoes
 * the premultiplying and spreads colour into the clear pixels around shapes. The texture makers at
 * the end differ in when the painting is run.
 */
#include "game/art/Picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

using engine::Vec2;
using engine::Vec4;

// The top is clamped just as height_ is, so a height of zero or less still gives one row.
Picture::Picture(int width, int height) : Picture(width, height, 0, std::max(height, 1)) {}

// Width and height describe the full image, while only the rows from bottom up to, but not
// including, top are stored. The top must not be below the bottom, as the difference is cast to an
// unsigned size.
Picture::Picture(int width, int height, int bottom, int top)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      bottom_(bottom),
      top_(top),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(top - bottom), Vec4(0.0f)) {}

float Picture::CircleDistance(const Vec2& p, const Vec2& centre, float radius) {
    return glm::distance(p, centre) - radius;
}

float Picture::EllipseDistance(const Vec2& p, const Vec2& centre, const Vec2& radii) {
    // Scaled circle distance, corrected by the gradient so the edge stays about a pixel wide.
    const Vec2 q = (p - centre) / radii;
    // With radii (4, 2) and a point 6 to the right of the centre, k is 1.5 and the gradient 0.375,
    // so the result is 0.5 * 1.5 / 0.375 = 2, the true distance.
    const float k = glm::length(q);
    const float gradient = glm::length(q / radii);
    // The gradient is zero at the exact centre, where the shorter radius gives the depth instead
    // of a division by zero. Both radii must be above zero.
    return gradient > 0.0f ? (k - 1.0f) * k / gradient : -std::min(radii.x, radii.y);
}

float Picture::SegmentDistance(const Vec2& p, const Vec2& a, const Vec2& b) {
    const Vec2 ab = b - a;
    const float span = glm::dot(ab, ab);
    // Clamping holds the nearest point between the two ends; when both ends coincide, the distance
    // is simply that to a.
    const float t = span > 0.0f ? std::clamp(glm::dot(p - a, ab) / span, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

float Picture::RoundedRectDistance(const Vec2& p, const Vec2& centre, const Vec2& half,
                                   float corner) {
    // Measures from the rectangle shrunk by the corner radius, then takes the radius off again.
    // With half (10, 6), corner 2 and a point 13 to the right of the centre, q is (5, -4) and the
    // result 5 + 0 - 2 = 3. Inside, the second term gives the negative depth.
    const Vec2 q = glm::abs(p - centre) - half + Vec2(corner);
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
}

float Picture::PolygonDistance(const Vec2& p, std::span<const Vec2> points) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // Starting j at the last point includes the edge that closes the polygon.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2& a = points[i];
        const Vec2& b = points[j];
        nearest = std::min(nearest, SegmentDistance(p, a, b));
        // Counts the edges crossed by a ray to the right, an odd number meaning inside. The strict
        // comparison on both ends counts a shared corner once and skips level edges, so the
        // division never meets a zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside ? -nearest : nearest;
}

float Picture::ArcDistance(const Vec2& p, const Vec2& centre, float radius, float fromDegrees,
                           float toDegrees) {
    const Vec2 offset = p - centre;
    const float span = toDegrees - fromDegrees;
    float angle = glm::degrees(std::atan2(offset.y, offset.x)) - fromDegrees;
    // Wraps the angle into one turn counted from the start of the arc. For an arc from 350 to 370
    // degrees, a point at 5 gives -345, which wraps to 15 and lies within the span of 20. The end
    // must therefore be given as 370, not 10.
    angle -= 360.0f * std::floor(angle / 360.0f);
    if (angle <= span) return std::abs(glm::length(offset) - radius);
    auto end = [&](float degrees) {
        const float a = glm::radians(degrees);
        return centre + radius * Vec2{std::cos(a), std::sin(a)};
    };
    // Beyond the sweep the nearer end counts, which gives a thick arc round ends.
    return std::min(glm::distance(p, end(fromDegrees)), glm::distance(p, end(toDegrees)));
}

void Picture::FillCircle(const Vec2& centre, float radius, const Color& color) {
    Fill(
        centre - Vec2(radius), centre + Vec2(radius),
        [&](const Vec2& p) { return CircleDistance(p, centre, radius); }, color);
}

void Picture::FillEllipse(const Vec2& centre, const Vec2& radii, const Color& color) {
    Fill(
        centre - radii, centre + radii,
        [&](const Vec2& p) { return EllipseDistance(p, centre, radii); }, color);
}

void Picture::Ring(const Vec2& centre, float radius, float thickness, const Color& color) {
    const float outer = radius + thickness * 0.5f;
    Fill(
        centre - Vec2(outer), centre + Vec2(outer),
        [&](const Vec2& p) {
            // Measured from the middle of the band: radius 10 and thickness 4 paint from 8 to 12.
            return std::abs(glm::distance(p, centre) - radius) - thickness * 0.5f;
        },
        color);
}

void Picture::FillRoundedRect(const Vec2& centre, const Vec2& half, float corner,
                              const Color& color) {
    Fill(
        centre - half, centre + half,
        [&](const Vec2& p) { return RoundedRectDistance(p, centre, half, corner); }, color);
}

void Picture::StrokeRoundedRect(const Vec2& centre, const Vec2& half, float corner, float thickness,
                                const Color& color) {
    // The stroke lies half inside and half outside the edge, so the box has to grow by half the
    // thickness.
    const Vec2 outer = half + Vec2(thickness * 0.5f);
    Fill(
        centre - outer, centre + outer,
        [&](const Vec2& p) {
            return std::abs(RoundedRectDistance(p, centre, half, corner)) - thickness * 0.5f;
        },
        color);
}

void Picture::Line(const Vec2& from, const Vec2& to, float thickness, const Color& color) {
    const float r = thickness * 0.5f;
    Fill(
        glm::min(from, to) - Vec2(r), glm::max(from, to) + Vec2(r),
        [&](const Vec2& p) { return SegmentDistance(p, from, to) - r; }, color);
}

void Picture::Polyline(std::span<const Vec2> points, float thickness, const Color& color) {
    if (points.empty()) return;
    const float r = thickness * 0.5f;
    Vec2 low = points.front(), high = points.front();
    for (const Vec2& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // A pixel further than the smoothed edge from every segment stays unpainted, whichever is
    // nearest; so each tile of the box weighs only the segments that come within that reach of
    // it (by their boxes, which are never further than the segments themselves).
    constexpr float Tile = 16.0f;
    // Half the thickness plus one pixel for the smoothed edge; a smaller reach would cut the edge
    // off at tile borders.
    const float reach = r + 1.0f;
    const Vec2 origin = glm::floor(low - Vec2(r)) - Vec2(1.0f);
    const int columns = static_cast<int>((high.x + r + 2.0f - origin.x) / Tile) + 1;
    const int rows = static_cast<int>((high.y + r + 2.0f - origin.y) / Tile) + 1;
    std::vector<std::vector<uint32_t>> near(static_cast<size_t>(columns) * rows);
    // A segment is known by the index of its end point, so the numbering starts at 1 and i - 1 is
    // always valid. A line of one point has no segments.
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = glm::min(points[i - 1], points[i]) - Vec2(reach) - origin;
        const Vec2 to = glm::max(points[i - 1], points[i]) + Vec2(reach) - origin;
        const int cx0 = std::max(0, static_cast<int>(from.x / Tile));
        const int cy0 = std::max(0, static_cast<int>(from.y / Tile));
        const int cx1 = std::min(columns - 1, static_cast<int>(to.x / Tile));
        const int cy1 = std::min(rows - 1, static_cast<int>(to.y / Tile));
        for (int cy = cy0; cy <= cy1; ++cy) {
            for (int cx = cx0; cx <= cx1; ++cx) {
                near[static_cast<size_t>(cy) * columns + cx].push_back(static_cast<uint32_t>(i));
            }
        }
    }
    // One pass over the whole line, so where segments overlap the colour is not laid twice.
    Fill(
        low - Vec2(r), high + Vec2(r),
        [&](const Vec2& p) {
            const Vec2 cell = (p - origin) / Tile;
            const int cx = std::clamp(static_cast<int>(cell.x), 0, columns - 1);
            const int cy = std::clamp(static_cast<int>(cell.y), 0, rows - 1);
            // The first point lies on the first segment, so starting from it never changes the
            // result of a longer line, and it draws a line of one point as a dot.
            float d = glm::distance(p, points.front());
            for (const uint32_t i : near[static_cast<size_t>(cy) * columns + cx]) {
                d = std::min(d, SegmentDistance(p, points[i - 1], points[i]));
            }
            return d - r;
        },
        color);
}

void Picture::Arc(const Vec2& centre, float radius, float thickness, float fromDegrees,
                  float toDegrees, const Color& color) {
    // The box is that of the whole circle, whatever the sweep.
    const float r = thickness * 0.5f;
    Fill(
        centre - Vec2(radius + r), centre + Vec2(radius + r),
        [&](const Vec2& p) { return ArcDistance(p, centre, radius, fromDegrees, toDegrees) - r; },
        color);
}

void Picture::FillPolygon(std::span<const Vec2> points, const Color& color) {
    // Fewer than three points enclose no area.
    if (points.size() < 3) return;
    Vec2 low = points.front(), high = points.front();
    for (const Vec2& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    Fill(
        low, high, [&](const Vec2& p) { return PolygonDistance(p, points); }, color);
}

std::vector<engine::Color32> Picture::Pixels() const {
    std::vector<engine::Color32> pixels(static_cast<size_t>(width_) * height_);
    // Reads every row of the image, so the picture must hold them all; a band goes through
    // WriteRows with its own range instead.
    WriteRows(pixels, 0, height_);
    return pixels;
}

namespace {

std::function<std::vector<engine::Color32>()> Painter(int width, int height,
                                                      Picture::Painting painting) {
    // Size and painting are captured by value, since a texture keeps this function and may run it
    // later; anything the painting itself refers to must live as long.
    return [width, height, painting = std::move(painting)] {
        Picture picture(width, height);
        painting(picture);
        return picture.Pixels();
    };
}

}  // namespace

std::shared_ptr<engine::Texture2D> Picture::Paint(int width, int height, Painting painting,
                                                  std::string name) {
    return Repaintable(width, height, Painter(width, height, std::move(painting)),
                       std::move(name));
}

std::shared_ptr<engine::Texture2D> Picture::PaintOnFirstUse(int width, int height,
                                                            Painting painting, std::string name) {
    auto texture = std::make_shared<engine::Texture2D>(width, height, std::move(name));
    texture->wrapMode = engine::Texture2D::WrapMode::Clamp;
    // The painter is not called here but handed over as the texture's source, before the pixels
    // are released.
    texture->SetSource(Painter(width, height, std::move(painting)));
    texture->ReleasePixels();
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Texture2D> Picture::Repaintable(
    int width, int height, std::function<std::vector<engine::Color32>()> paint,
    std::string name) {
    // Paints once straight away, before the function is moved into the texture. The size is
    // clamped as Picture clamps it, so it agrees with the number of pixels painted.
    auto texture = MakeTexture(paint(), std::max(width, 1), std::max(height, 1), std::move(name));
    texture->SetSource(std::move(paint));
    return texture;
}

// Runs the whole painting once per band, so it must draw the same thing each time. The working
// buffer holds one band and its margins rather than the full image.
std::vector<engine::Color32> Picture::PaintInBands(int width, int height, const Painting& painting,
                                                   int bandRows) {
    // One row for each of the two colour rings in WriteRows. With 100 rows in bands of 40, the
    // second band writes rows 40 to 79 but keeps 38 to 81, so its rings come out as they would in
    // a whole picture.
    constexpr int EdgeReach = 2;
    width = std::max(width, 1);
    height = std::max(height, 1);
    bandRows = std::max(bandRows, 1);
    std::vector<engine::Color32> pixels(static_cast<size_t>(width) * height);
    for (int from = 0; from < height; from += bandRows) {
        const int to = std::min(from + bandRows, height);
        Picture band(width, height, std::max(from - EdgeReach, 0),
                     std::min(to + EdgeReach, height));
        painting(band);
        band.WriteRows(pixels, from, to);
    }
    return pixels;
}

namespace {

engine::Color Straight(const Vec4& p) {
    // Undoes the premultiplied alpha; a pixel with no alpha has no colour to recover and becomes
    // plain zero.
    return p.a > 0.0f ? engine::Color{p.r / p.a, p.g / p.a, p.b / p.a, p.a} : Vec4(0.0f);
}

// Colour without alpha counts too, because that is what the rings hold.
bool IsPainted(const engine::Color& c) { return c.a > 0.0f || c.r + c.g + c.b > 0.0f; }

engine::Color32 ToBytes(const engine::Color& c) {
    auto channel = [](float v) {
        // Adding a half rounds to the nearest byte, so 0.5 becomes 128. The clamp comes first to
        // keep the value within what a byte can hold.
        return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return engine::Color32{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// The colours given to clear pixels in one pass, by pixel, in pixel order.
using Grown = std::vector<std::pair<size_t, engine::Color>>;

const engine::Color* Find(const Grown& grown, size_t at) {
    // The binary search relies on entries being added in rising pixel order, as the loops in
    // WriteRows do.
    const auto found = std::lower_bound(grown.begin(), grown.end(), at,
                                        [](const auto& entry, size_t i) { return entry.first < i; });
    return found != grown.end() && found->first == at ? &found->second : nullptr;
}

// The same for pixels asked for in order, moving `next` on past the ones before.
const engine::Color* FindNext(const Grown& grown, Grown::const_iterator& next, size_t at) {
    while (next != grown.end() && next->first < at) ++next;
    return next != grown.end() && next->first == at ? &next->second : nullptr;
}

}  // namespace

void Picture::WriteRows(std::vector<engine::Color32>& texture, int from, int to) const {
    // How a kept pixel stands: painted by a shape, coloured by the first ring, or clear.
    enum State : uint8_t { Clear, Shape, Ring };
    std::vector<uint8_t> state(pixels_.size());
    std::transform(pixels_.begin(), pixels_.end(), state.begin(),
                   [](const Vec4& p) { return IsPainted(Straight(p)) ? Shape : Clear; });
    // Two rings of clear pixels around each shape take the average colour of their neighbours;
    // each ring reads only the ones before it.
    std::array<Grown, 2> rings;
    for (Grown& ring : rings) {
        // In the first pass this is the very list being filled, but no pixel is marked Ring yet,
        // so it is not searched. In the second pass each Ring pixel was put there by the first, so
        // Find always has an answer.
        const Grown& before = rings[0];
        for (int y = bottom_; y < top_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const size_t at = static_cast<size_t>(y - bottom_) * width_ + x;
                if (state[at] != Clear) continue;
                engine::Vec3 sum{0.0f};
                int count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        // Neighbours outside the kept rows are left out of the average, which is
                        // why bands need their margins.
                        if (nx < 0 || ny < bottom_ || nx >= width_ || ny >= top_) continue;
                        const size_t n = static_cast<size_t>(ny - bottom_) * width_ + nx;
                        if (state[n] == Clear) continue;
                        sum += engine::Vec3(state[n] == Shape ? Straight(pixels_[n])
                                                              : *Find(before, n));
                        ++count;
                    }
                }
                // The alpha stays zero, so the pixel remains invisible, but filtering at a shape's
                // edge blends towards the shape's own colour instead of black.
                if (count > 0) ring.emplace_back(at, engine::Color{sum / float(count), 0.0f});
            }
        }
        // The marks are set only after the full pass; set any earlier, colour would run on from
        // pixel to pixel within one ring. A pixel whose average is black stays Clear and may get a
        // colour in the second pass.
        for (const auto& [at, color] : ring) {
            if (IsPainted(color)) state[at] = Ring;
        }
    }
    // Pixels are asked for in rising order below, so each iterator crosses its list once without a
    // search per pixel.
    auto nextFirst = rings[0].cbegin(), nextSecond = rings[1].cbegin();
    for (int y = from; y < to; ++y) {
        for (int x = 0; x < width_; ++x) {
            const size_t at = static_cast<size_t>(y - bottom_) * width_ + x;
            engine::Color color{0.0f};
            // The second ring goes before the first because a pixel can be in both, when its first
            // average was black.
            const engine::Color* second = FindNext(rings[1], nextSecond, at);
            const engine::Color* first = FindNext(rings[0], nextFirst, at);
            if (state[at] == Shape) {
                color = Straight(pixels_[at]);
            } else if (second) {
                color = *second;
            } else if (first) {
                color = *first;
            }
            // The output is indexed by the row in the full image, whereas the picture's own pixels
            // are counted from bottom_.
            texture[static_cast<size_t>(y) * width_ + x] = ToBytes(color);
        }
    }
}

std::shared_ptr<engine::Texture2D> Picture::MakeTexture(std::vector<engine::Color32> pixels,
                                                        int width, int height, std::string name) {
    auto texture = std::make_shared<engine::Texture2D>(width, height, std::move(name));
    texture->SetPixels32(std::move(pixels));
    // Clamping keeps filtering at the border from mixing in the opposite edge.
    texture->wrapMode = engine::Texture2D::WrapMode::Clamp;
    texture->Apply();
    return texture;
}

}  // namespace game
