/*
 * Builds the game's human figures and checks their shape, colours and poses by measuring vertices.
 * Some tests need only the mesh and call `HumanoidModel::Make` directly; the others build a figure
 * in the scene, play an animator state and read the skinned vertices. The model's bone list runs
 * parallel to its vertices, which is how a test picks out hands or thighs. The fixture remembers
 * one figure at a time, so tests that go through several kinds destroy the root before the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/render/Animator.h"
#include "game/art/FacePictures.h"
#include "game/art/HumanoidFigure.h"
#include "game/art/HumanoidModel.h"
#include "game/art/HumanoidRig.h"
#include "game/art/HumanoidStates.h"
#include "game/art/Palette.h"
#include "support/SceneTest.h"

namespace {

using engine::Vec3;
using game::HumanoidBone;
using game::HumanoidFigure;
using game::HumanoidLook;
using game::HumanoidModel;
using game::HumanoidProportions;
using game::HumanoidSlot;
using States = game::HumanoidStates;

// The inputs for one figure, together with the height it is expected to reach. `height` takes no
// part in building; it is only compared with the result.
struct Kind {
    std::string name;
    HumanoidProportions proportions;
    HumanoidLook look;
    float height;
};

// The order matters: tests take 0 as the female teacher, 1 as the male teacher, and 2 or the last
// as the student.
std::vector<Kind> Kinds() {
    return {{"Female Teacher", HumanoidProportions::FemaleTeacher(), HumanoidLook::FemaleTeacher(),
             1.7f},
            {"Male Teacher", HumanoidProportions::MaleTeacher(), HumanoidLook::MaleTeacher(), 1.7f},
            {"Student", HumanoidProportions::Student(), HumanoidLook::Student(5), 1.4f}};
}

class HumanoidFigureTest : public test::SceneTest {
protected:
    // Starts with a scene that has no setup callback to fill it.
    void SetUp() override { scene.Load(nullptr); }

    // A figure of `kind` with its own animator, standing at the origin.
    HumanoidFigure Build(const Kind& kind) {
        // Kept in a member because the seated test reads `vertexBones` from it after the figure is
        // built. A second call replaces the model, root and animator of the first.
        model = std::make_unique<HumanoidModel>(
            HumanoidModel::Make(kind.name, kind.proportions, kind.look));
        root = &scene.CreateObject(kind.name);
        HumanoidFigure figure = HumanoidFigure::Build(*root, *model, face);
        // Added once the bones exist; its rig refers to them by paths below this root.
        animator = &root->AddComponent<engine::Animator>(
            game::HumanoidRig::Make(kind.name, kind.proportions));
        return figure;
    }

    // The drawn body's vertices, in the figure's space, after playing `state` to `phase`.
    std::vector<Vec3> Posed(const HumanoidFigure& figure, std::string_view state, float phase) {
        // The order is needed: `Play` sets the bones and `UpdateSkin` then moves the vertices to
        // match. Without the second step the mesh would still show the earlier pose. The result is
        // a copy, so later poses leave it unchanged.
        animator->Play(state, phase);
        figure.body->UpdateSkin();
        return figure.body->mesh->vertices();
    }

    float Lowest(const std::vector<Vec3>& vertices) {
        // Needs at least one vertex, since it starts from the first.
        float low = vertices.front().y;
        for (const Vec3& v : vertices) low = std::min(low, v.y);
        return low;
    }

    // Shared with every figure built here, which lets a test compare the face's material by
    // pointer.
    std::shared_ptr<engine::Material> face = std::make_shared<engine::Material>("Face");
    std::unique_ptr<HumanoidModel> model;
    engine::GameObject* root = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(HumanoidFigureTest, EachFigureHasItsBonesSixSlotsAndAFace) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        const HumanoidFigure figure = Build(kind);
        // Every bone path in the rig must lead to a transform below the root, or the animation
        // would have nothing to move there.
        for (const std::string& path : animator->rig()->bones) {
            EXPECT_NE(root->transform().Find(path), nullptr) << path;
        }
        const engine::Mesh& body = *figure.body->mesh;
        // One submesh for each slot, in slot order, so a slot's number picks out both its
        // triangles and its material.
        ASSERT_EQ(body.subMeshCount(), HumanoidLook::slotCount);
        for (const auto& range : body.subMeshes()) EXPECT_GT(range.indexCount, 0);
        ASSERT_EQ(figure.body->sharedMaterials().size(), 6u);
        EXPECT_EQ(figure.body->sharedMaterials()[static_cast<int>(HumanoidSlot::Shirt)]->name,
                  kind.name + " Shirt");
        EXPECT_EQ(figure.body->sharedMaterials()[0]->color, kind.look.color(HumanoidSlot::Skin));

        // The game finds the face as the renderer of the figure's second child.
        engine::Transform* second = root->transform().GetChild(HumanoidFigure::faceChildIndex);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->gameObject().name, "Face");
        auto* faceRenderer = second->gameObject().GetComponent<engine::MeshRenderer>();
        // Compares pointers: the renderer found by child position must be the very one the figure
        // reports.
        ASSERT_EQ(faceRenderer, figure.face);
        EXPECT_EQ(faceRenderer->sharedMaterial(), face);

        // Standing on its origin, as tall as its kind.
        const engine::Bounds& bounds = figure.body->sharedMesh()->bounds();
        // `sharedMesh` is the mesh before posing, so this measures the figure at rest. A height of
        // 1.7 accepts 1.64 to 1.76.
        EXPECT_NEAR(bounds.min().y, 0.0f, 0.005f);
        EXPECT_NEAR(bounds.max().y, kind.height, 0.06f);
        // `Build` only overwrites its pointers, so without this the earlier figure would stay in
        // the scene beside the next one.
        scene.Destroy(*root);
        RunFrames(1);
    }
}

TEST_F(HumanoidFigureTest, TheTeachersAreToldApartByTheirShapes) {
    // Below the skirt the female teacher's legs are skin; the male teacher's trousers reach his
    // shoes. Her hair falls below her chin; his stays well above it.
    auto lowest = [&](const Kind& kind, HumanoidSlot slot) {
        // Finds the lowest vertex of one slot. A submesh is a range of indices, not of vertices,
        // so each vertex is reached through the index list. The start of 10 lies far above any
        // figure.
        const HumanoidModel m = HumanoidModel::Make(kind.name, kind.proportions, kind.look);
        const auto& range = m.body->subMeshes()[static_cast<size_t>(slot)];
        float low = 10.0f;
        for (int i = range.indexStart; i < range.indexStart + range.indexCount; ++i) {
            low = std::min(low, m.body->vertices()[m.body->indices()[i]].y);
        }
        return low;
    };
    const std::vector<Kind> kinds = Kinds();
    const Kind& female = kinds[0];
    const Kind& male = kinds[1];
    EXPECT_LT(lowest(female, HumanoidSlot::Skin), 0.3f);
    EXPECT_GT(lowest(male, HumanoidSlot::Skin), 0.6f);
    // The head joint's height serves as the mark for the chin: her lowest hair must be under it,
    // his at least 0.03 over it.
    EXPECT_LT(lowest(female, HumanoidSlot::Hair), female.proportions.Joint(HumanoidBone::Head).y);
    EXPECT_GT(lowest(male, HumanoidSlot::Hair),
              male.proportions.Joint(HumanoidBone::Head).y + 0.03f);
    EXPECT_LT(female.proportions.chestWidth, male.proportions.chestWidth);
}

// Every figure the kit makes: both teachers and each student variant.
std::vector<Kind> EveryFigure() {
    std::vector<Kind> all = Kinds();
    // Drops the student with seed 5, because the loop adds seeds 0 to 7 itself. The result is two
    // teachers and eight students.
    all.pop_back();
    for (uint32_t seed = 0; seed < 8; ++seed) {
        all.push_back({"Student " + std::to_string(seed), HumanoidProportions::Student(),
                       HumanoidLook::Student(seed), 1.4f});
    }
    return all;
}

TEST_F(HumanoidFigureTest, HairNeverComesDownOverTheFace) {
    for (const Kind& kind : EveryFigure()) {
        SCOPED_TRACE(kind.name);
        const HumanoidModel m = HumanoidModel::Make(kind.name, kind.proportions, kind.look);
        const engine::Bounds face = m.face->bounds();
        const float width = face.max().x - face.min().x;
        // `featuresTop` is a fraction of the face's height measured from its lower edge: at 0.5, a
        // face from 1.4 to 1.6 would give 1.5.
        const float featuresTop =
            face.min().y + game::FacePictures::featuresTop * (face.max().y - face.min().y);
        // In front of the head, across the eyes, brows and cheeks, only below the features' top.
        const auto& hair = m.body->subMeshes()[static_cast<size_t>(HumanoidSlot::Hair)];
        int inFront = 0;
        for (int i = hair.indexStart; i < hair.indexStart + hair.indexCount; ++i) {
            const Vec3& v = m.body->vertices()[m.body->indices()[i]];
            // Figures face along +z, so this skips hair lying more than 0.03 behind the back of
            // the face, and hair outside its middle 70 percent. For a face 0.2 wide, x from -0.07
            // to 0.07 is kept.
            if (v.z < face.min().z - 0.03f || std::abs(v.x) > width * 0.35f) continue;
            ++inFront;
            EXPECT_GE(v.y, featuresTop) << v.x << "," << v.y << "," << v.z;
        }
        // Without this, a model with no hair in front would pass the loop above untested.
        EXPECT_GT(inFront, 0) << "no fringe at all";
    }
}

TEST_F(HumanoidFigureTest, HandsAreMittsWithAThumbOut) {
    // Each hand is its palm and a thumb: more than a box, and reaching forward of the wrist.
    const Kind kind = Kinds().back();
    const HumanoidModel m = HumanoidModel::Make(kind.name, kind.proportions, kind.look);
    for (const HumanoidBone hand : {HumanoidBone::LeftHand, HumanoidBone::RightHand}) {
        int count = 0;
        float front = -1.0f;
        for (size_t v = 0; v < m.vertexBones.size(); ++v) {
            // Each vertex names a single bone, so the hand's vertices can be picked out without
            // weights.
            if (m.vertexBones[v] != game::HumanoidSkeleton::Index(hand)) continue;
            ++count;
            front = std::max(front, m.body->vertices()[v].z);
        }
        // A box with separate corners for each face has 6 × 4 = 24 vertices, so a hand must have
        // more than that.
        EXPECT_GT(count, 24);
        // Reach is measured from z = 0 and must exceed the arm's radius by a tenth: for a radius
        // of 0.04, more than 0.044.
        EXPECT_GT(front, kind.proportions.armRadius * 1.1f);
    }
}

TEST_F(HumanoidFigureTest, StudentsVaryBySeedAndOnlyBySeed) {
    const HumanoidLook again = HumanoidLook::Student(5);
    // The same seed must give the same colours on a second call.
    EXPECT_EQ(again.colors, HumanoidLook::Student(5).colors);
    std::set<int> hair, skin, hairColours;
    std::set<std::vector<float>> uniforms;
    for (uint32_t seed = 0; seed < 8; ++seed) {
        const HumanoidLook look = HumanoidLook::Student(seed);
        hair.insert(static_cast<int>(look.hair));
        // Hair and skin are told apart by their red channel alone, as a whole number up to 255, so
        // two colours with equal red would count as one.
        hairColours.insert(static_cast<int>(look.color(HumanoidSlot::Hair).r * 255.0f));
        skin.insert(static_cast<int>(look.color(HumanoidSlot::Skin).r * 255.0f));
        const engine::Color shirt = look.color(HumanoidSlot::Shirt);
        // Shirts are compared on all three channels, unlike hair and skin.
        uniforms.insert({shirt.r, shirt.g, shirt.b});
        EXPECT_EQ(look.bottom, game::Bottom::Trousers);
    }
    // A class of neighbouring variants shows every haircut the students have.
    EXPECT_EQ(hair.size(), 7u);
    // Eight seeds must between them use every hair colour in the palette, so adding a colour there
    // can make this fail.
    EXPECT_EQ(hairColours.size(), game::Palette::hairColors.size());
    EXPECT_GT(skin.size(), 2u);
    EXPECT_GT(uniforms.size(), 3u);
}

TEST_F(HumanoidFigureTest, SeatedStatesRestTheThighsOnTheSeat) {
    const Kind student = Kinds()[2];
    const HumanoidFigure figure = Build(student);
    const float seat = student.proportions.seatHeight;
    const std::vector<std::string_view> seated{States::IdleSit,         States::HandRaise,
                                               States::Cheat,           States::SittingIdle,
                                               States::sittingIdles[0], States::sittingIdles[1],
                                               States::sittingIdles[2]};
    for (const std::string_view state : seated) {
        SCOPED_TRACE(std::string(state));
        // Several moments of each state, so that a pose which lifts or sinks partway through is
        // caught.
        for (const float phase : {0.0f, 0.4f, 0.8f}) {
            const std::vector<Vec3> vertices = Posed(figure, state, phase);
            float underThighs = 10.0f;
            for (size_t v = 0; v < vertices.size(); ++v) {
                // The skinned vertices keep the model's order, so the same index gives a vertex's
                // bone.
                const auto bone = static_cast<HumanoidBone>(model->vertexBones[v]);
                if (bone == HumanoidBone::LeftUpperLeg || bone == HumanoidBone::RightUpperLeg) {
                    underThighs = std::min(underThighs, vertices[v].y);
                }
            }
            EXPECT_NEAR(underThighs, seat, 0.02f);
            EXPECT_GT(Lowest(vertices), 0.0f) << "the feet stay above the floor";
            // The hip joint runs through the middle of the thighs, one leg radius above the seat:
            // a seat at 0.45 and a radius of 0.07 would put it at 0.52.
            EXPECT_NEAR(figure.bone(HumanoidBone::Hips).position().y,
                        seat + student.proportions.legRadius, 0.02f);
        }
    }
}

TEST_F(HumanoidFigureTest, StandingStatesKeepTheFeetOnTheFloor) {
    const std::vector<std::string_view> standing{States::Idle,
                                                 States::standingIdles[0],
                                                 States::standingIdles[1],
                                                 States::standingIdles[2],
                                                 States::StandIdle,
                                                 States::Walk,
                                                 States::SadWalk,
                                                 States::HandOver,
                                                 States::Hit,
                                                 States::HurtAnim,
                                                 States::Stuned};
    for (const Kind& kind : Kinds()) {
        const HumanoidFigure figure = Build(kind);
        for (const std::string_view state : standing) {
            SCOPED_TRACE(kind.name + " " + std::string(state));
            for (const float phase : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
                // Takes the lowest point of the whole body, so a walking figure may lift one foot
                // while the other stays down. The tolerance works both ways: neither floating nor
                // sinking passes.
                EXPECT_NEAR(Lowest(Posed(figure, state, phase)), 0.0f, 0.035f) << phase;
            }
        }
        scene.Destroy(*root);
        RunFrames(1);
    }
}

TEST_F(HumanoidFigureTest, TheFaceTurnsWithTheHead) {
    const HumanoidFigure figure = Build(Kinds()[1]);
    // Looking round to the side.
    animator->Play(States::standingIdles[0], 0.25f);
    // The face is skinned separately from the body, so it needs its own update after `Play`.
    figure.face->UpdateSkin();
    const engine::Transform& head = figure.bone(HumanoidBone::Head);
    // Makes sure the head has really turned; with the head still facing forwards, a face that
    // never moved could pass the checks below.
    EXPECT_GT(std::abs(head.forward().x), 0.3f);
    const engine::Mesh& faceMesh = *figure.face->mesh;
    Vec3 middle{0.0f};
    for (const Vec3& v : faceMesh.vertices()) {
        // Averages the vertices in world space, since the head's position is a world position too.
        middle += root->transform().TransformPoint(v) / static_cast<float>(faceMesh.vertexCount());
    }
    // The dot product is the distance from the head joint to the face's middle along the direction
    // the head looks.
    EXPECT_GT(glm::dot(middle - head.position(), head.forward()), 0.09f) << "in front of the head";
    const Vec3 facing = root->transform().TransformDirection(faceMesh.normals().front());
    // A cosine above 0.999 allows about 2.5 degrees between the face's first normal and the head's
    // direction.
    EXPECT_GT(glm::dot(facing, head.forward()), 0.999f);
}

TEST_F(HumanoidFigureTest, AFigureBuiltOnAFullRootWarnsThatItsFaceMoved) {
    // Has to exist before the figure is built, as the warning is logged during `Build`.
    engine::LogCapture log;
    const Kind kind = Kinds()[2];
    const HumanoidModel m = HumanoidModel::Make(kind.name, kind.proportions, kind.look);
    engine::GameObject& crowded = scene.CreateObject("Crowded");
    // Gives the root a child beforehand, so the figure's own children come after it and the face
    // misses the position the game looks in.
    scene.CreateObject("Marker", &crowded.transform());
    const HumanoidFigure figure = HumanoidFigure::Build(crowded, m, face);
    EXPECT_TRUE(log.ContainsFragment("will not be the second child"));
    // The crowded root brings only a warning: the figure is still built, face included.
    EXPECT_NE(figure.face, nullptr);
}

}  // namespace
