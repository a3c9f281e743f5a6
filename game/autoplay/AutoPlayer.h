#pragma once
// AutoPlayer: the bot. It plays the game from wherever the settings store stands (the first
// pick, the main menu, a later day) through the player's input path only, one turn before each
// frame:
//     game::AutoPlayer bot(scene, {.days = 3, .skill = 0.8f, .seed = 7});
//     loop.SetFrameHook([&] { if (bot.Step() != AutoPlayer::Status::Playing) loop.RequestQuit(); });
// Each turn goes to the first of its plays whose moment it is (the panels, the activities, the
// corridor); a gesture still playing keeps the turn. The skill is the chance of each right
// decision. It stops once the wanted days are saved by the day-end control, and gives up, with
// one error line naming the activity and what it waited for, when nothing on screen changes
// for too long.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/autoplay/Play.h"
#include "game/autoplay/PlayTurn.h"
#include "game/autoplay/ScriptedPlayer.h"

namespace game {

class GameUiManager;

class AutoPlayer {
public:
    struct Options {
        int days = -1;        // negative: until the program is closed
        float skill = 0.8f;   // the chance of each right decision, 0 to 1
        uint32_t seed = 0;    // the bot's own dice, apart from the game's
        // The chance, on a turn with the finger free, of a stray tap anywhere on the screen.
        float strayTouchChance = 0.0f;
        // How long nothing on screen may change before the bot gives up, in game seconds.
        float patienceSeconds = 90.0f;
    };
    enum class Status { Playing, Done, GaveUp };
    // One finished activity, as its result panel showed it.
    struct Result {
        int day = 0;  // the stored day count when it was played
        std::string activity;
        std::string rating;
        std::string feedback;
        float seconds = 0.0f;  // from the arrival in the room to the result
    };

    AutoPlayer(engine::Scene& scene, const Options& options);
    ~AutoPlayer();

    // The bot's turn before a frame.
    Status Step();

    Status status() const { return status_; }
    const std::vector<Result>& results() const { return results_; }
    int daysPlayed() const { return daysPlayed_; }
    ScriptedPlayer& finger() { return finger_; }

private:
    // What the screen shows, compared turn to turn to tell whether the game moves on.
    struct Sight {
        const GameUiManager* ui = nullptr;
        uint64_t panels = 0;
        int activityIndex = -1;
        float fill = 0.0f;
        int days = 0;
        bool doorLit = false;
        bool result = false;  // the result panel is up
        bool operator==(const Sight&) const = default;
    };

    Sight Look() const;
    void Watch(const Sight& seen);
    void TakeTurn();
    void StrayTouch();
    void GiveUp();
    std::string Activity() const;

    Options options_;
    ScriptedPlayer finger_;
    PlayTurn turn_;
    std::vector<std::unique_ptr<Play>> plays_;
    Sight last_;
    double lastChange_ = 0.0;
    double arrival_ = 0.0;
    std::optional<int> firstDay_;  // the stored day count at the first turn
    int daysPlayed_ = 0;
    std::vector<Result> results_;
    const Play* lastPlay_ = nullptr;  // the last play that took a turn
    Status status_ = Status::Playing;
};

}  // namespace game
