// The shop in a real window at a phone's 1920x1080, for each teacher, with bought items worn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Settings.h"
#include "game/appearance/ShopManager.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/SchoolScene.h"
#include "support/SceneTest.h"
#include "support/TempDir.h"
#include "support/WindowShot.h"

namespace {

constexpr int Width = 1920;
constexpr int Height = 1080;
constexpr int LoadingFrames = 5 * 60 + 5;

// The colour at a point counted from the bottom-left corner, as the interface places things.
engine::Vec3 At(const test::Picture& shot, const engine::Vec2& point) {
    return shot.At(static_cast<int>(point.x), shot.height - 1 - static_cast<int>(point.y));
}

bool Near(const engine::Vec3& colour, const engine::Color& expected) {
    return glm::length(colour - engine::Vec3(expected)) < 0.08f;
}

class ShopRenderTest : public test::SceneTest, public ::testing::WithParamInterface<int> {
protected:
    ShopRenderTest() { game::ServiceLocator::Clear(); }
    ~ShopRenderTest() override { game::ServiceLocator::Clear(); }

    template <typename T>
    static T& Service() {
        T* service = nullptr;
        if (!game::ServiceLocator::TryGet(service)) throw std::runtime_error("no service");
        return *service;
    }

    test::Picture Shoot(const std::string& file) {
        return test::Shoot(scene, loop, file, 2, Width, Height);
    }

    test::TempDir dir;
};

TEST_P(ShopRenderTest, ShowsTheTeachersShopWithTheBoughtItemsWorn) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int teacher = GetParam();
    engine::Settings::SetInt(game::StoredKeys::CHARACTER_INDEX_KEY, teacher);
    engine::Settings::SetInt(game::StoredKeys::COIN_KEY, 400);
    engine::Screen::SetSize(Width, Height);
    scene.Load(&game::SchoolScene::Build);
    RunFrames(LoadingFrames);
    auto& shop = Service<game::ShopManager>();
    Service<game::GameUiManager>().ShowPanel("shopPanel");
    shop.BuyShirt(2);
    shop.BuyHat(1);
    shop.BuySkin(3);

    const test::Picture shot = Shoot((dir.path() / ("shop" + std::to_string(teacher) + ".png")).string());
    ASSERT_EQ(shot.width, Width);
    ASSERT_EQ(shot.height, Height);

    // The worn shirt's card wears the accent rim; the card beside it keeps the plain one.
    const auto& shirts = teacher == 0 ? shop.femaleShirtClass : shop.maleShirtClass;
    const auto rimOf = [](const game::CategoryData& item) {
        const auto rect = item.imgComponent->rectTransform()->ScreenRect();
        return engine::Vec2(rect.center().x, rect.min.y + 4.0f);
    };
    const engine::Color accent{0.949f, 0.620f, 0.298f, 1.0f};
    EXPECT_TRUE(Near(At(shot, rimOf(shirts[2])), accent));
    EXPECT_FALSE(Near(At(shot, rimOf(shirts[3])), accent));
    // The new balance on the shop's card, in the ink colour, and the card's cream around it.
    const auto balance = shop.coinTexts[0]->rectTransform()->ScreenRect();
    EXPECT_EQ(shop.coinTexts[0]->text, std::to_string(shop.playerCoins));
    int ink = 0;
    for (float x = balance.min.x; x < balance.max().x; x += 1.0f) {
        const engine::Vec3 c = At(shot, engine::Vec2(x, balance.center().y));
        ink += c.r < 0.4f && c.g < 0.3f;
    }
    EXPECT_GT(ink, 10) << "no digits on the balance";
}

INSTANTIATE_TEST_SUITE_P(Teachers, ShopRenderTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Female" : "Male"; });

}  // namespace
