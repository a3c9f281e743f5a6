/*
 * Holds the drawing surface's size in two file-level variables that start at the default and
 * change only through SetSize and Reset.
 */
#include "engine/input/Screen.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int DefaultWidth = 1920;
constexpr int DefaultHeight = 1080;

int screenWidth = DefaultWidth;
int screenHeight = DefaultHeight;

}  // namespace

int Screen::width() { return screenWidth; }

int Screen::height() { return screenHeight; }

void Screen::SetSize(int width, int height) {
    // Both sides are checked before either is stored, so 0x1080 leaves the previous size whole.
    if (width < 1 || height < 1) {
        Log::Warning("Ignored a screen size of " + std::to_string(width) + "x" +
                     std::to_string(height));
        return;
    }
    screenWidth = width;
    screenHeight = height;
}

void Screen::Reset() {
    screenWidth = DefaultWidth;
    screenHeight = DefaultHeight;
}

}  // namespace engine
