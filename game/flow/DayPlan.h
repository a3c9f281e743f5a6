#pragma once
// DayPlan: the day's three played activities with their rooms, and how many of them are
// finished, as the store keeps them, so that a restart resumes the day where the player left
// it. A plan names the day count it was drawn for; one kept for another day is stale and read
// as none, so the day's end needs no clean-up of its own.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/flow/GameManager.h"

namespace game {

struct DayPlan {
    using ActivityType = GameManager::ActivityType;
    static constexpr int Slots = 3;

    struct Entry {
        ActivityType activity = ActivityType::Classroom;
        int room = 0;  // the entry point index
        bool operator==(const Entry&) const = default;
    };

    int day = 0;
    std::array<Entry, Slots> entries{};
    int finished = 0;

    // The plan kept for `day`, if the store holds one. A kept plan that is damaged, names an
    // unknown activity or room, or is not the fixed list `fixed` (empty: a drawn day) is
    // logged and read as none.
    static std::optional<DayPlan> Load(int day, const std::vector<ActivityType>& fixed);
    // Writes the whole plan.
    void Keep() const;
    // Records that the first `count` activities are finished; the count never goes back.
    static void KeepFinished(int count);

    // The entry point of an activity that always has the same room, or nullopt for the
    // academic ones, which share rooms 0 to 2.
    static std::optional<int> FixedRoom(ActivityType activity);

private:
    // What makes the plan unplayable, or empty when nothing does.
    std::string Fault(const std::vector<ActivityType>& fixed) const;
};

}  // namespace game
