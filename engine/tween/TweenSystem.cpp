#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenRecord.h"

namespace engine {
namespace {

// Compared in seconds with a microsecond of slack: 0.5 - 5 x 0.1 is not exactly 0.
constexpr double TimeSlack = 1e-6;

enum class Outcome { Running, Finished, Lost, Gone };

// Records in blocks of 256: a record stays put while a callback builds more tweens, and
// neighbours share cache lines (a deque's blocks would hold three records of this size).
class RecordBlocks {
public:
    TweenRecord& operator[](uint32_t index) {
        return blocks_[index / BlockSize][index % BlockSize];
    }
    uint32_t size() const { return size_; }
    void Grow() {
        if (size_ % BlockSize == 0) blocks_.push_back(std::make_unique<TweenRecord[]>(BlockSize));
        ++size_;
    }

private:
    static constexpr uint32_t BlockSize = 256;
    std::vector<std::unique_ptr<TweenRecord[]>> blocks_;
    uint32_t size_ = 0;
};

struct Store {
    RecordBlocks records;
    // The tweens and sequences advanced on their own, in the order they were built.
    std::vector<uint32_t> running;
    std::vector<uint32_t> freeSlots;
    // Dead records whose slots are given back at the end of the next advance, so a slot is
    // never reused while a list being walked still names it.
    std::vector<uint32_t> retired;
    bool joined = false;
    bool advancing = false;
    int live = 0;
};

Store& TheStore() {
    static Store store;
    return store;
}

TweenRecord& RecordAt(uint32_t index) { return TheStore().records[index]; }

bool Exists(ObjectHandle handle) { return Object::Resolve(handle) != nullptr; }

bool LinkHolds(const TweenRecord& record) {
    return record.link.generation == 0 || Exists(record.link);
}

bool IsAlive(TweenId id) {
    Store& store = TheStore();
    return id.generation != 0 && id.index < store.records.size() &&
           store.records[id.index].generation == id.generation;
}

// Marks a record dead without running anything; a sequence takes its members with it.
void Retire(uint32_t index) {
    Store& store = TheStore();
    TweenRecord& record = store.records[index];
    if (!record.alive) return;
    record.alive = false;
    // Skip generation 0 on wrap-around: it is the "no tween" generation.
    if (++record.generation == 0) record.generation = 1;
    --store.live;
    store.retired.push_back(index);
    for (const SequenceStep& step : record.steps) {
        if (IsAlive(step.member)) Retire(step.member.index);
    }
}

// An exception is logged and ends only the callback.
void RunCallback(const std::function<void()>& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("A tween callback ended with an unknown exception");
    }
}

void Finish(uint32_t index) {
    // Taken out of the record first, so that the completion can only ever run once.
    const std::function<void()> callback = std::move(RecordAt(index).onComplete);
    Retire(index);
    RunCallback(callback);
}

// The fraction of the way through the current loop at `t` seconds past the delay.
float LoopFraction(const TweenRecord& record, double t, bool finished) {
    int64_t loop = 0;
    double within = 1.0;
    if (finished) {
        loop = record.loops - 1;
    } else if (record.duration > 0.0f) {
        const double cycles = t / record.duration;
        // Most tweens are in their first loop; floor is only needed past it.
        loop = cycles < 1.0 ? 0 : static_cast<int64_t>(std::floor(cycles));
        within = cycles - static_cast<double>(loop);
    }
    // Yoyo plays odd loops backwards in time, so the ease runs mirrored on the way back.
    const bool backwards = record.loopType == LoopType::Yoyo && loop % 2 == 1;
    return static_cast<float>(backwards ? 1.0 - within : within);
}

// Brings a tween to `elapsed` seconds since it began counting.
Outcome PlayTween(uint32_t index, double elapsed) {
    TweenRecord& record = RecordAt(index);
    Object* target = Object::Resolve(record.target);
    if (!target || !LinkHolds(record)) return Outcome::Lost;
    record.elapsed = elapsed;
    if (elapsed + TimeSlack < record.delay) return Outcome::Running;
    // Within the slack of the start counts as the start, not as the end of a loop before it.
    const double t = std::max(0.0, elapsed - record.delay);
    if (!record.started) {
        record.started = true;
        record.track->Begin(*target);
    }
    const bool finished = record.loops >= 0 && elapsed + TimeSlack >= record.playLength();
    record.track->Apply(*target, Evaluate(record.ease, LoopFraction(record, t, finished)));
    if (!finished) return Outcome::Running;
    Finish(index);
    return Outcome::Finished;
}

double StepLength(const SequenceStep& step) {
    switch (step.kind) {
        case SequenceStep::Kind::Interval: return step.seconds;
        case SequenceStep::Kind::Callback: return 0.0;
        default: return IsAlive(step.member) ? RecordAt(step.member.index).playLength() : 0.0;
    }
}

// Places each step on the sequence's timeline: Append after everything so far, Join with
// the step added last, intervals and callbacks at the end.
void LayOut(TweenRecord& sequence) {
    double end = 0.0;
    double lastStart = 0.0;
    for (SequenceStep& step : sequence.steps) {
        step.at = step.kind == SequenceStep::Kind::Join ? lastStart : end;
        lastStart = step.at;
        end = std::max(end, step.at + StepLength(step));
    }
    sequence.length = end;
}

// True when an unfinished member's target or link is gone: the whole sequence dies with it.
bool LostMember(const TweenRecord& sequence) {
    for (const SequenceStep& step : sequence.steps) {
        if (!IsAlive(step.member)) continue;
        const TweenRecord& member = RecordAt(step.member.index);
        if (!Exists(member.target) || !LinkHolds(member)) return true;
    }
    return false;
}

Outcome PlaySequence(uint32_t index, double elapsed) {
    TweenRecord& sequence = RecordAt(index);
    if (!LinkHolds(sequence) || LostMember(sequence)) return Outcome::Lost;
    sequence.elapsed = elapsed;
    // Steps are never added once the sequence runs, so the list stays put while callbacks run.
    for (SequenceStep& step : sequence.steps) {
        if (!sequence.alive) return Outcome::Gone;
        if (elapsed + TimeSlack < step.at) break;
        if (step.kind == SequenceStep::Kind::Callback) {
            if (!step.called) {
                step.called = true;
                RunCallback(step.callback);
            }
        } else if (IsAlive(step.member) &&
                   PlayTween(step.member.index, elapsed - step.at) == Outcome::Lost) {
            return Outcome::Lost;
        }
    }
    if (!sequence.alive) return Outcome::Gone;
    if (elapsed + TimeSlack < sequence.length) return Outcome::Running;
    Finish(index);
    return Outcome::Finished;
}

void AdvanceOne(uint32_t index, double deltaTime) {
    TweenRecord& record = RecordAt(index);
    if (!record.advanced && record.isSequence) LayOut(record);
    record.advanced = true;
    const double elapsed = record.elapsed + deltaTime;
    const Outcome outcome =
        record.isSequence ? PlaySequence(index, elapsed) : PlayTween(index, elapsed);
    if (outcome == Outcome::Lost) Retire(index);
}

void Compact() {
    Store& store = TheStore();
    if (store.retired.empty() && !store.joined) return;
    std::erase_if(store.running, [&store](uint32_t index) {
        const TweenRecord& record = store.records[index];
        return !record.alive || record.inSequence;
    });
    for (uint32_t index : store.retired) {
        TweenRecord& record = store.records[index];
        const uint32_t generation = record.generation;
        record = TweenRecord{};
        record.generation = generation;
        store.freeSlots.push_back(index);
    }
    store.retired.clear();
    store.joined = false;
}

bool HasMemberOn(const TweenRecord& sequence, ObjectHandle target) {
    return std::any_of(sequence.steps.begin(), sequence.steps.end(), [target](const auto& step) {
        return IsAlive(step.member) && RecordAt(step.member.index).target == target;
    });
}

void KillOn(ObjectHandle target) {
    Store& store = TheStore();
    for (uint32_t index : store.running) {
        const TweenRecord& record = store.records[index];
        if (!record.alive || record.inSequence) continue;
        if (record.isSequence ? HasMemberOn(record, target) : record.target == target) {
            Retire(index);
        }
    }
}

}  // namespace

