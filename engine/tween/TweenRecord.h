#pragma once
// TweenRecord: the tween store's entry for one tween or sequence (see TweenSystem). Kept in
// the store and reached through a TweenId; nothing else holds one.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

// One entry of a sequence's timeline, as it was added; `at` is laid out at its first advance.
struct SequenceStep {
    enum class Kind : uint8_t { Append, Join, Interval, Callback };
    Kind kind = Kind::Append;
    TweenId member;                  // Append and Join
    float seconds = 0.0f;            // Interval
    std::function<void()> callback;  // Callback
    double at = 0.0;                 // seconds into the sequence at which the step begins
    bool called = false;             // Callback: already run
};

struct TweenRecord {
    uint32_t generation = 1;
    bool alive = false;
    bool isSequence = false;
    bool inSequence = false;  // advanced by its sequence, not on its own
    bool advanced = false;    // has had its first advance; a sequence is laid out by then
    bool started = false;     // the start value has been read
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1: without end
    float duration = 0.0f;
    float delay = 0.0f;
    double elapsed = 0.0;  // seconds counted so far, the delay included
    int64_t builtFrame = 0;
    ObjectHandle target;
    ObjectHandle link;  // generation 0: none
    std::unique_ptr<TweenTrack> track;
    std::function<void()> onComplete;
    std::vector<SequenceStep> steps;
    double length = 0.0;  // a sequence's laid-out length in seconds

    // Delay plus every loop; only meaningful for a tween that does not loop without end.
    double playLength() const { return delay + static_cast<double>(duration) * loops; }
};

}  // namespace engine
