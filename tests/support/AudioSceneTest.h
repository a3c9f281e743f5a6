#pragma once
// AudioSceneTest: an interface scene with an AudioManager on two channels, its clips short
// sines, and a seeded generator. The first frame of what a test builds runs at RunFrames.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/flow/ServiceLocator.h"
#include "game/presentation/AudioManager.h"
#include "support/UiTest.h"

namespace test {

class AudioSceneTest : public UiTest {
protected:
    AudioSceneTest() {
        game::ServiceLocator::Clear();
        engine::Random::Seed(7);
    }
    void TearDown() override {
        UiTest::TearDown();
        game::ServiceLocator::Clear();
    }

    // A 440 Hz tone; at 1/60 s a frame renders 800 samples, so 400 end within one frame.
    static std::shared_ptr<engine::AudioClip> Sine(const std::string& name, int samples = 400) {
        std::vector<float> tone(static_cast<size_t>(samples));
        for (size_t i = 0; i < tone.size(); ++i) {
            tone[i] = 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * 440.0f *
                                      static_cast<float>(i) / engine::AudioClip::frequency);
        }
        return std::make_shared<engine::AudioClip>(name, std::move(tone));
    }

    engine::AudioSource& MakeChannel(const std::string& name) {
        auto& source = scene.CreateObject(name).AddComponent<engine::AudioSource>();
        source.playOnAwake = false;
        return source;
    }

    // The manager with both channels, every clip it plays, and `tracks` activity tracks.
    game::AudioManager& MakeAudioManager(int tracks = 3) {
        auto& manager = scene.CreateObject("AudioManager").AddComponent<game::AudioManager>();
        manager.musicAudioSource = &MakeChannel("Music");
        manager.sfxAudioSource = &MakeChannel("Effects");
        manager.mainmenuBGMusic = Sine("Theme", 4000);
        manager.buttonSound = Sine("Click", 300);
        manager.boardEraseSfx = Sine("Erase");
        manager.walkingSound = Sine("Steps");
        manager.checkingSound = Sine("Pen");
        manager.correctMarkSound = Sine("Right", 300);
        for (int i = 0; i < tracks; ++i) {
            manager.activityMusicList.push_back(Sine("Track" + std::to_string(i), 4000));
        }
        return manager;
    }
};

}  // namespace test
