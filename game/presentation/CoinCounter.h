#pragma once
// CoinCounter: the coin balance in a corner of the screen during play. Coins that arrive are
// counted up over a moment, so the player sees what they earned; coins spent drop at once.
// Hidden over the panels that show the balance themselves or have no play behind them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/scene/ContentHooks.h"

namespace game {

class CoinCounter : public engine::Component {
public:
    engine::Ref<engine::GameObject> wallet;
    engine::Ref<engine::Text> amountText;
    std::vector<engine::Ref<engine::GameObject>> hiddenOver;
    // How long a rise takes to count up, seconds.
    float countDuration = 0.8f;

    // The amount on show.
    int shown() const { return shown_; }

    void Start() override;
    void Update() override;

    static void Fields(FieldTable<CoinCounter>& table);

private:
    void Show(int amount);

    int shown_ = 0;
    float counted_ = 0.0f;
    float rate_ = 0.0f;
};

}  // namespace game
