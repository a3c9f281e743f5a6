/*
 * Turns the command line into a LaunchOptions, or into one error message and no options. Parse
 * walks the arguments from left to right, and a flag that takes a value consumes the next
 * argument. Each value is checked as it is read, while rules between flags wait until all are
 * known, so the order of flags does not matter. DefaultDataDir separately picks a data folder from
 * the environment.
 */
#include "engine/platform/LaunchOptions.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

// The whole text must be the number: "12x" stops early at the x and fails, as do an empty text, a
// leading space or plus sign, and a value too large for the type.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "WxH", each side from 64 to 16384 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
    // Splits at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2" fails on its
    // second half. The outputs may already be written when this returns false.
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    if (!ParseNumber(text.substr(0, x), width) || !ParseNumber(text.substr(x + 1), height)) {
        return false;
    }
    return width >= 64 && height >= 64 && width <= 16384 && height <= 16384;
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& arguments,
                                                  std::string& error) {
    LaunchOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        // The value after a flag that takes one; records the error when it is missing.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= arguments.size()) {
                error = flag + " needs " + what;
                return nullptr;
            }
            // Moves the loop's own index, so the value is not read as a flag next. Whatever
            // follows is taken, even another flag: "--days --autoplay" fails with "--autoplay" as
            // a bad day count.
            return &arguments[++i];
        };
        // A folder's name after the flag into `out`; false (with the error) when missing or empty.
        auto folder = [&](std::string& out) {
            const std::string* text = value("a folder");
            if (!text) return false;
            if (text->empty()) {
                error = flag + " needs a folder, not an empty name";
                return false;
            }
            out = *text;
            return true;
        };

        if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--autoplay") {
            options.autoplay = true;
        } else if (flag == "--days") {
            const std::string* text = value("a day count");
            if (!text) return std::nullopt;
            int days = 0;
            if (!ParseNumber(*text, days) || days < 1) {
                error = "--days needs a day count of 1 or more, not '" + *text + "'";
                return std::nullopt;
            }
            options.days = days;
        } else if (flag == "--skill") {
            const std::string* text = value("a skill from 0 to 1");
            if (!text) return std::nullopt;
            float skill = 0.0f;
            // Written as a negated range so that "nan", which from_chars accepts, is refused too;
            // each comparison with it is false.
            if (!ParseNumber(*text, skill) || !(skill >= 0.0f && skill <= 1.0f)) {
                error = "--skill needs a skill from 0 to 1, not '" + *text + "'";
                return std::nullopt;
            }
            options.skill = skill;
        } else if (flag == "--log-levels") {
            options.logLevels = true;
        } else if (flag == "--frames") {
            const std::string* text = value("a frame count");
            if (!text) return std::nullopt;
            // A negative count is refused because the checks after the loop read a negative
            // `frames` as no count given.
            if (!ParseNumber(*text, options.frames) || options.frames < 0) {
                error = "--frames needs a frame count of 0 or more, not '" + *text + "'";
                return std::nullopt;
            }
        } else if (flag == "--seed") {
            const std::string* text = value("a number");
            if (!text) return std::nullopt;
            // Being unsigned and 32 bits wide, this makes ParseNumber refuse both "-1" and
            // "4294967296".
            uint32_t seed = 0;
            if (!ParseNumber(*text, seed)) {
                error = "--seed needs a number from 0 to 4294967295, not '" + *text + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (flag == "--data-dir") {
            if (!folder(options.dataDir)) return std::nullopt;
        } else if (flag == "--screenshot") {
            const std::string* text = value("a file name");
            if (!text) return std::nullopt;
            options.screenshot = *text;
        } else if (flag == "--tour") {
            if (!folder(options.tour)) return std::nullopt;
        } else if (flag == "--size") {
            const std::string* text = value("a size such as 1280x720");
            if (!text) return std::nullopt;
            if (!ParseSize(*text, options.width, options.height)) {
                error = "--size needs a size such as 1280x720, not '" + *text + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown flag '" + flag + "' (see README.md for the flags)";
            return std::nullopt;
        }
    }
    // A screenshot needs a window to picture and a frame count; 0 passes here as a count.
    if (!options.screenshot.empty() && (options.headless || options.frames < 0)) {
        error = "--screenshot needs the window and --frames N";
        return std::nullopt;
    }
    // A frame count of 0 also conflicts with a tour, since any count from 0 up means that --frames
    // was given.
    if (!options.tour.empty() && (options.headless || options.autoplay || options.frames >= 0 ||
                                  !options.screenshot.empty())) {
        error = "--tour needs the window and takes no --autoplay, --frames or --screenshot";
        return std::nullopt;
    }
    // Checked after the loop, so "--days 3 --autoplay" works as well as "--autoplay --days 3".
    if ((options.days || options.skill) && !options.autoplay) {
        error = "--days and --skill need --autoplay";
        return std::nullopt;
    }
    return options;
}

std::string LaunchOptions::DefaultDataDir(const std::string& application) {
    namespace fs = std::filesystem;
    // A variable that is set but empty counts as unset, or the folder would end up relative to the
    // working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return (fs::path(xdg) / application).string();
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        // With HOME as /home/player and the application "game", this gives
        // /home/player/.local/share/game.
        return (fs::path(home) / ".local" / "share" / application).string();
    }
    // With neither variable, the folder is a relative path under the working directory.
    return application;
}

}  // namespace engine
