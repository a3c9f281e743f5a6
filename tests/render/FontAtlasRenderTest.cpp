// The font's atlas is held on the GPU as one byte a texel and read back as white with that
// alpha: text keeps its own colour, small text reads the atlas's smaller copies, and characters
// met after the first upload still show.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"
#include "support/UiTest.h"
#include "support/WindowShot.h"

namespace {

using engine::Vec3;

// Writes `later` in place of its text after a few frames, once the atlas is on the GPU.
class LateWords : public engine::Component {
public:
    std::string later;
    void Update() override {
        if (++frames_ == 5) gameObject().GetComponent<engine::Text>()->text = later;
    }

private:
    int frames_ = 0;
};

class FontAtlasRenderTest : public test::UiTest {
protected:
    test::TempDir dir;
};

TEST_F(FontAtlasRenderTest, TextKeepsItsColourAtEverySizeAndNewCharactersShowAfterTheFirstUpload) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const Vec3 green{0.15f, 0.65f, 0.3f};
    const auto makeText = [&](const char* name, engine::Vec2 at, const char* words,
                              float size = 300.0f) {
        auto& text = Make<engine::Text>(name, {.position = at, .size = {500.0f, 400.0f}});
        text.fontSize = size;
        text.color = {green.r, green.g, green.b, 1.0f};
        text.text = words;
        return &text;
    };
    makeText("first", {-300.0f, 0.0f}, "I");
    // Drawn a few times smaller than the atlas holds it: from its smaller copies.
    makeText("small", {-300.0f, -300.0f}, "IIIIIIII", 20.0f);
    // Past the ASCII the font bakes at the start, so it is baked (and uploaded) only then.
    makeText("later", {300.0f, 0.0f}, "")->gameObject().AddComponent<LateWords>().later = "\u00e9";

    const test::Picture shot = test::Shoot(scene, 12, dir.path());
    const auto inked = [&](const Vec3& c) { return glm::distance(c, green) < 0.06f; };
    // The I's stroke, not the whole box its glyph is drawn in (about 100 by 300 pixels).
    const int first = shot.Count(0, 0, shot.width / 2, shot.height, inked);
    EXPECT_GT(first, 2000) << "the first word is not drawn in its own colour";
    EXPECT_LT(first, 15000) << "the glyph's box is filled: its alpha was lost";
    EXPECT_GT(shot.Count(shot.width / 2, 0, shot.width, shot.height, inked), 2000)
        << "a character met after the first upload is missing";
    const auto tinted = [&](const Vec3& c) { return glm::distance(c, green) < 0.3f; };
    // Below the large I, which ends above this row.
    EXPECT_GT(shot.Count(0, 425, shot.width / 2, shot.height, tinted), 20)
        << "small text, drawn from the atlas's smaller copies, is missing";
}

}  // namespace
