// Modifiers: envelopes, filters, distortion, radio, echo, reverb and amplitude movement.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "generators.h"

namespace varnmoor::sounds {

namespace {

// envelope 0:0 0.01:1 0.5:0.3 2:0 - gains at times in seconds from the layer's start, joined by
// straight lines; the last gain holds to the end.
class Envelope : public Modifier {
public:
    explicit Envelope(Params& p) {
        for (const auto& token : p.positional()) {
            const auto colon = token.find(':');
            if (colon == std::string::npos)
                p.fail("envelope point '" + token + "' is not time:gain");
            try {
                m_points.emplace_back(std::stod(token.substr(0, colon)),
                                      std::stod(token.substr(colon + 1)));
            } catch (const std::exception&) {
                p.fail("envelope point '" + token + "' is not time:gain");
            }
            if (m_points.size() > 1 &&
                m_points.back().first < m_points[m_points.size() - 2].first) {
                p.fail("envelope times must not go backwards");
            }
        }
        if (m_points.empty()) p.fail("envelope needs at least one time:gain point");
    }

    void apply(Signal& s, RenderContext& ctx) const override {
        std::size_t seg = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) / ctx.rate;
            while (seg + 1 < m_points.size() && m_points[seg + 1].first <= t) ++seg;
            double g = m_points[seg].second;
            if (t < m_points.front().first) {
                g = m_points.front().second;
            } else if (seg + 1 < m_points.size()) {
                const auto& [t0, g0] = m_points[seg];
                const auto& [t1, g1] = m_points[seg + 1];
                g = g0 + (g1 - g0) * (t - t0) / (t1 - t0);
            }
            s[i] *= g;
        }
    }

private:
    std::vector<std::pair<double, double>> m_points;
};

// decay attack=0.002 tau=0.3: a quick rise and an exponential fall, the shape of every bang.
class Decay : public Modifier {
public:
    explicit Decay(Params& p) : m_attack(p.number("attack", 0.002)), m_tau(p.required("tau")) {
        if (m_tau <= 0) p.fail("'tau' must be above 0");
    }
    void apply(Signal& s, RenderContext& ctx) const override {
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) / ctx.rate;
            const double rise = m_attack > 0 ? std::min(1.0, t / m_attack) : 1.0;
            s[i] *= rise * std::exp(-std::max(0.0, t - m_attack) / m_tau);
        }
    }

private:
    double m_attack;
    double m_tau;
};

// lowpass|highpass|bandpass freq=3000..200 q=0.7 [stages=1]
class Filter : public Modifier {
public:
    Filter(FilterKind kind, Params& p)
        : m_kind(kind),
          m_freq(p.range("freq", 1000.0)),
          m_q(p.number("q", 0.707)),
          m_stages(static_cast<int>(p.number("stages", 1))) {
        if (m_freq.from <= 0 || m_freq.to <= 0) p.fail("'freq' must be above 0");
        if (m_stages < 1 || m_stages > 4) p.fail("'stages' must be 1..4");
    }
    void apply(Signal& s, RenderContext& ctx) const override {
        for (int i = 0; i < m_stages; ++i)
            apply_filter(s, m_kind, m_freq.scaled(ctx.scale), m_q, ctx.rate);
    }

private:
    FilterKind m_kind;
    Range m_freq;
    double m_q;
    int m_stages;
};

// distort drive=4: soft clipping, for overdriven radios and the crack of a close shot.
class Distort : public Modifier {
public:
    explicit Distort(Params& p) : m_drive(p.number("drive", 3.0)) {
        if (m_drive <= 0) p.fail("'drive' must be above 0");
    }
    void apply(Signal& s, RenderContext&) const override {
        const double peak = std::max(peak_of(s), 1e-9);
        for (auto& x : s) x = std::tanh(m_drive * x / peak) * peak / std::tanh(m_drive);
    }

private:
    double m_drive;
};

