#include "engine/ui/InterfaceDrawList.h"

#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

// A rectangle on screen: its lower-left corner and the screen vectors of its own axes.
struct Frame {
    Vec2 origin;
    Vec2 xAxis, yAxis;  // one local pixel along each axis
    Vec2 size;          // in local pixels

    Vec2 ToScreen(const Vec2& local) const { return origin + xAxis * local.x + yAxis * local.y; }
};

Frame FrameOf(const RectTransform& rect) {
    const auto corners = rect.ScreenCorners();  // lower-left, upper-left, upper-right, lower-right
    const Vec2 across = corners[3] - corners[0];
    const Vec2 upward = corners[1] - corners[0];
    Frame frame;
    frame.origin = corners[0];
    frame.size = {glm::length(across), glm::length(upward)};
    frame.xAxis = frame.size.x > 0.0f ? across / frame.size.x : Vec2(1, 0);
    frame.yAxis = frame.size.y > 0.0f ? upward / frame.size.y : Vec2(0, 1);
    return frame;
}

float PixelsPerUnit(const Graphic& graphic) {
    const RectTransform* rect = graphic.rectTransform();
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    return canvas ? canvas->scaleFactor() : 1.0f;
}

// The font's atlas widened to white texels carrying it as alpha, bottom row first.
std::vector<Color32> FontTexels(const Font& font) {
    const int size = font.atlasSize();
    std::vector<Color32> texels(static_cast<size_t>(size) * size);
    const auto& atlas = font.atlas();
    // The atlas runs top row first; textures run bottom row first, so flip while copying.
    for (int y = 0; y < size; ++y) {
        const uint8_t* row = &atlas[static_cast<size_t>(size - 1 - y) * size];
        for (int x = 0; x < size; ++x) texels[static_cast<size_t>(y) * size + x] = {255, 255, 255, row[x]};
    }
    return texels;
}

}  // namespace

InterfaceDrawList::InterfaceDrawList(Font& font)
    : font_(font),
      fontTexture_(std::make_shared<Texture2D>(font.atlasSize(), font.atlasSize(), "Font atlas")) {
    fontTexture_->alphaOnly = true;
    RefreshFontTexture();
}

InterfaceDrawList::~InterfaceDrawList() = default;

// Painted from the font whenever it is read, so the texture's four bytes a texel go once a
// renderer holds them: the font's own atlas is the one copy the process keeps.
void InterfaceDrawList::RefreshFontTexture() {
    if (fontRevision_ == font_.revision()) return;
    fontTexture_->SetSource([&font = font_] { return FontTexels(font); });
    fontTexture_->ReleasePixels();
    fontTexture_->Apply();
    fontRevision_ = font_.revision();
}

void InterfaceDrawList::Build(const Scene& scene) {
    vertices_.clear();
    batches_.clear();
    Canvas::InDrawOrder(scene, canvases_);
    for (const Canvas* canvas : canvases_) {
        canvas->GraphicsInDrawOrder(graphics_);
        for (const Graphic* graphic : graphics_) {
            if (auto* image = dynamic_cast<const Image*>(graphic)) {
                AddImage(*image);
            } else if (auto* text = dynamic_cast<const Text*>(graphic)) {
                AddText(*text);
            }
        }
    }
    // Characters met for the first time this frame were baked just now.
    RefreshFontTexture();
}

void InterfaceDrawList::AddQuad(const Texture2D* texture, const Vertex (&corners)[4]) {
    if (batches_.empty() || batches_.back().texture != texture) {
        batches_.push_back({texture, static_cast<int>(vertices_.size()), 0});
    }
    vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
    batches_.back().vertexCount += 4;
}

