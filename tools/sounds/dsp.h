// Signal building blocks: biquad filters with sweeps, band-limited oscillators, delay lines.
#pragma once

#include <cstddef>
#include <vector>

#include "params.h"

namespace varnmoor::sounds {

// One channel of audio as floating-point samples, nominally within -1..1.
using Signal = std::vector<double>;

inline constexpr double kPi = 3.14159265358979323846;

enum class FilterKind { LowPass, HighPass, BandPass };

// A second-order section in the usual cookbook form. Coefficients can be recomputed while it
// runs, which is how sweeps are made; the state carries over so a sweep has no steps.
class Biquad {
public:
    Biquad() = default;
    Biquad(FilterKind kind, double freq, double q, double rate) { set(kind, freq, q, rate); }

    void set(FilterKind kind, double freq, double q, double rate);
    double process(double x) {
        const double y = m_b0 * x + m_z1;
        m_z1 = m_b1 * x - m_a1 * y + m_z2;
        m_z2 = m_b2 * x - m_a2 * y;
        return y;
    }

private:
    double m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_z1 = 0, m_z2 = 0;
};

// Runs a filter over a signal with its frequency gliding along the range across the signal.
void apply_filter(Signal& s, FilterKind kind, Range freq, double q, double rate);

enum class Wave { Sine, Saw, Square, Triangle };
Wave parse_wave(Params& p, const std::string& key, Wave fallback);

// An oscillator with polyBLEP-corrected edges, so saw and square stay clean at high pitch.
class Oscillator {
public:
    explicit Oscillator(Wave wave, double phase = 0.0) : m_wave(wave), m_phase(phase) {}
    // One sample at the given frequency in cycles per sample.
    double next(double increment);

private:
    Wave m_wave;
    double m_phase;
    double m_triangle = 0.0;
};

// A fractional delay line used by echoes and the reverb.
class DelayLine {
public:
    explicit DelayLine(std::size_t size) : m_buffer(size < 1 ? 1 : size, 0.0) {}
    double read(std::size_t delay) const {
        const std::size_t n = m_buffer.size();
        return m_buffer[(m_pos + n - (delay % n)) % n];
    }
    void write(double x) {
        m_pos = (m_pos + 1) % m_buffer.size();
        m_buffer[m_pos] = x;
    }

private:
    std::vector<double> m_buffer;
    std::size_t m_pos = 0;
};

double db_to_gain(double db);
double peak_of(const Signal& s);

}  // namespace varnmoor::sounds
