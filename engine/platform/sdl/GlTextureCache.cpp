#include "engine/platform/sdl/GlTextureCache.h"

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
        Upload(*texture, fresh);
        entry.revision = texture->revision();
    }
}

void GlTextureCache::Upload(const Texture2D& texture, bool fresh) {
    const bool smooth = texture.filterMode == Texture2D::FilterMode::Bilinear;
    const GLint wrap = texture.wrapMode == Texture2D::WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (fresh) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture.pixels().data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, texture.pixels().data());
    }
    if (smooth) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlTextureCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > KeepFrames) {
            glDeleteTextures(1, &it->second.name);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
