/*
 * Owns the GL objects for the interface pass: one program, one vertex array with its buffer, and
 * the shared quad indices. Create and the destructor both need the GL context to be current.
 */
#pragma once
// GlInterfaceRenderer: draws an InterfaceDrawList over the world, one draw per batch, blended,
// without depth.
#include <GLES3/gl3.h>

#include <memory>
#include <string>

#include "engine/platform/sdl/GlProgram.h"
#include "engine/platform/sdl/GlQuadIndices.h"

namespace engine {

class GlTextureCache;
class InterfaceDrawList;

class GlInterfaceRenderer {
public:
    static std::unique_ptr<GlInterfaceRenderer> Create(GlTextureCache& textures, std::string& error);
    ~GlInterfaceRenderer();
    GlInterfaceRenderer(const GlInterfaceRenderer&) = delete;
    GlInterfaceRenderer& operator=(const GlInterfaceRenderer&) = delete;

    void Draw(const InterfaceDrawList& list, int screenWidth, int screenHeight);

private:
    explicit GlInterfaceRenderer(GlTextureCache& textures) : textures_(textures) {}

    // Borrowed, not owned: the cache must outlive this renderer.
    GlTextureCache& textures_;
    std::unique_ptr<GlProgram> program_;
    GlQuadIndices indices_;
    GLuint vertexArray_ = 0, vertexBuffer_ = 0;
};

}  // namespace engine
