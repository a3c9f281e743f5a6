#pragma once
// Screen: the size of the drawing surface in pixels. The backend sets it when the window is
// made or resized; tests set it to the resolution they check. 1920x1080 until then.
#include "engine/math/Math.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static Vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    // A size below one pixel either way is logged and ignored.
    static void SetSize(int width, int height);
    static void Reset();
};

}  // namespace engine
