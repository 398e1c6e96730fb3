#pragma once
// A world's random source: one seeded generator, so that a seeded run repeats exactly.
#include <cstdint>

namespace engine {

class Random {
public:
    // What a world starts from, and the game's --seed when none is given.
    static constexpr uint64_t kDefaultSeed = 1;

    Random() { Seed(kDefaultSeed); }
    void Seed(uint64_t seed);
    float Value();                                // [0, 1)
    int Range(int minInclusive, int maxExclusive);  // min when the range is empty
    float Range(float min, float max);            // [min, max]
    uint64_t Next();

private:
    uint64_t s_[4] = {};
};

}  // namespace engine
