// The content forms that build the teachers: figures from the art kit, rigs with a bone
// prefix, clothing slots and layer masks.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/appearance/CharacterVisuals.h"
#include "game/avatar/ThirdPersonCameraController.h"
#include "game/flow/ServiceLocator.h"
#include "game/scene/ComponentTypes.h"
#include "game/scene/ContentError.h"
#include "game/scene/ContentLoader.h"
#include "game/scene/Figure.h"
#include "game/scene/SchoolScene.h"
#include "support/SceneTest.h"

namespace {

using engine::GameObject;

class FigureContentTest : public test::SceneTest {
protected:
    // The registry is static and outlives a test, so it is emptied before the first load and again
    // afterwards.
    FigureContentTest() { game::ServiceLocator::Clear(); }
    ~FigureContentTest() override { game::ServiceLocator::Clear(); }

    void Load(const std::string& text) {
        scene.Load([&](engine::Scene& s) { loader.LoadText(s, "teacher.json", text); });
    }
    // The one line a bad file stops with.
    std::string Error(const std::string& text) {
        try {
            // A scratch scene takes the failed load, so half-built objects do not end up in the
            // fixture's own scene. Only ContentError is caught; another exception type fails the
            // test.
            engine::Scene scratch;
            scratch.Load([&](engine::Scene& s) { loader.LoadText(s, "teacher.json", text); });
        } catch (const game::ContentError& error) {
            return error.what();
        }
        // Matches no row's expected text, so content that loads after all fails the test.
        return "no error";
    }

    // Declared before loader because members are initialised in this order and loader is given it.
    game::TemplateLibrary templates;
    game::ContentLoader loader{game::ComponentTypes::Standard(), game::SchoolScene::Assets(),
                               templates};
};

TEST_F(FigureContentTest, AFigureIsBuiltInTimeForTheContentToNameItsParts) {
    // The camera names Avatar/Teacher/Face, which no object here declares: the Figure component
    // makes that child. The figure therefore has to be built before the paths in player and
    // meshRenderer are looked up.
    Load(R"({"objects": [
      {"name": "Avatar", "components": [
        {"type": "Animator", "rig": {"rig": "maleTeacher", "bonePrefix": "Teacher/"}}],
       "children": [
        {"name": "Teacher", "components": [
          {"type": "Figure", "model": "maleTeacher", "face": "Male Teacher Sad Face"},
          {"type": "CharacterVisuals", "meshRenderer": "Avatar/Teacher",
           "slots": [{"type": "Shirt", "materialIndex": 1}, {"type": "Shoe", "materialIndex": 5}]}]}]},
      {"name": "Camera", "components": [
        {"type": "ThirdPersonCameraController", "collisionLayer": [0, 8], "player": "Avatar/Teacher/Face"}]}]})");

    GameObject& teacher = *scene.Find("Teacher");
    const auto& figure = teacher.GetComponent<game::Figure>()->figure();
    ASSERT_NE(figure.body, nullptr);
    EXPECT_EQ(teacher.GetComponent<game::CharacterVisuals>()->meshRenderer.Get(), figure.body);
    EXPECT_EQ(teacher.transform().GetChild(1)->gameObject().name, "Face");
    EXPECT_EQ(figure.face->sharedMaterial()->name, "Male Teacher Sad Face");
    // The Shirt slot above points at material 1, and this is the material found there.
    EXPECT_EQ(figure.body->sharedMaterials()[1]->name, "Male Teacher Shirt");

    const auto& rig = scene.Find("Avatar")->GetComponent<engine::Animator>()->rig();
    ASSERT_TRUE(rig);
    // The prefix goes in front of the bone name as it stands, slash included: Teacher/ and Hips
    // give Teacher/Hips.
    EXPECT_EQ(rig->bones.front(), "Teacher/Hips");
    EXPECT_TRUE(rig->FindState("Run"));

    auto* camera = scene.Find("Camera")->GetComponent<game::ThirdPersonCameraController>();
    // Each listed layer sets one bit: layers 0 and 8 give 0x1 + 0x100 = 0x101.
    EXPECT_EQ(camera->collisionLayer, 0x101u);
    EXPECT_EQ(&camera->player->gameObject(), &figure.face->gameObject());
}

TEST_F(FigureContentTest, TheSlotMapTakesTheSlotsAsAuthored) {
    Load(R"({"objects": [{"name": "Teacher", "components": [
      {"type": "Figure", "model": "femaleTeacher", "face": "Female Teacher Happy Face"},
      {"type": "CharacterVisuals", "meshRenderer": "Teacher",
       "slots": [{"type": "Hat", "materialIndex": 4}, {"type": "Hat", "materialIndex": 2}]}]}]})");
    const auto& slotMap = scene.Find("Teacher")->GetComponent<game::CharacterVisuals>()->slotMap;
    // Two Hat slots fold into one entry and the later one wins, so index 2 replaces 4.
    ASSERT_EQ(slotMap.size(), 1u);
    EXPECT_EQ(slotMap.at(game::ItemType::Hat), 2);
}

struct BadCase {
    const char* name;
    // One component as JSON text, which the test splices into a file with a single object.
    const char* component;
    // A fragment the message has to contain, not the whole message.
    const char* expected;
};

class BadFigureContentTest : public FigureContentTest,
                             public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadFigureContentTest, StopsWithOneLineNamingTheField) {
    const std::string message =
        Error(std::string(R"({"objects": [{"name": "Thing", "components": [)") +
              GetParam().component + "]}]}");
    EXPECT_NE(message.find("teacher.json"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
}

// The student rig is refused here in the form that carries a bonePrefix. In [8, 40] layer 8 is
// valid, so the message has to pick out 40 as the culprit. A layer mask must be a list even when
// it names a single layer, which is why the plain 1 is an error.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadFigureContentTest,
    ::testing::Values(
        BadCase{"UnknownModel", R"({"type": "Figure", "model": "headmaster"})",
                "unknown figure model \"headmaster\""},
        BadCase{"StudentPastTheVariants", R"({"type": "Figure", "model": "student8"})",
                "unknown figure model \"student8\""},
        BadCase{"UnknownRig", R"({"type": "Animator", "rig": "dragon"})", "unknown rig \"dragon\""},
        BadCase{"StudentRigWithPrefix",
                R"({"type": "Animator", "rig": {"rig": "student", "bonePrefix": "Kid/"}})",
                "unknown rig \"student\""},
        BadCase{"RigKey", R"({"type": "Animator", "rig": {"rig": "maleTeacher", "prefix": "A/"}})",
                "unknown key \"prefix\""},
        BadCase{"LayerPastThirtyOne",
                R"({"type": "ThirdPersonCameraController", "teacherSelectionLayer": [8, 40]})",
                "layer 40 is not within 0..31"},
        BadCase{"LayerMaskNotAList",
                R"({"type": "ThirdPersonCameraController", "collisionLayer": 1})",
                "collisionLayer"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
