/*
 * Watches two panels and acts on the frame in which each comes into view: the result panel adds an
 * entry to results_, and the day-end panel turns the entries into the summary text. Polling in
 * Update means the panels need not know about it.
 */
#include "game/presentation/DaySummary.h"

#include "engine/core/GameObject.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLookup.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/FieldTable.h"

namespace game {
namespace {

bool Shown(const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

std::string Coins(int amount) { return "+" + std::to_string(amount); }

}  // namespace

void DaySummary::Start() {
    LookUp(gameManager);
    LookUp(gameUiManager);
}

// Comparing with the state of the last frame makes a panel that stays open count once. Results are
// noted first, so one that appears in the same frame as the day's end is still in the account.
void DaySummary::Update() {
    if (!gameUiManager) return;
    const bool result = Shown(gameUiManager->levelEndPanel);
    if (result && !resultShown_) NoteResult();
    resultShown_ = result;
    const bool dayEnd = Shown(gameUiManager->dayEndPanel);
    if (dayEnd && !dayEndShown_ && summaryText) summaryText->text = Account();
    dayEndShown_ = dayEnd;
}

void DaySummary::NoteResult() {
    Result noted;
    if (gameManager) {
        // The index is taken to be one past the finished activity: 3 names entry 2, and 0 gives
        // -1, which the range test rejects.
        const int finished = gameManager->currentActivityIndex - 1;
        if (finished >= 0 && finished < static_cast<int>(gameManager->todayActivities.size())) {
            const auto kind = static_cast<size_t>(gameManager->todayActivities[finished]);
            // A kind beyond the names leaves the activity empty, and Account then writes a general
            // word for it.
            if (kind < activityNames.size()) noted.activity = activityNames[kind];
        }
    }
    if (gameUiManager->ratingTxt) noted.rating = gameUiManager->ratingTxt->text;
    results_.push_back(noted);
}

// Builds text only and pays nothing out. With a reward of 50 and a bonus of 100, two results total
// 200; with no results the bonus line and total remain.
std::string DaySummary::Account() const {
    std::string account;
    int total = 0;
    for (const Result& result : results_) {
        std::string line = result.activity.empty() ? "Activity" : result.activity;
        if (!result.rating.empty()) line += ": " + result.rating;
        account += line + "   " + Coins(activityReward) + "\n";
        total += activityReward;
    }
    account += "Day bonus   " + Coins(dayBonus) + "\n";
    total += dayBonus;
    account += "<b>Coins today   " + Coins(total) + "</b>";
    return account;
}

void DaySummary::Fields(FieldTable<DaySummary>& table) {
    table.Add("summaryText", &DaySummary::summaryText);
    table.Add("activityNames", &DaySummary::activityNames);
    table.Add("activityReward", &DaySummary::activityReward);
    table.Add("dayBonus", &DaySummary::dayBonus);
}

}  // namespace game
