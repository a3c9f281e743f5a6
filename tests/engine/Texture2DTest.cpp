/*
 * Checks a texture held in main memory: pixel reads and writes, the revision that tells a renderer
 * to upload again, and the letting go of pixels that can be repainted. Writes change the pixels at
 * once, but only Apply raises the revision, optionally with the block that changed. A texture
 * given a source may drop its pixels and paint them again when they are next needed. Wrong sizes
 * are expected to be logged and not to throw.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Texture2D;

TEST(Texture2DTest, PixelsWrittenReadBackAndApplyBumpsTheRevision) {
    Texture2D texture(4, 3, "Board");
    EXPECT_EQ(texture.GetPixel32(2, 1), (Color32{0, 0, 0, 0}));

    texture.SetPixel(2, 1, Color{1.0f, 0.5f, 0.0f, 1.0f});
    texture.SetPixel32(0, 2, Color32{10, 20, 30, 40});
    // Writes alone upload nothing.
    EXPECT_EQ(texture.revision(), 0u);
    texture.Apply();
    EXPECT_EQ(texture.revision(), 1u);

    // A channel is scaled by 255 and rounded: 0.5 gives 127.5, stored as 128. Reading it back as a
    // float therefore gives 128 / 255 and not exactly 0.5.
    EXPECT_EQ(texture.GetPixel32(2, 1), (Color32{255, 128, 0, 255}));
    EXPECT_FLOAT_EQ(texture.GetPixel(2, 1).g, 128.0f / 255.0f);
    // Rows run from the bottom up: (x, y) sits at y × width + x.
    const std::vector<Color32> raw = texture.GetPixels32();
    EXPECT_EQ(raw[1 * 4 + 2], (Color32{255, 128, 0, 255}));
    EXPECT_EQ(texture.pixels()[2 * 4 + 0], (Color32{10, 20, 30, 40}));

    std::vector<Color> colors = texture.GetPixels();
    ASSERT_EQ(colors.size(), 12u);
    // Index 5 is 1 * 4 + 1, the pixel at (1, 1). Its alpha of 0.25 gives 63.75 and is stored as
    // 64.
    colors[5] = Color{0.0f, 0.0f, 1.0f, 0.25f};
    texture.SetPixels(colors);
    texture.Apply();
    EXPECT_EQ(texture.revision(), 2u);
    EXPECT_EQ(texture.GetPixel32(1, 1), (Color32{0, 0, 255, 64}));
    // A pixel that was not edited must come through the trip to floats and back unchanged.
    EXPECT_EQ(texture.GetPixel32(0, 2), (Color32{10, 20, 30, 40}));

    texture.Fill(Color32{7, 8, 9, 10});
    EXPECT_EQ(texture.GetPixels32(), std::vector<Color32>(12, Color32{7, 8, 9, 10}));
    // Fill is a write like the others and leaves the revision alone until the next Apply.
    EXPECT_EQ(texture.revision(), 2u);
}

TEST(Texture2DTest, WrongSizedWritesAreLoggedAndIgnored) {
    engine::LogCapture log;
    Texture2D texture(2, 2, "Board");
    texture.SetPixels32(std::vector<Color32>(3, Color32{1, 1, 1, 1}));
    texture.SetPixels(std::vector<Color>{});
    texture.SetPixel(2, 0, Color{1.0f});
    texture.SetPixel(0, -1, Color{1.0f});
    // Only the two lists of the wrong length are logged. The single pixels outside the image, at x
    // = 2 and y = -1, are ignored in silence.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.Contains("Texture 'Board' is 2x2 but was given 3 pixels; nothing written",
                             engine::LogLevel::Error));
    for (Color32 pixel : texture.pixels()) EXPECT_EQ(pixel, (Color32{0, 0, 0, 0}));

    // Sizes below 1 are raised to 1, so the texture has at least one pixel; this adds two lines to
    // the log.
    Texture2D empty(0, -4, "Empty");
    EXPECT_EQ(empty.width(), 1);
    EXPECT_EQ(empty.height(), 1);
    EXPECT_EQ(log.lines().size(), 4u);
}

TEST(Texture2DTest, ReadsOutsideFollowTheWrapMode) {
    Texture2D texture(3, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Each pixel stores its own x in red and y in green, so an expected colour shows
            // directly which pixel was read.
            texture.SetPixel32(x, y, Color32{uint8_t(x), uint8_t(y), 0, 255});
        }
    }
    struct Case {
        int x, y;
        Texture2D::WrapMode mode;
        Color32 expected;
    };
    // In an image of 3 by 2, repeating takes x = -1 to 2 and y = 3 to 1. The C++ remainder of -1
    // by 3 is -1, so negative positions need a correction. Clamping takes (3, -5) to the nearest
    // pixel inside, (2, 0).
    const Case cases[] = {
        {3, 0, Texture2D::WrapMode::Repeat, {0, 0, 0, 255}},
        {-1, 3, Texture2D::WrapMode::Repeat, {2, 1, 0, 255}},
        {3, -5, Texture2D::WrapMode::Clamp, {2, 0, 0, 255}},
        {-7, 9, Texture2D::WrapMode::Clamp, {0, 1, 0, 255}},
    };
    for (const Case& c : cases) {
        texture.wrapMode = c.mode;
        EXPECT_EQ(texture.GetPixel32(c.x, c.y), c.expected) << c.x << ", " << c.y;
    }
}

// What a renderer a few revisions behind must upload again.
TEST(Texture2DTest, ChangedSinceJoinsTheMarkedBlocksAndFallsBackToTheWholeImage) {
    using Region = Texture2D::Region;
    Texture2D texture(64, 32, "Board");
    EXPECT_TRUE(texture.ChangedSince(0).empty());

    texture.Apply(Region{10, 4, 5, 6});
    texture.Apply(Region{30, 20, 2, 2});
    // The smallest block around both: x runs from 10 to 32 and y from 4 to 22, so it is 22 wide
    // and 18 high.
    EXPECT_EQ(texture.ChangedSince(0), (Region{10, 4, 22, 18}));
    EXPECT_EQ(texture.ChangedSince(1), (Region{30, 20, 2, 2}));
    EXPECT_TRUE(texture.ChangedSince(2).empty());

    // Clipped to the image; a block wholly outside marks nothing but still counts.
    texture.Apply(Region{-3, 28, 6, 10});
    // The block covers x from -3 to 3 and y from 28 to 38; inside the 64 by 32 image, that leaves
    // 3 by 4 pixels at (0, 28).
    EXPECT_EQ(texture.ChangedSince(2), (Region{0, 28, 3, 4}));
    texture.Apply(Region{100, 100, 4, 4});
    EXPECT_EQ(texture.revision(), 4u);
    EXPECT_TRUE(texture.ChangedSince(3).empty());

    texture.Apply();
    EXPECT_EQ(texture.ChangedSince(4), (Region{0, 0, 64, 32}));
    for (int i = 0; i < 20; ++i) texture.Apply(Region{1, 1, 1, 1});
    // Joining the twenty later blocks would give a single pixel. The whole image is returned
    // because the record of changes does not reach back that far, and uploading too much is
    // correct where too little would not be.
    EXPECT_EQ(texture.ChangedSince(5), (Region{0, 0, 64, 32}));
    // Three revisions back is still within the record, so the exact block is returned.
    EXPECT_EQ(texture.ChangedSince(texture.revision() - 3), (Region{1, 1, 1, 1}));
}

// Only a texture that can paint its pixels again lets them go; reading paints them again, and
// a write forgets the source, since the pixels then hold what it would not paint.
TEST(Texture2DTest, PixelsLetGoArePaintedAgainUntilTheTextureIsWritten) {
    Texture2D texture(2, 1, "Sign");
    // Counts how often the source runs, which shows that painting happens on reading and not when
    // the pixels are let go.
    int paints = 0;
    texture.SetSource([&paints] {
        ++paints;
        return std::vector<Color32>{{1, 2, 3, 4}, {5, 6, 7, 8}};
    });
    texture.SetPixels32(std::vector<Color32>{{1, 2, 3, 4}, {5, 6, 7, 8}});
    EXPECT_FALSE(texture.repaintable()) << "a write after the source forgets it";
    texture.SetSource([&paints] {
        ++paints;
        return std::vector<Color32>{{1, 2, 3, 4}, {5, 6, 7, 8}};
    });
    texture.ReleasePixels();
    EXPECT_FALSE(texture.holdsPixels());
    EXPECT_EQ(texture.GetPixel32(1, 0), (Color32{5, 6, 7, 8}));
    EXPECT_EQ(paints, 1);
    texture.ReleasePixels();
    // Asking for the whole list repaints just as reading one pixel does.
    EXPECT_EQ(texture.pixels().size(), 2u);
    EXPECT_EQ(paints, 2);

    texture.ReleasePixels();
    // The pixels are gone at this point, so they must be painted before the write. Otherwise the
    // second pixel would not still hold 5, 6, 7, 8 below.
    texture.SetPixel32(0, 0, Color32{9, 9, 9, 9});
    EXPECT_FALSE(texture.repaintable());
    // With its source forgotten, the texture holds the only copy of its pixels, so this call must
    // keep them.
    texture.ReleasePixels();
    EXPECT_TRUE(texture.holdsPixels());
    EXPECT_EQ(texture.GetPixels32(), (std::vector<Color32>{{9, 9, 9, 9}, {5, 6, 7, 8}}));

    Texture2D plain(1, 1);
    plain.ReleasePixels();
    EXPECT_TRUE(plain.holdsPixels());
}

TEST(Texture2DTest, ASourceThatPaintsTheWrongSizeIsLoggedAndLeftClear) {
    engine::LogCapture log;
    Texture2D texture(2, 2, "Odd");
    texture.SetSource([] { return std::vector<Color32>(3, Color32{1, 1, 1, 1}); });
    texture.ReleasePixels();
    // The three pixels are thrown away, not padded. The list keeps its full length of 4, so
    // positions computed from width and height stay inside it.
    EXPECT_EQ(texture.GetPixels32(), std::vector<Color32>(4, Color32{0, 0, 0, 0}));
    EXPECT_TRUE(log.Contains("Texture 'Odd' was painted again with 3 pixels instead of 4; left "
                             "transparent",
                             engine::LogLevel::Error));
}

}  // namespace
