/*
 * Drives the game one turn per frame by comparing what is on screen with the previous turn and
 * handing the free finger to the first play that accepts it. Step settles the day count first,
 * then takes a Sight, lets Watch record changes and results, and only then checks patience and
 * acts. The plays share turn_, which carries the finger, the frame count, the steering play and
 * the text of what is awaited; GiveUp reads that text for its error line. Once the status leaves
 * Playing, Step does nothing more.
 */
#include "game/autoplay/AutoPlayer.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "game/autoplay/ClassroomPlay.h"
#include "game/autoplay/CorridorPlay.h"
#include "game/autoplay/ExamHallPlay.h"
#include "game/autoplay/HallwayPlay.h"
#include "game/autoplay/PanelPlay.h"
#include "game/autoplay/WorksheetPlay.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/GameUiManager.h"

namespace game {
namespace {

// A store without this key counts as 0 days, so a fresh run starts there.
int StoredDays() { return engine::Settings::GetInt(StoredKeys::TotalDaysKey, 0); }

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f s", seconds);
    return text;
}

}  // namespace

// turn_ is built from finger_, so finger_ must stay declared before it in the class: members
// initialise in declaration order.
AutoPlayer::AutoPlayer(engine::Scene& scene, const Options& options)
    : options_(options), finger_(scene), turn_(finger_, options.skill, options.seed) {
    // The panels first: whatever covers the screen is dealt with before what lies under it;
    // the corridor last, as it is what is left once no room holds the teacher.
    plays_.push_back(std::make_unique<PanelPlay>());
    plays_.push_back(std::make_unique<ClassroomPlay>());
    plays_.push_back(std::make_unique<WorksheetPlay>());
    plays_.push_back(std::make_unique<HallwayPlay>());
    plays_.push_back(std::make_unique<ExamHallPlay>());
    plays_.push_back(std::make_unique<CorridorPlay>());
}

AutoPlayer::~AutoPlayer() = default;

AutoPlayer::Status AutoPlayer::Step() {
    if (status_ != Status::Playing) return status_;
    // Any stored count, negative ones included, is where the run begins.
    if (!firstDay_) firstDay_ = StoredDays();
    // Progress is relative to the first turn: starting from a stored 4 with days = 3, the bot is
    // done when the store reads 7. With days = 0 it is done on the first call.
    daysPlayed_ = StoredDays() - *firstDay_;
    if (options_.days >= 0 && daysPlayed_ >= options_.days) return status_ = Status::Done;

    const Sight seen = Look();
    // Runs before the patience test, so a change seen on this very turn restarts the wait instead
    // of ending the run.
    Watch(seen);
    if (engine::Time::timeAsDouble - lastChange_ > options_.patienceSeconds) {
        GiveUp();
        return status_;
    }
    // A gesture still playing keeps the finger.
    if (finger_.input().finished()) TakeTurn();
    // Counts turns spent inside a gesture too. ClassroomPlay sets its waits against this number,
    // which is why it adds a rub's own length to the pause after it.
    ++turn_.frame_;
    return status_;
}

AutoPlayer::Sight AutoPlayer::Look() const {
    Sight seen;
    seen.days = StoredDays();
    const GameUiManager* ui = PlayTurn::Service<GameUiManager>();
    seen.ui = ui;
    if (ui) {
        const engine::Ref<engine::GameObject>* panels[] = {
            &ui->LoadingPanel, &ui->characterSelectionPanel, &ui->selectBtn, &ui->mainMenuPanel,
            &ui->settingPanel, &ui->shopPanel, &ui->tutorialPanel, &ui->levelStartPanel,
            &ui->startBlackBoardErase, &ui->joyStickPanel, &ui->answerCheckPanel,
            &ui->worksheetPanel, &ui->studentCallingPanel, &ui->crossHairPanel,
            &ui->hallwayStudentPanel, &ui->specialHallwayPanel, &ui->crossHairHallPanel,
            &ui->levelEndPanel, &ui->dayEndPanel, &ui->fadeScreenPanel};
        for (size_t i = 0; i < std::size(panels); ++i) {
            // One bit per panel, by its place in the array: the main menu alone, at index 3, gives
            // 8. The 64-bit one keeps the shift valid beyond index 31; the mask has room for 64
            // panels.
            if (*panels[i] && (*panels[i])->activeInHierarchy()) seen.panels |= uint64_t{1} << i;
        }
        // Lets slow progress count as change while the same panels stay up.
        if (ui->progressBarFill) seen.fill = ui->progressBarFill->fillAmount();
        seen.result = ui->levelEndPanel && ui->levelEndPanel->activeInHierarchy();
    }
    if (const GameManager* planner = PlayTurn::Service<GameManager>()) {
        seen.activityIndex = planner->currentActivityIndex;
        const auto& doors = planner->entryPoints;
        const int lit = planner->entryPointIndex;
        // The index is checked against the list before use, so an unset or outdated one reads as
        // no lit door.
        seen.doorLit = lit >= 0 && lit < static_cast<int>(doors.size()) && doors[lit] &&
                       doors[lit]->gameObject().activeSelf();
    }
    return seen;
}

