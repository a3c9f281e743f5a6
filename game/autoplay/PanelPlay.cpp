/*
 * Runs the bot at the menus and panels, one decision per turn. Act looks at which panel is shown
 * and hands the turn to the matching helper, and those helpers tap through Press. The pressed_ and
 * pressedAt_ pair is shared by the helpers, so a tap made in one also holds back the timed taps of
 * another. A turn on which nothing can be tapped yet still counts as taken, with the reason left
 * in WaitFor.
 */
#include "game/autoplay/PanelPlay.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/autoplay/PlayTurn.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/GameUiManager.h"

namespace game {
namespace {

// Frames a press is given before the same control is pressed again.
constexpr int PressFrames = 45;
// How long a player looks at a result or the day's end before going on.
constexpr int ReadingFrames = 60;
// The chance of a shop visit from a main menu, and the items tried there.
constexpr float ShopVisitChance = 0.35f;
// shopTaps_ runs 0, 1, 2 as items are tapped; ShopItemsTried + 1, here 3, stands for no visit or a
// finished one.
constexpr int ShopItemsTried = 2;
// Where a teacher on the line-up is tapped: the chest.
constexpr float ChestHeight = 1.1f;

// The shown buttons inside `root`.
void ShownButtons(engine::GameObject& root, std::vector<engine::GameObject*>& buttons) {
    // Walks depth first and skips a hidden child with its whole subtree, so a button under a
    // closed tab is not listed.
    engine::Transform& parent = root.transform();
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::GameObject& child = parent.GetChild(i)->gameObject();
        if (!child.activeSelf()) continue;
        if (child.GetComponent<engine::Button>()) buttons.push_back(&child);
        ShownButtons(child, buttons);
    }
}

}  // namespace

// The order of the tests is the priority when several panels are up: loading, then the popup and
// the settings, then the rest, with the main menu last. The shop must stay ahead of the menu, or a
// menu still shown behind it would take the turn. False, with no panel up, passes the turn to the
// next play.
bool PanelPlay::Act(PlayTurn& turn) {
    const GameUiManager* ui = PlayTurn::Service<GameUiManager>();
    if (!ui) {
        turn.WaitFor("the school to load");
        return true;
    }
    if (PlayTurn::Shown(ui->LoadingPanel)) {
        turn.WaitFor("the loading screen to end");
        return true;
    }
    if (turn.finger.Find("RateUsPopup")) {
        return Press(turn, "RateUsPopup/Popup/Panel/CloseButton", "the rating popup's close");
    }
    if (PlayTurn::Shown(ui->settingPanel)) {
        return Press(turn, ScriptedPlayer::FindInside(*ui->settingPanel, "CloseButton"),
                     "the settings' close");
    }
    if (PlayTurn::Shown(ui->shopPanel)) return Shop(turn, *ui);
    if (PlayTurn::Shown(ui->characterSelectionPanel)) return Pick(turn, *ui);
    if (PlayTurn::Shown(ui->tutorialPanel)) return Press(turn, "HUD/Tutorial/CloseButton", "the tutorial's close");
    if (PlayTurn::Shown(ui->levelStartPanel)) return Press(turn, "HUD/LevelStart/StartButton", "the start control");
    if (PlayTurn::Shown(ui->levelEndPanel)) {
        if (!ShownFor(turn, ui->levelEndPanel.Get(), ReadingFrames)) {
            turn.WaitFor("the result to be read");
            return true;
        }
        return Press(turn, "HUD/LevelEnd/ContinueButton", "the result's continue");
    }
    if (PlayTurn::Shown(ui->dayEndPanel)) {
        if (!ShownFor(turn, ui->dayEndPanel.Get(), ReadingFrames)) {
            turn.WaitFor("the day's end to be read");
            return true;
        }
        return Press(turn, "HUD/DayEnd/NextDayButton", "the next day control");
    }
    if (PlayTurn::Shown(ui->mainMenuPanel)) return Menu(turn);
    return false;
}

