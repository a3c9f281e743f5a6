#pragma once
// TweenId: names a tween or sequence in the tween store, as a slot index plus the slot's
// generation. The generation moves on when the tween completes or is killed, so a kept id
// reads as inactive from then on instead of naming whatever reuses the slot.
#include <cstdint>

namespace engine {

struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a tween
    friend bool operator==(TweenId, TweenId) = default;
};

}  // namespace engine
