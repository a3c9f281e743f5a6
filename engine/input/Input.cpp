/*
 * Turns a queue of finger, mouse and key events into a snapshot that stays fixed for one frame.
 * The feeding calls only append to the queue; nothing readable changes until BeginFrame, which
 * drops last frame's edges, polls the source, applies the queue, then rebuilds the touch list and
 * the primary pointer, in that order. Everything lives in one shared State without locking, so
 * feeding and reading belong on the same thread. Events that would flip a finger or key a second
 * time go back into the queue for the next frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <utility>

namespace engine {
namespace {

// Count comes last in Key, so its value is the number of real keys and sizes the bitsets.
constexpr size_t KeyCount = static_cast<size_t>(Key::Count);

enum class EventKind { Press, Move, Release, KeyDown, KeyUp };

struct Event {
    EventKind kind;
    int id;  // the finger, or the key's index
    Vec2 position{0.0f};

    bool IsKey() const { return kind == EventKind::KeyDown || kind == EventKind::KeyUp; }
    bool ChangesState() const { return kind != EventKind::Move; }
    // Fingers and keys change state independently of each other.
    std::pair<bool, int> channel() const { return {IsKey(), id}; }
};

// A lifted finger stays listed, marked released, until the next ForgetLastFrame. The same id
// cannot go down again before then, so an id appears at most once.
struct Finger {
    int id = 0;
    Vec2 position{0.0f};
    Vec2 lastFramePosition{0.0f};
    Vec2 startPosition{0.0f};
    bool pressed = false;   // this frame
    bool released = false;  // this frame
};

struct State {
    InputSource* source = nullptr;
    std::vector<Event> queue;
    // ApplyQueue's working lists, kept so a frame's input allocates nothing.
    std::vector<Event> pending;
    // Channels that already flipped this frame, and channels with an event put back in the queue.
    std::vector<std::pair<bool, int>> changed, heldOver;
    std::vector<Finger> fingers;  // in the order they went down
    std::vector<Touch> touches;
    std::bitset<KeyCount> held, down, up;
    // The primary finger's id. It stays set through the frame in which the finger lifts, so that
    // its last position can still be read.
    std::optional<int> primary;
    bool primaryPressed = false;
    bool primaryReleased = false;
    Vec2 pointerPosition{0.0f};
    std::optional<Vec2> hover;  // where the mouse moved this frame with its button up
};

State& TheState() {
    static State state;
    return state;
}

// Skips lifted fingers, so a move that follows a release leaves the ended touch alone. The pointer
// goes into the vector: adding or erasing a finger invalidates it.
Finger* FindFinger(int id) {
    auto& fingers = TheState().fingers;
    const auto found = std::find_if(fingers.begin(), fingers.end(),
                                    [id](const Finger& f) { return f.id == id && !f.released; });
    return found == fingers.end() ? nullptr : &*found;
}

// Backends may cast any number to a Key; only the listed keys count.
bool IsKnown(Key key) { return static_cast<size_t>(key) < KeyCount; }

// Applies one event; true when it changed a finger or key between up and down.
bool Apply(const Event& event) {
    State& state = TheState();
    Finger* finger = event.IsKey() ? nullptr : FindFinger(event.id);
    // Means something only for key events. For the mouse finger, -1 would become a huge index, so
    // the finger cases must not use it.
    const auto key = static_cast<size_t>(event.id);
    switch (event.kind) {
        case EventKind::Press:
            // A second press of a finger that is already down is dropped, which keeps its
            // startPosition.
            if (finger) return false;
            state.fingers.push_back(
                {event.id, event.position, event.position, event.position, true, false});
            return true;
        // Moves report no state change, so several can apply in one frame; the last one sets the
        // position.
        case EventKind::Move:
            if (finger) {
                finger->position = event.position;
            } else if (event.id == Input::MouseFingerId) {
                state.hover = event.position;
            }
            return false;
        case EventKind::Release:
            if (!finger) return false;
            finger->position = event.position;
            finger->released = true;
            return true;
        case EventKind::KeyDown:
            // Repeated KeyDown events for a held key, such as keyboard auto-repeat, must not set
            // the down edge again.
            if (state.held[key]) return false;
            state.held[key] = state.down[key] = true;
            return true;
        case EventKind::KeyUp:
            if (!state.held[key]) return false;
            state.held[key] = false;
            state.up[key] = true;
            return true;
    }
    return false;
}

bool Has(const std::vector<std::pair<bool, int>>& channels, std::pair<bool, int> channel) {
    return std::ranges::find(channels, channel) != channels.end();
}

// Applies the queue in order. Once a finger or key has changed state this frame, its later
// events wait for the next frame, in their order.
void ApplyQueue() {
    State& state = TheState();
    state.pending.clear();
    // The swap empties the queue before the loop, which pushes held-over events back into it while
    // walking pending.
    state.pending.swap(state.queue);
    state.changed.clear();
    state.heldOver.clear();
    for (const Event& event : state.pending) {
        const auto channel = event.channel();
        // Once one event of a channel waits, its later ones must wait too, moves included, or they
        // would overtake it. A key's down, up, down arriving together is spread out as down this
        // frame, up the next and down in the third.
        if (Has(state.heldOver, channel) ||
            (event.ChangesState() && Has(state.changed, channel))) {
            state.heldOver.push_back(channel);
            state.queue.push_back(event);
            continue;
        }
        // Ignored events do not use up the channel's one change: a KeyUp for a key that is not
        // held still lets a KeyDown through in the same frame.
        if (Apply(event)) state.changed.push_back(channel);
    }
}

// Must run before new events are applied: it takes the current positions as the base for this
// frame's deltas and clears the one-frame flags.
void ForgetLastFrame() {
    State& state = TheState();
    std::erase_if(state.fingers, [](const Finger& f) { return f.released; });
    for (Finger& finger : state.fingers) {
        finger.lastFramePosition = finger.position;
        finger.pressed = false;
    }
    state.down.reset();
    state.up.reset();
    // Reads primaryReleased, so it has to come before the line that clears it.
    if (state.primaryReleased) state.primary.reset();
    state.primaryPressed = state.primaryReleased = false;
    state.hover.reset();
}

TouchPhase PhaseOf(const Finger& finger) {
    if (finger.pressed) return TouchPhase::Began;
    if (finger.released) return TouchPhase::Ended;
    // Compares only the frame's end points, so a finger that moved away and came back exactly
    // counts as Stationary.
    return finger.position != finger.lastFramePosition ? TouchPhase::Moved : TouchPhase::Stationary;
}

void PublishTouches() {
    State& state = TheState();
    state.touches.clear();
    for (const Finger& finger : state.fingers) {
        // A finger pressed at (10, 10) and moved to (14, 10) within one frame begins at (14, 10)
        // with delta zero and start (10, 10). Its next delta is measured from (14, 10).
        const Vec2 delta = finger.pressed ? Vec2(0.0f) : finger.position - finger.lastFramePosition;
        state.touches.push_back(
            {finger.id, PhaseOf(finger), finger.position, delta, finger.startPosition});
    }
}

void UpdatePrimary() {
    State& state = TheState();
    if (!state.primary) {
        for (const Finger& finger : state.fingers) {
            // Only a finger that went down this frame can become primary, so one already resting
            // on the screen does not take over after the primary lifts.
            if (!finger.pressed) continue;
            state.primary = finger.id;
            state.primaryPressed = true;
            break;
        }
    }
    if (state.primary) {
        const auto& fingers = state.fingers;
        // The search needs no check for end: the primary's finger is erased only in
        // ForgetLastFrame, which clears primary in the same call.
        const auto found = std::find_if(fingers.begin(), fingers.end(),
                                        [&](const Finger& f) { return f.id == *state.primary; });
        state.pointerPosition = found->position;
        state.primaryReleased = found->released;
    } else if (state.hover) {
        state.pointerPosition = *state.hover;
    }
}

}  // namespace

const std::vector<Touch>& Input::touches() { return TheState().touches; }

const Touch* Input::FindTouch(int fingerId) {
    for (const Touch& touch : TheState().touches) {
        if (touch.fingerId == fingerId) return &touch;
    }
    return nullptr;
}

bool Input::pointerPressed() { return TheState().primaryPressed; }

bool Input::pointerHeld() { return TheState().primary && !TheState().primaryReleased; }

bool Input::pointerReleased() { return TheState().primaryReleased; }

Vec2 Input::pointerPosition() { return TheState().pointerPosition; }

// The bitset's operator[] does not check its index, so unknown keys are turned away first.
bool Input::GetKey(Key key) { return IsKnown(key) && TheState().held[static_cast<size_t>(key)]; }

bool Input::GetKeyDown(Key key) {
    return IsKnown(key) && TheState().down[static_cast<size_t>(key)];
}

bool Input::GetKeyUp(Key key) { return IsKnown(key) && TheState().up[static_cast<size_t>(key)]; }

Vec2 Input::keyboardAxes() {
    auto either = [](Key a, Key b) { return GetKey(a) || GetKey(b) ? 1.0f : 0.0f; };
    // Opposite keys cancel out: A and D together give 0 on x.
    const Vec2 axes{either(Key::D, Key::Right) - either(Key::A, Key::Left),
                    either(Key::W, Key::Up) - either(Key::S, Key::Down)};
    // A diagonal is as strong as a straight push, as on an analogue stick.
    const float length = glm::length(axes);
    // W with D gives (1, 1), length about 1.41, scaled to about (0.71, 0.71). With no key down the
    // length is 0, and the test also avoids dividing by it.
    return length > 1.0f ? axes / length : axes;
}

void Input::PressFinger(int fingerId, const Vec2& position) {
    TheState().queue.push_back({EventKind::Press, fingerId, position});
}

void Input::MoveFinger(int fingerId, const Vec2& position) {
    TheState().queue.push_back({EventKind::Move, fingerId, position});
}

void Input::ReleaseFinger(int fingerId, const Vec2& position) {
    TheState().queue.push_back({EventKind::Release, fingerId, position});
}

void Input::PressKey(Key key) {
    // Filtering here is what lets Apply index the key bitsets without a check.
    if (!IsKnown(key)) return;
    TheState().queue.push_back({EventKind::KeyDown, static_cast<int>(key)});
}

void Input::ReleaseKey(Key key) {
    if (!IsKnown(key)) return;
    TheState().queue.push_back({EventKind::KeyUp, static_cast<int>(key)});
}

void Input::SetSource(InputSource* source) { TheState().source = source; }

InputSource* Input::source() { return TheState().source; }

void Input::BeginFrame() {
    ForgetLastFrame();
    // Polled before ApplyQueue so that what the source pushes counts in this frame, behind
    // anything fed since the last one.
    if (InputSource* source = TheState().source) source->Poll();
    ApplyQueue();
    PublishTouches();
    UpdatePrimary();
}

void Input::Reset() { TheState() = State{}; }

}  // namespace engine
