#pragma once
// Sequence: tweens on one timeline (see Tween.h for timing and lifetimes).
//
//   Sequence wave = Sequence::Create()
//       .Append(Tween::Move(transform, target, 0.5f).SetEase(Ease::OutSine))
//       .Join(Tween::Scale(transform, Vec3(1.5f), 0.5f).SetEase(Ease::OutBack))
//       .OnComplete([this] { PlayAgain(); });
//
// Append starts a tween (or an interval, or a callback) when everything added so far is done;
// Join starts a tween together with the step added last. Build the whole sequence in the frame
// it is created: it starts counting in the next frame, and a sequence that has started takes
// no more steps. A tween can join one sequence, only before it has started, and then belongs
// to it: its options (ease, delay, loops, completion) still hold, but it cannot loop without
// end there. A member's start value is read when the sequence reaches it; its completion runs
// when it finishes; the sequence completes when all of it is done.
//
// Kill() kills the sequence and every unfinished member, running no completion; killing a
// member stops only that member. When the target of an unfinished member is destroyed, or the
// sequence's link, the whole sequence dies silently.
#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenId.h"

namespace engine {

struct TweenRecord;

class Sequence : public TweenHandle<Sequence> {
public:
    // No sequence: inactive.
    Sequence() = default;
    static Sequence Create();

    Sequence Append(Tween tween);
    Sequence Join(Tween tween);
    Sequence AppendInterval(float seconds);
    Sequence AppendCallback(std::function<void()> callback);

private:
    explicit Sequence(TweenId id) : TweenHandle(id) {}
    // The record, when steps may still be added to it.
    TweenRecord* Open() const;
    void AddMember(Tween tween, bool join);

};

}  // namespace engine
