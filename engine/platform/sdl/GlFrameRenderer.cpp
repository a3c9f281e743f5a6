#include "engine/platform/sdl/GlFrameRenderer.h"

#include <GLES3/gl3.h>

#include "engine/platform/sdl/GlInterfaceRenderer.h"
#include "engine/platform/sdl/GlRenderer.h"
#include "engine/platform/sdl/GlTextureCache.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/InterfaceDrawList.h"

namespace engine {

GlFrameRenderer::GlFrameRenderer() = default;
GlFrameRenderer::~GlFrameRenderer() = default;

std::unique_ptr<GlFrameRenderer> GlFrameRenderer::Create(std::string& error) {
    return Create(Font::Load(Font::DefaultFontFile(), error), error);
}

std::unique_ptr<GlFrameRenderer> GlFrameRenderer::Create(std::unique_ptr<Font> font,
                                                         std::string& error) {
    if (!font) return nullptr;  // Font::Load has said why
    std::unique_ptr<GlFrameRenderer> frame(new GlFrameRenderer());
    frame->font_ = std::move(font);
    frame->textures_ = std::make_unique<GlTextureCache>();
    frame->world_ = GlRenderer::Create(*frame->textures_, error);
    if (!frame->world_) return nullptr;
    frame->overlay_ = GlInterfaceRenderer::Create(*frame->textures_, error);
    if (!frame->overlay_) return nullptr;
    frame->interface_ = std::make_unique<InterfaceDrawList>(*frame->font_);
    return frame;
}

void GlFrameRenderer::DrawFrame(const Scene& scene, int width, int height) {
    const Camera* camera = Camera::main();
    if (camera) drawList_.Build(scene, *camera, width, height);
    // The world's sky fills every pixel of its view (and the world clears its own depth), so
    // the window is cleared only where no view covers it: a software rasteriser pays for every
    // pixel it fills.
    const Vec4& view = drawList_.viewport;
    if (!camera || view.x > 0.0f || view.y > 0.0f || view.x + view.z < width ||
        view.y + view.w < height) {
        glViewport(0, 0, width, height);
        const Color sky = RenderSettings::current().skyHorizon;
        glClearColor(sky.r, sky.g, sky.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (camera) world_->Draw(drawList_);
    interface_->Build(scene);
    overlay_->Draw(*interface_, width, height);
    world_->EndFrame();
    textures_->EndFrame();
}

}  // namespace engine
