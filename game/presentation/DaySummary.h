#pragma once
// DaySummary: the day-end panel's account of the day: each finished activity with its rating
// and the coins its Continue paid, the day's bonus, and the day's total. It notes each result
// card as it comes up and writes the account when the day-end panel opens.
//
// Services it looks up in its first frame: GameUiManager (the result card, its rating and the
// day-end panel) and GameManager (which activity just finished).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/scene/ContentHooks.h"

namespace game {

class GameManager;
class GameUiManager;

class DaySummary : public engine::Component {
public:
    engine::Ref<engine::Text> summaryText;
    // Each activity's name as the player knows it, by activity number.
    std::vector<std::string> activityNames;
    // What each result card's Continue and the day-end control pay; the content's controls
    // credit the same amounts.
    int activityReward = 50;
    int dayBonus = 100;

    GameManager* gameManager = nullptr;
    GameUiManager* gameUiManager = nullptr;

    // The account as the panel shows it.
    std::string Account() const;

    void Start() override;
    void Update() override;

    static void Fields(FieldTable<DaySummary>& table);

private:
    struct Result {
        std::string activity;
        std::string rating;
    };

    void NoteResult();

    std::vector<Result> results_;
    bool resultShown_ = false;
    bool dayEndShown_ = false;
};

}  // namespace game
