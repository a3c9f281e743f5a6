#pragma once
// FrameLoop: the frame, top to bottom. Every backend runs its frames through RunFrame, so the
// order below is the only order there is.
#include <atomic>
#include <cstdint>
#include <functional>

namespace engine {

class Scene;

class FrameLoop {
public:
    explicit FrameLoop(Scene& scene) : scene_(scene) {}

    void RunFrame(float deltaTime);
    // Runs `hook` first in every frame, before input is read: a driver that plays the game
    // through its input (a bot) takes its turn there. Empty removes it.
    void SetFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }
    // Safe to call from a signal handler.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Runs `frames` frames of fixed length (forever when negative) or until quit is asked for,
    // then flushes the settings.
    void RunFixed(int64_t frames, float step = 1.0f / 60.0f);

private:
    Scene& scene_;
    std::function<void()> frameHook_;
    std::atomic<bool> quitRequested_ = false;
};

}  // namespace engine
