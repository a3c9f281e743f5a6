/*
 * Watches and touches another program's window from outside, over two routes: an Xlib connection
 * reads its size and pixels, while the pointer and the window search go through xdotool processes
 * aimed at the same display. Find has to succeed first, because it sets the window id and size
 * that Grab and the pointer helpers use. That size is kept from then on, so a later resize calls
 * for another Find. Pictures run top row first, whereas touch points count y from the bottom.
 */
#include "support/ProgramWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdint>
#include <thread>

#include "engine/platform/PngFile.h"

namespace test {
namespace {

// Widens one colour field to 0..255 by dividing by the field's own maximum. With mask 0xF800 the
// shift is 11 and the maximum 31, so a field of 16 gives 16 * 255 / 31 = 131. A zero mask leaves
// early, since the shift loop would find no set bit to stop at.
uint8_t Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    return static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / (mask >> shift));
}

}  // namespace

ProgramWindow::ProgramWindow(std::string display) : displayName_(std::move(display)) {
    // Xlib's own handler ends the process on any error, which would leave the program and the
    // server running; a window that went with its program just reads as no picture.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    connection_ = XOpenDisplay(displayName_.c_str());
}

ProgramWindow::~ProgramWindow() {
    if (connection_) XCloseDisplay(connection_);
}

bool ProgramWindow::Find(ChildProcess& program, const std::string& title,
                         std::chrono::milliseconds bound) {
    if (!connection_) return false;
    // The deadline is checked only between searches, so a slow search can overrun it.
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (program.Running() && std::chrono::steady_clock::now() < deadline) {
        // The name is matched as a regular expression: the anchors rule out longer titles, and
        // special characters in the title keep their pattern meaning.
        const auto found = Xdotool({"search", "--onlyvisible", "--pid", std::to_string(program.pid()),
                                    "--name", "^" + title + "$"});
        if (found && !found->empty()) {
            // Matches come one per line, and the first is taken.
            window_ = std::stoul(found->substr(0, found->find('\n')));
            XWindowAttributes attributes;
            // The window can vanish after the search; the loop then tries again.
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

Picture ProgramWindow::Grab() const {
    Picture picture;
    XImage* image = XGetImage(connection_, window_, 0, 0, width_, height_, AllPlanes, ZPixmap);
    if (!image) return picture;
    picture.width = width_;
    picture.height = height_;
    picture.rgba.resize(size_t(width_) * height_ * 4);
    // A 24-bit server's pixels are read straight off the rows (a busy machine has little time
    // to spare between two looks); any other layout through Xlib.
    const bool plain = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image->data + size_t(y) * image->bytes_per_line);
        for (int x = 0; x < width_; ++x) {
            uint8_t* out = &picture.rgba[(size_t(y) * width_ + x) * 4];
            const unsigned long pixel = plain ? row[x] : XGetPixel(image, x, y);
            out[0] = Channel(pixel, image->red_mask);
            out[1] = Channel(pixel, image->green_mask);
            out[2] = Channel(pixel, image->blue_mask);
            // The server's masks describe only red, green and blue, so alpha is set opaque.
            out[3] = 255;
        }
    }
    XDestroyImage(image);
    return picture;
}

void ProgramWindow::Save(const Picture& picture, const std::string& path) {
    // PngFile takes the rows bottom first, as GL reads them.
    const size_t stride = size_t(picture.width) * 4;
    std::vector<uint8_t> bottomUp(picture.rgba.size());
    for (int y = 0; y < picture.height; ++y) {
        // In a picture 3 rows high, row 0 lands in row 2.
        std::copy_n(&picture.rgba[y * stride], stride, &bottomUp[(picture.height - 1 - y) * stride]);
    }
    std::string error;
    engine::PngFile::Write(path, picture.width, picture.height, bottomUp, error);
}

// Builds the move first and the button action after it, so a press lands at the new place. In a
// window 1080 high, point (100, 80) becomes 100, 1000.
std::vector<std::string> ProgramWindow::At(const engine::Vec2& point, const std::string& button) const {
    // The window's rows count from the top.
    std::vector<std::string> args{"mousemove", "--window", std::to_string(window_),
                                  std::to_string(static_cast<int>(point.x)),
                                  std::to_string(height_ - static_cast<int>(point.y))};
    if (!button.empty()) args.insert(args.end(), {button, "1"});
    return args;
}

bool ProgramWindow::Run(const std::vector<std::string>& args) const { return Xdotool(args).has_value(); }

// Chains every pause and move into one xdotool command. The start point itself is not sent: 4
// steps from x 0 to 100 visit 25, 50, 75 and 100. No button is touched, so a drag needs Press
// before and Release after.
std::unique_ptr<ChildProcess> ProgramWindow::StartSlide(const engine::Vec2& from, const engine::Vec2& to,
                                                        int steps, std::chrono::milliseconds pause) {
    std::vector<std::string> args;
    for (int step = 1; step <= steps; ++step) {
        args.insert(args.end(), {"sleep", std::to_string(pause.count() / 1000.0)});
        const std::vector<std::string> move = At(from + (to - from) * (float(step) / steps), "");
        args.insert(args.end(), move.begin(), move.end());
    }
    return std::make_unique<ChildProcess>("xdotool", args, Environment());
}

std::optional<std::string> ProgramWindow::Xdotool(const std::vector<std::string>& args) const {
    return ChildProcess::Output("xdotool", args, Environment(), std::chrono::seconds(10));
}

}  // namespace test
