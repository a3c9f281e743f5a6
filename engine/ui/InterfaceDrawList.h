#pragma once
// InterfaceDrawList: one frame of the screen overlay as quads for a renderer, built on the CPU
// from the canvases, back to front.
//
// Every image and text becomes quads in screen pixels (origin bottom-left) that carry what the
// shader needs: the texture coordinate, the colour, the point's place in its rectangle (for
// rounded corners and radial fills) and the mode. Quads in a row that use the same texture
// form one batch. Text is laid out here (see TextLayout) with glyphs from the font's
// distance-field atlas; underlines are drawn from the atlas's solid corner so they stay in the
// text's batch. The lists keep their storage between frames.
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Canvas;
class Font;
class Graphic;
class Image;
class Scene;
class Text;
class Texture2D;

class InterfaceDrawList {
public:
    enum class Mode { Plain = 0, Glyph = 1, Radial = 2 };

    struct Vertex {
        Vec2 position;  // screen pixels
        Vec2 uv;
        Color color;
        Vec2 local;     // pixels from the rectangle's centre, along its own axes
        Vec4 shape;     // half width, half height, corner radius (pixels), mode
        Vec4 fill;      // radial fills: start angle (radians), amount, +1 clockwise / -1; glyphs: x = boldness
    };
    struct Batch {
        const Texture2D* texture = nullptr;  // nullptr: plain white
        int firstVertex = 0;
        int vertexCount = 0;  // four a quad
    };

    explicit InterfaceDrawList(Font& font);
    ~InterfaceDrawList();

    void Build(const Scene& scene);
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    // The font atlas as a texture (alpha is the distance), kept up to date with the font.
    const Texture2D& fontTexture() const { return *fontTexture_; }
    Font& font() const { return font_; }

private:
    void AddImage(const Image& image);
    void AddText(const Text& text);
    void AddQuad(const Texture2D* texture, const Vertex (&corners)[4]);
    void RefreshFontTexture();

    Font& font_;
    std::shared_ptr<Texture2D> fontTexture_;
    int fontRevision_ = -1;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    // Working lists, kept so that a steady frame allocates nothing.
    std::vector<Canvas*> canvases_;
    std::vector<Graphic*> graphics_;
};

}  // namespace engine
