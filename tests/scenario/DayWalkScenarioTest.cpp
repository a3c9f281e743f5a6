// A first day walked the way a player does it, through taps and the stick only: the teacher
// picked on the line-up, play pressed, each lit door reached on foot, each room's panels
// dismissed through their controls, the day ended, and the next day waiting in the menu.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Settings.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/appearance/CharacterSelection.h"
#include "game/autoplay/Steering.h"
#include "game/avatar/PlayerMovement.h"
#include "game/avatar/SimpleJoystick.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/SchoolScene.h"
#include "support/PlayedSceneTest.h"

namespace {

using engine::GameObject;

// The corridor's length runs along x; this line down its middle is clear of every wall.
constexpr float CorridorZ = -9.0f;

class DayWalkScenarioTest : public test::PlayedSceneTest {
protected:
    // Steers the teacher on foot into the lit entry point and waits for the arrival: out into
    // the corridor, along it, and in at the door.
    void WalkIntoTheLitDoor() {
        auto& planner = Service<game::GameManager>();
        auto& teacher = Service<game::PlayerMovement>();
        GameObject& door = planner.entryPoints[planner.entryPointIndex]->gameObject();
        ASSERT_TRUE(door.activeSelf());
        const engine::Vec3 from = teacher.transform().position();
        const engine::Vec3 entry = door.transform().position();
        const engine::Vec3 route[] = {{from.x, from.y, CorridorZ}, {entry.x, from.y, CorridorZ}, entry};
        size_t leg = 0;
        const bool reached = RunUntil(
            [&] {
                if (!door.activeSelf()) return true;
                const bool last = leg + 1 == std::size(route);
                engine::Vec2 push = game::Steering::PushTowards(
                    teacher.transform().position(), route[leg], *teacher.cameraTransform,
                    last ? 0.0f : 0.3f);
                if (push == engine::Vec2(0.0f) && !last) ++leg;
                finger.Steer(*teacher.joystick->joystickBG, push * 0.7f);
                return false;
            },
            1800);
        finger.LetGo();
        ASSERT_TRUE(reached) << "the teacher never reached entry point " << planner.entryPointIndex;
        // The fade, then the arrival a second after the door.
        RunFrames(70);
    }
};

TEST_F(DayWalkScenarioTest, PickPlayWalkEachRoomEndTheDayAndComeBackToTheMenu) {
    engine::Random::Seed(5);
    scene.Load(&game::SchoolScene::Build);
    auto& ui = Service<game::GameUiManager>();
    ASSERT_TRUE(RunUntil([&] { return ui.characterSelectionPanel->activeInHierarchy(); }, 400));

    // The pick: the female teacher on the line-up, then the select button it brings.
    const auto& camera = *engine::Camera::main();
    const GameObject* lineup = finger.Find("Teacher Lineup/Female Teacher FBX");
    ASSERT_NE(lineup, nullptr);
    const engine::Vec3 chest = lineup->transform().position() + engine::Vec3(0.0f, 1.1f, 0.0f);
    ASSERT_TRUE(finger.TapWorld(chest, camera));
    Tap("HUD/CharacterSelection/SelectButton");
    ASSERT_TRUE(RunUntil([&] { return ui.mainMenuPanel->activeInHierarchy(); }, 180));
    EXPECT_EQ(engine::Settings::GetInt(game::StoredKeys::CHARACTER_INDEX_KEY, -1), 0);

    Tap("HUD/MainMenu/PlayButton");
    ASSERT_TRUE(RunUntil([&] { return ui.joyStickPanel->activeInHierarchy(); }, 180));

    auto& planner = Service<game::GameManager>();
    for (int activity = 1; activity <= 3; ++activity) {
        SCOPED_TRACE(activity);
        WalkIntoTheLitDoor();
        // First visits open the tutorial page; the start panel follows it.
        if (ui.tutorialPanel->activeInHierarchy()) Tap("HUD/Tutorial/CloseButton");
        // The classroom begins at the board instead of a start panel.
        if (ui.levelStartPanel->activeInHierarchy()) Tap("HUD/LevelStart/StartButton");
        EXPECT_EQ(planner.currentActivityIndex, activity);
        // The activity itself is played by its own scenario; here its result panel is shown.
        ui.levelEndPanel->SetActive(true);
        Tap("HUD/LevelEnd/ContinueButton");
        RunFrames(70);
    }
    ASSERT_TRUE(ui.dayEndPanel->activeInHierarchy());

    Tap("HUD/DayEnd/NextDayButton");
    RunFrames(2);  // the reload
    auto& nextUi = Service<game::GameUiManager>();
    ASSERT_TRUE(RunUntil([&] { return nextUi.mainMenuPanel->activeInHierarchy(); }, 400));
    EXPECT_EQ(Service<game::CharacterSelection>().characterSelected, 0);
    EXPECT_EQ(engine::Settings::GetInt(game::StoredKeys::TotalDaysKey, 0), 1);
    EXPECT_EQ(nextUi.levelEndDayText->text, "Day 2");
}

}  // namespace
