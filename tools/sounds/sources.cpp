// Sources: tones, noise, crackle, piston engines, radio voices and Morse.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "generators.h"

namespace varnmoor::sounds {

namespace {

double progress(std::size_t i, std::size_t frames) {
    return frames > 1 ? static_cast<double>(i) / static_cast<double>(frames - 1) : 0.0;
}

// tone wave=sine freq=440..220 fmrate=0 fmdepth=0
class Tone : public Source {
public:
    explicit Tone(Params& p)
        : m_wave(parse_wave(p, "wave", Wave::Sine)),
          m_freq(p.range("freq", 440.0)),
          m_fm_rate(p.number("fmrate", 0.0)),
          m_fm_depth(p.number("fmdepth", 0.0)) {}

    Signal render(std::size_t frames, RenderContext& ctx) const override {
        Signal s(frames);
        Oscillator osc(m_wave, 0.0);
        const Range f = m_freq.scaled(ctx.scale);
        for (std::size_t i = 0; i < frames; ++i) {
            const double t = static_cast<double>(i) / ctx.rate;
            double hz = f.at(progress(i, frames));
            if (m_fm_depth != 0.0) hz *= 1.0 + m_fm_depth * std::sin(2.0 * kPi * m_fm_rate * t);
            s[i] = osc.next(hz / ctx.rate);
        }
        return s;
    }

private:
    Wave m_wave;
    Range m_freq;
    double m_fm_rate;
    double m_fm_depth;
};

// noise color=white|pink|brown
class Noise : public Source {
public:
    explicit Noise(Params& p) : m_color(p.word("color", "white")) {
        if (m_color != "white" && m_color != "pink" && m_color != "brown") {
            p.fail("unknown noise color '" + m_color + "' (white, pink, brown)");
        }
    }

    Signal render(std::size_t frames, RenderContext& ctx) const override {
        Signal s(frames);
        std::array<double, 7> b{};  // Kellet's pink filter state
        double brown = 0.0;
        for (auto& x : s) {
            const double w = ctx.rng.bipolar();
            if (m_color == "white") {
                x = w;
            } else if (m_color == "pink") {
                b[0] = 0.99886 * b[0] + w * 0.0555179;
                b[1] = 0.99332 * b[1] + w * 0.0750759;
                b[2] = 0.96900 * b[2] + w * 0.1538520;
                b[3] = 0.86650 * b[3] + w * 0.3104856;
                b[4] = 0.55000 * b[4] + w * 0.5329522;
                b[5] = -0.7616 * b[5] - w * 0.0168980;
                x = (b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + w * 0.5362) * 0.2;
                b[6] = w * 0.115926;
            } else {
                brown = 0.995 * brown + w * 0.1;
                x = brown * 1.5;
            }
        }
        return s;
    }

private:
    std::string m_color;
};

// crackle density=30 decay=0.003: random clicks of random size, for fire, static and debris.
class Crackle : public Source {
public:
    explicit Crackle(Params& p)
        : m_density(p.range("density", 30.0)), m_decay(p.number("decay", 0.003)) {
        if (m_decay <= 0.0) p.fail("'decay' must be above 0");
    }

