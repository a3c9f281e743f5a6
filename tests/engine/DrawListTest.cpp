#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/SceneTest.h"

namespace {

using engine::DrawList;
using engine::Mesh;
using engine::Vec3;

std::shared_ptr<Mesh> Triangle(const std::string& name) {
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices({{-0.5f, 0, 0}, {0, 1, 0}, {0.5f, 0, 0}});
    mesh->SetIndices({0, 1, 2});
    mesh->RecalculateNormals();
    return mesh;
}

class DrawListTest : public test::SceneTest {
protected:
    void SetUp() override {
        scene.Load(nullptr);
        camera = &scene.CreateObject("Eye").AddComponent<engine::Camera>();
    }

    // A renderer of `mesh` straight ahead of the camera, `distance` away.
    engine::MeshRenderer& Place(const std::shared_ptr<Mesh>& mesh, float distance) {
        auto& object = scene.CreateObject(mesh->name);
        object.transform().localPosition = {0, 0, distance};
        return object.AddComponent<engine::MeshRenderer>(mesh, std::vector{material});
    }

    DrawList Build() {
        DrawList list;
        list.Build(scene, *camera, 320, 240);
        return list;
    }

    static float Distance(const DrawList& list, int instance) {
        return list.instances[instance].model[3].z;
    }

    engine::Camera* camera = nullptr;
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>("Plain");
};

// Near things first, so a rasteriser can reject what they hide before shading it; equal meshes
// still share one draw.
TEST_F(DrawListTest, OpaqueBatchesGoNearToFarAndSoDoTheirInstances) {
    const auto chair = Triangle("Chair");
    const auto wall = Triangle("Wall");
    Place(wall, 9.0f);
    Place(chair, 12.0f);
    Place(chair, 3.0f);
    Place(wall, 6.0f);
    Place(chair, 7.0f);

    const DrawList list = Build();
    ASSERT_EQ(list.opaque.size(), 2u);
    EXPECT_EQ(list.opaque[0].mesh, chair.get());
    EXPECT_EQ(list.opaque[1].mesh, wall.get());
    const std::vector<std::vector<float>> expected{{3, 7, 12}, {6, 9}};
    for (size_t b = 0; b < expected.size(); ++b) {
        const DrawList::Batch& batch = list.opaque[b];
        ASSERT_EQ(batch.instanceCount, static_cast<int>(expected[b].size()));
        for (int i = 0; i < batch.instanceCount; ++i) {
            EXPECT_FLOAT_EQ(Distance(list, batch.firstInstance + i), expected[b][i])
                << "batch " << b << " instance " << i;
        }
    }
}

// Left out of the sun's depth map: a renderer told not to cast, and one beyond the square the
// map covers (seen by the camera, but its shadow could not land on the map).
TEST_F(DrawListTest, WhatCastsNoShadowIsBatchedApartAndMarked) {
    const auto box = Triangle("Box");
    const float beyond = DrawList::ShadowRadius * 3.0f;
    Place(box, 4.0f);
    Place(box, 5.0f).castShadows = false;
    Place(box, 6.0f);
    Place(box, beyond);

    const DrawList list = Build();
    ASSERT_EQ(list.opaque.size(), 2u);
    std::vector<float> casting, left;
    for (const DrawList::Batch& batch : list.opaque) {
        for (int i = 0; i < batch.instanceCount; ++i) {
            (batch.castsShadows ? casting : left).push_back(Distance(list, batch.firstInstance + i));
        }
    }
    EXPECT_EQ(casting, (std::vector<float>{4.0f, 6.0f}));
    EXPECT_EQ(left, (std::vector<float>{5.0f, beyond}));
}

}  // namespace
