// The shop on the real school at every screen shape from 4:3 to 21:9: the teacher stands in
// view between the two cards while it is open, and the menu view comes back when it closes.
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/avatar/PlayerMovement.h"
#include "support/ExpectNear.h"
#include "support/PlayedSceneTest.h"

namespace {

struct Shape {
    int width, height;
};

class ShopFramingScenarioTest : public test::PlayedSceneTest,
                                public testing::WithParamInterface<Shape> {
protected:
    engine::Rect ScreenRectOf(const char* path) {
        return finger.Find(path)->GetComponent<engine::RectTransform>()->ScreenRect();
    }
};

TEST_P(ShopFramingScenarioTest, TheTeacherStandsBetweenTheCardsWhileTheShopIsOpen) {
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(ReachTheMainMenu(5));
    const engine::Camera& camera = *engine::Camera::main();
    // The camera's flight to the menu view ends first.
    RunFrames(180);
    const engine::Quat menuView = camera.transform().rotation();

    Tap("HUD/MainMenu/ShopButton");
    RunFrames(2);
    const engine::Vec3 feet = Service<game::PlayerMovement>().transform().position();
    const float left = ScreenRectOf("HUD/shopPanel/LeftCard").max().x;
    const float right = ScreenRectOf("HUD/shopPanel/RightCard").min.x;
    // Both shoulders, not only the middle, lie in the gap.
    for (const float side : {-0.3f, 0.0f, 0.3f}) {
        const engine::Vec3 seen =
            camera.WorldToScreenPoint(feet + engine::Vec3(0.0f, 1.2f, 0.0f) +
                                      camera.transform().right() * side);
        EXPECT_GT(seen.z, 0.0f);
        EXPECT_GT(seen.x, left) << "shoulder " << side;
        EXPECT_LT(seen.x, right) << "shoulder " << side;
    }

    Tap("HUD/shopPanel/LeftCard/CloseButton");
    RunFrames(2);
    test::ExpectNear(camera.transform().rotation() * engine::Vec3(0, 0, 1),
                     menuView * engine::Vec3(0, 0, 1));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShopFramingScenarioTest,
                         testing::Values(Shape{1440, 1080}, Shape{1920, 1080}, Shape{2520, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
