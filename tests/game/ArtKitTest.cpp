/*
 * Builds the art kit twice and compares the results piece by piece, then checks how the shared kit
 * looks its figures up. Two separately made kits must agree exactly on the meshes, bone bindings,
 * pictures, sounds and walk animation compared here, and making them must not draw from the game's
 * random generator. The small Same helpers compare contents, not pointers, because each kit is its
 * own object. The lookup test uses the single kit behind Get instead.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/Texture2D.h"
#include "game/art/ArtKit.h"
#include "game/art/HumanoidStates.h"

namespace {

using game::ArtKit;

bool SameMesh(const engine::Mesh& a, const engine::Mesh& b) {
    return a.vertices() == b.vertices() && a.normals() == b.normals() && a.uv() == b.uv() &&
           a.indices() == b.indices();
}

bool SamePixels(const engine::Texture2D& a, const engine::Texture2D& b) {
    return a.pixels() == b.pixels();
}

bool SameSamples(const engine::AudioClip& a, const engine::AudioClip& b) {
    return a.samples() == b.samples();
}

TEST(ArtKitTest, MakingTheKitTwiceGivesTheSameBytesAndLeavesTheGameRandomAlone) {
    // The value expected is the first one after seed 42. Seeding again and then making both kits
    // must leave that same value next in line; a single draw inside the kit would shift it.
    engine::Random::Seed(42);
    const float expected = engine::Random::value();
    engine::Random::Seed(42);
    const ArtKit first;
    const ArtKit second;
    EXPECT_EQ(engine::Random::value(), expected);

    EXPECT_TRUE(SameMesh(*first.meshes().chair, *second.meshes().chair));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(SameMesh(*first.teacher(i).body, *second.teacher(i).body));
    }
    for (int i = 0; i < ArtKit::studentVariants; ++i) {
        EXPECT_TRUE(SameMesh(*first.student(i).body, *second.student(i).body)) << i;
        EXPECT_EQ(first.student(i).vertexBones, second.student(i).vertexBones);
    }
    // Faces are paired by position, so both kits must also list them in the same order.
    const auto facesA = first.faces().all(), facesB = second.faces().all();
    for (size_t i = 0; i < facesA.size(); ++i) {
        EXPECT_TRUE(SamePixels(*facesA[i]->mainTexture, *facesB[i]->mainTexture))
            << facesA[i]->name;
    }
    for (size_t i = 0; i < first.sprites().size(); ++i) {
        EXPECT_TRUE(SamePixels(*first.sprites()[i].second, *second.sprites()[i].second))
            << first.sprites()[i].first;
    }
    const auto soundsA = first.sounds().all(), soundsB = second.sounds().all();
    for (size_t i = 0; i < soundsA.size(); ++i) {
        EXPECT_TRUE(SameSamples(*soundsA[i], *soundsB[i])) << soundsA[i]->name;
    }
    const auto* walkA = first.studentRig()->FindState(game::HumanoidStates::Walk);
    const auto* walkB = second.studentRig()->FindState(game::HumanoidStates::Walk);
    for (size_t t = 0; t < walkA->tracks.size(); ++t) {
        for (size_t k = 0; k < walkA->tracks[t].rotations.size(); ++k) {
            // An assertion that stops here reports the first differing key instead of one failure
            // for each key after it.
            ASSERT_EQ(walkA->tracks[t].rotations[k].value, walkB->tracks[t].rotations[k].value);
        }
    }
}

TEST(ArtKitTest, TheKitHandsOutTeachersByTheGamesNumbersAndStudentsByVariant) {
    const ArtKit& kit = ArtKit::Get();
    EXPECT_EQ(&kit, &ArtKit::Get());
    EXPECT_EQ(kit.teacher(ArtKit::femaleTeacherIndex).name, "Female Teacher");
    EXPECT_EQ(kit.teacher(ArtKit::maleTeacherIndex).name, "Male Teacher");
    EXPECT_EQ(kit.teacherRig(0)->name, "Female Teacher");
    EXPECT_EQ(kit.teacherRig(1)->name, "Male Teacher");
    // Variant numbers wrap both ways: studentVariants + 2 gives variant 2, and -1 gives the last.
    // A bare % would leave -1 negative.
    EXPECT_EQ(&kit.student(ArtKit::studentVariants + 2), &kit.student(2));
    EXPECT_EQ(&kit.student(-1), &kit.student(ArtKit::studentVariants - 1));
    const auto avatarRig = kit.MakeTeacherRig(0, "Female Teacher/");
    EXPECT_EQ(avatarRig->bones.front(), "Female Teacher/Hips");
    EXPECT_NE(avatarRig->FindState(game::HumanoidStates::Run1), nullptr);
    // Unit primitives for batching, furniture sized to the seated figures.
    EXPECT_NEAR(kit.meshes().box->bounds().size().x, 1.0f, 1e-5f);
    EXPECT_NEAR(kit.meshes().chair->bounds().max().y, 0.45f + 0.38f, 0.02f);
    EXPECT_EQ(kit.meshes().chair->subMeshCount(), 2);
}

}  // namespace
