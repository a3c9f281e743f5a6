/*
 * Drives the game through a fixed list of stops and names a picture for each stop that has a name.
 * Plan fills stops_ once; Step then begins the current stop, polls its ready test, lets it settle
 * and raises shoot_. Capture answers that flag with a file path and moves on to the next stop, so
 * the tour advances only if Step and Capture are both called, in that order, around each frame.
 * The stops depend on one another: each begins from the state the one before it left.
 */
#include "game/autoplay/PhotoTour.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/math/Rotation.h"
#include "game/appearance/CharacterSelection.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/PlayTurn.h"
#include "game/avatar/PlayerMovement.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/GameUiManager.h"

namespace game {
namespace {

using Activity = GameManager::ActivityType;

// The longest any view may take to come, in frames: a room played to its end by the bot takes
// a minute or two of game time.
constexpr int PatienceFrames = 60 * 60 * 4;
// The corridor's far end, looking back along it towards the start.
constexpr engine::Vec3 CorridorFarEnd{40.0f, -6.0f, -10.5f};
constexpr float CorridorFarYaw = -90.0f;

// Looked up at each call rather than kept, because the school is reloaded between rooms and a
// stored pointer would go stale.
GameUiManager* Ui() { return PlayTurn::Service<GameUiManager>(); }

// Takes a pointer to member so that a ready test can name its panel without holding the manager;
// with no manager the panel counts as not shown.
bool Shown(engine::Ref<engine::GameObject> GameUiManager::*panel) {
    const GameUiManager* ui = Ui();
    return ui && PlayTurn::Shown(ui->*panel);
}

// The school loaded, past its loading screen.
bool Loaded() { return Ui() && !Shown(&GameUiManager::LoadingPanel); }

// The one room the planner sends the day to: `activity` in `room`, as if it came first.
void PlanOnly(GameManager& planner, int room, Activity activity) {
    // All the planner's fields are set before StartNextActivity, which works from them. The wanted
    // room goes first and the rest of 0 to 2 follow: room 1 gives {1, 0, 2}, room 3 gives {3, 0,
    // 1, 2}.
    planner.todayActivities = {activity};
    planner.currentActivityIndex = 0;
    planner.academicRoomCount = 0;
    planner.activityRoomMap.clear();
    planner.availableRoomIndexes = {room};
    for (const int other : {0, 1, 2}) {
        if (other != room) planner.availableRoomIndexes.push_back(other);
    }
    planner.StartNextActivity();
}

// Every tutorial seen and the rating asked for before, so nothing covers the room's views.
void SkipTutorialsAndRating() {
    // The tutorial keys take 0 while the feedback key takes 1, so the two kinds cannot share one
    // loop.
    for (const std::string_view key :
         {StoredKeys::CLASSROOM_TUTORIAL, StoredKeys::BLACKBOARDERASE_TUTORIAL,
          StoredKeys::STATEMENT_WORKSHEET_TUTORIAL, StoredKeys::DRAWING_WORKSHEET_TUTORIAL,
          StoredKeys::SIDEIMG_WORKSHEET_TUTORIAL, StoredKeys::HALLWAY_TUTORIAL,
          StoredKeys::CHEATING_TUTORIAL}) {
        engine::Settings::SetInt(key, 0);
    }
    engine::Settings::SetInt(StoredKeys::FEEDBACK_SHOWN_KEY, 1);
}

}  // namespace

// Planning only stores the steps; no service is touched until the first Step, so the tour can be
// made before the school has loaded.
PhotoTour::PhotoTour(engine::Scene& scene, std::filesystem::path folder)
    : scene_(scene), folder_(std::move(folder)) {
    Plan();
}

// Defined here, where AutoPlayer is a complete type, as the unique_ptr to it needs for deletion.
PhotoTour::~PhotoTour() = default;

// Built on first use: 5 views and 2 for each of 6 rooms make 17. Nothing ties this list to Plan,
// so a view added, renamed or moved in one must be changed in the other too.
const std::vector<PhotoTour::View>& PhotoTour::Views() {
    static const std::vector<View> views = [] {
        std::vector<View> made{{"pick", false}, {"menu", false}, {"shop", false},
                               {"corridor-start"}, {"corridor-far"}};
        for (const char* room :
             {"classroom1", "classroom2", "classroom3", "science", "cafeteria", "exam"}) {
            made.push_back({room});
            made.push_back({std::string(room) + "-end"});
        }
        return made;
    }();
    return views;
}

// Adds 5 stops and then 4 for each of 6 rooms, 29 in all, of which the 17 named ones give
// pictures.
void PhotoTour::Plan() {
    stops_.push_back({"pick", [] {}, [] { return Loaded() && Shown(&GameUiManager::characterSelectionPanel); }, 60});
    stops_.push_back({"menu",
                      [] {
                          auto* pick = PlayTurn::Service<CharacterSelection>();
                          // Without the service nothing is picked, and the stop waits for the menu
                          // until patience runs out.
                          if (!pick) return;
                          pick->SelectCharacter(0);
                          pick->SetCharacter();
                      },
                      [] { return Shown(&GameUiManager::mainMenuPanel); }, 60});
    stops_.push_back({"shop",
                      [] {
                          Ui()->HidePanel(Ui()->mainMenuPanel.Get());
                          Ui()->ShowPanel(Ui()->shopPanel.Get());
                      },
                      [] { return Shown(&GameUiManager::shopPanel); }, 30});
    // Undoes the shop stop first, so that the corridor is entered from the menu as in a normal
    // start.
    stops_.push_back({"corridor-start",
                      [] {
                          Ui()->HidePanel(Ui()->shopPanel.Get());
                          Ui()->ShowPanel(Ui()->mainMenuPanel.Get());
                          if (auto* pick = PlayTurn::Service<CharacterSelection>()) pick->RotateCameraToBack();
                      },
                      [] { return Shown(&GameUiManager::joyStickPanel); }, 90});
    // Nothing signals the end of a jump, so ready is true at once and the 90 settling frames do
    // all the waiting.
    stops_.push_back({"corridor-far",
                      [] {
                          auto* teacher = PlayTurn::Service<PlayerMovement>();
                          if (!teacher) return;
                          teacher->transform().SetPositionAndRotation(
                              CorridorFarEnd, engine::math::Euler(0.0f, CorridorFarYaw, 0.0f));
                      },
                      [] { return true; }, 90});
    // The activity travels as an int because the header does not know GameManager. Room 2 is used
    // twice, told apart by its activity: WorksheetA for classroom3, Classroom for science.
    PlanRoom("classroom1", 0, static_cast<int>(Activity::Classroom));
    PlanRoom("classroom2", 1, static_cast<int>(Activity::Classroom));
    PlanRoom("classroom3", 2, static_cast<int>(Activity::WorksheetA));
    PlanRoom("science", 2, static_cast<int>(Activity::Classroom));
    PlanRoom("cafeteria", 3, static_cast<int>(Activity::Hallway));
    PlanRoom("exam", 4, static_cast<int>(Activity::Cheating));
}

// A room from a fresh school: the menu's play, the planner's one activity there, the arrival,
// then the bot's play up to the result and its closing view.
void PhotoTour::PlanRoom(const std::string& name, int room, int activity) {
    // An empty name marks a stop that only moves the game on; Capture saves nothing for it. The
    // settings are written before the reload, so the new school starts with them.
    stops_.push_back({"", [] {
                          SkipTutorialsAndRating();
                          Ui()->ChangeScene();
                      },
                      [] { return Loaded() && Shown(&GameUiManager::mainMenuPanel); }, 1});
    stops_.push_back({"", [] {
                          if (auto* pick = PlayTurn::Service<CharacterSelection>()) pick->RotateCameraToBack();
                      },
                      [] { return Shown(&GameUiManager::joyStickPanel); }, 1});
    // Ready holds off for more than 90 waited frames before it looks at the fade, since a fade
    // that has not begun yet would look the same as one that has ended.
    stops_.push_back({name,
                      [room, activity] {
                          auto* planner = PlayTurn::Service<GameManager>();
                          auto* teacher = PlayTurn::Service<PlayerMovement>();
                          if (!planner || !teacher) return;
                          PlanOnly(*planner, room, static_cast<Activity>(activity));
                          // Into the lit entry point, which carries the teacher in.
                          const int door = planner->entryPointIndex;
                          // With an index past the list or an unset entry the teacher stays where
                          // it is.
                          if (door < static_cast<int>(planner->entryPoints.size()) &&
                              planner->entryPoints[door]) {
                              teacher->transform().SetPosition(
                                  planner->entryPoints[door]->transform().position());
                          }
                      },
                      [this] { return waited_ > 90 && !Shown(&GameUiManager::fadeScreenPanel); },
                      30});
    // Full skill makes RightChoice come out true, and the fixed seed repeats the same dice on each
    // run. The bot is made only when the stop begins, so it does not act during the arrival
    // picture.
    Stop end{name + "-end", [this] {
                 bot_ = std::make_unique<AutoPlayer>(scene_, AutoPlayer::Options{.skill = 1.0f, .seed = 1});
             },
             [] { return Shown(&GameUiManager::levelEndPanel); }, 150};
    end.playing = true;
    stops_.push_back(std::move(end));
}

// The call that begins a stop does nothing else, so ready is first asked one frame later.
bool PhotoTour::Step() {
    if (failed_ || current_ >= stops_.size()) return true;
    Stop& stop = stops_[current_];
    if (!begun_) {
        begun_ = true;
        waited_ = 0;
        settled_ = 0;
        stop.begin();
        return false;
    }
    // Once settling has started, ready is not asked again and the bot gets no more steps. That
    // keeps the result on screen for its 150 frames; a bot still playing would press continue
    // after 60.
    if (settled_ == 0 && !stop.ready()) {
        if (stop.playing && bot_) bot_->Step();
        if (++waited_ > PatienceFrames) {
            engine::Log::Error("The tour gave up waiting for the view '" + stop.name + "'");
            failed_ = true;
            return true;
        }
        return false;
    }
    ++waited_;
    // The frame on which ready comes true counts as the first, so a stop with settleFrames of 1 is
    // done on that same call.
    if (++settled_ >= stop.settleFrames) shoot_ = true;
    return false;
}

engine::SdlRuntime::Options::Capture PhotoTour::Capture() {
    if (!shoot_) return {false, {}};
    shoot_ = false;
    // Copied before Next, which moves current_ to another stop or, after the last one, past the
    // end of the list.
    const std::string name = stops_[current_].name;
    Next();
    if (name.empty()) return {false, {}};
    return {true, (folder_ / (name + ".png")).string()};
}

// The bot goes before the next stop begins, as that one may reload the scene it plays in. The two
// counters are reset by Step when it begins the stop.
void PhotoTour::Next() {
    bot_.reset();
    ++current_;
    begun_ = false;
}

}  // namespace game