// radio low=350 high=2800 drive=4 hiss=0.04 squelch=yes: an R/T set - a narrow band, a driven
// output stage, carrier hiss while the key is down and the burst of noise when it is released.
class Radio : public Modifier {
public:
    explicit Radio(Params& p)
        : m_low(p.number("low", 350.0)),
          m_high(p.number("high", 2800.0)),
          m_drive(p.number("drive", 4.0)),
          m_hiss(p.number("hiss", 0.04)),
          m_squelch(p.flag("squelch", true)) {}

    void apply(Signal& s, RenderContext& ctx) const override {
        for (int i = 0; i < 2; ++i) {
            apply_filter(s, FilterKind::HighPass, {m_low, m_low}, 0.707, ctx.rate);
            apply_filter(s, FilterKind::LowPass, {m_high, m_high}, 0.707, ctx.rate);
        }
        const double peak = std::max(peak_of(s), 1e-9);
        Biquad hiss_band(FilterKind::BandPass, 2000.0, 0.5, ctx.rate);
        for (auto& x : s) {
            x = std::tanh(m_drive * x / peak) / std::tanh(m_drive);
            x += m_hiss * hiss_band.process(ctx.rng.bipolar());
        }
        if (!m_squelch) return;
        // The release burst: the last 120 ms become loud noise, cut off sharply but not to a click.
        const auto tail = std::min(s.size(), static_cast<std::size_t>(0.12 * ctx.rate));
        const std::size_t start = s.size() - tail;
        Biquad squelch_band(FilterKind::BandPass, 1800.0, 0.6, ctx.rate);
        for (std::size_t i = start; i < s.size(); ++i) {
            const double k = static_cast<double>(i - start) / static_cast<double>(tail);
            const double env = std::min(1.0, k * 20.0) * std::min(1.0, (1.0 - k) * 12.0);
            s[i] = s[i] * (1.0 - std::min(1.0, k * 20.0)) +
                   0.5 * env * squelch_band.process(ctx.rng.bipolar());
        }
    }

private:
    double m_low;
    double m_high;
    double m_drive;
    double m_hiss;
    bool m_squelch;
};

// echo delay=0.3 feedback=0.4 mix=0.5 [tone=2500]: repeats that darken each time, as off the
// ground or distant houses.
class Echo : public Modifier {
public:
    explicit Echo(Params& p)
        : m_delay(p.number("delay", 0.3)),
          m_feedback(p.number("feedback", 0.4)),
          m_mix(p.number("mix", 0.5)),
          m_tone(p.number("tone", 2500.0)) {
        if (m_delay <= 0) p.fail("'delay' must be above 0");
        if (m_feedback < 0 || m_feedback >= 1) p.fail("'feedback' must be 0..0.99");
    }
    void apply(Signal& s, RenderContext& ctx) const override {
        const auto d = static_cast<std::size_t>(m_delay * ctx.rate);
        DelayLine line(d + 1);
        Biquad dark(FilterKind::LowPass, m_tone, 0.707, ctx.rate);
        for (auto& x : s) {
            const double delayed = line.read(d);
            line.write(x + dark.process(delayed) * m_feedback);
            x += delayed * m_mix;
        }
    }

private:
    double m_delay;
    double m_feedback;
    double m_mix;
    double m_tone;
};

