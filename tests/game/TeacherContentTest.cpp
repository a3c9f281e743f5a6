// The school's teacher content: the line-up, the avatar's two models and the menu view.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Settings.h"
#include "engine/render/Animator.h"
#include "game/appearance/CharacterSelection.h"
#include "game/appearance/CharacterVisuals.h"
#include "game/avatar/FirstPersonCameraController.h"
#include "game/avatar/ThirdPersonCameraController.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"
#include "game/scene/SchoolScene.h"
#include "support/ExpectNear.h"
#include "support/SceneTest.h"

namespace {

using engine::GameObject;

class TeacherContentTest : public test::SceneTest {
protected:
    // The service registry is static and shared between tests, so it is emptied on both sides of
    // each one and no test sees services left by another.
    TeacherContentTest() { game::ServiceLocator::Clear(); }
    ~TeacherContentTest() override { game::ServiceLocator::Clear(); }

    // Finds an object by a path such as "Player/Male Teacher". The part before the first slash
    // must name a root, and the rest is looked up below it. A root with the right name but without
    // the child is passed over, so a later root of the same name can still match. Throws when
    // nothing does.
    GameObject& At(const std::string& path) {
        const auto slash = path.find('/');
        for (auto* root : scene.roots()) {
            // Without a slash the position is npos, and substr(0, npos) is the whole path.
            if (root->gameObject().name != path.substr(0, slash)) continue;
            if (slash == std::string::npos) return root->gameObject();
            if (auto* found = root->Find(path.substr(slash + 1))) return found->gameObject();
        }
        throw std::runtime_error("no " + path);
    }
};

TEST_F(TeacherContentTest, TheLineUpAndTheAvatarsModelsAreWiredToTheSelection) {
    scene.Load(&game::SchoolScene::Build);
    auto& selection = *At("Systems/CharacterSelection").GetComponent<game::CharacterSelection>();
    ASSERT_EQ(selection.character.size(), 2u);
    ASSERT_EQ(selection.characterAvater.size(), 2u);
    EXPECT_EQ(selection.characters.Get(), &At("Teacher Lineup"));
    for (const char* name : {"Female Teacher FBX", "Male Teacher FBX"}) {
        GameObject& model = At(std::string("Teacher Lineup/") + name);
        EXPECT_EQ(model.layer, 8);
        EXPECT_TRUE(model.GetComponent<engine::Animator>()->HasState("Run1"));
    }
    for (size_t teacher = 0; teacher < 2; ++teacher) {
        GameObject& model = *selection.character[teacher];
        EXPECT_EQ(model.transform().parent(), &At("Player").transform());
        // Both avatar models are built inactive; one is switched on only after the scene has
        // started and read the stored index.
        EXPECT_FALSE(model.activeSelf());
        EXPECT_EQ(selection.characterMaterial[teacher].Get(), &model.transform().GetChild(1)->gameObject());
        EXPECT_NE(model.GetComponent<game::CharacterVisuals>(), nullptr);
        EXPECT_EQ(selection.femaleTeacherBlackBoardMAT.size(), 3u);
    }
    // The head point is the avatar's first child.
    EXPECT_EQ(At("Player").transform().GetChild(0)->gameObject().name, "Head");
    GameObject& camera = At("Main Camera");
    EXPECT_TRUE(camera.GetComponent<game::ThirdPersonCameraController>()->enabled());
    EXPECT_FALSE(camera.GetComponent<game::FirstPersonCameraController>()->enabled());
}

TEST_F(TeacherContentTest, ALaterRunOpensOnTheStoredTeacherInTheMenuView) {
    // The choice has to be stored before the scene loads, so that start-up finds it. Index 1 is
    // the male teacher.
    engine::Settings::SetInt(game::StoredKeys::CHARACTER_INDEX_KEY, 1);
    scene.Load(&game::SchoolScene::Build);
    RunFrames(5);
    EXPECT_TRUE(At("Player/Male Teacher").activeSelf());
    EXPECT_FALSE(At("Player/Female Teacher").activeSelf());
    EXPECT_FALSE(At("Teacher Lineup").activeSelf());
    GameObject& camera = At("Main Camera");
    test::ExpectNear(camera.transform().position(), {7.5f, -5.5f, -14.5f});
    // The follow must be off in the menu, or it would pull the camera away from the menu position
    // towards the avatar's back.
    EXPECT_FALSE(camera.GetComponent<game::ThirdPersonCameraController>()->enabled());
    // The avatar plays on the male teacher's bones.
    const auto& rig = At("Player").GetComponent<engine::Animator>()->rig();
    // An assertion and not an expectation, because the next line dereferences the rig.
    ASSERT_TRUE(rig);
    EXPECT_EQ(rig->bones.front(), "Male Teacher/Hips");
}

TEST_F(TeacherContentTest, PlayGlidesBehindTheTeacherAndTheFollowTakesOverThere) {
    engine::Settings::SetInt(game::StoredKeys::CHARACTER_INDEX_KEY, 0);
    scene.Load(&game::SchoolScene::Build);
    RunFrames(5);
    // The five frames before this let the scene settle in the menu view, so the glide starts from
    // there. The 120 after it give the glide two seconds to finish and hand over to the follow.
    At("Systems/CharacterSelection").GetComponent<game::CharacterSelection>()->RotateCameraToBack();
    RunFrames(120);
    engine::Transform& camera = At("Main Camera").transform();
    EXPECT_TRUE(camera.gameObject().GetComponent<game::ThirdPersonCameraController>()->enabled());
    // The teacher faces the menu camera, so behind her is towards the doors, 4 away and 1.8 up.
    test::ExpectNear(camera.position(), {7.5f, -4.2f, -6.5f}, 0.05f);
    // The menu camera stands at z -14.5 and the follow camera at z -6.5, with the teacher between
    // them at z -10.5. Looking at her from behind therefore means looking along -z.
    EXPECT_LT(camera.forward().z, -0.9f);
}

}  // namespace
