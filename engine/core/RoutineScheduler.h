#pragma once
// RoutineScheduler: runs the scene's timed routines. Components start and stop routines
// through Component::StartRoutine and friends; the frame loop calls ResumeDue once a frame,
// after the updates. Look-ups by handle are O(1).
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the body up to its first co_await; an empty handle when it finished right away.
    RoutineHandle Start(Component& owner, Routine routine);
    // Stops a routine; the running one stops when it next suspends. Unknown handles are ignored.
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const { return byId_.count(handle.id) != 0; }
    int count() const { return static_cast<int>(byId_.size()); }

    // Resumes every routine whose wait is over. Routines started during this call wait at
    // least until the next frame.
    void ResumeDue();

private:
    struct Entry {
        uint64_t id = 0;
        Component* owner = nullptr;
        Routine::Handle handle;
        bool running = false;
        bool cancelled = false;
    };

    bool IsDue(const Entry& entry) const;
    void Resume(Entry& entry);
    void Retire(Entry& entry);
    void ResumeWaitersOf(uint64_t finished);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<uint64_t, Entry*> byId_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
