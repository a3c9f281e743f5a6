#pragma once
// SdlRuntime: runs the frame loop in a real window: events in, a frame of the world and the
// interface out, sound on the device, links through the system's opener.
//
// Each frame's time is measured and clamped (a stall never jumps the game by more than a tenth
// of a second). Hiding or minimising the window pauses: the settings are saved, the sound
// stops and no frame runs until the window is back. Quitting saves the settings too.
//
// Start-up, when Options::prepare is set: the window opens on one picture of the scene as it
// stands (a loading screen), and the scene the frames run is built behind it, so a player sees
// the game at once; only then do sound and frames start.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class FrameLoop;
class Scene;

class SdlRuntime {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        int64_t frames = -1;     // negative: until the window is closed
        std::string screenshot;  // saved after the last frame when set
        float fixedStep = 0.0f;  // above 0: every frame advances by exactly this (tests)
        // When set, the window first presents the scene as it stands (a loading screen, drawn
        // once with no frame run), then `prepare` builds the scene the frames run, while that
        // picture is up. False from it ends the run (it has said why).
        std::function<bool()> prepare;
        // When set, asked after each frame has run: whether to draw it and, if so, the file to
        // save it as (empty: none). A photo tour runs its undrawn frames at the game's own
        // speed and keeps only the pictures it wants.
        struct Capture {
            bool draw = true;
            std::string file;
        };
        std::function<Capture()> capture;
    };

    // The program's exit status: 0, or 2 with one line on standard error when no window or GL
    // ES 3 context could be had or `prepare` failed.
    static int Run(Scene& scene, FrameLoop& loop, const Options& options);
};

}  // namespace engine
