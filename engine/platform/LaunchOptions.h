#pragma once
// LaunchOptions: the program's command line.
//
//   --headless          run without a window
//   --frames N          stop after N frames
//   --seed N            seed the random generator
//   --data-dir DIR      where settings.json lives
//   --log-levels        start each log line with "I ", "W " or "E "
//   --screenshot FILE   save the last frame as a PNG (with --frames; needs the window)
//   --size WxH          the window's size in pixels (default 1280x720)
//   --autoplay          the bot plays (until closed, or with --days N for N days)
//   --days N            with --autoplay: the days to play, then quit
//   --skill S           with --autoplay: the chance of each right decision, 0 to 1
//   --tour DIR          in the window: save one PNG of each named view into DIR, then quit
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct LaunchOptions {
    bool headless = false;
    int64_t frames = -1;  // negative: until quit
    std::optional<uint32_t> seed;
    std::string dataDir;  // empty: the user's data folder
    bool logLevels = false;
    std::string screenshot;
    int width = 1280;
    int height = 720;
    bool autoplay = false;
    std::optional<int> days;     // empty: until quit
    std::optional<float> skill;  // empty: the bot's own default
    std::string tour;            // the photo tour's folder; empty: no tour

    // Parses the arguments after the program name. On a bad one, returns nothing and puts a
    // one-line message in `error`.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& arguments,
                                              std::string& error);
    // The user's data folder for `application`: $XDG_DATA_HOME/application, else
    // ~/.local/share/application, else the working folder.
    static std::string DefaultDataDir(const std::string& application);
};

}  // namespace engine
