/*
 * Builds a sequence's list of steps in the tween store, where a sequence is a record like a
 * tween's. Each adding call asks Open for the record and pushes one step at the end; start times
 * are worked out from that order at the first advance. A refused step leaves the list as it was
 * and the chain goes on with the same handle.
 */
#include "engine/tween/Sequence.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

Sequence Sequence::Create() {
    TweenRecord record;
    record.isSequence = true;
    return Sequence(TweenSystem::Add(std::move(record)));
}

// Null without a log for an inactive handle, and with an error once the steps have been laid out,
// which happens only once.
TweenRecord* Sequence::Open() const {
    TweenRecord* record = TweenSystem::Find(id_);
    if (record && record->advanced) {
        Log::Error("A sequence takes no more steps once it has started");
        return nullptr;
    }
    return record;
}

void Sequence::AddMember(Tween tween, bool join) {
    TweenRecord* sequence = Open();
    if (!sequence) return;
    TweenRecord* member = TweenSystem::Find(tween.id());
    if (!member) {
        Log::Warning("A tween that is no longer active cannot be added to a sequence");
        return;
    }
    if (member->isSequence || member->inSequence || member->advanced) {
        Log::Error("Only a tween that has not started and is in no sequence can be added to one");
        return;
    }
    // With loops at -1, playLength would be delay minus duration, useless for placing the steps
    // after it.
    if (member->loops < 0) {
        Log::Error("A tween in a sequence cannot loop without end; it plays once");
        member->loops = 1;
    }
    // Advance passes over a flagged member; NoteJoined makes Compact drop it from the running list
    // even when nothing has died.
    member->inSequence = true;
    TweenSystem::NoteJoined();
    sequence->steps.push_back({join ? SequenceStep::Kind::Join : SequenceStep::Kind::Append,
                               tween.id(), 0.0f, {}, 0.0, false});
}

Sequence Sequence::Append(Tween tween) {
    AddMember(tween, false);
    return *this;
}

Sequence Sequence::Join(Tween tween) {
    AddMember(tween, true);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
    TweenRecord* sequence = Open();
    if (!sequence) return *this;
    // Negated so that NaN, which fails every comparison, is refused too.
    if (!(seconds >= 0.0f)) {
        Log::Warning("A sequence's interval must be zero or more, not " +
                     std::to_string(seconds) + "; it is left out");
        return *this;
    }
    sequence->steps.push_back({SequenceStep::Kind::Interval, {}, seconds, {}, 0.0, false});
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenRecord* sequence = Open()) {
        sequence->steps.push_back(
            {SequenceStep::Kind::Callback, {}, 0.0f, std::move(callback), 0.0, false});
    }
    return *this;
}

}  // namespace engine
