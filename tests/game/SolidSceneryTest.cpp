// The school's still props get boxes from their meshes' bounds on the scenery layer; pictures,
// figures and things with colliders of their own are left as they are.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/art/ArtKit.h"
#include "game/scene/SolidScenery.h"
#include "support/ExpectNear.h"
#include "support/SceneTest.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Props are built with a renderer but no collider, so any box found on one after Add was put there
// by it, except where a test adds its own.
class SolidSceneryTest : public test::SceneTest {
protected:
    GameObject& Prop(const char* name, const std::shared_ptr<engine::Mesh>& mesh, GameObject* parent) {
        GameObject& object = scene.CreateObject(name);
        if (parent) object.transform().SetParent(&parent->transform());
        object.AddComponent<engine::MeshRenderer>(mesh);
        return object;
    }

    const game::MeshSet& meshes = game::ArtKit::Get().meshes();
};

// One call on the root handles every case: the desk is the plain prop, and each of the others
// differs from it in one respect that changes the outcome.
TEST_F(SolidSceneryTest, StillPropsGetTheirMeshesBoxOnTheSceneryLayer) {
    GameObject& school = scene.CreateObject("School");
    GameObject& desk = Prop("Desk", meshes.desk, &school);
    // The scale must not enter the box: its size is compared with the unscaled mesh bounds, since
    // the transform already doubles it in the world.
    desk.transform().localScale = Vec3(2.0f);
    GameObject& picture = Prop("Picture", meshes.quad, &desk);
    GameObject& floor = Prop("Floor", meshes.box, &school);
    floor.layer = 8;
    floor.AddComponent<engine::BoxCollider>();
    GameObject& sign = Prop("Sign", meshes.box, &school);
    sign.layer = 5;
    GameObject& glow = Prop("Glow", meshes.box, &school);
    glow.GetComponent<engine::MeshRenderer>()->castShadows = false;

    game::SolidScenery::Add(school);

    const auto* box = desk.GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // In the desk's own frame: it turns and scales with the desk.
    test::ExpectNear(box->center, meshes.desk->bounds().center, 1e-5f);
    test::ExpectNear(box->size, meshes.desk->bounds().size(), 1e-5f);
    EXPECT_EQ(desk.layer, game::SolidScenery::SceneryLayer);
    EXPECT_EQ(picture.GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_EQ(picture.layer, 0);
    // The count shows that the floor's own collider was kept and no second one added.
    EXPECT_EQ(floor.GetComponents<engine::BoxCollider>().size(), 1u);
    EXPECT_EQ(floor.layer, 8);
    EXPECT_NE(sign.GetComponent<engine::BoxCollider>(), nullptr);
    // The sign does get a box, but a layer that was already set is left alone; only the desk, on
    // layer 0, is moved.
    EXPECT_EQ(sign.layer, 5);
    // A renderer that casts no shadow is passed over, although its mesh is the same as the sign's.
    EXPECT_EQ(glow.GetComponent<engine::BoxCollider>(), nullptr);
}

}  // namespace
