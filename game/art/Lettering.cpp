/*
 * Shares one font among its current users and measures a line by adding up its glyphs' advances.
 */
#include "game/art/Lettering.h"

#include <mutex>

#include "engine/core/Log.h"

namespace game {

std::shared_ptr<engine::Font> Lettering::SharedFont() {
    static std::mutex guard;
    static std::weak_ptr<engine::Font> shared;
    // Held during the load too, so threads asking together get one font.
    const std::lock_guard lock(guard);
    if (auto font = shared.lock()) return font;
    std::string error;
    std::shared_ptr<engine::Font> font = engine::Font::Load(engine::Font::DefaultFontFile(), error);
    if (!font) engine::Log::Warning("Writing has no font: " + error);
    // Only a weak reference stays here; after a failed load the next call tries again.
    shared = font;
    return font;
}

float Lettering::Measure(const std::string& text, float size) const {
    if (!font_) return 0.0f;
    float width = 0.0f;
    for (const char c : text) width += font_->GetGlyph(static_cast<unsigned char>(c)).advance;
    return width * size;
}

}  // namespace game
