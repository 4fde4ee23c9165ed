#include "core/random.h"

#include "core/game.h"
#include "core/numbers.h"

namespace core {

void RandomSource::seed_with(uint64_t seed, uint64_t stream) {
    m_state.state = 0;
    m_state.increment = (stream << 1U) | 1U;
    next_u32();
    m_state.state += seed;
    next_u32();
}

uint32_t RandomSource::next_u32() {
    const uint64_t old = m_state.state;
    m_state.state = old * 6364136223846793005ULL + m_state.increment;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<uint32_t>(old >> 59U);
    return (xorshifted >> rotation) | (xorshifted << ((32U - rotation) & 31U));
}

double RandomSource::uniform() {
    return static_cast<double>(next_u32() >> 8U) / static_cast<double>(1U << 24U);
}

void RandomSource::script_rolls(std::initializer_list<int> rolls) {
    m_rolls.insert(m_rolls.end(), rolls.begin(), rolls.end());
}

void RandomSource::script_uniforms(std::initializer_list<double> values) {
    m_uniforms.insert(m_uniforms.end(), values.begin(), values.end());
}

bool RandomSource::take_scripted_roll(int& roll) {
    if (m_rolls.empty()) return false;
    roll = m_rolls.front();
    m_rolls.pop_front();
    return true;
}

bool RandomSource::take_scripted_uniform(double& value) {
    if (m_uniforms.empty()) return false;
    value = m_uniforms.front();
    m_uniforms.pop_front();
    return true;
}

double Rnd(Game& game) {
    double value = 0;
    if (game.random().take_scripted_uniform(value)) return value;
    return game.random().uniform();
}

int Roll_Apart(Game& game, int n) {
    int roll = 0;
    if (game.random().take_scripted_roll(roll)) return roll;
    // The product is formed in double from the single-precision draw, as the rules compute it.
    return to_whole(Int(static_cast<double>(n) * Rnd(game))) + 1;
}

int Roll(Game& game, int n) {
    const int roll = Roll_Apart(game, n);
    game.Dieroll = narrow<int16_t>(roll);
    return roll;
}

void Randomize(Game& game, uint64_t seed) {
    game.random().seed_with(seed);
}

}  // namespace core
