/*
 * Builds the whole school from its content files into a test scene and checks the result, from the
 * wiring of doors, rooms and signs to a planned day and a walk through a door. Most tests load the
 * scene, run some frames so that the game acts, then look objects up by path or read the captured
 * log. The service registry and the stored settings live outside the scene, so the registry is
 * cleared around each test and settings are written before the build. The last two tests feed in
 * broken or incomplete content and check the error text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Settings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/art/ArtKit.h"
#include "game/art/SignPictures.h"
#include "game/autoplay/ScriptedPlayer.h"
#include "game/autoplay/Steering.h"
#include "game/avatar/PlayerMovement.h"
#include "game/avatar/SimpleJoystick.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/ComponentTypes.h"
#include "game/scene/ContentError.h"
#include "game/scene/ContentLoader.h"
#include "game/scene/SchoolScene.h"
#include "support/SceneTest.h"
#include "support/TempDir.h"

namespace {

using engine::GameObject;
using game::EntryPoints;
using game::GameManager;

// Indexed like the manager's entryPoints: index 2, for instance, must be tagged "Science" and be
// the object Entry3.
constexpr const char* EntryTags[] = {"Class1", "Class2", "Science", "Cafe", "Class3"};

// Manager and LitEntryPoints work on the scene as it stands, so a test has to call Build before
// either of them.
class SchoolSceneTest : public test::SceneTest {
protected:
    // The registry is static and outlives a fixture, and a second registration under the same
    // class throws. Clearing at both ends keeps a service from one test out of the next.
    SchoolSceneTest() { game::ServiceLocator::Clear(); }
    ~SchoolSceneTest() override { game::ServiceLocator::Clear(); }

    // Runs no frame itself, so a test that needs the planned day has to call RunFrames afterwards.
    void Build() { scene.Load(&game::SchoolScene::Build); }

    // Splits the path at its first slash: "School/Corridor/Entry1" picks the root "School" and
    // hands "Corridor/Entry1" to that root's own search. A path without a slash is compared whole
    // with the root names. The first root with a matching name decides, so a miss below it gives
    // null even if another root shares the name.
    GameObject* Find(const std::string& path) {
        const auto slash = path.find('/');
        for (auto* root : scene.roots()) {
            if (root->gameObject().name != path.substr(0, slash)) continue;
            if (slash == std::string::npos) return &root->gameObject();
            auto* found = root->Find(path.substr(slash + 1));
            return found ? &found->gameObject() : nullptr;
        }
        return nullptr;
    }

    // Looks the manager up anew on each call, so it also gives the right one after a rebuild. A
    // missing object throws, which gtest reports as a failure of the running test.
    GameManager& Manager() {
        GameObject* systems = Find("Systems/GameManager");
        if (!systems) throw std::runtime_error("no Systems/GameManager");
        return *systems->GetComponent<GameManager>();
    }

    // The day's three lines, in the order logged.
    static std::vector<std::string> DayLines(const engine::LogCapture& log) {
        std::vector<std::string> day;
        for (const auto& line : log.lines()) {
            // The prefix alone marks a day line; other log output is passed over, and the whole
            // text is kept for exact comparison.
            if (line.text.starts_with("===> ")) day.push_back(line.text);
        }
        return day;
    }

    int LitEntryPoints() {
        int lit = 0;
        // Empty references are skipped. activeSelf reads the door's own switch, whatever the state
        // of its parents.
        for (const auto& entryPoint : Manager().entryPoints) {
            if (entryPoint && entryPoint->gameObject().activeSelf()) ++lit;
        }
        return lit;
    }
};

TEST_F(SchoolSceneTest, BuildsWithTheFiveEntryPointsInPlannerOrder) {
    // The capture has to exist before Build so that messages logged while loading are in it.
    engine::LogCapture log;
    ASSERT_NO_THROW(Build());

    const auto& entryPoints = Manager().entryPoints;
    // Stops the test on a wrong count, since the loop below indexes the five-element EntryTags by
    // the same number.
    ASSERT_EQ(entryPoints.size(), 5u);
    for (size_t i = 0; i < entryPoints.size(); ++i) {
        SCOPED_TRACE(EntryTags[i]);
        ASSERT_TRUE(entryPoints[i]);
        GameObject& door = entryPoints[i]->gameObject();
        EXPECT_EQ(door.tag, EntryTags[i]);
        // Compares addresses, so the reference must point at the very object in the corridor;
        // index 0 belongs to Entry1.
        EXPECT_EQ(&door, Find("School/Corridor/Entry" + std::to_string(i + 1)));
        const auto* trigger = door.GetComponent<engine::BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger);
        ASSERT_TRUE(entryPoints[i]->auraParticle);
        EXPECT_FALSE(entryPoints[i]->auraParticle->playOnAwake);
    }
    EXPECT_FALSE(log.ContainsFragment("is not set"));
}

TEST_F(SchoolSceneTest, EachDoorsSignNamesItsRoomAsTheWhereToGoLineDoes) {
    ASSERT_NO_THROW(Build());
    RunFrames(1);
    GameObject* signs = Find("School/Corridor/Signs");
    ASSERT_NE(signs, nullptr);
    GameManager& manager = Manager();
    for (size_t i = 0; i < manager.entryPoints.size(); ++i) {
        // Writes the prompt for door i into the UI text, which the next line reads back; the doors
        // are thus checked without planning a day for each.
        manager.ShowActiveModulePrompt(static_cast<int>(i));
        const std::string line = manager.gameUiManager->currentActivityText->text;
        SCOPED_TRACE(line);
        ASSERT_TRUE(line.starts_with("Go to "));
        // The sign over a door is the one nearest it along the corridor.
        const float doorX = manager.entryPoints[i]->transform().position().x;
        // Nearest-sign search: while nearest is null any sign is accepted, after that only a
        // strictly smaller gap replaces it, so a tie keeps the earlier sign.
        const engine::MeshRenderer* nearest = nullptr;
        float nearestGap = 0.0f;
        for (int s = 0; s < signs->transform().childCount(); ++s) {
            const engine::Transform* sign = signs->transform().GetChild(s);
            const float gap = std::abs(sign->position().x - doorX);
            if (nearest && gap >= nearestGap) continue;
            nearest = sign->gameObject().GetComponent<engine::MeshRenderer>();
            nearestGap = gap;
        }
        ASSERT_NE(nearest, nullptr);
        // Some sign is always the nearest, so the gap is bounded too; a door without a sign of its
        // own would otherwise be matched with a neighbour's.
        EXPECT_LT(nearestGap, 1.0f);
        // Dropping "Go to " leaves the room's name, from which the expected material name is
        // derived.
        EXPECT_EQ(nearest->sharedMaterial()->name,
                  game::SignPictures::MaterialName(line.substr(std::string("Go to ").size())));
    }
}

TEST_F(SchoolSceneTest, GivesThePlannerFullRoomsAndTheMainMenuView) {
    Build();
    const GameManager& manager = Manager();
    ASSERT_EQ(manager.classRooms.size(), 3u);
    ASSERT_EQ(manager.workSheets.size(), 3u);
    for (size_t room = 0; room < 3; ++room) {
        SCOPED_TRACE(room);
        EXPECT_GE(manager.classRooms[room].classroomTranform.size(), 8u);
        for (const auto& seat : manager.classRooms[room].classroomTranform) EXPECT_TRUE(seat);
        const auto& queue = manager.workSheets[room];
        EXPECT_EQ(queue.queueStudentTranform.size(), 4u);
        EXPECT_EQ(queue.queueChairTranform.size(), 4u);
        EXPECT_TRUE(queue.initalPoint);
        EXPECT_TRUE(queue.finalPoint);
    }
    // The count is asserted first because the next line reads index 3.
    ASSERT_EQ(manager.moduleManager.size(), 4u);
    EXPECT_EQ(manager.moduleManager[3]->name, "Exam Module");

    GameObject* camera = Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->tag, "MainCamera");
    // Exact comparison works here because halves have exact binary float values.
    EXPECT_EQ(camera->transform().position(), engine::Vec3(7.5f, -5.5f, -14.5f));
    GameObject* player = Find("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->tag, "Player");
    EXPECT_FLOAT_EQ(player->transform().position().y, -6.0f);
    EXPECT_GE(Find("School/ExamHall/Seats")->transform().childCount(), 12);
    EXPECT_EQ(Find("School/Cafeteria/StudentPlaces")->transform().childCount(), 3);
}

struct DayCase {
    const char* name;
    int storedDays;  // below zero: nothing stored
    // Expected day lines, complete and in logged order; a missing, extra or swapped line fails the
    // case.
    std::vector<std::string> lines;
};

class SchoolDayTest : public SchoolSceneTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(SchoolDayTest, PlansTheDayAndLightsOneEntryPoint) {
    // Minus one leaves the key unset, which is a different case from a stored zero. The value is
    // written before Build so that it is in place when the day is planned.
    if (GetParam().storedDays >= 0) {
        engine::Settings::SetInt(game::StoredKeys::TotalDaysKey, GetParam().storedDays);
    }
    engine::LogCapture log;
    Build();
    RunFrames(3);

    EXPECT_EQ(DayLines(log), GetParam().lines);
    EXPECT_EQ(LitEntryPoints(), 1);
    // The head-up display is another file's; without it only its own absence is reported.
    for (const auto& line : log.lines()) {
        // Skips any line that mentions GameUiManager, whatever its level; each remaining line must
        // be neither an error nor an unset-field report.
        if (line.text.find("GameUiManager") != std::string::npos) continue;
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        EXPECT_EQ(line.text.find("is not set"), std::string::npos) << line.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Days, SchoolDayTest,
    ::testing::Values(
        DayCase{"FirstDay", -1, {"===> Classroom <===", "===> WorksheetA <===", "===> Cheating <==="}},
        DayCase{"SecondDay", 1, {"===> WorksheetB <===", "===> Hallway <===", "===> WorksheetC <==="}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchoolSceneTest, RebuildsOverItselfWithAFreshRegistry) {
    engine::LogCapture log;
    Build();
    RunFrames(1);
    // The registry is deliberately not cleared between the builds, so the first scene's services
    // must be gone from it before the second scene's register.
    Build();
    RunFrames(1);

    // Three lines for each of the two builds, as one capture spans both.
    EXPECT_EQ(DayLines(log).size(), 6u);
    EXPECT_FALSE(log.ContainsFragment("already registered"));
    EXPECT_EQ(Manager().entryPoints.size(), 5u);
    EXPECT_EQ(LitEntryPoints(), 1);
}

// The teacher is walked by a finger on the stick, steered towards the lit entry point the way
// the camera shows it, and arrives in the room behind it.
TEST_F(SchoolSceneTest, TheTeacherWalksByTheStickIntoTheLitEntryPointAndArrives) {
    engine::Settings::SetInt(game::StoredKeys::CHARACTER_INDEX_KEY, 0);
    Build();
    // The loading screen covers the stick for its five seconds.
    RunFrames(310);
    auto& ui = *Find("HUD/Systems")->GetComponent<game::GameUiManager>();
    // The panels are switched by hand, since no menu is tapped through here: the stick must be
    // showing before the finger can press on it.
    if (ui.mainMenuPanel) ui.mainMenuPanel->SetActive(false);
    ui.joyStickPanel->SetActive(true);

    GameManager& manager = Manager();
    // Only 0 to 2 are accepted, because the index later selects one of the three entries in poses.
    const int room = manager.entryPointIndex;
    ASSERT_GE(room, 0);
    ASSERT_LT(room, 3);
    GameObject& door = manager.entryPoints[room]->gameObject();
    GameObject& player = *Find("Player");
    auto& teacher = *player.GetComponent<game::PlayerMovement>();
    const engine::Transform& camera = *teacher.cameraTransform;
    const engine::Vec3 start = player.transform().position();

    game::ScriptedPlayer finger(scene);
    // The door going inactive is the sign of arrival. The limit of 600 frames turns a teacher who
    // is stuck into a failure instead of an endless loop.
    for (int frame = 0; frame < 600 && door.activeSelf(); ++frame) {
        // Worked out again every frame from the current positions, so the direction corrects
        // itself as the teacher and the view move.
        const engine::Vec2 push = game::Steering::PushTowards(
            player.transform().position(), door.transform().position(), camera, 0.0f);
        // Steer counts in half sizes of the stick's rectangle, so a push of (1, 0) holds the
        // finger 0.6 of the half width right of the centre.
        finger.Steer(*teacher.joystick->joystickBG, push * 0.6f);
        RunFrames(1);
    }
    ASSERT_FALSE(door.activeSelf()) << "the teacher never reached the entry point";
    // Shows that the teacher really walked, and that the door did not go out with the teacher
    // still near the start.
    EXPECT_GT(glm::distance(start, player.transform().position()), 3.0f);
    // The finger is lifted before the wait, so the stick is no longer held while the arrival plays
    // out.
    finger.LetGo();
    RunFrames(61);

    const char* poses[] = {"School/Classroom1/TeacherSpot", "School/Classroom2/TeacherSpot",
                           "School/Science/TeacherSpot"};
    const engine::Vec3 pose = Find(poses[room])->transform().position();
    EXPECT_LT(glm::distance(player.transform().position(), pose), 0.05f);
    EXPECT_FALSE(ui.joyStickPanel->activeSelf());
    EXPECT_TRUE(ui.tutorialPanel->activeSelf());
    // Room 2 is the science room, where the teacher must stand still and the view is wider: 92
    // against 82 in the two classrooms.
    EXPECT_EQ(teacher.canMove, room != 2);
    const auto* view = Find("Main Camera")->GetComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(view->fieldOfView, room == 2 ? 92.0f : 82.0f);
    // After arrival the camera must sit where the player's first child is.
    EXPECT_LT(glm::distance(view->transform().position(),
                            player.transform().GetChild(0)->position()),
              0.05f);
    for (const auto& board : teacher.blackBoard) EXPECT_TRUE(board->activeSelf());
}

TEST_F(SchoolSceneTest, ABadFieldInTheSchoolIsOneLineNamingFileAndField) {
    std::ifstream in(game::SchoolScene::Find("school.json"));
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    std::string broken = text.str();
    const auto at = broken.find("\"rateOverTime\"");
    ASSERT_NE(at, std::string::npos);
    // The 14 characters are the twelve letters and both quotes, so the text stays valid JSON and
    // only the field name is wrong. Just the first occurrence changes. The assertion above matters
    // because replace throws when given npos.
    broken.replace(at, 14, "\"rateOverTimes\"");

    game::TemplateLibrary templates;
    game::ContentLoader loader(game::ComponentTypes::Standard(), game::SchoolScene::Assets(),
                               templates);
    // Stays as it is if nothing is thrown, so the checks below then fail and print it.
    std::string message = "no error";
    try {
        // The text comes from memory; the path is passed along as the name that the error must
        // quote.
        scene.Load([&](engine::Scene& s) { loader.LoadText(s, "content/broken.json", broken); });
    } catch (const game::ContentError& error) {
        message = error.what();
    }
    EXPECT_NE(message.find("content/broken.json"), std::string::npos) << message;
    EXPECT_NE(message.find("rateOverTimes"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
}

// A working folder with a content/ of its own supplies every file; one that lacks a file
// fails on it rather than quietly taking the source tree's copy.
TEST_F(SchoolSceneTest, AllContentComesFromOneFolderAndTheLogSaysWhich) {
    namespace fs = std::filesystem;
    test::TempDir working;
    fs::create_directory(working.path() / "content");
    // Only school.json is copied, so this folder has content but lacks hud.json.
    fs::copy_file(fs::path(QM_CONTENT_DIR) / "school.json",
                  working.path() / "content" / "school.json");
    const fs::path previous = fs::current_path();
    // The working directory belongs to the whole process. It is put back before the first check,
    // and nothing in between is an ASSERT that could leave the test early and strand later tests
    // here.
    fs::current_path(working.path());
    // Gives the path in the working folder although no hud.json exists there: the folder is chosen
    // as a whole, not file by file.
    const fs::path hud = game::SchoolScene::Find("hud.json");
    engine::LogCapture log;
    std::string line = "no error";
    try {
        // A scene of its own keeps the half-finished build out of the fixture's scene; it is
        // destroyed before the catch block runs.
        engine::Scene partial;
        game::SchoolScene::Build(partial);
    } catch (const game::ContentError& error) {
        line = error.what();
    }
    fs::remove(working.path() / "content" / "school.json");
    // Asked while still in the working folder. Its content folder remains but school.json is gone,
    // and that alone sends the search to the source tree.
    const fs::path withoutSchool = game::SchoolScene::Find("hud.json");
    fs::current_path(previous);

    EXPECT_EQ(hud, fs::path("content") / "hud.json");
    EXPECT_EQ(line, "content/hud.json: cannot be read");
    EXPECT_TRUE(log.Contains("Content from content", engine::LogLevel::Info));
    EXPECT_EQ(withoutSchool, fs::path(QM_CONTENT_DIR) / "hud.json");
}

}  // namespace
