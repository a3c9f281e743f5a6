#pragma once
// Input: touches, the primary pointer and the keys, as they stand in the current frame.
//
// Reading. The frame loop calls BeginFrame() first thing each frame; after that, and until
// the next frame, everything below is fixed:
//   touches()          every finger that is down or lifted this frame, in the order they went
//                      down (the mouse, while its button is held, is the finger MouseFingerId);
//   pointerPressed()   the primary pointer went down this frame; pointerHeld() it is down (from
//                      the frame it went down to the frame before it lifts); pointerReleased()
//                      it lifted this frame; pointerPosition() where it is, or was last seen.
//                      The primary pointer is the finger that went down while no primary was
//                      down; it stays primary until it lifts, and later fingers never take over.
//   GetKey / GetKeyDown / GetKeyUp, keyboardAxes() (WASD or the arrows; length at most 1),
//   backPressed().
// Positions are screen pixels, origin bottom-left, y up (see Screen).
//
// Feeding. A backend or a script calls PressFinger / MoveFinger / ReleaseFinger (or the mouse
// and key forms) at any time; the events queue up and take effect at the next BeginFrame,
// which first polls the installed InputSource so it can push its own. A finger or key changes
// between up and down at most once a frame: a press and release that arrive together show as
// a press this frame and a release the next, so no tap is lost and no frame sees both.
//
// Reset() forgets every finger, key, queued event and the installed source (tests call it).
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    static constexpr int MouseFingerId = -1;

    // This frame.
    static const std::vector<Touch>& touches();
    static int touchCount() { return static_cast<int>(touches().size()); }
    // The touch of a finger, or nullptr when that finger is not down this frame. Valid until
    // the next frame.
    static const Touch* FindTouch(int fingerId);

    static bool pointerPressed();
    static bool pointerHeld();
    static bool pointerReleased();
    static Vec2 pointerPosition();

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static Vec2 keyboardAxes();
    static bool backPressed() { return GetKeyDown(Key::Back); }

    // Feeding.
    static void PressFinger(int fingerId, const Vec2& position);
    static void MoveFinger(int fingerId, const Vec2& position);
    static void ReleaseFinger(int fingerId, const Vec2& position);
    static void PressMouse(const Vec2& position) { PressFinger(MouseFingerId, position); }
    // With the button up this only moves the pointer.
    static void MoveMouse(const Vec2& position) { MoveFinger(MouseFingerId, position); }
    static void ReleaseMouse(const Vec2& position) { ReleaseFinger(MouseFingerId, position); }
    static void PressKey(Key key);
    static void ReleaseKey(Key key);

    // The source polled at the start of every frame (nullptr: none). Not owned; it must stay
    // alive while installed.
    static void SetSource(InputSource* source);
    static InputSource* source();

    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
