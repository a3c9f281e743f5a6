#include "engine/platform/FrameLoop.h"

#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace engine {

void FrameLoop::RunFrame(float deltaTime) {
    Time::Advance(deltaTime);
    scene_.StartPending();
    scene_.Update();
    scene_.ResumeRoutines();
    scene_.LateUpdate();
    Physics::DeliverTriggerEntries();
    scene_.FlushDestroyed();
    scene_.ApplyPendingLoad();
    Settings::EndFrame();
}

void FrameLoop::RunFixed(int64_t frames, float step) {
    for (int64_t frame = 0; (frames < 0 || frame < frames) && !quitRequested_; ++frame) {
        RunFrame(step);
    }
    Settings::Save();
}

}  // namespace engine
