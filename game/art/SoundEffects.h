#pragma once
// SoundEffects: the game's short sounds, synthesized. One-shots peak at 0.45; the three looped
// effects (checking, walking, board erase) at 0.35 and join seamlessly, so a loop and two
// one-shots together stay clear of clipping.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace game {

class SoundEffects {
public:
    static constexpr float oneShotPeak = 0.45f;
    static constexpr float loopPeak = 0.35f;

    using Clip = std::shared_ptr<engine::AudioClip>;

    static Clip Click();
    static Clip CharacterSelection();
    static Clip Purchase();
    static Clip NoCash();
    static Clip LevelComplete();
    static Clip CashAdd();
    static Clip CorrectMark();
    static Clip BadMark();
    static Clip StunGun();
    static Clip PointOut();
    static Clip Bell();  // the school bell
    // Loops.
    static Clip Checking();    // a pen scratching marks
    static Clip Walking();     // two footsteps
    static Clip BoardErase();  // a duster rubbing chalk
};

}  // namespace game
