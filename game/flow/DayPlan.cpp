/*
 * Stores a day's plan as separate settings and rebuilds it from them, checking the result before
 * it is used. Load gathers the values into a DayPlan and hands it to Fault, whose text decides
 * whether the plan is returned or logged and dropped. Keep writes a whole plan with its finished
 * count; KeepFinished then raises that count alone as the day goes on.
 */
#include "game/flow/DayPlan.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/flow/StoredKeys.h"

namespace game {
namespace {

using engine::Settings;
using ActivityType = DayPlan::ActivityType;
using Keys = StoredKeys;

// One above the highest ActivityType value, so Fault accepts kinds 0 to 5.
constexpr int ActivityKinds = 6;
constexpr int AcademicRooms = 3;
constexpr int HallwayRoom = 3;
constexpr int ExamHallRoom = 4;

}  // namespace

std::optional<int> DayPlan::FixedRoom(ActivityType activity) {
    if (activity == ActivityType::Hallway) return HallwayRoom;
    if (activity == ActivityType::Cheating) return ExamHallRoom;
    return std::nullopt;
}

std::optional<DayPlan> DayPlan::Load(int day, const std::vector<ActivityType>& fixed) {
    // A store from before plans were kept, or yesterday's plan: the day is drawn.
    if (!Settings::HasKey(Keys::PLAN_DAY_KEY) || Settings::GetInt(Keys::PLAN_DAY_KEY) != day) {
        return std::nullopt;
    }
    DayPlan plan{.day = day};
    std::string fault;
    for (int slot = 0; slot < Slots && fault.empty(); ++slot) {
        const std::string activityKey = Keys::PlanActivityKey(slot);
        const std::string roomKey = Keys::PlanRoomKey(slot);
        if (!Settings::HasKey(activityKey) || !Settings::HasKey(roomKey)) {
            fault = "activity " + std::to_string(slot) + " is missing";
        }
        // This still runs after a missing key, with -1 as the fallback; the loop then ends because
        // fault is set.
        plan.entries[slot] = {static_cast<ActivityType>(Settings::GetInt(activityKey, -1)),
                              Settings::GetInt(roomKey, -1)};
    }
    if (fault.empty() && !Settings::HasKey(Keys::PLAN_FINISHED_KEY)) {
        fault = "the finished count is missing";
    }
    plan.finished = Settings::GetInt(Keys::PLAN_FINISHED_KEY, 0);
    if (fault.empty()) fault = plan.Fault(fixed);
    if (fault.empty()) return plan;
    // Days count from 0 in the store but from 1 in this message: day 0 is logged as day 1.
    engine::Log::Warning("GameManager: the kept plan of day " + std::to_string(day + 1) +
                         " is damaged (" + fault + "); the day is drawn afresh");
    return std::nullopt;
}

std::string DayPlan::Fault(const std::vector<ActivityType>& fixed) const {
    if (finished < 0 || finished > Slots) {
        return "finished count " + std::to_string(finished);
    }
    std::set<ActivityType> activities;
    std::set<int> rooms;
    for (int slot = 0; slot < Slots; ++slot) {
        const Entry& entry = entries[slot];
        const int kind = static_cast<int>(entry.activity);
        const std::string which = "activity " + std::to_string(slot);
        // This must come before FixedRoom, which would take an unknown kind for an academic
        // activity.
        if (kind < 0 || kind >= ActivityKinds) {
            return which + " is unknown kind " + std::to_string(kind);
        }
        if (!activities.insert(entry.activity).second) return which + " comes twice";
        const std::optional<int> fixedRoom = FixedRoom(entry.activity);
        const bool roomFits = fixedRoom ? entry.room == *fixedRoom
                                        : entry.room >= 0 && entry.room < AcademicRooms;
        // The set catches two academic activities sharing a room, such as both in room 1; an
        // insert that fails counts as a bad room.
        if (!roomFits || !rooms.insert(entry.room).second) {
            return which + " has room " + std::to_string(entry.room);
        }
        // With a fixed list, order matters too, and a slot past the end of a shorter list does not
        // fit.
        const bool fixedFits = slot < static_cast<int>(fixed.size()) && fixed[slot] == entry.activity;
        if (!fixed.empty() && !fixedFits) {
            return which + " is not the day's fixed one";
        }
    }
    return {};
}

void DayPlan::Keep() const {
    Settings::SetInt(Keys::PLAN_DAY_KEY, day);
    for (int slot = 0; slot < Slots; ++slot) {
        Settings::SetInt(Keys::PlanActivityKey(slot), static_cast<int>(entries[slot].activity));
        Settings::SetInt(Keys::PlanRoomKey(slot), entries[slot].room);
    }
    // A new plan brings its own count. If yesterday's 3 stayed, KeepFinished would ignore today's
    // 1 and 2.
    Settings::SetInt(Keys::PLAN_FINISHED_KEY, finished);
}

void DayPlan::KeepFinished(int count) {
    if (count > Settings::GetInt(Keys::PLAN_FINISHED_KEY, 0)) {
        Settings::SetInt(Keys::PLAN_FINISHED_KEY, std::min(count, Slots));
    }
}

}  // namespace game
