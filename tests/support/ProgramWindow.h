#pragma once
// ProgramWindow: another program's window on an X display, seen and touched from outside the
// way a player meets it: its pixels read back from the server (XGetImage) and a mouse button
// pressed, moved and lifted over it through xdotool's synthetic pointer.
//
// Points are the game's screen points: pixels from the window's bottom-left corner, y up.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

#include "engine/math/Math.h"
#include "engine/platform/PngFile.h"
#include "support/ChildProcess.h"
#include "support/WindowShot.h"

namespace test {

class ProgramWindow {
public:
    explicit ProgramWindow(std::string display) : displayName_(std::move(display)) {
        connection_ = XOpenDisplay(displayName_.c_str());
    }
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;
    ~ProgramWindow() {
        if (connection_) XCloseDisplay(connection_);
    }

    // Waits up to `bound` for the window titled `title` that process `pid` opened; false if
    // none came (or the process ended first).
    bool Find(ChildProcess& program, const std::string& title, std::chrono::milliseconds bound) {
        if (!connection_) return false;
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (program.Running() && std::chrono::steady_clock::now() < deadline) {
            const auto found = Xdotool({"search", "--onlyvisible", "--pid", std::to_string(program.pid()),
                                        "--name", "^" + title + "$"});
            if (found && !found->empty()) {
                window_ = std::stoul(found->substr(0, found->find('\n')));
                XWindowAttributes attributes;
                if (XGetWindowAttributes(connection_, window_, &attributes)) {
                    width_ = attributes.width;
                    height_ = attributes.height;
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    int width() const { return width_; }
    int height() const { return height_; }

    // What the window shows now, top row first.
    Picture Grab() const {
        Picture picture;
        XImage* image = XGetImage(connection_, window_, 0, 0, width_, height_, AllPlanes, ZPixmap);
        if (!image) return picture;
        picture.width = width_;
        picture.height = height_;
        picture.rgba.resize(size_t(width_) * height_ * 4);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                uint8_t* out = &picture.rgba[(size_t(y) * width_ + x) * 4];
                out[0] = Channel(pixel, image->red_mask);
                out[1] = Channel(pixel, image->green_mask);
                out[2] = Channel(pixel, image->blue_mask);
                out[3] = 255;
            }
        }
        XDestroyImage(image);
        return picture;
    }

    // Saves `picture` as a PNG so a failure can be looked at.
    static void Save(const Picture& picture, const std::string& path) {
        const size_t stride = size_t(picture.width) * 4;
        std::vector<uint8_t> bottomUp(picture.rgba.size());
        for (int y = 0; y < picture.height; ++y) {
            std::copy_n(&picture.rgba[y * stride], stride, &bottomUp[(picture.height - 1 - y) * stride]);
        }
        std::string error;
        engine::PngFile::Write(path, picture.width, picture.height, bottomUp, error);
    }

    // The finger: down at a point, along to others, up again.
    bool Press(const engine::Vec2& point) { return Pointer(point, "mousedown"); }
    bool MoveTo(const engine::Vec2& point) { return Pointer(point, ""); }
    bool Release(const engine::Vec2& point) { return Pointer(point, "mouseup"); }

private:
    static uint8_t Channel(unsigned long pixel, unsigned long mask) {
        if (mask == 0) return 0;
        int shift = 0;
        while (!((mask >> shift) & 1)) ++shift;
        const unsigned long top = mask >> shift;
        return static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / top);
    }

    bool Pointer(const engine::Vec2& point, const std::string& button) {
        std::vector<std::string> args{"mousemove", "--window", std::to_string(window_),
                                      std::to_string(static_cast<int>(point.x)),
                                      std::to_string(height_ - static_cast<int>(point.y))};
        if (!button.empty()) args.insert(args.end(), {button, "1"});
        return Xdotool(args).has_value();
    }

    std::optional<std::string> Xdotool(const std::vector<std::string>& args) const {
        return ChildProcess::Output("xdotool", args, {{"DISPLAY", displayName_}},
                                    std::chrono::seconds(10));
    }

    std::string displayName_;
    Display* connection_ = nullptr;
    Window window_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace test
