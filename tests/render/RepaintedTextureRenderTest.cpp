// The art kit's pictures let their CPU copies go once uploaded; a second window (a new graphics
// context, as after a lost one) has them painted again and shows the same frame.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Scene.h"
#include "game/art/ArtKit.h"
#include "game/scene/Showroom.h"
#include "support/SceneTest.h"
#include "support/TempDir.h"
#include "support/WindowShot.h"

namespace {

class RepaintedTextureRenderTest : public test::SceneTest {
protected:
    test::Picture Shoot(const char* name) {
        engine::Scene room;
        room.Load(&game::Showroom::Build);
        engine::FrameLoop frameLoop(room);
        return test::Shoot(room, frameLoop, (dir.path() / name).string(), 20);
    }

    test::TempDir dir;
};

TEST_F(RepaintedTextureRenderTest, APictureLetGoAfterUploadLooksTheSameInTheNextWindow) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto& face = game::ArtKit::Get().faces().femaleHappy->mainTexture;
    ASSERT_TRUE(face->repaintable());
    const std::vector<engine::Color32> painted = face->GetPixels32();

    const test::Picture first = Shoot("first.png");
    EXPECT_FALSE(face->holdsPixels()) << "the uploaded face still holds its CPU copy";
    const test::Picture second = Shoot("second.png");
    ASSERT_EQ(first.rgba.size(), second.rgba.size());
    // The walking teacher's head, face on, at the same step in both (the dust beside her
    // scatters at random, so the frames are compared where she is).
    int changed = 0;
    for (int y = 300; y < 355; ++y) {
        for (int x = 755; x < 820; ++x) changed += first.At(x, y) != second.At(x, y);
    }
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(face->GetPixels32(), painted);
}

}  // namespace
