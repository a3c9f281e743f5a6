#include "engine/platform/FrameLoop.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void FrameLoop::RunFrame(float deltaTime) {
    if (frameHook_) frameHook_();
    Time::Advance(deltaTime);
    Input::BeginFrame();
    EventSystem::Process(scene_);
    scene_.StartPending();
    scene_.Update();
    scene_.ResumeRoutines();
    TweenSystem::Advance();
    scene_.LateUpdate();
    Physics::DeliverTriggerEntries();
    Audio::Advance(deltaTime);
    scene_.FlushDestroyed();
    scene_.ApplyPendingLoad();
    Settings::EndFrame();
}

void FrameLoop::RunFixed(int64_t frames, float step) {
#ifdef __GLIBC__
    // What building the scene freed (its working pictures and buffers) goes back to the
    // system rather than sit under the frames' own needs.
    malloc_trim(0);
#endif
    for (int64_t frame = 0; (frames < 0 || frame < frames) && !quitRequested_; ++frame) {
        RunFrame(step);
    }
    Settings::Save();
}

}  // namespace engine