void TweenSystem::Advance() {
    Store& store = TheStore();
    const double deltaTime = Time::deltaTime;
    store.advancing = true;
    // By index: callbacks may append to the list; what they build waits for the next frame.
    const size_t count = store.running.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = store.running[i];
        const TweenRecord& record = store.records[index];
        if (!record.alive || record.inSequence || record.builtFrame == Time::frameCount) continue;
        try {
            AdvanceOne(index, deltaTime);
        } catch (const std::exception& e) {
            Log::Error(e.what());
            Retire(index);
        }
    }
    store.advancing = false;
    Compact();
}

void TweenSystem::Kill(const Object& target) { KillOn(target.handle()); }

void TweenSystem::Kill(const GameObject& object) {
    KillOn(object.handle());
    KillOn(object.transform().handle());
    for (const auto& component : object.components()) KillOn(component->handle());
}

int TweenSystem::count() { return TheStore().live; }

void TweenSystem::Reset() {
    Store& store = TheStore();
    if (store.advancing) {
        Log::Error("TweenSystem::Reset cannot run inside a tween callback");
        return;
    }
    store = Store{};
}

TweenId TweenSystem::Add(TweenRecord&& record) {
    Store& store = TheStore();
    uint32_t index;
    if (store.freeSlots.empty()) {
        index = store.records.size();
        store.records.Grow();
    } else {
        index = store.freeSlots.back();
        store.freeSlots.pop_back();
    }
    TweenRecord& slot = store.records[index];
    record.generation = slot.generation;
    record.alive = true;
    record.builtFrame = Time::frameCount;
    slot = std::move(record);
    store.running.push_back(index);
    ++store.live;
    return {index, slot.generation};
}

TweenRecord* TweenSystem::Find(TweenId id) {
    return IsAlive(id) ? &RecordAt(id.index) : nullptr;
}

void TweenSystem::KillRecord(TweenId id) {
    if (IsAlive(id)) Retire(id.index);
}

void TweenSystem::NoteJoined() { TheStore().joined = true; }

}  // namespace engine
