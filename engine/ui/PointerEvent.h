#pragma once
// PointerEvent: what a press, drag, release or click tells its handler.
#include "engine/math/Math.h"

namespace engine {

struct PointerEvent {
    int pointerId = 0;         // the finger (Input::MouseFingerId for the mouse)
    Vec2 position{0.0f};       // screen pixels, origin bottom-left, y up
    Vec2 delta{0.0f};          // movement since the last frame, pixels
    Vec2 pressPosition{0.0f};  // where this finger went down
};

}  // namespace engine
