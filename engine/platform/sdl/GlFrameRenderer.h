#pragma once
// GlFrameRenderer: one whole frame on screen: the world through Camera::main() (the sky alone
// when there is no camera) and the interface over it. Make it once the GL context exists and
// destroy it before the context goes.
#include <memory>
#include <string>

#include "engine/render/DrawList.h"

namespace engine {

class Font;
class GlInterfaceRenderer;
class GlRenderer;
class GlTextureCache;
class InterfaceDrawList;
class Scene;

class GlFrameRenderer {
public:
    // Nothing, with one line in `error`, when the font or a shader cannot be had.
    static std::unique_ptr<GlFrameRenderer> Create(std::string& error);
    // The same with the font already baked (while the window opened).
    static std::unique_ptr<GlFrameRenderer> Create(std::unique_ptr<Font> font, std::string& error);
    ~GlFrameRenderer();

    void DrawFrame(const Scene& scene, int width, int height);
    const DrawList& drawList() const { return drawList_; }

private:
    GlFrameRenderer();

    std::unique_ptr<Font> font_;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<GlRenderer> world_;
    std::unique_ptr<GlInterfaceRenderer> overlay_;
    std::unique_ptr<InterfaceDrawList> interface_;
    DrawList drawList_;
};

}  // namespace engine
