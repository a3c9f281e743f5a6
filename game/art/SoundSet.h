#pragma once
// SoundSet: every clip the game plays, under the names of the audio manager's fields, so the
// scene hands them over one to one. Clip names (what logs show) are in words: "Click",
// "School Theme", "Activity 1"...
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

struct SoundSet {
    using Clip = std::shared_ptr<engine::AudioClip>;

    Clip buttonSound;
    Clip characterSelectionSound;
    Clip purchaseSound;
    Clip noCashSound;
    Clip levelCompleteSound;
    Clip cashAddSound;
    Clip checkingSound;  // loop
    Clip correctMarkSound;
    Clip badMarkingSound;
    Clip stunedGunSfx;
    Clip walkingSound;  // loop
    Clip pointOutSound;
    Clip boardEraseSfx;  // loop
    Clip bellSound;
    Clip mainmenuBGMusic;                 // loop
    std::vector<Clip> activityMusicList;  // loops

    static SoundSet Make();
    // Every clip, music last.
    std::vector<Clip> all() const;
    // The clips meant to be played looped.
    std::vector<Clip> loops() const;
};

}  // namespace game
