#include "engine/platform/LaunchOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "WxH", each side from 64 to 16384 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    if (!ParseNumber(text.substr(0, x), width) || !ParseNumber(text.substr(x + 1), height)) {
        return false;
    }
    return width >= 64 && height >= 64 && width <= 16384 && height <= 16384;
}

struct FlagHelp {
    const char* flag;
    const char* meaning;
};

constexpr FlagHelp Flags[] = {
    {"--headless", "run without a window (fixed 1/60 s steps, no sound)"},
    {"--frames N", "stop after N frames"},
    {"--seed N", "seed the random generator (tests and the bot; the game itself never seeds)"},
    {"--data-dir DIR",
     "where settings.json lives (default: $XDG_DATA_HOME/quillmoor, else "
     "~/.local/share/quillmoor); one game at a time holds it (quillmoor.lock), a second "
     "exits 2"},
    {"--log-levels", "start each log line with its level: \"D \", \"I \", \"W \" or \"E \""},
    {"--verbose", "log the per-frame trace (debug lines) too"},
    {"--screenshot FILE",
     "with --frames N in the window: save the last frame as a PNG (status 1 when it could not "
     "be saved whole)"},
    {"--size WxH", "the window's size in pixels (default 1280x720)"},
    {"--autoplay", "the bot plays from wherever the store stands, by touches only"},
    {"--days N", "with --autoplay: play N days, then quit (status 0; 1 when the bot gave up)"},
    {"--skill S", "with --autoplay: the chance of each right decision, 0 to 1 (default 0.8)"},
    {"--tour DIR",
     "in the window: save one PNG of each named view into DIR, then exit 0 (the store is left "
     "alone)"},
    {"--help", "print these flags and stop"},
    {"--version", "print the version and stop"},
};

}  // namespace

std::string LaunchOptions::Usage(const std::string& program) {
    std::string usage = "usage: " + program + " [flags]\n";
    for (const FlagHelp& help : Flags) {
        std::string flag = help.flag;
        flag.resize(std::max<size_t>(flag.size() + 2, 20), ' ');
        usage += "  " + flag + help.meaning + "\n";
    }
    return usage;
}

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
            if (!ParseNumber(*text, skill) || !(skill >= 0.0f && skill <= 1.0f)) {
                error = "--skill needs a skill from 0 to 1, not '" + *text + "'";
                return std::nullopt;
            }
            options.skill = skill;
        } else if (flag == "--log-levels") {
            options.logLevels = true;
        } else if (flag == "--verbose") {
            options.verbose = true;
        } else if (flag == "--help") {
            options.help = true;
        } else if (flag == "--version") {
            options.version = true;
        } else if (flag == "--frames") {
            const std::string* text = value("a frame count");
            if (!text) return std::nullopt;
            if (!ParseNumber(*text, options.frames) || options.frames < 0) {
                error = "--frames needs a frame count of 0 or more, not '" + *text + "'";
                return std::nullopt;
            }
        } else if (flag == "--seed") {
            const std::string* text = value("a number");
            if (!text) return std::nullopt;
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
    if (options.help || options.version) return options;  // nothing runs
    if (!options.screenshot.empty() && (options.headless || options.frames < 0)) {
        error = "--screenshot needs the window and --frames N";
        return std::nullopt;
    }
    if (!options.tour.empty() && (options.headless || options.autoplay || options.frames >= 0 ||
                                  !options.screenshot.empty())) {
        error = "--tour needs the window and takes no --autoplay, --frames or --screenshot";
        return std::nullopt;
    }
    if ((options.days || options.skill) && !options.autoplay) {
        error = "--days and --skill need --autoplay";
        return std::nullopt;
    }
    return options;
}

std::string LaunchOptions::DefaultDataDir(const std::string& application) {
    namespace fs = std::filesystem;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return (fs::path(xdg) / application).string();
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return (fs::path(home) / ".local" / "share" / application).string();
    }
    return application;
}

}  // namespace engine
