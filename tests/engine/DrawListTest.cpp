#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CullZone.h"
#include "engine/math/Rotation.h"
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

// A renderer told to receive no shadows is drawn in batches of its own, so the renderer can light
// them without the depth map; it still casts.
TEST_F(DrawListTest, WhatReceivesNoShadowIsBatchedApartAndMarked) {
    const auto box = Triangle("Box");
    Place(box, 4.0f);
    Place(box, 5.0f).receiveShadows = false;
    Place(box, 6.0f);

    const DrawList list = Build();
    ASSERT_EQ(list.opaque.size(), 2u);
    std::vector<float> receiving, lit;
    for (const DrawList::Batch& batch : list.opaque) {
        EXPECT_TRUE(batch.castsShadows);
        for (int i = 0; i < batch.instanceCount; ++i) {
            (batch.receivesShadows ? receiving : lit).push_back(Distance(list, batch.firstInstance + i));
        }
    }
    EXPECT_EQ(receiving, (std::vector<float>{4.0f, 6.0f}));
    EXPECT_EQ(lit, (std::vector<float>{5.0f}));
}

// The still casters' map: who is in it, and when it has to be drawn again.
class StillShadowTest : public DrawListTest {
protected:
    void SetUp() override {
        DrawListTest::SetUp();
        desk = &Place(box, 4.0f);
        chair = &Place(box, 6.0f);
    }

    void Frame() { list.Build(scene, *camera, 320, 240); }
    // Long enough for whatever stopped moving to join the still map.
    void Settle() {
        for (int i = 0; i <= DrawList::StillFrames; ++i) Frame();
    }
    // The casting instances at `distance`, still or moving.
    bool StillAt(float distance) {
        for (const DrawList::Batch& batch : list.opaque) {
            for (int i = 0; i < batch.instanceCount; ++i) {
                if (Distance(list, batch.firstInstance + i) == distance && batch.castsShadows) {
                    return batch.stillCaster;
                }
            }
        }
        ADD_FAILURE() << "no caster at " << distance;
        return false;
    }

    std::shared_ptr<Mesh> box = Triangle("Box");
    engine::MeshRenderer* desk = nullptr;
    engine::MeshRenderer* chair = nullptr;
    DrawList list;
};

TEST_F(StillShadowTest, CastersJoinTheStillMapOnceTheyHaveKeptStillAndItStandsWhileNothingMoves) {
    Frame();
    EXPECT_FALSE(StillAt(4.0f)) << "nothing is known to be still on the first frame";
    for (int i = 1; i < DrawList::StillFrames; ++i) Frame();
    EXPECT_FALSE(StillAt(6.0f));
    Frame();
    EXPECT_TRUE(StillAt(4.0f));
    EXPECT_TRUE(StillAt(6.0f));
    const uint64_t revision = list.stillShadowRevision;
    Settle();
    EXPECT_EQ(list.stillShadowRevision, revision);
}

// Whatever changes a still caster's shadow, or the square the map covers, draws the map again.
TEST_F(StillShadowTest, TheStillMapIsDrawnAgainWhenWhatItHoldsChanges) {
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"moved", [this] { desk->transform().localPosition.x += 0.1f; }},
        {"reshaped", [this] { box->SetVertices({{-0.5f, 0, 0}, {0, 2, 0}, {0.5f, 0, 0}}); }},
        {"deactivated", [this] { desk->gameObject().SetActive(false); }},
        {"no longer casting", [this] { desk->castShadows = false; }},
        {"see-through", [this] { desk->material()->color.a = 0.5f; }},
        {"the camera gone far",
         [this] { camera->transform().localPosition.x += 2.0f * DrawList::ShadowRadius; }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        test::ResetEngine();
        list = DrawList();
        SetUp();
        Settle();
        const uint64_t revision = list.stillShadowRevision;
        change();
        Frame();
        EXPECT_NE(list.stillShadowRevision, revision);
    }
}

