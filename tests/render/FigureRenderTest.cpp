// The figures face to face in the real window: every student variant in a row, then the two
// teachers, with the hair painted a colour nothing else has, so any hair over a face shows.
// The shots stay beside the tests as figures-*.png for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/math/Rotation.h"
#include "engine/platform/FrameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/art/ArtKit.h"
#include "game/art/HumanoidFigure.h"
#include "support/WindowShot.h"

namespace {

using engine::Vec3;
using game::HumanoidModel;

constexpr int Width = 1280, Height = 720;
// Magenta, so that hair stands out from everything else in the shot. IsHair lets it be shaded: red
// and blue may fall from 1.0 to just above 0.55 and the pixel still counts as hair.
constexpr engine::Color HairTell{1.0f, 0.0f, 1.0f, 1.0f};

bool IsHair(const Vec3& c) { return c.r > 0.55f && c.b > 0.55f && c.g < 0.35f; }
bool IsInk(const Vec3& c) { return c.r + c.g + c.b < 0.75f && !IsHair(c); }

// One figure of the row: its own copy of a model, with the hair repainted by Add, and the face
// material it is built with. Its index in `sitters` decides its place.
struct Sitter {
    HumanoidModel model;
    std::shared_ptr<engine::Material> face;
};

class FigureRenderTest : public ::testing::Test {
protected:
    // The last argument 0 keeps a driver already set in the environment; otherwise the dummy one
    // is used, so no sound device is needed.
    FigureRenderTest() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

    // The sitters in a row along x, facing the camera, at `spacing`; the camera `distance` away.
    test::Picture Shoot(const std::string& name, float spacing, float distance, float eyeHeight) {
        // Needs `sitters` filled beforehand, as the row is built here. The scene is a member, so
        // its camera is still there afterwards for ExpectFacesClear to project with.
        scene.Load([&](engine::Scene& s) {
            engine::GameObject& camera = s.CreateObject("Main Camera");
            camera.tag = "MainCamera";
            camera.AddComponent<engine::Camera>().fieldOfView = 30.0f;
            camera.transform().localPosition = {0.0f, eyeHeight, distance};
            // The camera stands at positive z, so it is turned half round to look back at the row
            // at z = 0.
            camera.transform().localRotation = engine::math::Euler(0, 180, 0);
            engine::GameObject& sun = s.CreateObject("Sun");
            sun.AddComponent<engine::Light>();
            sun.transform().localRotation = engine::math::Euler(40, 160, 0);
            for (size_t i = 0; i < sitters.size(); ++i) {
                engine::GameObject& root = s.CreateObject(sitters[i].model.name);
                root.transform().localPosition = {Across(i, spacing), 0.0f, 0.0f};
                game::HumanoidFigure::Build(root, sitters[i].model, sitters[i].face);
            }
        });
        engine::FrameLoop loop(scene);
        return test::Shoot(scene, loop, "figures-" + name + ".png", 3, Width, Height);
    }

    // Centres the row on x = 0: two sitters at 0.7 stand at -0.35 and 0.35, and a single one at 0.
    float Across(size_t i, float spacing) const {
        return (static_cast<float>(i) - 0.5f * static_cast<float>(sitters.size() - 1)) * spacing;
    }

    // Works on a copy of the model and gives its hair slot a new material instead of recolouring
    // the old one, which leaves the kit's own hair colour alone. The old material must exist,
    // since its name is carried over.
    void Add(const HumanoidModel& made, std::shared_ptr<engine::Material> face) {
        HumanoidModel model = made;
        auto& hair = model.materials[static_cast<size_t>(game::HumanoidSlot::Hair)];
        hair = std::make_shared<engine::Material>(hair->name, HairTell);
        sitters.push_back({std::move(model), std::move(face)});
    }

    // Each face shows both its eyes in ink and no hair across its eyes and brows.
    void ExpectFacesClear(const test::Picture& shot, float spacing) {
        const engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        for (size_t i = 0; i < sitters.size(); ++i) {
            SCOPED_TRACE(sitters[i].model.name);
            const engine::Bounds face = sitters[i].model.face->bounds();
            const float size = face.max().x - face.min().x;
            // The bounds are the model's own, and each figure's root is moved only along x, so
            // adding that shift gives the place in the world.
            const Vec3 centre = (face.min() + face.max()) * 0.5f + Vec3{Across(i, spacing), 0, 0};
            int hair = 0;
            for (const float side : {-1.0f, 1.0f}) {
                // Offsets are in 128ths of the face's width: the eyes 20 to either side and 6
                // above the middle, the brow 22 above the eye. On a face 0.256 wide that is 0.04,
                // 0.012 and 0.044.
                const Vec3 eye = centre + Vec3{side * 20.0f, 6.0f, 0.0f} * (size / 128.0f);
                const Vec3 brow = eye + Vec3{0.0f, 22.0f * size / 128.0f, 0.0f};
                const Vec3 low = camera->WorldToScreenPoint(eye);
                const Vec3 high = camera->WorldToScreenPoint(brow);
                const int x = static_cast<int>(low.x);
                // Screen points count up from the bottom and picture rows down from the top, so a
                // height of 400 is row 319. The higher brow therefore gives the smaller row,
                // `top`.
                const int top = Height - 1 - static_cast<int>(high.y);
                const int bottom = Height - 1 - static_cast<int>(low.y);
                // At least 4 of the 49 pixels around the eye must be ink.
                EXPECT_GT(shot.Count(x - 3, bottom - 3, x + 4, bottom + 4, IsInk), 3)
                    << "no eye at " << x << "," << bottom;
                // A strip 13 pixels wide from the brow to just below the eye; hair outside it,
                // such as a fringe above the brow, is not counted.
                hair += shot.Count(x - 6, top, x + 7, bottom + 4, IsHair);
            }
            EXPECT_EQ(hair, 0) << "hair over the face";
        }
    }

    engine::Scene scene;
    std::vector<Sitter> sitters;
};

TEST_F(FigureRenderTest, EveryStudentsFaceShowsUnderTheirHair) {
    const game::ArtKit& kit = game::ArtKit::Get();
    for (int variant = 0; variant < game::ArtKit::studentVariants; ++variant) {
        Add(kit.student(variant), kit.faces().studentHappy);
    }
    const test::Picture shot = Shoot("students", 0.48f, 4.6f, 1.2f);
    // The rows and columns checked next assume a picture of the window's size, so a shot of
    // another width ends the test here.
    ASSERT_EQ(shot.width, Width);
    ExpectFacesClear(shot, 0.48f);
}

TEST_F(FigureRenderTest, BothTeachersFacesShowUnderTheirHair) {
    const game::ArtKit& kit = game::ArtKit::Get();
    Add(kit.teacher(game::ArtKit::femaleTeacherIndex), kit.faces().femaleHappy);
    Add(kit.teacher(game::ArtKit::maleTeacherIndex), kit.faces().maleHappy);
    const test::Picture shot = Shoot("teachers", 0.7f, 3.4f, 1.1f);
    ASSERT_EQ(shot.width, Width);
    ExpectFacesClear(shot, 0.7f);
}

}  // namespace
