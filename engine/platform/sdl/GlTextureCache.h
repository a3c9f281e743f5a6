#pragma once
// GlTextureCache: the GPU copies of Texture2Ds. Bind() uploads a texture the first time it is
// drawn and again only when its revision has moved on (rewriting in place, the cheap path for
// a texture that changes every frame); textures not drawn for a few seconds are let go.
// A repaintable texture (the art kit's pictures) lets its CPU copy go once uploaded, and its
// GPU copy is then kept however long it goes undrawn, so it is never painted again while the
// game runs; a new cache (a new graphics context) has it painted again for its upload. An
// alpha-only texture (the font's atlas) is held as one byte a texel.
#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>

#include "engine/render/Texture2D.h"

namespace engine {

class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // Binds to texture unit 0; nullptr binds plain white.
    void Bind(const Texture2D* texture);
    void EndFrame();

private:
    struct Entry {
        GLuint name = 0;
        uint64_t revision = 0;
        int64_t lastUsed = 0;
        // The texture's CPU copy was let go: this is the copy to draw from.
        bool kept = false;
    };
    void Upload(const Texture2D& texture, const Texture2D::Region& changed, bool fresh);
    void UploadColors(const Texture2D& texture, const Texture2D::Region& changed, bool fresh);
    void UploadAlpha(const Texture2D& texture, bool fresh, bool mipmapped);

    std::unordered_map<uint64_t, Entry> entries_;
    GLuint white_ = 0;
    int64_t frame_ = 0;
};

}  // namespace engine
