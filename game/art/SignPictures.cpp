/*
 * Turns a fixed table of signs into materials whose textures are painted later. Materials gives
 * each texture a small function that remembers its table entry; when the pixels are first needed,
 * that function calls PaintSign, which draws border, card and then words over one another.
 */
#include "game/art/SignPictures.h"

#include <algorithm>
#include <string>

#include "game/art/Lettering.h"
#include "game/art/Palette.h"
#include "game/art/Picture.h"

namespace game {
namespace {

using engine::Vec2;

struct Sign {
    const char* words;
    int width;  // in pixels, 128 high: the sign's proportions
};

constexpr Sign Signs[] = {
    {"Classroom 1", 512}, {"Classroom 2", 512},      {"Classroom 3", 512},
    {"Cafeteria", 512},   {"Examination Hall", 512}, {"Silence: exam in progress", 1024},
};
constexpr int Height = 128;

void PaintSign(Picture& picture, const Sign& sign) {
    const float w = static_cast<float>(picture.width());
    const float h = static_cast<float>(picture.height());
    const Vec2 centre{w * 0.5f, h * 0.5f};
    // The centre doubles as the half size, so this fills the whole picture; the card on top leaves
    // 10 pixels of it as the border.
    picture.FillRoundedRect(centre, centre, 0.0f, Palette::woodDark);
    picture.FillRoundedRect(centre, centre - Vec2(10.0f), 10.0f, Palette::panel);
    const std::shared_ptr<engine::Font> font = Lettering::SharedFont();
    const Lettering letters(font.get());
    const float measured = letters.Measure(sign.words, 1.0f);
    // Width grows in step with size, so one measurement at size 1 is enough. Short words stop at
    // 0.62 of the height, about 79 pixels; longer ones shrink to leave 30 pixels at each end.
    const float size = measured > 0.0f ? std::min(h * 0.62f, (w - 60.0f) / measured) : 0.0f;
    const float width = measured * size;
    letters.Write(sign.words, {centre.x - width * 0.5f, h * 0.5f - size * 0.3f}, size,
                  [&](const Vec2& low, const Vec2& high, const auto& distance) {
                      picture.Fill(low, high, distance, Palette::ink);
                  });
}

}  // namespace

std::string SignPictures::MaterialName(std::string_view words) {
    return "sign " + std::string(words);
}

std::vector<std::shared_ptr<engine::Material>> SignPictures::Materials() {
    std::vector<std::shared_ptr<engine::Material>> made;
    for (const Sign& sign : Signs) {
        const std::string name = SignPictures::MaterialName(sign.words);
        // Painting happens after this loop is over, so the reference must point into Signs, which
        // lasts for the whole run, and not at a local copy.
        auto texture = Picture::PaintOnFirstUse(
            sign.width, Height, [&sign](Picture& picture) { PaintSign(picture, sign); }, name);
        made.push_back(std::make_shared<engine::Material>(name, engine::Color{1.0f}, texture));
    }
    return made;
}

}  // namespace game
