#include "engine/platform/sdl/GlTextureCache.h"

#include <algorithm>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// A texture not drawn for this many frames is let go.
constexpr int64_t KeepFrames = 300;

// The next mipmap level of a one-byte image, its sides halved (rounded down, never below one):
// each texel the mean of the four beneath, a side already one texel wide read twice. Updates
// the size.
std::vector<uint8_t> HalfSize(const std::vector<uint8_t>& image, int& width, int& height) {
    const int halfWidth = std::max(width / 2, 1);
    const int halfHeight = std::max(height / 2, 1);
    std::vector<uint8_t> half(static_cast<size_t>(halfWidth) * halfHeight);
    const auto at = [&](int x, int y) {
        return image[static_cast<size_t>(std::min(y, height - 1)) * width + std::min(x, width - 1)];
    };
    for (int y = 0; y < halfHeight; ++y) {
        for (int x = 0; x < halfWidth; ++x) {
            const int sum = at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) +
                            at(2 * x + 1, 2 * y + 1);
            half[static_cast<size_t>(y) * halfWidth + x] = static_cast<uint8_t>((sum + 2) / 4);
        }
    }
    width = halfWidth;
    height = halfHeight;
    return half;
}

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
    const bool mipmapped = smooth && texture.mipmaps;
    const GLint wrap = texture.wrapMode == Texture2D::WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.alphaOnly) {
        UploadAlpha(texture, fresh, mipmapped);
    } else {
        UploadColors(texture, changed, fresh);
        if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped ? GL_LINEAR_MIPMAP_LINEAR : smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlTextureCache::UploadColors(const Texture2D& texture, const Texture2D::Region& changed,
                                  bool fresh) {
    if (fresh) {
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
}

// One byte a texel, swizzled so that shaders read white with that alpha as from any texture,
// the whole image every time (a font's atlas is rewritten whole). Its smaller copies are
// averaged here: the driver's first mipmap of a format it has not yet met compiles a shader,
// a tenth of a second on the first frame.
void GlTextureCache::UploadAlpha(const Texture2D& texture, bool fresh, bool mipmapped) {
    const std::vector<Color32>& pixels = texture.pixels();
    std::vector<uint8_t> level(pixels.size());
    std::transform(pixels.begin(), pixels.end(), level.begin(), [](Color32 p) { return p.a; });
    int width = texture.width();
    int height = texture.height();
    for (int mip = 0;; ++mip) {
        if (fresh) {
            glTexImage2D(GL_TEXTURE_2D, mip, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE,
                         level.data());
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, mip, 0, 0, width, height, GL_RED, GL_UNSIGNED_BYTE,
                            level.data());
        }
        if (!mipmapped || (width == 1 && height == 1)) break;
        level = HalfSize(level, width, height);
    }
    if (!fresh) return;
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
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