void InterfaceDrawList::AddImage(const Image& image) {
    const RectTransform* rect = image.rectTransform();
    const Color color = image.displayColor();
    if (!rect || color.a <= 0.0f) return;
    const Frame frame = FrameOf(*rect);
    const Texture2D* texture = image.sprite.empty() ? nullptr : Sprites::Find(image.sprite);

    // Linear fills cut the quad (and its picture) short; a radial fill is cut in the shader.
    Vec2 low{0.0f}, high{1.0f};
    const bool filled = image.type == Image::Type::Filled;
    const float amount = image.fillAmount();
    Mode mode = Mode::Plain;
    if (filled && image.fillMethod == Image::FillMethod::Horizontal) {
        if (image.fillOrigin == Image::FillOrigin::Right) low.x = 1.0f - amount; else high.x = amount;
    } else if (filled && image.fillMethod == Image::FillMethod::Vertical) {
        if (image.fillOrigin == Image::FillOrigin::Top) low.y = 1.0f - amount; else high.y = amount;
    } else if (filled) {
        mode = Mode::Radial;
    }
    if (high.x <= low.x || high.y <= low.y || (mode == Mode::Radial && amount <= 0.0f)) return;

    const Vec2 half = frame.size * 0.5f;
    const float radius = std::min(image.cornerRadius * PixelsPerUnit(image), std::min(half.x, half.y));
    const Vec4 shape{half.x, half.y, radius, static_cast<float>(mode)};
    const Vec4 fill{glm::radians(image.fillStartAngle()), amount, image.fillClockwise ? 1.0f : -1.0f, 0.0f};
    Vertex corners[4];
    const Vec2 fractions[] = {{low.x, low.y}, {low.x, high.y}, {high.x, high.y}, {high.x, low.y}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 local = fractions[i] * frame.size;
        corners[i] = {frame.ToScreen(local), fractions[i], color, local - half, shape, fill};
    }
    AddQuad(texture, corners);
}

void InterfaceDrawList::AddText(const Text& text) {
    const RectTransform* rect = text.rectTransform();
    const auto& runs = text.runs();
    if (!rect || runs.empty()) return;
    const Frame frame = FrameOf(*rect);
    const float pixelSize = text.fontSize * PixelsPerUnit(text);
    if (pixelSize <= 0.5f) return;

    thread_local TextLayout layout;
    layout.Build(font_, runs, pixelSize, frame.size, text.alignment);
    const Vec4 glyphShape{0.0f, 0.0f, 0.0f, static_cast<float>(Mode::Glyph)};
    const Texture2D* atlas = fontTexture_.get();
    for (const TextLayout::Glyph& g : layout.glyphs) {
        const TextRun& run = runs[g.run];
        const Vec4 fill{run.bold ? 0.07f : 0.0f, 0.0f, 0.0f, 0.0f};
        // Atlas coordinates run top down; the texture was flipped to run bottom up.
        const Vec2 uvLow{g.uvMin.x, 1.0f - g.uvMax.y}, uvHigh{g.uvMax.x, 1.0f - g.uvMin.y};
        const Vertex corners[4] = {
            {frame.ToScreen(g.min), uvLow, run.color, {}, glyphShape, fill},
            {frame.ToScreen({g.min.x, g.max.y}), {uvLow.x, uvHigh.y}, run.color, {}, glyphShape, fill},
            {frame.ToScreen(g.max), uvHigh, run.color, {}, glyphShape, fill},
            {frame.ToScreen({g.max.x, g.min.y}), {uvHigh.x, uvLow.y}, run.color, {}, glyphShape, fill},
        };
        AddQuad(atlas, corners);
    }
    const Vec2 solid{font_.solidUv().x, 1.0f - font_.solidUv().y};
    for (const TextLayout::Line& line : layout.underlines) {
        const Color color = runs[line.run].color;
        const Vertex corners[4] = {
            {frame.ToScreen(line.from), solid, color, {}, glyphShape, {}},
            {frame.ToScreen({line.from.x, line.to.y}), solid, color, {}, glyphShape, {}},
            {frame.ToScreen(line.to), solid, color, {}, glyphShape, {}},
            {frame.ToScreen({line.to.x, line.from.y}), solid, color, {}, glyphShape, {}},
        };
        AddQuad(atlas, corners);
    }
}

}  // namespace engine
