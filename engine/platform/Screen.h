#pragma once
// Screen: the size of the drawing surface in pixels. The windowed backend sets it when the
// window opens or changes size; headless runs keep the default 1280x720.
namespace engine {

class Screen {
public:
    static inline int width = 1280;
    static inline int height = 720;

    static void Reset() {
        width = 1280;
        height = 720;
    }
};

}  // namespace engine
