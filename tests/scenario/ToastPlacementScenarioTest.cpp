// The toast on the real school never lies over a control of the panels that raise it (the
// shop's "Not Enough Coins", the settings' links), at every screen shape from 4:3 to 21:9.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/presentation/GameUiManager.h"
#include "support/PlayedSceneTest.h"

namespace {

struct Shape {
    int width, height;
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y &&
           b.min.y < a.max().y;
}

class ToastPlacementScenarioTest : public test::PlayedSceneTest,
                                   public testing::WithParamInterface<Shape> {
protected:
    // Every shown control that the toast's box overlaps, by name; a dialog's backdrop, the
    // whole screen, is no control the toast could hide.
    std::string ControlsUnderTheToast() {
        const engine::Rect toast =
            Service<game::GameUiManager>().toastContainer->gameObject()
                .GetComponent<engine::RectTransform>()->ScreenRect();
        std::string covered;
        for (auto* control : game::ScriptedPlayer::FindAll<engine::Selectable>(scene)) {
            const auto* rect = control->gameObject().GetComponent<engine::RectTransform>();
            if (!rect || rect->ScreenRect().width() >= engine::Screen::size().x) continue;
            if (Overlap(toast, rect->ScreenRect())) covered += control->gameObject().name + " ";
        }
        return covered;
    }
};

TEST_P(ToastPlacementScenarioTest, TheToastCoversNoControlOfTheShopOrTheSettings) {
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(ReachTheMainMenu(5));
    auto& ui = Service<game::GameUiManager>();

    Tap("HUD/MainMenu/ShopButton");
    ui.ShowToast("Not Enough Coins");
    RunFrames(20);
    EXPECT_EQ(ControlsUnderTheToast(), "");
    Tap("HUD/shopPanel/LeftCard/CloseButton");

    Tap("HUD/MainMenu/SettingsButton");
    ui.ShowToast("Internet not Avaliable");
    RunFrames(20);
    EXPECT_EQ(ControlsUnderTheToast(), "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ToastPlacementScenarioTest,
                         testing::Values(Shape{1440, 1080}, Shape{1920, 1080}, Shape{2520, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