void AutoPlayer::Watch(const Sight& seen) {
    const double now = engine::Time::timeAsDouble;
    if (seen == last_) return;
    lastChange_ = now;
    // The lit door going dark is the teacher arriving in the room.
    if (last_.doorLit && !seen.doorLit && seen.ui == last_.ui) arrival_ = now;
    const GameUiManager* ui = seen.ui;
    // Only the turn on which the panel appears records a result; while it stays up, last_.result
    // is already true.
    if (ui && seen.result && !last_.result) {
        Result result;
        result.day = seen.days;
        result.activity = Activity();
        result.rating = ui->ratingTxt ? ui->ratingTxt->text : "";
        result.feedback = ui->feedBackTxt ? ui->feedBackTxt->text : "";
        result.seconds = static_cast<float>(now - arrival_);
        engine::Log::Info("Autoplay day " + std::to_string(result.day + 1) + ", " +
                          result.activity + ": " + result.rating + " (" + result.feedback +
                          ") in " + Seconds(result.seconds));
        results_.push_back(std::move(result));
    }
    // Stored last, because the door and result checks above need the previous sight.
    last_ = seen;
}

void AutoPlayer::TakeTurn() {
    turn_.waitingFor_.clear();
    // A stray tap would disturb a finger held on the stick, so none is made while a play steers.
    // It also uses up the turn: no play is asked.
    if (!turn_.steering_ && options_.strayTouchChance > 0.0f &&
        turn_.Chance(options_.strayTouchChance)) {
        StrayTouch();
        return;
    }
    const Play* acted = nullptr;
    for (const auto& play : plays_) {
        turn_.acting_ = play.get();
        // The first play to return true ends the search, even if it only waits, as ClassroomPlay
        // does while the lesson goes on.
        if (play->Act(turn_)) {
            acted = play.get();
            break;
        }
    }
    turn_.acting_ = nullptr;
    // A play that stopped steering leaves its finger on the stick: lift it.
    if (turn_.steering_ && turn_.steering_ != acted) {
        finger_.LetGo();
        turn_.steering_ = nullptr;
    }
    // Kept through turns no play takes, so GiveUp can still name the last place.
    if (acted) lastPlay_ = acted;
}

void AutoPlayer::StrayTouch() {
    const engine::Vec2 size = engine::Screen::size();
    finger_.TapAt({turn_.Between(0.0f, size.x), turn_.Between(0.0f, size.y)});
}

std::string AutoPlayer::Activity() const {
    const GameManager* planner = PlayTurn::Service<GameManager>();
    // Checked first, since currentActivity says nothing useful before the day has a list of
    // activities.
    if (!planner || planner->todayActivities.empty()) return "the menu";
    return GameManager::ToString(planner->currentActivity);
}

void AutoPlayer::GiveUp() {
    const std::string& what = turn_.waitingFor().empty() ? std::string("a control to show")
                                                         : turn_.waitingFor();
    const std::string where = lastPlay_ ? std::string(lastPlay_->where()) : Activity();
    engine::Log::Error("Autoplay gave up in " + where + " (" + Activity() + ", day " +
                       std::to_string(StoredDays() + 1) + "): nothing changed for " +
                       Seconds(options_.patienceSeconds) + " while waiting for " + what);
    status_ = Status::GaveUp;
}

}  // namespace game
