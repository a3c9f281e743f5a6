#pragma once
// Picture: a small vector painter for the pictures made at start-up (faces, sprites). Shapes
// are given by signed distance (negative inside), so every edge is smoothed over one pixel and
// the pictures stay crisp at any size they are made at.
//
// Coordinates are pixels with y up, (0, 0) the bottom-left corner of the picture, the order
// Texture2D keeps its rows. Each shape is painted over what is there ("over" blending).
//
// The painting is held in floats, 16 bytes a pixel; a large picture is better painted by
// PaintInBands, which holds a few rows at a time and gives the same pixels.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"

namespace game {

class Picture {
public:
    using Vec2 = engine::Vec2;
    using Color = engine::Color;
    Picture(int width, int height);

    using Painting = std::function<void(Picture&)>;

    // The picture `painting` paints, as a texture that may let its pixels go once uploaded and
    // has them painted again when it needs them (Texture2D's source).
    static std::shared_ptr<engine::Texture2D> Paint(int width, int height, Painting painting,
                                                    std::string name);
    // The same, painted only when it is first read or uploaded: for pictures a run may never
    // show (a headless day draws none).
    static std::shared_ptr<engine::Texture2D> PaintOnFirstUse(int width, int height,
                                                              Painting painting, std::string name);
    // A texture of the pixels `paint` gives, the same every time, kept as its source.
    static std::shared_ptr<engine::Texture2D> Repaintable(
        int width, int height, std::function<std::vector<engine::Color32>()> paint,
        std::string name);
    // Paints a picture `bandRows` rows at a time: `painting` is called once for each band with
    // a picture of the whole size that keeps only that band's rows (shapes elsewhere cost
    // nothing), and must paint the same shapes every time. The texture's pixels.
    static std::vector<engine::Color32> PaintInBands(int width, int height,
                                                     const Painting& painting, int bandRows = 64);

    int width() const { return width_; }
    int height() const { return height_; }

    void FillCircle(const Vec2& centre, float radius, const Color& color);
    void FillEllipse(const Vec2& centre, const Vec2& radii, const Color& color);
    void Ring(const Vec2& centre, float radius, float thickness, const Color& color);
    void FillRoundedRect(const Vec2& centre, const Vec2& half, float corner, const Color& color);
    void StrokeRoundedRect(const Vec2& centre, const Vec2& half, float corner, float thickness,
                           const Color& color);
    // A line with round ends.
    void Line(const Vec2& from, const Vec2& to, float thickness, const Color& color);
    // Connected lines with round joints.
    void Polyline(std::span<const Vec2> points, float thickness, const Color& color);
    // Part of a circle's outline, counter-clockwise from `fromDegrees` (0 along +x), round ends.
    void Arc(const Vec2& centre, float radius, float thickness, float fromDegrees, float toDegrees,
             const Color& color);
    void FillPolygon(std::span<const Vec2> points, const Color& color);
    // Any shape: its signed distance in pixels (a function of the point) and a box around it.
    template <typename Distance>
    void Fill(const Vec2& low, const Vec2& high, Distance distance, const Color& color) {
        // One pixel of margin for the smoothed edge.
        const int x0 = std::max(0, static_cast<int>(std::floor(low.x)) - 1);
        const int y0 = std::max(bottom_, static_cast<int>(std::floor(low.y)) - 1);
        const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(high.x)) + 1);
        const int y1 = std::min(top_ - 1, static_cast<int>(std::ceil(high.y)) + 1);
        const engine::Vec4 source{engine::Vec3(color) * color.a, color.a};
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const float d =
                    distance(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
                const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
                if (coverage <= 0.0f) continue;
                engine::Vec4& target = pixels_[static_cast<size_t>(y - bottom_) * width_ + x];
                const engine::Vec4 paint = source * coverage;
                target = paint + target * (1.0f - paint.a);
            }
        }
    }

    // The picture as a texture's pixels. Transparent pixels next to a shape take the shape's
    // colour (with no opacity), so filtering at the edges neither darkens nor lightens them.
    std::vector<engine::Color32> Pixels() const;

    // Distance helpers, for shapes made of several (min is union, max intersection).
    static float CircleDistance(const Vec2& p, const Vec2& centre, float radius);
    static float EllipseDistance(const Vec2& p, const Vec2& centre, const Vec2& radii);
    static float SegmentDistance(const Vec2& p, const Vec2& a, const Vec2& b);
    static float RoundedRectDistance(const Vec2& p, const Vec2& centre, const Vec2& half,
                                     float corner);
    static float PolygonDistance(const Vec2& p, std::span<const Vec2> points);
    // To the outline of a circle's part running counter-clockwise between the two angles.
    static float ArcDistance(const Vec2& p, const Vec2& centre, float radius, float fromDegrees,
                             float toDegrees);

private:
    // A picture of the whole size that keeps rows [bottom, top) only.
    Picture(int width, int height, int bottom, int top);

    // Writes rows [from, to) of `texture` (the whole image). The edge colours reach two pixels
    // out, so this picture must keep two rows more on each side, or reach the image's edge.
    void WriteRows(std::vector<engine::Color32>& texture, int from, int to) const;
    static std::shared_ptr<engine::Texture2D> MakeTexture(std::vector<engine::Color32> pixels,
                                                          int width, int height, std::string name);

    int width_;
    int height_;
    int bottom_;
    int top_;
    // Premultiplied colours of the rows kept, row by row from the bottom.
    std::vector<engine::Vec4> pixels_;
};

}  // namespace game