    Signal render(std::size_t frames, RenderContext& ctx) const override {
        Signal s(frames);
        const double fall = std::exp(-1.0 / (m_decay * ctx.rate));
        double level = 0.0;
        double sign = 1.0;
        for (std::size_t i = 0; i < frames; ++i) {
            const double chance = m_density.at(progress(i, frames)) / ctx.rate;
            if (ctx.rng.uniform() < chance) {
                const double u = ctx.rng.uniform();
                level = u * u * u;  // mostly small clicks, now and then a loud pop
                sign = ctx.rng.uniform() < 0.5 ? -1.0 : 1.0;
            }
            s[i] = sign * level * (0.6 + 0.4 * ctx.rng.bipolar());
            level *= fall;
        }
        return s;
    }

private:
    Range m_density;
    double m_decay;
};

// A slow random drift in -1..1, smoothed so it wanders rather than jumps.
class Drift {
public:
    Drift(double rate_hz, double sample_rate)
        : m_coeff(1.0 - std::exp(-2.0 * kPi * rate_hz / sample_rate)),
          m_hold(static_cast<std::size_t>(sample_rate / std::max(rate_hz, 0.01))) {}
    double next(Rng& rng) {
        if (m_count++ % std::max<std::size_t>(m_hold, 1) == 0) m_target = rng.bipolar();
        m_value += (m_target - m_value) * m_coeff;
        return m_value;
    }

private:
    double m_coeff;
    std::size_t m_hold;
    std::size_t m_count = 0;
    double m_target = 0.0;
    double m_value = 0.0;
};

// engine rpm=2400 cylinders=12 blades=3 gear=0.42 rough=0.15 wander=0.01 rasp=0.3 prop=0.4
// A four-stroke piston engine: a train of exhaust pulses, one per cylinder firing, each with its
// own strength (which gives the uneven, throbbing quality), plus the propeller's blade tone.
class Engine : public Source {
public:
    explicit Engine(Params& p)
        : m_rpm(p.range("rpm", 2400.0)),
          m_cylinders(static_cast<int>(p.number("cylinders", 12))),
          m_blades(p.number("blades", 3)),
          m_gear(p.number("gear", 0.45)),
          m_rough(p.number("rough", 0.15)),
          m_wander(p.number("wander", 0.01)),
          m_rasp(p.number("rasp", 0.3)),
          m_prop(p.number("prop", 0.4)),
          m_body(p.number("body", 900.0)) {
        if (m_cylinders < 1 || m_cylinders > 28) p.fail("'cylinders' must be 1..28");
        if (m_rpm.from <= 0 || m_rpm.to <= 0) p.fail("'rpm' must be above 0");
    }

    Signal render(std::size_t frames, RenderContext& ctx) const override {
        Signal s(frames);
        std::vector<double> cylinder_level(static_cast<std::size_t>(m_cylinders));
        for (auto& c : cylinder_level) c = 1.0 + m_rough * ctx.rng.gaussish();
        Drift drift(0.7, ctx.rate);
        double fire_phase = 0.0;
        double prop_phase = 0.0;
        int cylinder = 0;
        double pulse = 0.0;  // decaying exhaust pressure of the latest firing
        double pending = 0.0;
        Biquad body(FilterKind::LowPass, m_body, 0.9, ctx.rate);
        Biquad rasp_band(FilterKind::BandPass, 1800.0, 0.8, ctx.rate);
        const Range rpm = m_rpm.scaled(ctx.scale);
        for (std::size_t i = 0; i < frames; ++i) {
            const double r = rpm.at(progress(i, frames)) * (1.0 + m_wander * drift.next(ctx.rng));
            const double fire_hz = r / 60.0 * m_cylinders / 2.0;
            const double fire_inc = fire_hz / ctx.rate;
            const double decay = std::exp(-fire_hz * 3.5 / ctx.rate);
            pulse = pulse * decay + pending;
            pending = 0.0;
            fire_phase += fire_inc;
            if (fire_phase >= 1.0) {
                fire_phase -= 1.0;
                // Split the new pulse between this sample and the next by where it fell, so
                // the firing rate is not rounded to whole samples.
                const double strength = cylinder_level[static_cast<std::size_t>(cylinder)] *
                                        (1.0 + 0.5 * m_rough * ctx.rng.bipolar());
                const double frac = fire_phase / fire_inc;
                pulse += strength * (1.0 - frac);
                pending = strength * frac;
                cylinder = (cylinder + 1) % m_cylinders;
            }
            double y = body.process(pulse - 0.3);
            y += m_rasp * rasp_band.process(ctx.rng.bipolar() * pulse);
            prop_phase += r / 60.0 * m_gear * m_blades / ctx.rate;
            prop_phase -= std::floor(prop_phase);
            y += m_prop *
                 (std::sin(2.0 * kPi * prop_phase) + 0.3 * std::sin(4.0 * kPi * prop_phase));
            s[i] = y;
        }
        return s;
    }

private:
    Range m_rpm;
    int m_cylinders;
    double m_blades;
    double m_gear;
    double m_rough;
    double m_wander;
    double m_rasp;
    double m_prop;
    double m_body;
};

// Formant frequencies (Hz) of a few vowels for the radio voice.
struct Vowel {
    double f1, f2, f3;
};
constexpr std::array<Vowel, 6> kVowels{{{730, 1090, 2440},
                                        {530, 1840, 2480},
                                        {270, 2290, 3010},
                                        {570, 840, 2410},
                                        {300, 870, 2240},
                                        {660, 1720, 2410}}};

// babble pitch=110 rate=4.5 intonation=0.15 pause=0.15
// A voice without words: glottal pulses through moving vowel formants, with consonant bursts
// between syllables. Through the radio modifier it reads as a call on the R/T; no speech
// engine is needed at build time.
class Babble : public Source {
public:
    explicit Babble(Params& p)
        : m_pitch(p.range("pitch", 110.0)),
          m_rate(p.number("rate", 4.5)),
          m_intonation(p.number("intonation", 0.15)),
          m_pause(p.number("pause", 0.15)) {
        if (m_rate <= 0.5) p.fail("'rate' must be above 0.5 syllables a second");
    }

