/*
 * Checks the vertices and batches that an InterfaceDrawList makes from the graphics of a scene.
 * Each test places images or text, calls Build and reads the result: four vertices a quad, with
 * neighbours that share a texture joined in one batch. Build has to be called again after a change
 * to the scene, since the lists hold what the last call made.
 */
#include "engine/ui/InterfaceDrawList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "support/ExpectNear.h"
#include "support/UiTest.h"

namespace {

using engine::Image;
using engine::InterfaceDrawList;
using engine::Vec2;
using test::ExpectNear;

class InterfaceDrawListTest : public test::UiTest {
protected:
    InterfaceDrawListTest() {
        // The positions expected below are in pixels of this screen size. The sprites are reached
        // through static calls, so they are reset before and after each test to keep one test's
        // textures from the next.
        engine::Screen::SetSize(1920, 1080);
        engine::Sprites::Reset();
        std::string error;
        font = engine::Font::Load(engine::Font::DefaultFontFile(), error);
        list = std::make_unique<InterfaceDrawList>(*font);
    }
    ~InterfaceDrawListTest() override { engine::Sprites::Reset(); }

    // Declared before the list so that it is destroyed after it, as the list is built from this
    // font.
    std::unique_ptr<engine::Font> font;
    std::unique_ptr<InterfaceDrawList> list;
};

TEST_F(InterfaceDrawListTest, ImagesBecomeQuadsOnTheirScreenRectangleBatchedByTexture) {
    auto star = std::make_shared<engine::Texture2D>(4, 4, "star");
    engine::Sprites::Add("star", star);
    Make<Image>("a", {.position = {-400, 0}, .size = {200, 100}});
    Make<Image>("b", {.size = {200, 100}});
    Make<Image>("c", {.size = {50, 50}}).sprite = "star";
    list->Build(scene);

    ASSERT_EQ(list->vertices().size(), 12u);
    ASSERT_EQ(list->batches().size(), 2u);
    EXPECT_EQ(list->batches()[0].texture, nullptr);
    // Images a and b have no texture and share a batch of two quads; c starts a new one with its
    // sprite.
    EXPECT_EQ(list->batches()[0].vertexCount, 8);
    EXPECT_EQ(list->batches()[1].texture, star.get());
    // The first image: 200 x 100 at 400 left of the centre of a 1920 x 1080 screen.
    ExpectNear(list->vertices()[0].position, Vec2(460, 490));
    // Vertex 2 is the corner opposite vertex 0. The centre is at 960 - 400 = 560, so x runs from
    // 460 to 660 and y from 490 to 590.
    ExpectNear(list->vertices()[2].position, Vec2(660, 590));
}

TEST_F(InterfaceDrawListTest, LinearFillsCutTheQuadAndRadialFillsGoToTheShader) {
    auto& bar = Make<Image>("bar", {.size = {400, 40}});
    bar.type = Image::Type::Filled;
    bar.SetFillAmount(0.25f);
    auto& ring = Make<Image>("ring", {.size = {100, 100}});
    ring.type = Image::Type::Filled;
    ring.fillMethod = Image::FillMethod::Radial360;
    ring.SetFillAmount(0.5f);
    auto& empty = Make<Image>("empty", {.size = {100, 100}});
    empty.type = Image::Type::Filled;
    empty.SetFillAmount(0.0f);
    list->Build(scene);

    ASSERT_EQ(list->vertices().size(), 8u) << "an empty fill draws nothing";
    const auto& v = list->vertices();
    // A quarter of 400 is 100. The texture coordinate ends at 0.25 as well, so the picture is cut
    // and not squeezed.
    EXPECT_NEAR(v[2].position.x - v[0].position.x, 100.0f, 1e-3f);
    EXPECT_NEAR(v[2].uv.x, 0.25f, 1e-6f);
    // The ring's quad starts at vertex 4 and carries its mode in shape.w and its fill amount in
    // fill.y.
    EXPECT_EQ(static_cast<int>(v[4].shape.w), static_cast<int>(InterfaceDrawList::Mode::Radial));
    EXPECT_FLOAT_EQ(v[4].fill.y, 0.5f);
}

TEST_F(InterfaceDrawListTest, TextDrawsOneQuadAGlyphAndAnUnderlineFromTheAtlas) {
    auto& text = Make<engine::Text>("label", {.size = {800, 100}});
    text.text = "Go <u>on</u>";
    list->Build(scene);
    // "Go on": four glyphs with ink (the space has none) and one underline.
    EXPECT_EQ(list->vertices().size(), 5u * 4u);
    ASSERT_EQ(list->batches().size(), 1u);
    EXPECT_EQ(list->batches()[0].texture, &list->fontTexture());
}

// The alpha the font texture holds under the glyph quad that starts at `vertex`.
int InkUnder(const engine::Texture2D& atlas, const InterfaceDrawList::Vertex* quad) {
    // Takes the smaller and larger of two opposite corners, so the loops run upwards whichever way
    // the quad's coordinates go. The result is the largest alpha found, or 0 if no texel is
    // covered.
    const Vec2 low = glm::min(quad[0].uv, quad[2].uv) * float(atlas.width());
    const Vec2 high = glm::max(quad[0].uv, quad[2].uv) * float(atlas.height());
    int ink = 0;
    for (int y = int(low.y); y < int(high.y); ++y) {
        for (int x = int(low.x); x < int(high.x); ++x) ink = std::max<int>(ink, atlas.GetPixel32(x, y).a);
    }
    return ink;
}

TEST_F(InterfaceDrawListTest, FontTextureFollowsTheFontWithoutKeepingACopyOfItsOwn) {
    auto& text = Make<engine::Text>("label", {.size = {800, 100}});
    text.text = "A";
    list->Build(scene);
    // This reference is used again after the second Build, so the new glyph has to show up in the
    // same texture object.
    const engine::Texture2D& atlas = list->fontTexture();
    EXPECT_TRUE(atlas.repaintable()) << "a renderer may let the texels go once it holds them";
    EXPECT_FALSE(atlas.holdsPixels());
    EXPECT_GT(InkUnder(atlas, &list->vertices()[0]), 128);

    // Read once, the texels are held; a character met later must still show.
    text.text = "AZ";
    list->Build(scene);
    ASSERT_EQ(list->vertices().size(), 2u * 4u);
    // Vertex 4 begins the second quad, the Z that the first Build had not met.
    EXPECT_GT(InkUnder(atlas, &list->vertices()[4]), 128);
}

}  // namespace
