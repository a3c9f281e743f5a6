#pragma once
// PhotoTour: the game's photo album, taken in the window by `quillmoor --tour DIR`. It walks
// the game through its named views and saves one PNG of each into DIR: the first-run pick,
// the main menu, the shop, the corridor from the start and from its far end, then every room's
// arrival and its activity's closing view (`classroom1`, `classroom1-end`, ...). Reviewers and
// the render tests look at the same pictures.
//
//     game::PhotoTour tour(scene, "shots");
//     loop.SetFrameHook([&] { if (tour.Step()) loop.RequestQuit(); });
//     options.capture = [&] { return tour.Capture(); };
//
// The menus are moved on by their own operations; each room is entered afresh after a reload
// of the school, the way the day's arrival carries the teacher in, and its activity is played
// by the bot up to the result. Frames in between run undrawn, so the tour takes seconds. The
// settings store should be in memory, so the tour starts as a first run and keeps nothing.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/sdl/SdlRuntime.h"

namespace game {

class AutoPlayer;

class PhotoTour {
public:
    // A view's name and where the tour has it.
    struct View {
        std::string name;
        bool indoor = true;  // the render tests look for sky in these
    };

    PhotoTour(engine::Scene& scene, std::filesystem::path folder);
    ~PhotoTour();

    // Every view the tour saves, in order.
    static const std::vector<View>& Views();

    // Before each frame: moves the game on. True once every view is saved (or the tour is
    // stuck, which it logs as an error naming the view).
    bool Step();
    // After each frame: whether to draw it, and the file to save it as.
    engine::SdlRuntime::Options::Capture Capture();
    bool failed() const { return failed_; }

private:
    // One view: what puts the game there, when it is there, and how long it then settles.
    struct Stop {
        std::string name;
        std::function<void()> begin;
        std::function<bool()> ready;
        int settleFrames = 30;
        bool playing = false;  // the bot plays while the tour waits
    };

    void Plan();
    void PlanRoom(const std::string& name, int room, int activity);
    void Next();

    engine::Scene& scene_;
    std::filesystem::path folder_;
    std::vector<Stop> stops_;
    size_t current_ = 0;
    bool begun_ = false;
    int waited_ = 0;
    int settled_ = 0;
    bool shoot_ = false;
    bool failed_ = false;
    std::unique_ptr<AutoPlayer> bot_;
};

}  // namespace game
