/*
 * Checks that a skinned mesh is deformed by its bones, and that this work is done only when it is
 * needed. The fixture builds a small arm with two bones, binds it to a renderer and records where
 * each vertex lies relative to its bone. Tests then move bones, update the skin directly or by
 * building a draw list, and compare the drawn vertices with those recorded places in world space.
 * The mesh revision serves as the sign that skinning has run. Binding must come before the bones
 * move, because the pose at that moment becomes the modelled one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/SceneTest.h"

namespace {

using engine::Mat4;
using engine::Mesh;
using engine::SkinnedMeshRenderer;
using engine::Transform;
using engine::Vec3;
namespace math = engine::math;

// Two bones, an upper arm at the shoulder and a forearm at the elbow, each owning one triangle.
std::shared_ptr<Mesh> TwoPartArm() {
    // Vertices 0 to 2 belong to the upper arm and 3 to 5 to the forearm, so v / 3 gives the bone
    // of vertex v. The helpers below depend on that order. The triangles share no vertex, so no
    // normal is averaged across the joint.
    auto mesh = std::make_shared<Mesh>("Arm");
    mesh->SetVertices({{0, 1, 0},
                       {0, 1.5f, 0},
                       {0.5f, 1, 0},  // upper arm
                       {1, 1, 0},
                       {1, 1.5f, 0},
                       {1.5f, 1, 0}});  // forearm
    mesh->SetIndices({0, 1, 2, 3, 4, 5});
    mesh->RecalculateNormals();
    return mesh;
}

// Shoulder and elbow form a chain below root, so turning the shoulder also carries the elbow. The
// places recorded by the last Skin call are what ExpectVerticesFollowBones compares with, so it
// fits only the renderer bound last.
class SkinnedMeshRendererTest : public test::SceneTest {
protected:
    void SetUp() override {
        scene.Load(nullptr);
        root = &scene.CreateObject("Figure").transform();
        shoulder = &scene.CreateObject("Shoulder", root).transform();
        shoulder->localPosition = {0, 1, 0};
        elbow = &scene.CreateObject("Elbow", shoulder).transform();
        // Relative to the shoulder at (0, 1, 0), this puts the elbow at (1, 1, 0), exactly on
        // vertex 3.
        elbow->localPosition = {1, 0, 0};
    }

    // Skins the arm on a renderer of `holder`, and notes each vertex in its bone's space.
    SkinnedMeshRenderer& Skin(Transform& holder) {
        auto& renderer = holder.gameObject().AddComponent<SkinnedMeshRenderer>();
        const std::vector<Transform*> bones{shoulder, elbow};
        // The bind poses are taken from where the bones stand now, so a bone moved before this
        // call counts as modelled that way.
        renderer.SetSkin(bindMesh, {0, 0, 0, 1, 1, 1}, bones, renderer.BindPosesOf(bones));
        inBone.clear();
        for (int v = 0; v < bindMesh->vertexCount(); ++v) {
            // Goes from the holder's space to the world and from there into the bone's. With the
            // holder at the origin, vertex 4 at (1, 1.5, 0) becomes (0, 0.5, 0) seen from the
            // elbow.
            inBone.push_back(bones[v / 3]->InverseTransformPoint(
                holder.TransformPoint(bindMesh->vertices()[v])));
        }
        normalInElbow =
            elbow->InverseTransformDirection(holder.TransformDirection(bindMesh->normals()[3]));
        return renderer;
    }

    // Every skinned vertex stands where its bone carries it.
    void ExpectVerticesFollowBones(const SkinnedMeshRenderer& renderer) {
        const std::vector<Transform*> bones{shoulder, elbow};
        for (int v = 0; v < renderer.mesh->vertexCount(); ++v) {
            // Skinned vertices are stored in the renderer's own space, so both sides are brought
            // to world space before they are compared.
            const Vec3 drawn = renderer.transform().TransformPoint(renderer.mesh->vertices()[v]);
            const Vec3 carried = bones[v / 3]->TransformPoint(inBone[v]);
            EXPECT_NEAR(glm::distance(drawn, carried), 0.0f, 1e-5f) << "vertex " << v;
        }
    }

    std::shared_ptr<Mesh> bindMesh = TwoPartArm();
    std::vector<Vec3> inBone;
    Vec3 normalInElbow{0.0f};
    Transform* root = nullptr;
    Transform* shoulder = nullptr;
    Transform* elbow = nullptr;
};

TEST_F(SkinnedMeshRendererTest, VerticesAndNormalsFollowTheirBones) {
    // The body on the figure's root, and a face-like part on a sibling object placed apart.
    Transform& face = scene.CreateObject("Face", root).transform();
    face.localPosition = {0, 0.2f, 0.3f};
    face.localRotation = math::Euler(0, 30, 0);
    // The second holder has its own offset and turn. It would fail if skinning left out the step
    // back from world space into the holder's space.
    for (Transform* holder : {root, &face}) {
        SCOPED_TRACE(holder->gameObject().name);
        SkinnedMeshRenderer& renderer = Skin(*holder);
        shoulder->localRotation = math::Euler(0, 0, 90);
        elbow->localRotation = math::Euler(-45, 0, 0);
        root->localPosition = {3, 0, -2};
        renderer.UpdateSkin();
        ExpectVerticesFollowBones(renderer);
        // The forearm's normal turns with the forearm.
        const Vec3 normal = renderer.transform().TransformDirection(renderer.mesh->normals()[3]);
        EXPECT_NEAR(glm::distance(normal, elbow->TransformDirection(normalInElbow)), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(renderer.mesh->normals()[3]), 1.0f, 1e-5f);
        // Returns the figure to its modelled pose, since the next pass binds again and takes
        // whatever pose it finds.
        shoulder->localRotation = elbow->localRotation = math::Identity;
        root->localPosition = Vec3{0.0f};
    }
}

TEST_F(SkinnedMeshRendererTest, AStretchedBoneKeepsNormalsUnitAndAtRightAnglesToTheFace) {
    // Turned when modelled, so the forearm's normal is slanted in the elbow's own axes.
    elbow->localRotation = math::Euler(0, 40, 20);
    SkinnedMeshRenderer& renderer = Skin(*root);
    // Unequal scales tell a correct normal from one merely multiplied by the bone's matrix. In two
    // dimensions, a surface along (1, 1) has the normal (1, -1). Scaled by (1, 2), the surface
    // runs along (1, 2). The scaled normal (1, -2) is no longer at right angles to it, but the
    // inverse scaling (1, -0.5) is.
    elbow->localScale = {1, 2, 3};
    elbow->localRotation = math::Euler(-30, 10, 0);
    renderer.UpdateSkin();
    ExpectVerticesFollowBones(renderer);
    const glm::mat3 stretch(elbow->localToWorldMatrix());
    // The inverse transpose keeps the normal at right angles to the stretched face but changes its
    // length, hence the normalising.
    const Vec3 expected = glm::normalize(glm::transpose(glm::inverse(stretch)) * normalInElbow);
    const Vec3 normal = root->TransformDirection(renderer.mesh->normals()[3]);
    EXPECT_NEAR(glm::distance(normal, expected), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(renderer.mesh->normals()[3]), 1.0f, 1e-5f);
    // The upper arm only turned: its normals stay unit too.
    EXPECT_NEAR(glm::length(renderer.mesh->normals()[0]), 1.0f, 1e-5f);
}

TEST_F(SkinnedMeshRendererTest, TheDrawnMeshChangesOnlyWhenABoneMoves) {
    SkinnedMeshRenderer& renderer = Skin(*root);
    EXPECT_NE(renderer.mesh, nullptr);
    // The renderer draws a mesh of its own, so figures that share one modelled body can stand in
    // different poses.
    EXPECT_NE(renderer.mesh->id(), bindMesh->id());
    renderer.UpdateSkin();
    const uint64_t first = renderer.mesh->revision();

    renderer.UpdateSkin();
    // The renderer sits on root and the bones hang below it, so they move together and the bones
    // keep their place relative to the mesh.
    root->localPosition = {5, 0, 5};
    root->localRotation = math::Euler(0, 70, 0);
    renderer.UpdateSkin();
    EXPECT_EQ(renderer.mesh->revision(), first) << "the whole figure moving is not a bone moving";

    elbow->localRotation = math::Euler(0, 0, 20);
    renderer.UpdateSkin();
    EXPECT_NE(renderer.mesh->revision(), first);
    ExpectVerticesFollowBones(renderer);
    // The shared body stays as modelled.
    EXPECT_EQ(bindMesh->vertices()[4], Vec3(1, 1.5f, 0));
}

TEST_F(SkinnedMeshRendererTest, SkinsWhenDrawnAndNotBefore) {
    auto& eye = scene.CreateObject("Eye");
    eye.transform().localPosition = {0, 1, -5};
    eye.AddComponent<engine::Camera>();
    SkinnedMeshRenderer& renderer = Skin(*root);
    renderer.SetSharedMaterial(std::make_shared<engine::Material>("Skin"));
    // Taken after binding, so that only later skinning can change the revision.
    const uint64_t modelled = renderer.mesh->revision();

    elbow->localRotation = math::Euler(0, 0, 90);
    // Frames on their own must not skin, even with a bone turned; building the draw list does it.
    RunFrames(2);
    EXPECT_EQ(renderer.mesh->revision(), modelled);

    engine::DrawList list;
    list.Build(scene, *eye.GetComponent<engine::Camera>(), 320, 240);
    EXPECT_NE(renderer.mesh->revision(), modelled);
    ExpectVerticesFollowBones(renderer);
    ASSERT_EQ(list.opaque.size(), 1u);
    // The draw list refers to the renderer's own mesh by plain pointer, so it must not be used
    // after that mesh is gone.
    EXPECT_EQ(list.opaque[0].mesh, renderer.mesh.get());
}

TEST_F(SkinnedMeshRendererTest, ABodyOutOfViewIsNotSkinnedUntilItsPoseReachesIntoView) {
    auto& eye = scene.CreateObject("Eye");
    eye.AddComponent<engine::Camera>();
    SkinnedMeshRenderer& renderer = Skin(*root);
    renderer.SetSharedMaterial(std::make_shared<engine::Material>("Skin"));
    // Builds a new list on each call and returns how many opaque draws it holds: 1 when the figure
    // is in view, 0 when it is not.
    const auto build = [&] {
        engine::DrawList list;
        list.Build(scene, *eye.GetComponent<engine::Camera>(), 320, 240);
        return list.opaque.size();
    };
    // The figure well left of the view.
    eye.transform().localPosition = {0, 1, -5};
    // The arm now spans x from -7.5 to about -6, while the camera stands at x = 0, only 5 units in
    // front of it.
    root->localPosition = {-7.5f, 0, 0};
    const uint64_t modelled = renderer.mesh->revision();
    elbow->localRotation = math::Euler(0, 0, 10);
    EXPECT_EQ(build(), 0u);
    EXPECT_EQ(renderer.mesh->revision(), modelled) << "skinned out of view";

    // Stretched, the forearm alone reaches into the view: skinned and drawn.
    elbow->localPosition = {5, 0, 0};
    // The elbow is now at x = -7.5 + 5 = -2.5, while the upper arm stays between -7.5 and -7.
    // Visibility has to follow the posed bones, because the modelled bounds would still lie
    // outside the view.
    EXPECT_EQ(build(), 1u);
    EXPECT_NE(renderer.mesh->revision(), modelled);
    ExpectVerticesFollowBones(renderer);

    // Drawn back out of view, then seen again without a bone moving in between: skinned to the
    // pose it stands in.
    elbow->localPosition = {1, 0, 0};
    EXPECT_EQ(build(), 0u);
    eye.transform().localPosition = {-7.5f, 1, -5};
    // Only the camera has moved since the last build, but the mesh still holds the stretched pose.
    // If the build out of view had noted the bones as handled, this one would find no change and
    // draw the old pose.
    EXPECT_EQ(build(), 1u);
    ExpectVerticesFollowBones(renderer);
}

TEST_F(SkinnedMeshRendererTest, ADestroyedBoneLeavesItsPartWhereItWas) {
    SkinnedMeshRenderer& renderer = Skin(*root);
    elbow->localRotation = math::Euler(0, 0, 90);
    renderer.UpdateSkin();
    const std::vector<Vec3> before = renderer.mesh->vertices();

    scene.Destroy(elbow->gameObject());
    RunFrames(1);
    // Had the forearm still followed the chain, this turn would swing it along with the shoulder.
    shoulder->localRotation = math::Euler(0, 0, 45);
    renderer.UpdateSkin();
    for (int v = 3; v < 6; ++v) EXPECT_EQ(renderer.mesh->vertices()[v], before[v]);
    // Vertex 2 lies half a unit from the shoulder and so must move. Vertex 0 sits on the joint
    // itself and would show nothing.
    EXPECT_NE(renderer.mesh->vertices()[2], before[2]);
}

TEST_F(SkinnedMeshRendererTest, ASkinThatDoesNotFitIsLoggedAndDrawnAsModelled) {
    struct Case {
        std::string what;
        std::vector<int> vertexBones;
        int bindPoses;
        std::string logged;
    };
    // A fitting skin has six vertex bones, each 0 or 1, and two bind poses. Each case breaks one
    // of these rules: index 2 is just past the last bone and -1 just before the first.
    const std::vector<Case> cases{
        {"too few vertex bones", {0, 0, 1}, 2, "3 vertex bones for 6 vertices"},
        {"a bind pose missing", {0, 0, 0, 1, 1, 1}, 1, "1 bind poses for 2 bones"},
        {"a bone out of range", {0, 0, 0, 1, 1, 2}, 2, "a vertex bone outside its 2 bones"},
        {"a negative bone", {0, -1, 0, 1, 1, 1}, 2, "a vertex bone outside its 2 bones"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        auto& renderer =
            scene.CreateObject("Bad " + c.what, root).AddComponent<SkinnedMeshRenderer>();
        renderer.SetSkin(bindMesh, c.vertexBones, {shoulder, elbow},
                         std::vector<Mat4>(c.bindPoses, Mat4(1.0f)));
        EXPECT_TRUE(log.ContainsFragment(c.logged));
        // Turning the elbow makes the check meaningful: a skin accepted despite the error would
        // move the forearm away from the modelled vertices.
        elbow->localRotation = math::Euler(0, 0, 90);
        renderer.UpdateSkin();
        ASSERT_NE(renderer.mesh, nullptr);
        EXPECT_EQ(renderer.mesh->vertices(), bindMesh->vertices());
        elbow->localRotation = math::Identity;
    }
    engine::LogCapture log;
    auto& empty = scene.CreateObject("No mesh").AddComponent<SkinnedMeshRenderer>();
    empty.SetSkin(nullptr, {}, {}, {});
    // Updating must remain possible after the binding was refused for lack of a mesh.
    empty.UpdateSkin();
    EXPECT_TRUE(log.ContainsFragment("was given no mesh"));
    EXPECT_EQ(empty.mesh, nullptr);
}

}  // namespace
