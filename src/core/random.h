// The game's random source: one seedable, portable generator per game, with scripted rolls for
// tests, and the shared die roll into Dieroll.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

namespace core {

class Game;

// The generator's whole state, small enough to be saved with a game.
struct RandomState {
    uint64_t state = 0;
    uint64_t increment = 0;

    bool operator==(const RandomState&) const = default;
};

// PCG32 (permuted congruential generator, XSH RR output): the same numbers on every machine and
// compiler. Uniform numbers have 24 bits, so each is exactly a single-precision value.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) { seed_with(seed); }

    void seed_with(uint64_t seed, uint64_t stream = 0x5851F42D4C957F2DULL);
    uint32_t next_u32();
    // Uniform in [0, 1), a multiple of 2^-24.
    double uniform();

    RandomState state() const { return m_state; }
    void set_state(const RandomState& state) { m_state = state; }

    // Scripted draws are used, in order, before the generator: rolls by Roll, uniforms by Rnd.
    void script_rolls(std::initializer_list<int> rolls);
    void script_uniforms(std::initializer_list<double> values);
    std::size_t scripted_rolls_left() const { return m_rolls.size(); }
    bool take_scripted_roll(int& roll);
    bool take_scripted_uniform(double& value);

private:
    RandomState m_state;
    std::deque<int> m_rolls;
    std::deque<double> m_uniforms;
};

// Rnd: a uniform number in [0, 1) for the side draws that do not go into Dieroll.
double Rnd(Game& game);
// A roll of 1..n that does not go into Dieroll: Int(n * Rnd) + 1. A scripted roll is used as is.
int Roll_Apart(Game& game, int n);
// Every random test of the game: rolls 1..n (the integer part of n times a uniform random number,
// plus one) into game.Dieroll and returns it. A scripted roll is taken as is.
int Roll(Game& game, int n);
// Seeds the game's generator (start-up seeds it from the clock).
void Randomize(Game& game, uint64_t seed);

}  // namespace core
