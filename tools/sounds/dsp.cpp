#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace varnmoor::sounds {

void Biquad::set(FilterKind kind, double freq, double q, double rate) {
    // Keep the corner inside the usable band; a sweep written past Nyquist must not blow up.
    freq = std::clamp(freq, 5.0, rate * 0.45);
    q = std::max(q, 0.05);
    const double w = 2.0 * kPi * freq / rate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    double b0 = 0, b1 = 0, b2 = 0;
    switch (kind) {
        case FilterKind::LowPass:
            b0 = (1.0 - cw) / 2.0;
            b1 = 1.0 - cw;
            b2 = b0;
            break;
        case FilterKind::HighPass:
            b0 = (1.0 + cw) / 2.0;
            b1 = -(1.0 + cw);
            b2 = b0;
            break;
        case FilterKind::BandPass:  // constant 0 dB peak gain
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            break;
    }
    m_b0 = b0 / a0;
    m_b1 = b1 / a0;
    m_b2 = b2 / a0;
    m_a1 = -2.0 * cw / a0;
    m_a2 = (1.0 - alpha) / a0;
}

void apply_filter(Signal& s, FilterKind kind, Range freq, double q, double rate) {
    Biquad f(kind, freq.from, q, rate);
    const double n = static_cast<double>(s.size());
    constexpr std::size_t kStep = 32;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!freq.constant() && i % kStep == 0) {
            f.set(kind, freq.at(static_cast<double>(i) / n), q, rate);
        }
        s[i] = f.process(s[i]);
    }
}

Wave parse_wave(Params& p, const std::string& key, Wave fallback) {
    const std::string fallback_name = fallback == Wave::Sine     ? "sine"
                                      : fallback == Wave::Saw    ? "saw"
                                      : fallback == Wave::Square ? "square"
                                                                 : "triangle";
    const std::string w = p.word(key, fallback_name);
    if (w == "sine") return Wave::Sine;
    if (w == "saw") return Wave::Saw;
    if (w == "square") return Wave::Square;
    if (w == "triangle") return Wave::Triangle;
    p.fail("unknown wave '" + w + "' (sine, saw, square, triangle)");
}

namespace {

// The polyBLEP residual that rounds off a step at phase 0 of a unit-period wave.
double poly_blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Oscillator::next(double dt) {
    dt = std::clamp(dt, 1e-9, 0.49);
    double y = 0.0;
    switch (m_wave) {
        case Wave::Sine:
            y = std::sin(2.0 * kPi * m_phase);
            break;
        case Wave::Saw:
            y = 2.0 * m_phase - 1.0 - poly_blep(m_phase, dt);
            break;
        case Wave::Square:
        case Wave::Triangle: {
            double sq = m_phase < 0.5 ? 1.0 : -1.0;
            sq += poly_blep(m_phase, dt);
            sq -= poly_blep(std::fmod(m_phase + 0.5, 1.0), dt);
            if (m_wave == Wave::Square) {
                y = sq;
            } else {
                // A leaky integral of the square is a band-limited triangle.
                m_triangle = dt * 4.0 * sq + (1.0 - dt * 0.05) * m_triangle;
                y = m_triangle;
            }
            break;
        }
    }
    m_phase += dt;
    if (m_phase >= 1.0) m_phase -= 1.0;
    return y;
}

double db_to_gain(double db) {
    return std::pow(10.0, db / 20.0);
}

double peak_of(const Signal& s) {
    double p = 0.0;
    for (double x : s) p = std::max(p, std::abs(x));
    return p;
}

}  // namespace varnmoor::sounds
