#pragma once
// The game's random source: one seeded generator so that a seeded run repeats exactly.
#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(uint64_t seed);
    static float Value();                                // [0, 1)
    static int Range(int minInclusive, int maxExclusive);  // min when the range is empty
    static float Range(float min, float max);            // [min, max]
    static uint64_t Next();
};

}  // namespace engine
