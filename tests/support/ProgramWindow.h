#pragma once
// ProgramWindow: another program's window on an X display, seen and touched from outside the
// way a player meets it: its pixels read back from the server (XGetImage) and a mouse button
// pressed, moved and lifted over it through xdotool's synthetic pointer.
//
// Points are the game's screen points: pixels from the window's bottom-left corner, y up.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "support/ChildProcess.h"
#include "support/WindowShot.h"

struct _XDisplay;

namespace test {

class ProgramWindow {
public:
    explicit ProgramWindow(std::string display);
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;
    ~ProgramWindow();

    // Waits up to `bound` for the window titled `title` that process `program` opened; false
    // if none came (or the process ended first).
    bool Find(ChildProcess& program, const std::string& title, std::chrono::milliseconds bound);

    int width() const { return width_; }
    int height() const { return height_; }

    // What the window shows now, top row first; empty when it cannot be read.
    Picture Grab() const;
    // Saves `picture` as a PNG so a failure can be looked at.
    static void Save(const Picture& picture, const std::string& path);

    // The finger: down at a point, along to others, up again.
    bool Press(const engine::Vec2& point) { return Run(At(point, "mousedown")); }
    bool Release(const engine::Vec2& point) { return Run(At(point, "mouseup")); }
    // Starts sliding the finger from `from` to `to` in `steps` even steps `pause` apart and
    // returns at once, so the window can be watched while the finger moves.
    std::unique_ptr<ChildProcess> StartSlide(const engine::Vec2& from, const engine::Vec2& to, int steps,
                                             std::chrono::milliseconds pause);

private:
    // xdotool's words that put the pointer at `point` (then press or lift `button`, if any).
    std::vector<std::string> At(const engine::Vec2& point, const std::string& button) const;
    bool Run(const std::vector<std::string>& args) const;
    ChildProcess::Environment Environment() const { return {{"DISPLAY", displayName_}}; }
    std::optional<std::string> Xdotool(const std::vector<std::string>& args) const;

    std::string displayName_;
    _XDisplay* connection_ = nullptr;
    unsigned long window_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace test