// The camera walking twenty texels keeps the map, or has it drawn once, not at every texel:
// the sun's square moves in steps.
TEST_F(StillShadowTest, TheStillMapStandsWhileTheCameraWalksALittle) {
    Settle();
    const float texel = 2.0f * DrawList::ShadowRadius / DrawList::ShadowMapSize;
    int redrawn = 0;
    for (int i = 0; i < 10; ++i) {
        const uint64_t revision = list.stillShadowRevision;
        camera->transform().localPosition.x += 2.0f * texel;
        Frame();
        redrawn += list.stillShadowRevision != revision;
    }
    EXPECT_LE(redrawn, 1);
}

// A caster that moves every frame is drawn over the still map each frame and never redraws
// it; once it stops it joins the map, which is then drawn once more.
TEST_F(StillShadowTest, AMovingCasterStaysOutOfTheStillMapUntilItRests) {
    Settle();
    const uint64_t settled = list.stillShadowRevision;
    desk->transform().localPosition.y += 0.01f;
    Frame();
    EXPECT_FALSE(StillAt(4.0f));
    EXPECT_TRUE(StillAt(6.0f));
    const uint64_t withoutDesk = list.stillShadowRevision;
    EXPECT_NE(withoutDesk, settled);
    for (int i = 0; i < 2 * DrawList::StillFrames; ++i) {
        desk->transform().localPosition.y += 0.01f;
        Frame();
        ASSERT_FALSE(StillAt(4.0f)) << "frame " << i;
    }
    EXPECT_EQ(list.stillShadowRevision, withoutDesk);
    Settle();
    EXPECT_TRUE(StillAt(4.0f));
    EXPECT_NE(list.stillShadowRevision, withoutDesk);
}

}  // namespace

namespace {

// A room ahead of the camera, its doorway in its near wall at z = 10: its desk is drawn only
// when the camera can see into the room, its outer wall (kept) whenever it is in view.
class CullZoneTest : public DrawListTest {
protected:
    void SetUp() override {
        DrawListTest::SetUp();
        engine::GameObject& room = scene.CreateObject("Room");
        room.transform().localPosition = {0, 0, 15};
        zone = &room.AddComponent<engine::CullZone>();
        zone->size = {10, 4, 10};
        zone->openingCenter = {0, 0, -5};
        zone->openingSize = {2, 2.5f, 0.4f};
        zone->keep = {"Shell"};
        const auto add = [&](const char* name, const Vec3& at) {
            auto& object = scene.CreateObject(name, &room.transform());
            object.transform().localPosition = at;
            object.AddComponent<engine::MeshRenderer>(Triangle(name), std::vector{material});
        };
        add("Shell", {-7, 0, -5});
        add("Desk", {-4, 0, 0});
    }

    // The names of the meshes drawn with the camera at `eye` looking along `forward`.
    std::vector<std::string> Drawn(const Vec3& eye, const Vec3& forward) {
        camera->transform().localPosition = eye;
        camera->transform().localRotation = engine::math::LookRotation(forward);
        std::vector<std::string> names;
        for (const auto& batch : Build().opaque) names.push_back(batch.mesh->name);
        std::sort(names.begin(), names.end());
        return names;
    }

