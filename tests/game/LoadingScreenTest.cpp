// The loading screen is the HUD's own loading panel cut out of content/hud.json, shown, with
// its sprites painted; a fault in that file leaves it empty for the school's build to report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "game/scene/LoadingScreen.h"
#include "support/SceneTest.h"
#include "support/TempDir.h"

namespace {

class LoadingScreenTest : public test::SceneTest {
protected:
    LoadingScreenTest() { engine::Sprites::Reset(); }
    ~LoadingScreenTest() override {
        std::filesystem::current_path(home);
        engine::Sprites::Reset();
    }

    // Builds the loading screen from `hud` as the working folder's content/hud.json (a folder
    // with a school of its own, so the content comes from there).
    void BuildFrom(const std::string& hud) {
        std::filesystem::create_directories(dir.path() / "content");
        std::ofstream(dir.path() / "content" / "school.json") << "{}";
        std::ofstream(dir.path() / "content" / "hud.json") << hud;
        std::filesystem::current_path(dir.path());
        scene.Load(&game::LoadingScreen::Build);
    }

    const std::filesystem::path home = std::filesystem::current_path();
    test::TempDir dir;
};

TEST_F(LoadingScreenTest, ShowsTheHudsLoadingPanelAloneWithItsSprites) {
    scene.Load(&game::LoadingScreen::Build);
    ASSERT_EQ(scene.roots().size(), 1u);
    const engine::Transform& hud = *scene.roots()[0];
    EXPECT_EQ(hud.gameObject().name, "HUD");
    EXPECT_NE(hud.gameObject().GetComponent<engine::Canvas>(), nullptr);
    ASSERT_EQ(hud.childCount(), 1);
    const engine::GameObject& panel = hud.GetChild(0)->gameObject();
    EXPECT_EQ(panel.name, "Loading");
    EXPECT_TRUE(panel.activeInHierarchy());
    const engine::Transform* ring = hud.Find("Loading/Ring");
    ASSERT_NE(ring, nullptr);
    const auto* image = ring->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(engine::Sprites::Contains(image->sprite));
    EXPECT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(LoadingScreenTest, AFaultInTheHudFileLeavesTheScreenEmpty) {
    const std::string panel =
        R"({"name": "Loading", "components": [{"type": "Image", "sprite": "%"}]})";
    const auto hudWith = [&panel](const std::string& sprite) {
        std::string child = panel;
        child.replace(child.find('%'), 1, sprite);
        return R"({"objects": [{"name": "HUD", "components": [{"type": "Canvas"}], "children": [)" +
               child + "]}]}";
    };
    const struct {
        const char* name;
        std::string hud;
    } cases[] = {
        {"malformed", "{\"objects\": ["},
        {"no HUD", R"({"objects": [{"name": "School"}]})"},
        {"no panel", R"({"objects": [{"name": "HUD", "children": [{"name": "Menu"}]}]})"},
        {"unknown sprite", hudWith("NoSuchSprite")},
    };
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.name);
        BuildFrom(fault.hud);
        EXPECT_TRUE(scene.roots().empty());
    }
    // The same file whole shows its panel.
    BuildFrom(hudWith("Ring"));
    EXPECT_EQ(scene.roots().size(), 1u);
}

}  // namespace