// reverb size=0.7 damp=0.3 mix=0.3: a small Schroeder-Moorer reverb (damped combs in parallel,
// then all-passes), for the space around explosions, hangars and the title music.
class Reverb : public Modifier {
public:
    explicit Reverb(Params& p)
        : m_size(p.number("size", 0.7)),
          m_damp(p.number("damp", 0.3)),
          m_mix(p.number("mix", 0.3)) {
        if (m_size < 0 || m_size >= 1) p.fail("'size' must be 0..0.99");
    }
    void apply(Signal& s, RenderContext& ctx) const override {
        // Delay lengths of the classic design at 44.1 kHz, scaled to the sound's rate.
        constexpr std::array<double, 6> kCombs{1116, 1188, 1277, 1356, 1422, 1491};
        constexpr std::array<double, 3> kAllpasses{556, 441, 341};
        const double k = ctx.rate / 44100.0;
        std::vector<DelayLine> combs;
        std::vector<std::size_t> comb_len;
        std::vector<double> comb_low(kCombs.size(), 0.0);
        for (double c : kCombs) {
            comb_len.push_back(static_cast<std::size_t>(c * k));
            combs.emplace_back(comb_len.back() + 1);
        }
        std::vector<DelayLine> alls;
        std::vector<std::size_t> all_len;
        for (double a : kAllpasses) {
            all_len.push_back(static_cast<std::size_t>(a * k));
            alls.emplace_back(all_len.back() + 1);
        }
        const double feedback = 0.7 + 0.28 * m_size;
        for (auto& x : s) {
            const double in = x * 0.15;
            double wet = 0.0;
            for (std::size_t c = 0; c < combs.size(); ++c) {
                const double out = combs[c].read(comb_len[c]);
                comb_low[c] = out * (1.0 - m_damp) + comb_low[c] * m_damp;
                combs[c].write(in + comb_low[c] * feedback);
                wet += out;
            }
            for (std::size_t a = 0; a < alls.size(); ++a) {
                const double buffered = alls[a].read(all_len[a]);
                alls[a].write(wet + buffered * 0.5);
                wet = buffered - wet * 0.5;
            }
            x = x * (1.0 - m_mix) + wet * m_mix * 3.0;
        }
    }

private:
    double m_size;
    double m_damp;
    double m_mix;
};

// tremolo rate=5 depth=0.5: a regular throb, as the beat of unsynchronised engines.
class Tremolo : public Modifier {
public:
    explicit Tremolo(Params& p) : m_rate(p.range("rate", 4.0)), m_depth(p.number("depth", 0.5)) {}
    void apply(Signal& s, RenderContext& ctx) const override {
        double phase = 0.0;
        const double n = static_cast<double>(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            phase += m_rate.at(static_cast<double>(i) / n) / ctx.rate;
            s[i] *= 1.0 - m_depth * 0.5 * (1.0 - std::cos(2.0 * kPi * phase));
        }
    }

private:
    Range m_rate;
    double m_depth;
};

// wobble rate=0.5 depth=0.4: slow random swells, like sound carried on a changing wind.
class Wobble : public Modifier {
public:
    explicit Wobble(Params& p) : m_rate(p.number("rate", 0.5)), m_depth(p.number("depth", 0.4)) {
        if (m_rate <= 0) p.fail("'rate' must be above 0");
    }
    void apply(Signal& s, RenderContext& ctx) const override {
        const double coeff = 1.0 - std::exp(-2.0 * kPi * m_rate / ctx.rate);
        const auto hold = static_cast<std::size_t>(ctx.rate / m_rate);
        double target = 0.0;
        double value = 0.0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (i % std::max<std::size_t>(hold, 1) == 0) target = ctx.rng.uniform();
            value += (target - value) * coeff;
            s[i] *= 1.0 - m_depth * value;
        }
    }

private:
    double m_rate;
    double m_depth;
};

}  // namespace

std::unique_ptr<Modifier> make_modifier(const std::string& kind, Params& p) {
    if (kind == "envelope") return std::make_unique<Envelope>(p);
    if (kind == "decay") return std::make_unique<Decay>(p);
    if (kind == "lowpass") return std::make_unique<Filter>(FilterKind::LowPass, p);
    if (kind == "highpass") return std::make_unique<Filter>(FilterKind::HighPass, p);
    if (kind == "bandpass") return std::make_unique<Filter>(FilterKind::BandPass, p);
    if (kind == "distort") return std::make_unique<Distort>(p);
    if (kind == "radio") return std::make_unique<Radio>(p);
    if (kind == "echo") return std::make_unique<Echo>(p);
    if (kind == "reverb") return std::make_unique<Reverb>(p);
    if (kind == "tremolo") return std::make_unique<Tremolo>(p);
    if (kind == "wobble") return std::make_unique<Wobble>(p);
    p.fail("unknown command '" + kind + "'");
}

}  // namespace varnmoor::sounds