    engine::CullZone* zone = nullptr;
};

TEST_F(CullZoneTest, ARoomIsDrawnFromInsideOrThroughItsDoorwayOnly) {
    using Names = std::vector<std::string>;
    // Inside, looking back at the door.
    EXPECT_EQ(Drawn({-2, 1, 19}, {0, 0, -1}), (Names{"Desk", "Shell"}));
    // Outside, the desk seen through the doorway.
    EXPECT_EQ(Drawn({3, 1, 6}, {-2, 0, 4}), (Names{"Desk", "Shell"}));
    // Outside, the doorway in view but the desk, in view too, behind the wall beside it.
    EXPECT_EQ(Drawn({0, 1, 0}, {-0.3f, 0, 1}), (Names{"Shell"}));
    // Outside, only the wall beside the doorway in view: the desk sits behind it.
    EXPECT_EQ(Drawn({-8, 1, 6}, {0, 0, 1}), (Names{"Shell"}));

    // From inside another zone, the room is not seen through its doorway.
    engine::GameObject& other = scene.CreateObject("Other");
    other.AddComponent<engine::CullZone>().size = {10, 4, 4};
    EXPECT_EQ(Drawn({0, 1, 0}, {-0.3f, 0, 1}), (Names{"Shell"}));
    EXPECT_EQ(Drawn({0, 1, 1.5f}, {-2, 0, 4}), (Names{"Shell"}));
}

// The renderer copies the still map only under the moving casters: none when all rest, and
// where a moving one stands (its square on the map around its texel), not the whole map.
TEST_F(StillShadowTest, TheMovingCastersRectangleCoversWhatMovesOnly) {
    Settle();
    const glm::ivec4 none = list.movingCasters;
    EXPECT_LE(none.z, none.x);
    desk->transform().localPosition.y += 0.01f;
    Frame();
    const glm::ivec4 moving = list.movingCasters;
    const engine::Vec3 at = desk->transform().position();
    const engine::Vec2 texel = (engine::Vec2(list.shadowViewProjection * engine::Vec4(at, 1.0f)) *
                                    0.5f + 0.5f) * float(DrawList::ShadowMapSize);
    EXPECT_GT(texel.x, moving.x);
    EXPECT_LT(texel.x, moving.z);
    EXPECT_GT(texel.y, moving.y);
    EXPECT_LT(texel.y, moving.w);
    EXPECT_LT((moving.z - moving.x) * (moving.w - moving.y),
              DrawList::ShadowMapSize * DrawList::ShadowMapSize / 100);
}

// The hall the room opens onto: from inside the room it is seen through the doorway only (what
// lies behind the wall beside the doorway is left out); from the hall, the room as before.
TEST_F(CullZoneTest, FromInsideARoomTheHallShowsThroughItsDoorwayOnly) {
    using Names = std::vector<std::string>;
    engine::GameObject& hall = scene.CreateObject("Hall");
    auto& corridor = hall.AddComponent<engine::CullZone>();
    corridor.hall = true;
    corridor.size = {40, 4, 20};
    for (const auto& [name, at] : {std::pair{"Bench", Vec3{0, 0, 6}}, std::pair{"Locker", Vec3{-8, 0, 6}}}) {
        auto& object = scene.CreateObject(name, &hall.transform());
        object.transform().localPosition = at;
        object.AddComponent<engine::MeshRenderer>(Triangle(name), std::vector{material});
    }
    // Inside, looking back at the door: the bench through it, the locker behind the wall.
    EXPECT_EQ(Drawn({-2, 1, 19}, {0, 0, -1}), (Names{"Bench", "Desk", "Shell"}));
    // In the hall: all of it, and the room's desk through the doorway.
    EXPECT_EQ(Drawn({3, 1, 2}, {-2, 0, 4}), (Names{"Bench", "Desk", "Locker", "Shell"}));
}

// A shape that only breathes (its box a few millimetres taller, then back, frame after frame)
// keeps its place in the still map, which stands; one that grows steadily past the tolerance
// (an arm raised over half a second) leaves it, however small each frame's step.
TEST_F(StillShadowTest, ABreathingShapeKeepsTheStillMapAndARaisedArmLeavesIt) {
    const auto shapeOfHeight = [this](float height) {
        box->SetVertices({{-0.5f, 0, 0}, {0, height, 0}, {0.5f, 0, 0}});
    };
    Settle();
    const uint64_t settled = list.stillShadowRevision;
    for (int i = 0; i < 2 * DrawList::StillFrames; ++i) {
        shapeOfHeight(1.0f + 0.01f * static_cast<float>(i % 2));
        Frame();
        ASSERT_TRUE(StillAt(4.0f)) << "frame " << i;
    }
    EXPECT_EQ(list.stillShadowRevision, settled);
    int frames = 0;
    while (StillAt(4.0f) && frames < DrawList::StillFrames) {
        ++frames;
        shapeOfHeight(1.0f + 0.01f * static_cast<float>(frames));
        Frame();
    }
    EXPECT_LE(frames, 5) << "frames of a centimetre each before the shape left the still map";
}

}  // namespace
