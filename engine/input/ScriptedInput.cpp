/*
 * Plays a script by storing steps under the number of the poll that will deliver them. The script
 * calls write at cursor_, while Poll, called by Input once a frame, hands over the steps filed
 * under polled_ and then advances it. Gestures are built from the single-step calls and Wait.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

ScriptedInput::ScriptedInput() { Input::SetSource(this); }

ScriptedInput::~ScriptedInput() {
    // Another source may have been installed since; that one must stay.
    if (Input::source() == this) Input::SetSource(nullptr);
}

ScriptedInput& ScriptedInput::Schedule(Kind kind, int id, const Vec2& position) {
    // Nothing can happen in a frame that has already run.
    cursor_ = std::max(cursor_, polled_);
    // A multimap keeps equal keys in insertion order, so steps of one frame are delivered in the
    // order they were scheduled.
    steps_.insert({cursor_, {kind, id, position}});
    return *this;
}

ScriptedInput& ScriptedInput::Press(const Vec2& position, int finger) {
    lastPositions_[finger] = position;
    return Schedule(Kind::Press, finger, position);
}

ScriptedInput& ScriptedInput::MoveTo(const Vec2& position, int finger) {
    lastPositions_[finger] = position;
    return Schedule(Kind::Move, finger, position);
}

ScriptedInput& ScriptedInput::Release(int finger) {
    return Schedule(Kind::Release, finger, lastPositions_[finger]);
}

ScriptedInput& ScriptedInput::Wait(int frames) {
    cursor_ = std::max(cursor_, polled_) + std::max(frames, 0);
    return *this;
}

ScriptedInput& ScriptedInput::Tap(const Vec2& position, int finger) {
    // From frame 0: press in 0, release in 1, cursor left on 2.
    return Press(position, finger).Wait().Release(finger).Wait();
}

ScriptedInput& ScriptedInput::DragPath(const std::vector<Vec2>& points, int finger) {
    if (points.empty()) return *this;
    Press(points.front(), finger);
    // Three points from frame 0 press in 0, move in 1 and 2, lift in 3 and leave the cursor on 4.
    for (size_t i = 1; i < points.size(); ++i) Wait().MoveTo(points[i], finger);
    return Wait().Release(finger).Wait();
}

ScriptedInput& ScriptedInput::PressKey(Key key) {
    return Schedule(Kind::KeyDown, static_cast<int>(key));
}

ScriptedInput& ScriptedInput::ReleaseKey(Key key) {
    return Schedule(Kind::KeyUp, static_cast<int>(key));
}

ScriptedInput& ScriptedInput::HoldKey(Key key, int frames) {
    // With frames at 0 both steps reach Input in one poll, and Input holds the release back a
    // frame.
    return PressKey(key).Wait(frames).ReleaseKey(key).Wait();
}

void ScriptedInput::Poll() {
    const auto [first, last] = steps_.equal_range(polled_);
    for (auto it = first; it != last; ++it) {
        const Step& step = it->second;
        switch (step.kind) {
            case Kind::Press: Input::PressFinger(step.id, step.position); break;
            case Kind::Move: Input::MoveFinger(step.id, step.position); break;
            case Kind::Release: Input::ReleaseFinger(step.id, step.position); break;
            case Kind::KeyDown: Input::PressKey(static_cast<Key>(step.id)); break;
            case Kind::KeyUp: Input::ReleaseKey(static_cast<Key>(step.id)); break;
        }
    }
    // Schedule never files a step below polled_, so none is left behind when the counter moves on.
    steps_.erase(first, last);
    ++polled_;
}

}  // namespace engine
