/*
 * Turns a seed into a repeatable stream of 64-bit numbers and maps them onto floats and ranges;
 * draws go through Next, so the order of calls decides the results.
 */
#include "Random.h"

namespace engine {

namespace {
// xoshiro256** seeded through splitmix64: small, fast and the same on every platform.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
    for (auto& v : s_) v = SplitMix(seed);
}

uint64_t Random::Next() {
    uint64_t* s = s_;
    uint64_t result = Rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215/16777216,
// still below 1.
float Random::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range draws nothing, so the stream does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first: from -2000000000 to 2000000000 the span is 4000000000, too big for an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    // Dividing by 16777215 rather than 16777216 lets u reach 1.
    float u = static_cast<float>(Next() >> 40) / static_cast<float>((1ull << 24) - 1);
    return min + (max - min) * u;
}

}  // namespace engine
