// The bot's frame on small scenes: the corridor's route over way-points, stopping once the
// wanted days are played, and giving up with one line when the game shows nothing to do.
#include "game/autoplay/AutoPlayer.h"

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/Settings.h"
#include "game/autoplay/CorridorPlay.h"
#include "game/avatar/WayPoint.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"
#include "support/SceneTest.h"

namespace {

using engine::Vec3;

class AutoPlayerTest : public test::SceneTest {
protected:
    AutoPlayerTest() { game::ServiceLocator::Clear(); }

    game::WayPoint& Node(const char* name, const Vec3& at) {
        engine::GameObject& node = scene.CreateObject(name);
        node.transform().localPosition = at;
        return node.AddComponent<game::WayPoint>();
    }
};

TEST_F(AutoPlayerTest, TheRouteTakesTheShortestWayOverTheLinksEitherWayThenTheDoor) {
    // a - b - c - d - a in a ring, and e on its own.
    auto& a = Node("a", {0, 0, 0});
    auto& b = Node("b", {10, 0, 0});
    auto& c = Node("c", {10, 0, 10});
    auto& d = Node("d", {0, 0, 10});
    Node("e", {50, 0, 50});
    // Each link listed on one end only, as content does.
    a.links = {&b};
    b.links = {&c};
    d.links = {&c, &a};
    const Vec3 door{12, 0, 12};

    const auto route = game::CorridorPlay::Route(scene, {1, 0, -1}, door);
    // From beside a to c: a - b - c and a - d - c are both two hops; either, then the door.
    ASSERT_EQ(route.size(), 4u);
    EXPECT_EQ(route.front(), Vec3(0, 0, 0));
    EXPECT_EQ(route[2], Vec3(10, 0, 10));
    EXPECT_EQ(route.back(), door);

    // Beside a node already nearest the door: straight in.
    EXPECT_EQ(game::CorridorPlay::Route(scene, {9, 0, 9}, door),
              (std::vector<Vec3>{{10, 0, 10}, door}));
    // A door by the unlinked node: no way over the graph, so from the nearest node straight on.
    EXPECT_EQ(game::CorridorPlay::Route(scene, {1, 0, 1}, {49, 0, 49}),
              (std::vector<Vec3>{{0, 0, 0}, {49, 0, 49}}));
}

TEST_F(AutoPlayerTest, TheRouteWalksTheShorterWayEvenOverMoreLinks) {
    // a - d - c round a far corner, or a - b1 - b2 - c along the straight.
    auto& a = Node("a", {0, 0, 0});
    auto& d = Node("d", {5, 0, 30});
    auto& c = Node("c", {10, 0, 0});
    auto& b1 = Node("b1", {3, 0, 1});
    auto& b2 = Node("b2", {7, 0, 1});
    a.links = {&d, &b1};
    d.links = {&c};
    b1.links = {&b2};
    b2.links = {&c};
    const Vec3 door{11, 0, 0};
    EXPECT_EQ(game::CorridorPlay::Route(scene, {-1, 0, 0}, door),
              (std::vector<Vec3>{{0, 0, 0}, {3, 0, 1}, {7, 0, 1}, {10, 0, 0}, door}));
}

TEST_F(AutoPlayerTest, WithoutWayPointsTheRouteIsTheDoorItself) {
    EXPECT_EQ(game::CorridorPlay::Route(scene, {0, 0, 0}, {3, 0, 4}), (std::vector<Vec3>{{3, 0, 4}}));
}

TEST_F(AutoPlayerTest, StopsAtOnceWhenNoDaysAreWanted) {
    game::AutoPlayer bot(scene, {.days = 0});
    EXPECT_EQ(bot.Step(), game::AutoPlayer::Status::Done);
}

// A negative stored count is a count like any other: one day from -5 is -4.
TEST_F(AutoPlayerTest, CountsItsDaysFromANegativeStoredCount) {
    engine::Settings::SetInt(game::StoredKeys::TotalDaysKey, -5);
    game::AutoPlayer bot(scene, {.days = 1});
    EXPECT_EQ(bot.Step(), game::AutoPlayer::Status::Playing);
    engine::Settings::SetInt(game::StoredKeys::TotalDaysKey, -4);
    EXPECT_EQ(bot.Step(), game::AutoPlayer::Status::Done);
}

TEST_F(AutoPlayerTest, GivesUpWithOneErrorLineWhenNothingChangesForItsPatience) {
    engine::LogCapture log;
    game::AutoPlayer bot(scene, {.patienceSeconds = 2.0f});
    int frames = 0;
    while (bot.Step() == game::AutoPlayer::Status::Playing && frames < 600) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(bot.status(), game::AutoPlayer::Status::GaveUp);
    EXPECT_NEAR(frames, 2 * 60, 2);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.lines()[0].text,
              "Autoplay gave up in the panels (the menu, day 1): nothing changed for 2 s while "
              "waiting for the school to load");
    // It stays given up.
    EXPECT_EQ(bot.Step(), game::AutoPlayer::Status::GaveUp);
}

}  // namespace
