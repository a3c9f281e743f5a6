#pragma once
// PlayTurn: what a Play may use on its turn: the finger (taps, strokes, holds, the stick),
// the bot's own dice for its decisions, and the registry's services. A play decides what a
// player would from what the screen shows; it acts only through the finger.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/autoplay/ScriptedPlayer.h"
#include "game/flow/ServiceLocator.h"

namespace engine {
class RectTransform;
}

namespace game {

class Play;

class PlayTurn {
public:
    PlayTurn(ScriptedPlayer& finger, float skill, uint32_t seed)
        : finger(finger), skill_(skill), dice_(seed) {}

    ScriptedPlayer& finger;

    // The service of type T, or nullptr (between scenes, say).
    template <typename T>
    static T* Service() {
        T* found = nullptr;
        ServiceLocator::TryGet(found);
        return found;
    }

    // Whether `panel` is set and shown.
    static bool Shown(const engine::Ref<engine::GameObject>& panel) {
        return panel && panel->activeInHierarchy();
    }

    // True with the chance of the bot's skill: whether this decision is the right one.
    bool RightChoice() { return Chance(skill_); }
    // True with chance `p`.
    bool Chance(float p) { return std::uniform_real_distribution<float>(0.0f, 1.0f)(dice_) < p; }
    // A number in [low, high).
    float Between(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(dice_);
    }
    // An index in [0, count), count > 0.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(dice_); }

    // Keeps the steering finger on `stick` pushed by `push` for the next frame (see
    // ScriptedPlayer::Steer); the finger lifts by itself once the play stops steering.
    bool Steer(const engine::RectTransform& stick, const engine::Vec2& push);
    // Lifts the steering finger now, before a gesture of another finger that the stick's
    // finger would spoil (a look drag reads the first finger down).
    void LetGo();

    // What the play waits on now, for the line the bot gives up with.
    void WaitFor(std::string_view what) { waitingFor_ = what; }
    const std::string& waitingFor() const { return waitingFor_; }

    // Frames since the bot began.
    int64_t frame() const { return frame_; }

private:
    friend class AutoPlayer;

    float skill_;
    std::mt19937 dice_;
    std::string waitingFor_;
    int64_t frame_ = 0;
    const Play* acting_ = nullptr;    // the play whose turn it is
    const Play* steering_ = nullptr;  // the play whose finger is on the stick
};

}  // namespace game
