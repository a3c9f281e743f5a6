#include "engine/core/Random.h"

#include <chrono>
#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(
        static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

}  // namespace

int Random::Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Closed interval: draw over [0, 1] and scale, so both ends can come up.
    return min + (max - min) * value();
}

float Random::value() {
    constexpr uint32_t steps = 1u << 24;  // every float in [0, 1] with 24 bits of precision
    return static_cast<float>(std::uniform_int_distribution<uint32_t>(0, steps)(Generator())) /
           static_cast<float>(steps);
}

void Random::Seed(uint32_t seed) { Generator().seed(seed); }

}  // namespace engine
