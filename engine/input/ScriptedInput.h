#pragma once
// ScriptedInput: an input source that plays a timeline of touches and keys, for tests and
// scripted play.
//
// Each call schedules at the cursor, a frame counted from the next frame to run (frame 0);
// Wait(n) moves the cursor n frames on. Gestures (Tap, DragPath, HoldKey) leave the cursor on
// the frame after their last event, so calls chain into a script:
//     ScriptedInput script;                      // installs itself as Input's source
//     script.DragPath({{100, 100}, {140, 100}}).Tap({500, 300});
//     RunFrames(5);
// For two fingers at once, use Press / MoveTo / Release with Wait. The source is installed
// while it lives (or until Input::Reset or another SetSource).
#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/Key.h"
#include "engine/math/Math.h"

namespace engine {

class ScriptedInput : public InputSource {
public:
    ScriptedInput();
    ~ScriptedInput() override;
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    ScriptedInput& Press(const Vec2& position, int finger = 0);
    ScriptedInput& MoveTo(const Vec2& position, int finger = 0);
    // Lifts the finger where it was last put.
    ScriptedInput& Release(int finger = 0);
    ScriptedInput& Wait(int frames = 1);

    // Press now, lift one frame later.
    ScriptedInput& Tap(const Vec2& position, int finger = 0);
    // Press on the first point, one more point each frame, lift on the last one a frame later.
    ScriptedInput& DragPath(const std::vector<Vec2>& points, int finger = 0);
    ScriptedInput& PressKey(Key key);
    ScriptedInput& ReleaseKey(Key key);
    // Down now, up `frames` frames later.
    ScriptedInput& HoldKey(Key key, int frames);

    // Everything scheduled has been delivered.
    bool finished() const { return steps_.empty(); }

    void Poll() override;

private:
    enum class Kind { Press, Move, Release, KeyDown, KeyUp };
    struct Step {
        Kind kind;
        int id;
        Vec2 position{0.0f};
    };

    ScriptedInput& Schedule(Kind kind, int id, const Vec2& position = Vec2{0.0f});

    std::multimap<int64_t, Step> steps_;  // by the poll that delivers them
    std::map<int, Vec2> lastPositions_;   // where each finger was last put
    int64_t cursor_ = 0;
    int64_t polled_ = 0;
};

}  // namespace engine
