#pragma once
// WipeGuide: shows a new player how to wipe the board. While a board waits to be wiped, its
// duster pulses and a hand on screen drags from the duster across the board, until the player
// grabs the duster; while wiping, a meter shows how near the board is to finishing itself.
//
// Services it looks up in its first frame: GameUiManager (the progress bar's panel, shown
// from the turn to the board until the board is done).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/ContentHooks.h"

namespace game {

class BlackboardEraser;
class GameUiManager;

class WipeGuide : public engine::Component {
public:
    engine::Ref<engine::RectTransform> hand;
    engine::Ref<engine::GameObject> meter;
    engine::Ref<engine::Image> meterFill;
    // How much the duster swells and shrinks, and how long the hand's stroke takes.
    float pulse = 0.12f;
    float strokeSeconds = 1.4f;

    GameUiManager* gameUiManager = nullptr;

    void Start() override;
    void Update() override;

    static void Fields(FieldTable<WipeGuide>& table);

private:
    // The board waiting to be wiped or being wiped, or nullptr.
    BlackboardEraser* BoardInPlay() const;
    void Guide(BlackboardEraser& board);
    void ShowHand(const BlackboardEraser& board);
    void Stop();
    void PulseDuster(BlackboardEraser& board, float scale);

    engine::Ref<BlackboardEraser> board_;
    bool grabbed_ = false;
    engine::Vec3 dusterScale_{1.0f};
};

}  // namespace game
