#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   Routine Blink() {                      // a member function of the component
//       co_await Wait(0.5f);                // resumes in the first frame 0.5 s later
//       co_await NextFrame();               // resumes next frame
//       co_await StartRoutine(Other());     // runs Other and waits until it has finished
//   }
//   StartRoutine(Blink());                  // runs the body at once up to its first co_await
//
// Write routines as member or free functions: a lambda coroutine with captures reads its
// captures after the lambda is gone. A routine ends with its owner: it is stopped when the
// owner's object is deactivated or destroyed, and a suspended routine is destroyed safely.
// An exception escaping a routine is logged as an error and ends that routine only.
#include <coroutine>
#include <cstdint>

namespace engine {

class RoutineScheduler;

// What a suspended routine is waiting for; filled by the awaitables below.
struct RoutineWait {
    enum class Kind { Frame, Seconds, Routine };
    Kind kind = Kind::Frame;
    int64_t frame = 0;        // the frame in which the wait began
    double startTime = 0.0;   // Time::timeAsDouble when the wait began
    double seconds = 0.0;
    uint64_t routineId = 0;   // for Kind::Routine
};

class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        RoutineWait wait;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over; the Routine is empty afterwards.
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Names a started routine. Awaiting it suspends until that routine has finished or stopped.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;

    bool await_ready() const noexcept { return id == 0; }
    bool await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}
};

// Suspends until the first frame whose accumulated time since the wait began is at least
// `seconds` (never the frame in which it began).
class Wait {
public:
    explicit Wait(float seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}

private:
    float seconds_;
};

// Suspends until the next frame.
class NextFrame {
public:
    NextFrame() {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
