#pragma once
// ResetEngine: the engine's process-wide state (clock, settings, audio, tweens, input, screen,
// pointer events, physics) back to a fresh start, so each scene meets it as a new program would.
#include "engine/audio/Audio.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/EventSystem.h"

namespace test {

inline void ResetEngine() {
    engine::Time::Reset();
    engine::Settings::Close();
    engine::Audio::Reset();
    engine::TweenSystem::Reset();
    engine::Input::Reset();
    engine::Screen::Reset();
    engine::EventSystem::Reset();
    engine::Physics::Reset();
}

}  // namespace test
