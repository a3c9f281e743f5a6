#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/ui/Sprites.h"
#include "game/art/FacePictures.h"
#include "game/art/FaceSet.h"
#include "game/art/InterfaceSprites.h"
#include "game/art/Picture.h"
#include "game/art/SpriteNames.h"

namespace {

using engine::Texture2D;
using game::FaceExpression;
using game::FaceOwner;
using game::SpriteNames;

// How many pixels of two pictures differ clearly in coverage or colour.
int Differing(const Texture2D& a, const Texture2D& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const engine::Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            const float seen = glm::length(engine::Vec3(p) * p.a - engine::Vec3(q) * q.a);
            if (seen > 0.25f || std::abs(p.a - q.a) > 0.25f) ++count;
        }
    }
    return count;
}

TEST(ArtPicturesTest, EveryFaceIsItsOwnOnAClearBackground) {
    const game::FaceSet faces = game::FaceSet::Make();
    const auto all = faces.all();
    std::set<std::string> names;
    for (const auto& face : all) {
        SCOPED_TRACE(face->name);
        names.insert(face->name);
        EXPECT_TRUE(face->transparent);
        const Texture2D& picture = *face->mainTexture;
        EXPECT_EQ(picture.width(), game::FacePictures::size);
        EXPECT_EQ(picture.height(), game::FacePictures::size);
        // Clear at the corners and the middle of the cheeks, features between the eyes' places.
        for (const auto& [x, y] : {std::pair{2, 2}, {125, 125}, {64, 110}}) {
            EXPECT_EQ(picture.GetPixel32(x, y).a, 0) << x << "," << y;
        }
        int opaque = 0;
        for (const engine::Color32& p : picture.pixels()) opaque += p.a > 200;
        EXPECT_GT(opaque, 300);
        // Nothing above the line the hair comes down to.
        const int top = static_cast<int>(game::FacePictures::featuresTop * picture.height());
        for (int y = top; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                ASSERT_EQ(picture.GetPixel32(x, y).a, 0) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(names.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            EXPECT_GT(Differing(*all[i]->mainTexture, *all[j]->mainTexture), 150)
                << all[i]->name << " and " << all[j]->name;
        }
    }
}

TEST(ArtPicturesTest, EverySpriteIsRegisteredUnderItsName) {
    engine::Sprites::Reset();
    const auto sprites = game::InterfaceSprites::Make();
    game::InterfaceSprites::Register(sprites);
    EXPECT_EQ(std::set<std::string_view>(SpriteNames::all.begin(), SpriteNames::all.end()).size(),
              SpriteNames::all.size());
    ASSERT_EQ(sprites.size(), SpriteNames::all.size());
    for (const std::string_view name : SpriteNames::all) {
        SCOPED_TRACE(std::string(name));
        const Texture2D* sprite = engine::Sprites::Find(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->width(), game::InterfaceSprites::size);
        EXPECT_EQ(sprite->name, name);
    }
    engine::Sprites::Reset();
}

TEST(ArtPicturesTest, SpritesHaveTheirShapes) {
    const auto sprites = game::InterfaceSprites::Make();
    auto find = [&](std::string_view name) -> const Texture2D& {
        for (const auto& [spriteName, texture] : sprites) {
            if (spriteName == name) return *texture;
        }
        throw std::runtime_error("no sprite " + std::string(name));
    };
    struct Probe {
        std::string_view sprite;
        int x, y;
        bool covered;
    };
    const std::vector<Probe> probes{
        {SpriteNames::Circle, 64, 64, true},     {SpriteNames::Circle, 3, 3, false},
        {SpriteNames::Ring, 64, 64, false},      {SpriteNames::Ring, 64 + 54, 64, true},
        {SpriteNames::Panel, 64, 64, true},      {SpriteNames::Panel, 64, 2, true},
        {SpriteNames::Panel, 2, 2, false},       {SpriteNames::StarOn, 64, 110, true},
        {SpriteNames::StarOn, 8, 120, false},    {SpriteNames::JoystickKnob, 64, 64, true},
        {SpriteNames::BellWave, 64, 80, true},   {SpriteNames::BellWave, 64, 40, false},
        {SpriteNames::AnswerRight, 64, 5, true}, {SpriteNames::Padlock, 64, 96, true},
        {SpriteNames::Duster, 64, 64, true},     {SpriteNames::Duster, 64, 8, false},
    };
    for (const Probe& probe : probes) {
        const int alpha = find(probe.sprite).GetPixel32(probe.x, probe.y).a;
        if (probe.covered) {
            EXPECT_GT(alpha, 200) << probe.sprite << " at " << probe.x << "," << probe.y;
        } else {
            EXPECT_EQ(alpha, 0) << probe.sprite << " at " << probe.x << "," << probe.y;
        }
    }
    // Sprites meant for tinting are white wherever they show.
    for (const std::string_view name : {SpriteNames::Circle, SpriteNames::Ring, SpriteNames::Panel,
                                        SpriteNames::BellWave, SpriteNames::JoystickBase}) {
        for (const engine::Color32& p : find(name).pixels()) {
            if (p.a > 0) {
                ASSERT_EQ(std::min({p.r, p.g, p.b}), 255) << name;
            }
        }
    }
    // The answer overlays let the answer show through.
    const Texture2D& right = find(SpriteNames::AnswerRight);
    EXPECT_LT(right.GetPixel(64, 64).a, 0.5f);
    EXPECT_GT(right.GetPixel(64, 64).g, right.GetPixel(64, 64).r);
    EXPECT_GT(find(SpriteNames::AnswerWrong).GetPixel(64, 64).r,
              find(SpriteNames::AnswerWrong).GetPixel(64, 64).g);
}

// A long wavering line, thick and thin, with turns that bring far segments back near each other:
// every pixel is painted as by the nearest of all its segments.
TEST(ArtPicturesTest, APolylinePaintsAsItsNearestSegmentWherever) {
    std::vector<engine::Vec2> wave;
    for (int i = 0; i <= 90; ++i) {
        const float t = static_cast<float>(i) / 90.0f * 6.2831853f;
        const float x = 110.0f * std::cos(t * 3.0f) * std::sin(t * 0.5f) + 3.0f * std::sin(t * 17.0f);
        const float y = 120.0f * std::sin(t * 2.0f) + 2.0f * std::cos(t * 23.0f);
        wave.push_back({150.0f + x, 150.0f + y});
    }
    for (const float thickness : {1.5f, 6.0f, 40.0f}) {
        SCOPED_TRACE(thickness);
        game::Picture drawn(300, 300), reference(300, 300);
        drawn.Polyline(wave, thickness, {0.2f, 0.4f, 0.9f, 1.0f});
        const float r = thickness * 0.5f;
        reference.Fill(
            engine::Vec2(-r), engine::Vec2(300.0f + r),
            [&](const engine::Vec2& p) {
                float d = glm::distance(p, wave.front());
                for (size_t i = 1; i < wave.size(); ++i) {
                    d = std::min(d, game::Picture::SegmentDistance(p, wave[i - 1], wave[i]));
                }
                return d - r;
            },
            {0.2f, 0.4f, 0.9f, 1.0f});
        EXPECT_EQ(drawn.Pixels(), reference.Pixels());
    }
}

// Painted a band at a time, a picture is the same to the byte as painted whole, wherever the
// bands fall: over shapes, over the coloured rings around them, even bands of a single row.
// The black ring is the odd one: its first ring adds no colour, so the second grows over it.
TEST(ArtPicturesTest, PaintedInBandsIsPaintedWhole) {
    auto painting = [](game::Picture& p) {
        p.FillCircle({40, 30}, 18, {0.9f, 0.2f, 0.1f, 1.0f});
        p.Ring({90, 60}, 25, 4, {0.0f, 0.0f, 0.0f, 1.0f});
        p.Line({5, 95}, {115, 5}, 3, {0.2f, 0.7f, 0.3f, 0.6f});
        p.FillRoundedRect({60, 100}, {30, 6}, 3, {0.3f, 0.3f, 0.9f, 0.4f});
    };
    game::Picture whole(120, 110);
    painting(whole);
    const std::vector<engine::Color32> reference = whole.Pixels();
    for (const int rows : {1, 2, 5, 64, 500}) {
        SCOPED_TRACE(rows);
        EXPECT_EQ(game::Picture::PaintInBands(120, 110, painting, rows), reference);
    }
}

// A picture let go after its upload is painted again, the same, when it is next read.
TEST(ArtPicturesTest, APictureLetGoIsPaintedAgainTheSame) {
    const auto face = game::FacePictures::Make(FaceOwner::Student, FaceExpression::Happy);
    const auto sprite = game::Picture::Paint(
        64, 64, [](game::Picture& p) { p.FillCircle({32, 32}, 20, {1.0f, 0.5f, 0.0f, 1.0f}); },
        "Dot");
    for (const auto& texture : {face, sprite}) {
        SCOPED_TRACE(texture->name);
        const std::vector<engine::Color32> painted = texture->GetPixels32();
        ASSERT_TRUE(texture->repaintable());
        EXPECT_EQ(texture->wrapMode, Texture2D::WrapMode::Clamp);
        texture->ReleasePixels();
        EXPECT_FALSE(texture->holdsPixels());
        EXPECT_EQ(texture->pixels(), painted);
    }
}

}  // namespace