    Signal render(std::size_t frames, RenderContext& ctx) const override {
        struct Syllable {
            std::size_t start, end;
            Vowel vowel;
            double pitch;
            bool voiced_onset;
            bool silent;
        };
        std::vector<Syllable> plan;
        std::size_t at = 0;
        while (at < frames) {
            const double secs = (0.7 + 0.6 * ctx.rng.uniform()) / m_rate;
            const auto len = static_cast<std::size_t>(secs * ctx.rate);
            const bool silent = !plan.empty() && ctx.rng.uniform() < m_pause;
            const double through = progress(at, frames);
            plan.push_back({at, std::min(frames, at + len),
                            kVowels[static_cast<std::size_t>(ctx.rng.uniform() * kVowels.size())],
                            m_pitch.at(through) * ctx.scale *
                                (1.0 + m_intonation * (ctx.rng.bipolar() - 0.6 * through)),
                            ctx.rng.uniform() < 0.4, silent});
            at += len;
        }
        Signal s(frames, 0.0);
        std::array<Biquad, 3> formant;
        double glottal_phase = 0.0;
        double glottal = 0.0;
        Vowel current = plan.front().vowel;
        double pitch = plan.front().pitch;
        Biquad hiss(FilterKind::HighPass, 2500.0, 0.7, ctx.rate);
        for (const auto& syl : plan) {
            const std::size_t len = syl.end - syl.start;
            const std::size_t onset = syl.voiced_onset ? 0 : std::min(len / 4, std::size_t{900});
            for (std::size_t i = syl.start; i < syl.end; ++i) {
                const std::size_t k = i - syl.start;
                // Glide towards this syllable's vowel and pitch, as speech does.
                current.f1 += (syl.vowel.f1 - current.f1) * 0.003;
                current.f2 += (syl.vowel.f2 - current.f2) * 0.003;
                current.f3 += (syl.vowel.f3 - current.f3) * 0.003;
                pitch += (syl.pitch - pitch) * 0.002;
                if (k % 64 == 0) {
                    formant[0].set(FilterKind::BandPass, current.f1, 6.0, ctx.rate);
                    formant[1].set(FilterKind::BandPass, current.f2, 8.0, ctx.rate);
                    formant[2].set(FilterKind::BandPass, current.f3, 10.0, ctx.rate);
                }
                const double pos = static_cast<double>(k) / static_cast<double>(len);
                double amp = std::min({1.0, pos * 8.0, (1.0 - pos) * 5.0});
                if (syl.silent) amp = 0.0;
                glottal_phase += pitch / ctx.rate;
                double excitation = 0.0;
                if (glottal_phase >= 1.0) {
                    glottal_phase -= 1.0;
                    glottal = 1.0;
                }
                excitation = glottal;
                glottal *= 0.82;
                double y = 0.0;
                if (k >= onset) {
                    y = formant[0].process(excitation) * 1.0 +
                        formant[1].process(excitation) * 0.6 + formant[2].process(excitation) * 0.3;
                    y *= amp * 4.0;
                } else {
                    // A consonant: a short hiss before the vowel.
                    const double c = static_cast<double>(k) / static_cast<double>(onset);
                    y = hiss.process(ctx.rng.bipolar()) * 0.35 * std::sin(kPi * c) *
                        (syl.silent ? 0.0 : 1.0);
                }
                s[i] = y;
            }
        }
        return s;
    }

private:
    Range m_pitch;
    double m_rate;
    double m_intonation;
    double m_pause;
};

// morse text="RTB" freq=750 wpm=20: a keyed tone with soft edges, as heard on a W/T set.
class Morse : public Source {
public:
    explicit Morse(Params& p)
        : m_text(p.word("text", "")),
          m_freq(p.number("freq", 750.0)),
          m_wpm(p.number("wpm", 20.0)) {
        if (m_text.empty()) p.fail("'text' is required");
        if (m_wpm <= 0) p.fail("'wpm' must be above 0");
        for (char c : m_text) {
            if (c != ' ' && code_of(c) == nullptr)
                p.fail(std::string("no Morse code for '") + c + "'");
        }
    }

