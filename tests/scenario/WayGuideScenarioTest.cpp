// The way guide on the real school: from the menu spot, a finger that only ever pushes the
// stick towards the guide's arrow brings the teacher to each door nearly as straight as the
// corridor allows; the guide is gone in the menus and the rooms.
#include <gtest/gtest.h>

#include "game/autoplay/Steering.h"
#include "game/avatar/PlayerMovement.h"
#include "game/avatar/SimpleJoystick.h"
#include "game/avatar/WayRoute.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/presentation/WayGuide.h"
#include "support/PlayedSceneTest.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class WayGuideScenarioTest : public test::PlayedSceneTest,
                             public testing::WithParamInterface<int> {
protected:
    // The school from a first run: the teacher picked, Play pressed, the stick showing.
    void StartAtTheMenuSpot() {
        ASSERT_NO_FATAL_FAILURE(ReachTheMainMenu(11));
        auto& ui = Service<game::GameUiManager>();
        EXPECT_FALSE(Guide().guiding()) << "the guide shows over the menu";
        Tap("HUD/MainMenu/PlayButton");
        ASSERT_TRUE(RunUntil([&] { return ui.joyStickPanel->activeInHierarchy(); }, 180));
    }

    // Lights door `index` alone, as the day planner would for its activity.
    GameObject& LightDoor(int index) {
        auto& planner = Service<game::GameManager>();
        for (auto& entry : planner.entryPoints) entry->gameObject().SetActive(false);
        planner.entryPointIndex = index;
        planner.entryPoints[index]->ActivateEntryPoint();
        return planner.entryPoints[index]->gameObject();
    }

    game::WayGuide& Guide() {
        auto guides = game::ScriptedPlayer::FindAll<game::WayGuide>(scene);
        if (guides.size() != 1) throw std::runtime_error("the school has no single way guide");
        return *guides.front();
    }
};

TEST_P(WayGuideScenarioTest, SteeringOnlyTowardsTheGuideReachesTheDoorNearlyStraight) {
    ASSERT_NO_FATAL_FAILURE(StartAtTheMenuSpot());
    auto& teacher = Service<game::PlayerMovement>();
    GameObject& door = LightDoor(GetParam());
    RunFrames(1);
    ASSERT_TRUE(Guide().guiding());
    ASSERT_TRUE(Guide().arrow->activeInHierarchy());

    const Vec3 start = teacher.transform().position();
    Vec3 last = start;
    float walked = 0.0f;
    const bool reached = RunUntil(
        [&] {
            const Vec3 at = teacher.transform().position();
            walked += game::WayRoute::FlatDistance(last, at);
            last = at;
            if (!door.activeSelf()) return true;
            const engine::Vec2 push = game::Steering::PushTowards(at, Guide().target(),
                                                                  *teacher.cameraTransform, 0.0f);
            finger.Steer(*teacher.joystick->joystickBG, push * 0.7f);
            return false;
        },
        60 * 60);
    finger.LetGo();
    ASSERT_TRUE(reached) << "the guide never led the teacher into door " << GetParam();
    // No walk is shorter than the straight line, so this bounds the shortest route too.
    const float straight = game::WayRoute::FlatDistance(start, door.transform().position());
    EXPECT_LE(walked, 1.3f * straight) << "straight " << straight;

    // In the room the stick is hidden, and the guide with it.
    RunFrames(90);
    EXPECT_FALSE(Guide().guiding());
    EXPECT_FALSE(Guide().arrow->activeInHierarchy());
    EXPECT_FALSE(Guide().edgeMarker->gameObject().activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(EachDoor, WayGuideScenarioTest, testing::Range(0, 5));

}  // namespace
