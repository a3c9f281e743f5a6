#pragma once
// PanelPlay: the bot at the game's panels, whatever the activity: it waits out the loading
// screen, closes the rating popup and the settings, picks a teacher on the line-up on a first
// run, now and then visits the shop from the main menu (tries a few items, closes it), plays
// from the menu, and presses each panel's own control: the tutorial's close, the level start,
// the result's continue once it has been read, the day end's next day.
#include <string>
#include <string_view>

#include "game/autoplay/Play.h"

namespace engine {
class GameObject;
}

namespace game {

class GameUiManager;

class PanelPlay : public Play {
public:
    std::string_view where() const override { return "the panels"; }
    bool Act(PlayTurn& turn) override;

private:
    bool Pick(PlayTurn& turn, const GameUiManager& ui);
    bool Menu(PlayTurn& turn);
    bool Shop(PlayTurn& turn, const GameUiManager& ui);
    // Presses the control once it can be tapped; then gives the press time to take effect
    // before the same control is pressed again.
    bool Press(PlayTurn& turn, engine::GameObject* control, std::string_view what);
    bool Press(PlayTurn& turn, std::string_view path, std::string_view what);
    // True once `panel` has been up for `frames` of the bot's turns (a player reads first).
    bool ShownFor(PlayTurn& turn, const void* panel, int frames);

    const engine::GameObject* pressed_ = nullptr;
    int64_t pressedAt_ = -1000;
    const void* seenPanel_ = nullptr;
    int64_t seenSince_ = 0;
    const void* menuSeen_ = nullptr;  // the menu panel whose shop visit was decided
    int shopTaps_ = 0;
};

}  // namespace game
