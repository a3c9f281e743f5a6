#include "game/art/BlackboardPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/render/Font.h"
#include "game/art/Lettering.h"
#include "game/art/Palette.h"
#include "game/art/Picture.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;

constexpr std::array<std::array<const char*, BlackboardPictures::perTeacher>, 2> Writings{{
    {"Welcome, class!", "Read every day", "2 + 3 = 5"},
    {"Good morning!", "Maths is fun", "7 x 8 = 56"},
}};

// The board's front face is 5 by 1.8: drawn at this many pixels across it keeps its shapes
// round; the picture holds them in fewer.
constexpr float BoardWidth = 1424.0f;

int TeacherOf(int teacher) { return teacher == 0 ? 0 : 1; }

// A steady speckle in [-1, 1] per pixel, so chalk edges break up the same way every time.
float Grain(const Vec2& p) {
    uint32_t h = static_cast<uint32_t>(p.x) * 374761393u + static_cast<uint32_t>(p.y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 32767.5f - 1.0f;
}

// Chalk on the picture: every shape by its distance, roughened by the grain.
class Chalk {
public:
    // Drawn in board pixels (BoardWidth across), squeezed into the picture's width; writes
    // with `font` (none: no writing).
    Chalk(Picture& picture, engine::Font* font)
        : picture_(picture),
          squeeze_(static_cast<float>(picture.width()) / BoardWidth),
          lettering_(font) {}

    void Line(const Vec2& a, const Vec2& b, float width) {
        const Vec2 margin(width);
        Stroke(glm::min(a, b) - margin, glm::max(a, b) + margin, [=](const Vec2& p) {
            return Picture::SegmentDistance(p, a, b) - width * 0.5f;
        });
    }
    void Lines(std::initializer_list<Vec2> points, float width) {
        const Vec2* previous = nullptr;
        for (const Vec2& point : points) {
            if (previous) Line(*previous, point, width);
            previous = &point;
        }
    }
    void Ring(const Vec2& centre, float radius, float width) {
        const Vec2 reach(radius + width);
        Stroke(centre - reach, centre + reach, [=](const Vec2& p) {
            return std::abs(Picture::CircleDistance(p, centre, radius)) - width * 0.5f;
        });
    }
    void Arc(const Vec2& centre, float radius, float from, float to, float width) {
        const Vec2 reach(radius + width);
        Stroke(centre - reach, centre + reach, [=](const Vec2& p) {
            return Picture::ArcDistance(p, centre, radius, from, to) - width * 0.5f;
        });
    }
    void Dot(const Vec2& centre, float radius) {
        const Vec2 reach(radius + 1.0f);
        Stroke(centre - reach, centre + reach,
               [=](const Vec2& p) { return Picture::CircleDistance(p, centre, radius); });
    }
    // One line of writing whose baseline starts at `pen`, `size` pixels to the em.
    void Write(const std::string& text, Vec2 pen, float size) {
        lettering_.Write(text, pen, size,
                         [this](const Vec2& low, const Vec2& high, const auto& distance) {
                             Stroke(low, high, distance);
                         });
    }
    float Measure(const std::string& text, float size) const { return lettering_.Measure(text, size); }

private:
    template <typename Distance>
    void Stroke(const Vec2& low, const Vec2& high, Distance distance) {
        const Vec2 squeeze{squeeze_, 1.0f};
        picture_.Fill(low * squeeze, high * squeeze,
                      [&](const Vec2& p) {
                          return distance(p / squeeze) + 0.9f * Grain(p) + 0.3f;
                      },
                      Color(Palette::chalk.r, Palette::chalk.g, Palette::chalk.b, 0.92f));
    }

    Picture& picture_;
    float squeeze_;
    Lettering lettering_;
};

// Faint wipes of old chalk, so the board does not look freshly painted.
void PaintBoard(Picture& picture) {
    const float w = static_cast<float>(picture.width());
    const float h = static_cast<float>(picture.height());
    picture.FillRoundedRect({w * 0.5f, h * 0.5f}, {w * 0.5f, h * 0.5f}, 0.0f, Palette::chalkboard);
    const Color dust(Palette::chalk.r, Palette::chalk.g, Palette::chalk.b, 0.018f);
    for (int i = 0; i < 4; ++i) {
        const float t = static_cast<float>(i);
        picture.FillEllipse({w * (0.14f + 0.24f * t), h * (0.35f + 0.12f * std::sin(t * 1.7f))},
                            {w * 0.16f, h * 0.3f}, dust);
    }
}

// The teacher standing at the left of the board, about 400 pixels tall, pointer raised
// towards the writing.
void DrawTeacher(Chalk& chalk, int teacher) {
    const float line = 9.0f;
    const Vec2 head{220.0f, 372.0f};
    const float headRadius = 52.0f;
    chalk.Ring(head, headRadius, line);
    chalk.Dot(head + Vec2{-18.0f, 10.0f}, 6.0f);
    chalk.Dot(head + Vec2{18.0f, 10.0f}, 6.0f);
    chalk.Arc(head + Vec2{0.0f, -4.0f}, 24.0f, 205.0f, 335.0f, 6.0f);
    const Vec2 neck{220.0f, 316.0f};
    if (teacher == 0) {
        // Long hair over the head and down to the shoulders.
        chalk.Arc(head, headRadius + 14.0f, -20.0f, 200.0f, line);
        chalk.Lines({head + Vec2{-62.0f, -22.0f}, head + Vec2{-70.0f, -86.0f}}, line);
        chalk.Lines({head + Vec2{62.0f, -22.0f}, head + Vec2{70.0f, -86.0f}}, line);
        // A dress that flares to the knee.
        chalk.Lines({neck, {170.0f, 300.0f}, {130.0f, 100.0f}, {310.0f, 100.0f}, {270.0f, 300.0f},
                     neck},
                    line);
        chalk.Lines({{190.0f, 100.0f}, {190.0f, 30.0f}, {168.0f, 30.0f}}, line);
        chalk.Lines({{250.0f, 100.0f}, {250.0f, 30.0f}, {272.0f, 30.0f}}, line);
    } else {
        // Short spiky hair, a tie and trousers.
        chalk.Lines({head + Vec2{-50.0f, 18.0f}, head + Vec2{-34.0f, 62.0f},
                     head + Vec2{-14.0f, 46.0f}, head + Vec2{4.0f, 68.0f},
                     head + Vec2{22.0f, 48.0f}, head + Vec2{40.0f, 64.0f},
                     head + Vec2{50.0f, 18.0f}},
                    line);
        chalk.Lines({neck, {160.0f, 296.0f}, {168.0f, 160.0f}, {272.0f, 160.0f}, {280.0f, 296.0f},
                     neck},
                    line);
        chalk.Lines({neck, {208.0f, 270.0f}, {220.0f, 220.0f}, {232.0f, 270.0f}, neck}, 6.0f);
        chalk.Lines({{176.0f, 160.0f}, {180.0f, 30.0f}, {158.0f, 30.0f}}, line);
        chalk.Lines({{264.0f, 160.0f}, {260.0f, 30.0f}, {282.0f, 30.0f}}, line);
        chalk.Line({220.0f, 160.0f}, {220.0f, 110.0f}, line);
    }
    // One arm down, the other holding the pointer up towards the writing.
    chalk.Lines({{168.0f, 292.0f}, {128.0f, 200.0f}, {132.0f, 160.0f}}, line);
    chalk.Lines({{272.0f, 292.0f}, {330.0f, 250.0f}, {360.0f, 290.0f}}, line);
    chalk.Line({360.0f, 290.0f}, {470.0f, 420.0f}, 6.0f);
}

void DrawDoodle(Chalk& chalk, int variant, const Vec2& at) {
    switch (variant) {
        case 0: {  // a sun
            chalk.Ring(at, 42.0f, 8.0f);
            for (int ray = 0; ray < 8; ++ray) {
                const float a = glm::radians(45.0f * static_cast<float>(ray) + 22.5f);
                const Vec2 d{std::cos(a), std::sin(a)};
                chalk.Line(at + d * 60.0f, at + d * 88.0f, 7.0f);
            }
            break;
        }
        case 1: {  // an open book
            chalk.Lines({at + Vec2{0, -40}, at + Vec2{-90, -20}, at + Vec2{-90, 50},
                         at + Vec2{0, 30}, at + Vec2{90, 50}, at + Vec2{90, -20},
                         at + Vec2{0, -40}, at + Vec2{0, 30}},
                        8.0f);
            for (int row = 0; row < 3; ++row) {
                const float y = 20.0f - 18.0f * static_cast<float>(row);
                chalk.Line(at + Vec2{-72, y + 2}, at + Vec2{-18, y - 8}, 5.0f);
                chalk.Line(at + Vec2{18, y - 8}, at + Vec2{72, y + 2}, 5.0f);
            }
            break;
        }
        default: {  // an apple
            chalk.Ring(at, 44.0f, 8.0f);
            chalk.Line(at + Vec2{0, 40}, at + Vec2{8, 72}, 7.0f);
            chalk.Arc(at + Vec2{30, 66}, 18.0f, 150.0f, 330.0f, 6.0f);
            break;
        }
    }
}

// In bands: the whole board in floats would be 8 MB a picture.
std::vector<engine::Color32> PaintPixels(int teacher, int variant) {
    const std::shared_ptr<engine::Font> font = Lettering::SharedFont();
    const std::string writing = BlackboardPictures::Writing(teacher, variant);
    return Picture::PaintInBands(
        BlackboardPictures::width, BlackboardPictures::height, [&](Picture& picture) {
            PaintBoard(picture);
            Chalk chalk(picture, font.get());
            DrawTeacher(chalk, teacher);
            // As large as fits between the pointer's tip and the board's right edge.
            const float centre = 990.0f;
            const float room = 760.0f;
            const float measured = chalk.Measure(writing, 1.0f);
            const float size = measured > 0.0f ? std::min(120.0f, room / measured) : 120.0f;
            chalk.Write(writing, {centre - measured * size * 0.5f, 300.0f}, size);
            // Underlined, the way a teacher finishes the line.
            chalk.Line({centre - 300.0f, 262.0f}, {centre + 300.0f, 270.0f}, 7.0f);
            DrawDoodle(chalk, variant, {centre, 130.0f});
        });
}

}  // namespace

