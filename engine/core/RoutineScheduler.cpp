/*
 * Resumes coroutines when their waits end and destroys their frames when they finish or are
 * stopped. Each awaitable records its wait in the promise, and IsDue reads that record during
 * ResumeDue. A live routine is in both entries_, which keeps start order, and byId_, which answers
 * whether it still runs. A retired entry keeps its place with a null handle until Compact, so
 * stopping a routine doesn't shift the entries a loop is walking.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// Compared in seconds with a microsecond of slack: 0.5 - 5 x 0.1 is not exactly 0.
static constexpr double TimeSlack = 1e-6;

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown to tell the types apart. As nothing escapes, the coroutine goes on to its final
        // suspend point and Resume retires it like one that returned.
        throw;
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("A routine ended with an unknown exception");
    }
}

bool RoutineHandle::await_suspend(Routine::Handle waiting) const {
    RoutineScheduler* scheduler = waiting.promise().scheduler;
    if (!scheduler || !scheduler->IsRunning(*this)) return false;  // already over: go on now
    waiting.promise().wait = {RoutineWait::Kind::Routine, Time::frameCount, 0.0, 0.0, id};
    return true;
}

void Wait::await_suspend(Routine::Handle waiting) const {
    waiting.promise().wait = {RoutineWait::Kind::Seconds, Time::frameCount, Time::timeAsDouble,
                              seconds_, 0};
}

void NextFrame::await_suspend(Routine::Handle waiting) const {
    waiting.promise().wait = {RoutineWait::Kind::Frame, Time::frameCount, 0.0, 0.0, 0};
}

RoutineScheduler::~RoutineScheduler() {
    // Frames are destroyed directly, not through Retire, so no owner is touched here.
    for (auto& entry : entries_) {
        if (entry->handle) entry->handle.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = &owner;
    entry->handle = routine.Release();
    entry->handle.promise().scheduler = this;
    Entry& started = *entry;
    entries_.push_back(std::move(entry));
    byId_[started.id] = &started;
    ++owner.routineCount_;

    const RoutineHandle handle{started.id};
    // Runs only after the entry is registered, so the body can already stop itself or start and
    // await others.
    Resume(started);
    return IsRunning(handle) ? handle : RoutineHandle{};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto found = byId_.find(handle.id);
    if (found == byId_.end()) return;
    Entry& entry = *found->second;
    if (entry.running) {
        // A frame can't be destroyed while its body executes; Resume retires it at its next
        // suspension.
        entry.cancelled = true;
    } else {
        Retire(entry);
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (auto& entry : entries_) {
        if (entry->handle && entry->owner == &owner) Stop({entry->id});
    }
}

bool RoutineScheduler::IsDue(const Entry& entry) const {
    const RoutineWait& wait = entry.handle.promise().wait;
    switch (wait.kind) {
        case RoutineWait::Kind::Frame:
            return Time::frameCount > wait.frame;
        case RoutineWait::Kind::Seconds:
            // Wait(0.5f) begun at 2.0 s in frame 10 is not due in frame 10, then due in the first
            // later frame at or past 2.5 s, less the slack.
            return Time::frameCount > wait.frame &&
                   Time::timeAsDouble - wait.startTime + TimeSlack >= wait.seconds;
        case RoutineWait::Kind::Routine:
            // Also ends the wait on a stopped routine, which Stop retires without waking its
            // waiters.
            return !IsRunning({wait.routineId});
    }
    return false;
}

void RoutineScheduler::ResumeDue() {
    // Entries appended while resuming were started this frame and are not due yet.
    const size_t count = entries_.size();
    // Goes by index because a resumed body may append to entries_ and move its storage.
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.handle && !entry.running && !entry.cancelled && IsDue(entry)) Resume(entry);
    }
    Compact();
}

void RoutineScheduler::Resume(Entry& entry) {
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    // Tested before the cancelled flag: a body that was cancelled but ran to its end counts as
    // finished and wakes its waiters at once.
    if (entry.handle.done()) {
        const uint64_t finished = entry.id;
        Retire(entry);
        ResumeWaitersOf(finished);
    } else if (entry.cancelled) {
        Retire(entry);
    }
}

// A routine waiting for another goes on in the same frame that one finishes.
void RoutineScheduler::ResumeWaitersOf(uint64_t finished) {
    // If A awaits B and B awaits C, C's end resumes B, and B's end re-enters here to resume A.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (!entry.handle || entry.running || entry.cancelled) continue;
        const RoutineWait& wait = entry.handle.promise().wait;
        if (wait.kind == RoutineWait::Kind::Routine && wait.routineId == finished) Resume(entry);
    }
}

void RoutineScheduler::Retire(Entry& entry) {
    byId_.erase(entry.id);
    --entry.owner->routineCount_;
    Routine::Handle handle = entry.handle;
    // Cleared before destroy(), which runs the destructors of the body's locals; those already see
    // this routine as gone.
    entry.handle = nullptr;
    handle.destroy();
}

void RoutineScheduler::Compact() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) { return !entry->handle; });
}

}  // namespace engine
