#include "engine/platform/sdl/GlTextureCache.h"

#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// A texture not drawn for this many frames is let go.
constexpr int64_t KeepFrames = 300;

}  // namespace

GlTextureCache::GlTextureCache() {
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [id, entry] : entries_) glDeleteTextures(1, &entry.name);
    glDeleteTextures(1, &white_);
}

void GlTextureCache::Bind(const Texture2D* texture) {
    glActiveTexture(GL_TEXTURE0);
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, white_);
        return;
    }
    Entry& entry = entries_[texture->id()];
    entry.lastUsed = frame_;
    const bool fresh = entry.name == 0;
    if (fresh) glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    if (fresh || entry.revision != texture->revision()) {
        Upload(*texture, texture->ChangedSince(entry.revision), fresh);
        entry.revision = texture->revision();
        if (texture->repaintable()) {
            texture->ReleasePixels();
            entry.kept = true;
        }
    }
}

void GlTextureCache::Upload(const Texture2D& texture, const Texture2D::Region& changed,
                            bool fresh) {
    const bool smooth = texture.filterMode == Texture2D::FilterMode::Bilinear;
    const GLint wrap = texture.wrapMode == Texture2D::WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const Texture2D::Region whole{0, 0, texture.width(), texture.height()};
    if (texture.alphaOnly) {
        UploadAlpha(texture, fresh ? whole : changed, fresh);
    } else if (fresh) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture.pixels().data());
    } else if (!changed.empty()) {
        // Only the changed block, read out of the whole image's rows.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width());
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, changed.x);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, changed.y);
        glTexSubImage2D(GL_TEXTURE_2D, 0, changed.x, changed.y, changed.width, changed.height,
                        GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels().data());
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    }
    const bool mipmapped = smooth && texture.mipmaps;
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped ? GL_LINEAR_MIPMAP_LINEAR : smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// One byte a texel, swizzled so that shaders read white with that alpha as from any texture.
void GlTextureCache::UploadAlpha(const Texture2D& texture, const Texture2D::Region& block,
                                 bool fresh) {
    if (block.empty()) return;
    const std::vector<Color32>& pixels = texture.pixels();
    std::vector<uint8_t> alpha(static_cast<size_t>(block.width) * static_cast<size_t>(block.height));
    for (int y = 0; y < block.height; ++y) {
        const Color32* row = &pixels[static_cast<size_t>(block.y + y) * texture.width() + block.x];
        for (int x = 0; x < block.width; ++x) alpha[static_cast<size_t>(y) * block.width + x] = row[x].a;
    }
    if (fresh) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width(), texture.height(), 0, GL_RED,
                     GL_UNSIGNED_BYTE, alpha.data());
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.width, block.height, GL_RED,
                        GL_UNSIGNED_BYTE, alpha.data());
    }
}

void GlTextureCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.kept && frame_ - it->second.lastUsed > KeepFrames) {
            glDeleteTextures(1, &it->second.name);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
