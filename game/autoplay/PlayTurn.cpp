/*
 * Notes which play steers the stick alongside each order passed to the finger, and forgets it on
 * release.
 */
#include "game/autoplay/PlayTurn.h"

namespace game {

bool PlayTurn::Steer(const engine::RectTransform& stick, const engine::Vec2& push) {
    steering_ = acting_;
    return finger.Steer(stick, push);
}

void PlayTurn::LetGo() {
    finger.LetGo();
    steering_ = nullptr;
}

}  // namespace game