// Once the select control shows, a teacher has been chosen and only the confirmation is left.
// Until then the dice are thrown again on each turn, so a retry may tap the other teacher.
bool PanelPlay::Pick(PlayTurn& turn, const GameUiManager& ui) {
    if (PlayTurn::Shown(ui.selectBtn)) return Press(turn, "HUD/CharacterSelection/SelectButton", "the select control");
    const char* lineup[] = {"Teacher Lineup/Female Teacher FBX", "Teacher Lineup/Male Teacher FBX"};
    engine::GameObject* teacher = turn.finger.Find(lineup[turn.Pick(2)]);
    const engine::Camera* camera = engine::Camera::main();
    turn.WaitFor("a teacher on the line-up");
    if (!teacher || !camera || turn.frame() - pressedAt_ < PressFrames) return true;
    const engine::Vec3 chest = teacher->transform().position() + engine::Vec3(0.0f, ChestHeight, 0.0f);
    if (turn.finger.TapWorld(chest, *camera)) {
        pressed_ = teacher;
        pressedAt_ = turn.frame();
    }
    return true;
}

// The shop visit is decided once per menu panel, remembered by its address in menuSeen_; later
// turns on the same panel go straight to play.
bool PanelPlay::Menu(PlayTurn& turn) {
    const GameUiManager* ui = PlayTurn::Service<GameUiManager>();
    if (menuSeen_ != ui->mainMenuPanel.Get()) {
        menuSeen_ = ui->mainMenuPanel.Get();
        shopTaps_ = turn.Chance(ShopVisitChance) ? 0 : ShopItemsTried + 1;
        if (shopTaps_ == 0) return Press(turn, "HUD/MainMenu/ShopButton", "the shop control");
    }
    return Press(turn, "HUD/MainMenu/PlayButton", "the play control");
}

bool PanelPlay::Shop(PlayTurn& turn, const GameUiManager& ui) {
    engine::GameObject* close = ScriptedPlayer::FindInside(*ui.shopPanel, "CloseButton");
    if (shopTaps_ >= ShopItemsTried) {
        shopTaps_ = ShopItemsTried + 1;
        return Press(turn, close, "the shop's close");
    }
    std::vector<engine::GameObject*> buttons;
    ShownButtons(*ui.shopPanel, buttons);
    std::erase(buttons, close);
    if (buttons.empty()) return Press(turn, close, "the shop's close");
    // Press holds back only a repeat on the same control, and the next item is usually a different
    // one, so the shop needs this pause of its own.
    if (turn.frame() - pressedAt_ < PressFrames) {
        turn.WaitFor("the shop to answer");
        return true;
    }
    engine::GameObject* item = buttons[turn.Pick(static_cast<int>(buttons.size()))];
    if (Press(turn, item, "a shop item") && pressed_ == item) ++shopTaps_;
    return true;
}

bool PanelPlay::Press(PlayTurn& turn, std::string_view path, std::string_view what) {
    return Press(turn, turn.finger.Find(path), what);
}

// The reason is noted before any early return, so a missing or covered control is still named if
// the bot gives up. The result is true on every path; a tap that landed shows only in pressed_ and
// pressedAt_, which start at -1000 so that the first press is not delayed.
bool PanelPlay::Press(PlayTurn& turn, engine::GameObject* control, std::string_view what) {
    turn.WaitFor(what);
    if (!control) return true;
    if (control == pressed_ && turn.frame() - pressedAt_ < PressFrames) return true;
    if (turn.finger.TapWidget(*control)) {
        pressed_ = control;
        pressedAt_ = turn.frame();
    }
    return true;
}

// A change of panel restarts the count: one first seen at frame 200 with 60 frames to read gives
// true from frame 260.
bool PanelPlay::ShownFor(PlayTurn& turn, const void* panel, int frames) {
    if (seenPanel_ != panel) {
        seenPanel_ = panel;
        seenSince_ = turn.frame();
    }
    return turn.frame() - seenSince_ >= frames;
}

}  // namespace game
