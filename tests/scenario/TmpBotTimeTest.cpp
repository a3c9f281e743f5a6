/*
 * Times the bot's trip to each of five doors, from the main menu closing to the door's object
 * going inactive, and prints it; each wait must end within its frame limit.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/presentation/GameUiManager.h"
#include "support/AutoplayTest.h"
namespace {
class TmpBotTime : public test::AutoplayTest, public testing::WithParamInterface<int> {};
TEST_P(TmpBotTime, Measure) {
    Start({.days = 1}, 11);
    game::GameUiManager* ui = nullptr;
    ASSERT_TRUE(RunUntil([&] { return game::ServiceLocator::TryGet(ui) && ui->mainMenuPanel && ui->mainMenuPanel->activeInHierarchy(); }, 3000));
    game::GameManager* gm = nullptr; game::ServiceLocator::TryGet(gm);
    int pressed = -1, frames = 0;
    // `frames` counts on through the next wait, while `pressed` keeps the count at which the menu
    // was first seen hidden: 30 and 630 print 10.00 s.
    ASSERT_TRUE(RunUntil([&] { ++frames; if (pressed < 0 && !ui->mainMenuPanel->activeInHierarchy()) pressed = frames; return ui->joyStickPanel->activeInHierarchy(); }, 3000));
    // Leaves the door under test as the one lit, whatever the day's plan chose.
    for (auto& e : gm->entryPoints) e->gameObject().SetActive(false);
    gm->entryPointIndex = GetParam();
    gm->entryPoints[GetParam()]->ActivateEntryPoint();
    auto& door = gm->entryPoints[GetParam()]->gameObject();
    ASSERT_TRUE(RunUntil([&] { ++frames; return !door.activeSelf(); }, 6000));
    std::printf("DOOR %d %s: %.2f s from Play\n", GetParam(), door.name.c_str(), (frames - pressed) / 60.0);
}
INSTANTIATE_TEST_SUITE_P(D, TmpBotTime, testing::Range(0, 5));
}