std::string BlackboardPictures::Writing(int teacher, int variant) {
    const int v = std::clamp(variant, 0, perTeacher - 1);
    return Writings[static_cast<size_t>(TeacherOf(teacher))][static_cast<size_t>(v)];
}

std::string BlackboardPictures::Name(int teacher, int variant) {
    return std::string(TeacherOf(teacher) == 0 ? "femaleBoard" : "maleBoard") +
           std::to_string(variant + 1);
}

std::shared_ptr<engine::Texture2D> BlackboardPictures::Make(int teacher, int variant) {
    teacher = TeacherOf(teacher);
    variant = std::clamp(variant, 0, perTeacher - 1);
    return Picture::Repaintable(
        width, height, [teacher, variant] { return PaintPixels(teacher, variant); },
        Name(teacher, variant));
}

std::vector<std::shared_ptr<engine::Material>> BlackboardPictures::Materials(int teacher) {
    // Held for the set, so its pictures load the font once.
    const std::shared_ptr<engine::Font> font = Lettering::SharedFont();
    std::vector<std::shared_ptr<engine::Material>> made;
    for (int variant = 0; variant < perTeacher; ++variant) {
        made.push_back(std::make_shared<engine::Material>(Name(teacher, variant), Color{1.0f},
                                                          Make(teacher, variant)));
    }
    return made;
}

}  // namespace game
