// Deterministic random numbers for sound synthesis: the same seed gives the same file everywhere.
#pragma once

#include <cmath>
#include <cstdint>

namespace varnmoor::sounds {

// SplitMix64: tiny, fast and fully specified, unlike the standard distributions whose output may
// differ between standard libraries; generated files must be byte-identical on every machine.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

    // Uniform in [-1, 1).
    double bipolar() { return uniform() * 2.0 - 1.0; }

    // Roughly normal, by the sum of four uniforms: enough for jitter and cheap.
    double gaussish() {
        return (uniform() + uniform() + uniform() + uniform() - 2.0) * 1.7320508075688772;
    }

    // A derived, independent generator for one part of a sound.
    Rng fork(std::uint64_t salt) { return Rng(next() ^ (salt * 0xD1B54A32D192ED03ULL)); }

private:
    std::uint64_t m_state;
};

// Mixes two numbers into one seed, so each layer and each repeat of a layer has its own stream.
inline std::uint64_t mix_seed(std::uint64_t a, std::uint64_t b) {
    Rng r(a * 0x9E3779B97F4A7C15ULL + b);
    r.next();
    return r.next();
}

}  // namespace varnmoor::sounds