    Signal render(std::size_t frames, RenderContext& ctx) const override {
        // Key timing in dot units: dot 1, dash 3, gap 1, letter gap 3, word gap 7.
        std::vector<std::pair<bool, int>> keying;
        for (char c : m_text) {
            if (c == ' ') {
                keying.emplace_back(false, 4);
                continue;
            }
            for (const char* e = code_of(c); *e != '\0'; ++e) {
                keying.emplace_back(true, *e == '.' ? 1 : 3);
                keying.emplace_back(false, 1);
            }
            keying.emplace_back(false, 2);
        }
        const double dot = 1.2 / m_wpm;
        Signal s(frames, 0.0);
        const double ramp = 0.005 * ctx.rate;
        double t = 0.0;
        for (const auto& [on, units] : keying) {
            const double secs = units * dot;
            if (on) {
                const auto a = static_cast<std::size_t>(t * ctx.rate);
                const auto b = std::min(frames, static_cast<std::size_t>((t + secs) * ctx.rate));
                for (std::size_t i = a; i < b; ++i) {
                    const double k = static_cast<double>(i - a);
                    const double edge =
                        std::min({1.0, k / ramp, static_cast<double>(b - i) / ramp});
                    s[i] = edge * std::sin(2.0 * kPi * m_freq * ctx.scale * static_cast<double>(i) /
                                           ctx.rate);
                }
            }
            t += secs;
        }
        return s;
    }

private:
    static const char* code_of(char c) {
        static constexpr std::array<const char*, 26> kLetters{
            ".-",   "-...", "-.-.", "-..",  ".",   "..-.", "--.",  "....", "..",
            ".---", "-.-",  ".-..", "--",   "-.",  "---",  ".--.", "--.-", ".-.",
            "...",  "-",    "..-",  "...-", ".--", "-..-", "-.--", "--.."};
        static constexpr std::array<const char*, 10> kDigits{"-----", ".----", "..---", "...--",
                                                             "....-", ".....", "-....", "--...",
                                                             "---..", "----."};
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z') return kLetters[static_cast<std::size_t>(c - 'A')];
        if (c >= '0' && c <= '9') return kDigits[static_cast<std::size_t>(c - '0')];
        return nullptr;
    }

    std::string m_text;
    double m_freq;
    double m_wpm;
};

}  // namespace

std::unique_ptr<Source> make_source(const std::string& kind, Params& p) {
    if (kind == "tone") return std::make_unique<Tone>(p);
    if (kind == "noise") return std::make_unique<Noise>(p);
    if (kind == "crackle") return std::make_unique<Crackle>(p);
    if (kind == "engine") return std::make_unique<Engine>(p);
    if (kind == "babble") return std::make_unique<Babble>(p);
    if (kind == "morse") return std::make_unique<Morse>(p);
    if (kind == "notes") return make_notes(p);
    return nullptr;
}

}  // namespace varnmoor::sounds
