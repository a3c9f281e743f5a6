// Opens the real window on a pillar in the sun and checks that its shadow on the floor follows
// it when it moves: drawn over the kept map of still casters while it moves, then kept with them;
// and that a floor told to receive no shadows shows none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/art/Shapes.h"
#include "support/SceneTest.h"
#include "support/TempDir.h"
#include "support/WindowShot.h"

namespace {

using engine::Vec3;

constexpr int MoveFrame = 45;  // after the pillar has joined the still casters' map
constexpr float From = -2.0f, To = 2.0f;
// On the floor beside the pillar, on the side away from the sun: in its shadow.
constexpr float ShadowOffset = -0.9f;

bool floorReceivesShadows = true;
bool pillarFidgets = false;

// Moves its object from From to To on MoveFrame; fidgeting, it also moves a centimetre to and
// fro every frame, so it never rests.
class Shifter : public engine::Component {
public:
    void Update() override {
        ++frames_;
        if (pillarFidgets) {
            transform().localPosition.x = (frames_ < MoveFrame ? From : To) + 0.01f * (frames_ % 2);
        } else if (frames_ == MoveFrame) {
            transform().localPosition.x = To;
        }
    }

private:
    int frames_ = 0;
};

void BuildYard(engine::Scene& scene) {
    auto plain = std::make_shared<engine::Material>("Plain");
    auto& eye = scene.CreateObject("Eye");
    eye.transform().localPosition = {0.0f, 9.0f, -3.0f};
    eye.transform().LookAt({0.0f, 0.0f, 0.0f});
    eye.AddComponent<engine::Camera>();
    auto& sun = scene.CreateObject("Sun");
    sun.transform().localPosition = {2.0f, 2.0f, 0.0f};
    sun.transform().LookAt({0.0f, 0.0f, 0.0f});
    sun.AddComponent<engine::Light>();
    auto& floor = scene.CreateObject("Floor");
    floor.transform().localPosition = {0.0f, -0.05f, 0.0f};
    floor.AddComponent<engine::MeshRenderer>(game::Shapes::Box({12.0f, 0.1f, 12.0f}).ToMesh("Floor"),
                                             std::vector{plain})
        .castShadows = false;
    floor.GetComponent<engine::MeshRenderer>()->receiveShadows = floorReceivesShadows;
    auto& pillar = scene.CreateObject("Pillar");
    pillar.transform().localPosition = {From, 1.0f, 0.0f};
    pillar.AddComponent<engine::MeshRenderer>(game::Shapes::Box({0.6f, 2.0f, 0.6f}).ToMesh("Pillar"),
                                              std::vector{plain});
    pillar.AddComponent<Shifter>();
}

class ShadowRenderTest : public test::SceneTest {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 0); }

    // How bright the floor shows beside where the pillar stood and where it went, after `frames`.
    std::pair<float, float> FloorBeside(int frames) {
        engine::Scene yard;
        yard.Load(&BuildYard);
        const test::Picture shot = test::Shoot(yard, frames, dir.path());
        const engine::Camera& eye = *engine::Camera::main();
        const auto brightness = [&](float x) {
            const Vec3 p = eye.WorldToScreenPoint({x + ShadowOffset, 0.0f, 0.0f});
            const Vec3 c = shot.At(static_cast<int>(p.x), shot.height - 1 - static_cast<int>(p.y));
            return (c.r + c.g + c.b) / 3.0f;
        };
        return {brightness(From), brightness(To)};
    }

    void TearDown() override {
        floorReceivesShadows = true;
        pillarFidgets = false;
    }

    test::TempDir dir;
};

TEST_F(ShadowRenderTest, TheShadowFollowsACasterThatLeavesTheStillMapAndRejoinsIt) {
    const auto [fromBefore, toBefore] = FloorBeside(MoveFrame - 1);
    EXPECT_LT(fromBefore + 0.1f, toBefore) << "the still pillar's shadow";
    const auto [fromMoving, toMoving] = FloorBeside(MoveFrame + 2);
    EXPECT_GT(fromMoving, toMoving + 0.1f) << "a shadow left behind, or none where it went";
    const auto [fromKept, toKept] = FloorBeside(MoveFrame + 2 * engine::DrawList::StillFrames);
    EXPECT_GT(fromKept, toKept + 0.1f) << "the shadow once the pillar is still again";
}

// Lit whole, without a look into the depth map: as bright beside the pillar as a step away.
TEST_F(ShadowRenderTest, AFloorThatReceivesNoShadowsShowsNone) {
    floorReceivesShadows = false;
    const auto [beside, away] = FloorBeside(MoveFrame - 1);
    EXPECT_NEAR(beside, away, 0.02f);
    floorReceivesShadows = true;
    const auto [shaded, lit] = FloorBeside(MoveFrame - 1);
    EXPECT_NEAR(lit, away, 0.02f) << "the floor lit whole is the floor in the sun";
    EXPECT_LT(shaded + 0.1f, beside);
}

// Moving every frame, the pillar is drawn over a copy of the still map that is renewed only
// where it was last frame and is now: when it jumps, no shadow is left where it stood.
TEST_F(ShadowRenderTest, ACasterThatNeverRestsLeavesNoShadowWhereItStood) {
    pillarFidgets = true;
    const auto [from, to] = FloorBeside(MoveFrame + 2);
    EXPECT_GT(from, to + 0.1f) << "a shadow left where the pillar stood";
}

}  // namespace
