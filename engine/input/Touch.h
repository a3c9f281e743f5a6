#pragma once
// Touch: one finger (or the held mouse button) as the frame sees it.
#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase {
    Began,       // went down this frame
    Moved,       // down, and moved since the last frame
    Stationary,  // down, and did not move
    Ended,       // lifted this frame; gone from the list next frame
};

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0.0f};       // screen pixels, origin bottom-left, y up
    Vec2 deltaPosition{0.0f};  // movement since the last frame, pixels (zero when it began)
    Vec2 startPosition{0.0f};  // where it went down
};

}  // namespace engine
