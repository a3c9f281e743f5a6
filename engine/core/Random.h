#pragma once
// Random: the one generator. Seeded from the clock unless Seed() is called (the --seed flag),
// so tests and the bot are reproducible while the game itself never seeds.
#include <cstdint>

namespace engine {

class Random {
public:
    // A uniform integer in [min, max); min itself when the range is empty.
    static int Range(int min, int max);
    // A uniform real in [min, max].
    static float Range(float min, float max);
    // A uniform real in [0, 1].
    static float value();

    static void Seed(uint32_t seed);
};

}  // namespace engine
