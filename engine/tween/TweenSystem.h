#pragma once
// TweenSystem: the process-wide store that runs every tween and sequence (see Tween.h).
//
// The frame loop calls Advance once a frame, after the routines and before LateUpdate. Tests
// call Reset so each starts with no tweens.
#include <cstdint>

#include "engine/tween/TweenId.h"

namespace engine {

class GameObject;
class Object;
struct TweenRecord;

class TweenSystem {
public:
    // The frame's tween phase: every running tween and sequence moves on by Time::deltaTime,
    // except those built during this frame (Time::frameCount), which start counting next frame.
    static void Advance();

    // Kills, without completing, every tween on `target` and every sequence with an unfinished
    // member on it.
    static void Kill(const Object& target);
    // The same for the object itself, its transform and each of its components.
    static void Kill(const GameObject& object);

    // Tweens and sequences alive (members of sequences included).
    static int count();
    // Forgets every tween without running a callback. Not from inside a tween callback.
    static void Reset();

private:
    friend class Tween;
    friend class Sequence;
    template <typename Self>
    friend class TweenHandle;

    // Stores a new record, built in the current frame; its id.
    static TweenId Add(TweenRecord&& record);
    // The record of an active tween or sequence, or nullptr.
    static TweenRecord* Find(TweenId id);
    static void KillRecord(TweenId id);
    // A tween has been moved into a sequence: it leaves the list of those advanced on their own.
    static void NoteJoined();
};

}  // namespace engine
