/*
 * Reads the stored balance each frame and moves the shown number towards it. counted_ keeps the
 * fraction between frames, shown_ is the whole number on screen, and a rate_ of zero means that no
 * count is under way.
 */
#include "game/presentation/CoinCounter.h"

#include <algorithm>
#include <string>

#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/AnyShown.h"
#include "game/scene/FieldTable.h"

namespace game {
namespace {

// A missing or negative stored value counts as 0.
int Balance() { return std::max(0, engine::Settings::GetInt(StoredKeys::COIN_KEY, 0)); }

}  // namespace

// Starts at the stored balance, so coins from before are not counted up again.
void CoinCounter::Start() {
    counted_ = static_cast<float>(Balance());
    Show(Balance());
}

void CoinCounter::Update() {
    const bool hidden = AnyShown(hiddenOver);
    if (wallet && wallet->activeSelf() == hidden) wallet->SetActive(!hidden);
    const int balance = Balance();
    if (balance < shown_ || countDuration <= 0.0f) {
        counted_ = static_cast<float>(balance);
        rate_ = 0.0f;
        Show(balance);
        return;
    }
    if (balance == shown_) return;
    // Each new rise sets the pace from what is still to count, so it ends in countDuration.
    if (rate_ <= 0.0f) rate_ = static_cast<float>(balance - shown_) / countDuration;
    // Going from 100 to 180 in 0.8 s gives a rate of 100 a second, so a frame of 0.25 s shows 125.
    // The minimum keeps the last step from passing the balance.
    counted_ = std::min(static_cast<float>(balance), counted_ + rate_ * engine::Time::deltaTime);
    Show(static_cast<int>(counted_));
    // Clearing the rate lets the next rise work out its own.
    if (shown_ == balance) rate_ = 0.0f;
}

void CoinCounter::Show(int amount) {
    shown_ = amount;
    if (amountText) amountText->text = std::to_string(amount);
}

void CoinCounter::Fields(FieldTable<CoinCounter>& table) {
    table.Add("wallet", &CoinCounter::wallet);
    table.Add("amountText", &CoinCounter::amountText);
    table.Add("hiddenOver", &CoinCounter::hiddenOver);
    table.Add("countDuration", &CoinCounter::countDuration);
}

}  // namespace game
