/*
 * Feeds hand-made SDL events through the real event queue and checks what the static Input state
 * reports after them. The push helpers only queue events; nothing reaches Input until Frame pumps
 * the queue and begins an input frame, so each test pushes first, calls Frame, then reads. Input
 * and the SDL queue outlive a single test, so the fixture clears them around each one.
 */
#include "engine/platform/sdl/SdlEventPump.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/Key.h"

namespace {

using engine::Input;
using engine::SdlEventPump;
using engine::Vec2;

// A hidden real window on the test display, so positions convert as they do in the game.
class SdlEventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        SdlEventPump::Configure();
        window = SDL_CreateWindow("input", 0, 0, 400, 200, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        // Creating the window can queue events of its own. Pumping first brings the pending ones
        // into the queue, so the flush drops them too and the first Frame sees only what the test
        // pushed.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Input::Reset();
    }
    void TearDown() override {
        SDL_DestroyWindow(window);
        SDL_Quit();
        Input::Reset();
    }

    // SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a negative
    // number on error, so only 1 passes. The event is taken by value, so a caller may alter and
    // push its own again.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void PushMouseButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = 0;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    void PushMouseMotion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = 0;
        e.motion.x = x;
        e.motion.y = y;
        Push(e);
    }
    void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    // One frame: the events so far reach the input state.
    SdlEventPump::Requests Frame() {
        // Pump comes before BeginFrame so that the checks after this call see the events just
        // pushed, not those of the frame before.
        const auto requests = SdlEventPump::Pump(window);
        Input::BeginFrame();
        return requests;
    }

    SDL_Window* window = nullptr;
};

TEST_F(SdlEventPumpTest, TheMouseIsThePrimaryPointerAndTheFirstTouch) {
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 50);
    Frame();
    EXPECT_TRUE(Input::pointerPressed());
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].fingerId, Input::MouseFingerId);
    // Window points run top down; input runs bottom up.
    EXPECT_EQ(Input::pointerPosition(), Vec2(100, 150));

    PushMouseMotion(160, 20);
    Frame();
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_EQ(Input::touches()[0].phase, engine::TouchPhase::Moved);
    // From (100, 150) to (160, 200 - 20 = 180): a move down in window points would be negative
    // here, this one goes up.
    EXPECT_EQ(Input::touches()[0].deltaPosition, Vec2(60, 30));

    PushMouseButton(SDL_MOUSEBUTTONUP, 160, 20);
    Frame();
    EXPECT_TRUE(Input::pointerReleased());
    EXPECT_EQ(Input::touches()[0].phase, engine::TouchPhase::Ended);
    // With no new events, the ended touch is gone one frame later.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlEventPumpTest, FingersBecomeTouchesOfTheirOwnInDrawablePixels) {
    PushFinger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 9, 0.75f, 0.0f);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    const engine::Touch* first = Input::FindTouch(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->phase, engine::TouchPhase::Began);
    // Finger positions are fractions of the window from its top left: 0.25 * 400 = 100 across, and
    // (1 - 0.5) * 200 = 100 up.
    EXPECT_EQ(first->position, Vec2(100, 100));
    EXPECT_EQ(Input::FindTouch(9)->position, Vec2(300, 200));

    PushFinger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    Frame();
    EXPECT_EQ(Input::FindTouch(7)->phase, engine::TouchPhase::Moved);
    // Finger 9 sent nothing this frame, yet it stays down and is no longer Began.
    EXPECT_EQ(Input::FindTouch(9)->phase, engine::TouchPhase::Stationary);

    PushFinger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    Frame();
    EXPECT_EQ(Input::FindTouch(7)->phase, engine::TouchPhase::Ended);
}

TEST_F(SdlEventPumpTest, MouseEventsMadeUpFromTouchesAreIgnored) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // SDL gives this id to mouse events it makes from touches; counting them would report one
    // finger twice.
    e.button.which = SDL_TOUCH_MOUSEID;
    Push(e);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::pointerPressed());
}

TEST_F(SdlEventPumpTest, KeysAndWindowRequests) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    key.key.keysym.sym = SDLK_d;
    Push(key);
    key.key.keysym.sym = SDLK_F11;
    Push(key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    const auto requests = Frame();
    EXPECT_TRUE(Input::backPressed());
    EXPECT_EQ(Input::keyboardAxes(), Vec2(1, 0));
    EXPECT_TRUE(requests.toggleFullscreen);
    EXPECT_TRUE(requests.quit);
}

}  // namespace
