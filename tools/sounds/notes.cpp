// The note sequencer: melodies, chords and drum parts written as note names and beats.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "generators.h"

namespace varnmoor::sounds {

namespace {

enum class Voice { Brass, Strings, Bass, Timpani, Snare, Bell };

struct Note {
    std::vector<double> freqs;  // empty for a rest; a chord has several
    double beats = 1.0;
    double velocity = 1.0;
};

// "A4" is 440 Hz; '#' raises and 'b' lowers a semitone.
double note_frequency(const std::string& name, Params& p) {
    static constexpr int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2) p.fail("bad note '" + name + "'");
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') p.fail("bad note '" + name + "'");
    int semis = kSemis[letter - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semis;
        ++i;
    } else if (name[i] == 'b') {
        --semis;
        ++i;
    }
    if (i >= name.size() || !std::isdigit(static_cast<unsigned char>(name[i])) ||
        i + 1 != name.size()) {
        p.fail("bad note '" + name + "'");
    }
    const int octave = name[i] - '0';
    const int midi = (octave + 1) * 12 + semis;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// seq="D4:1 F4+A4:0.5:0.7 r:1" - note (or chord joined by '+', 'r' a rest, 'x' an unpitched
// hit), beats, and an optional velocity.
std::vector<Note> parse_sequence(const std::string& text, Params& p) {
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        std::vector<std::string> parts;
        std::string part;
        std::istringstream fields(token);
        while (std::getline(fields, part, ':')) parts.push_back(part);
        if (parts.size() < 2 || parts.size() > 3)
            p.fail("note '" + token + "' is not name:beats[:velocity]");
        Note n;
        try {
            n.beats = std::stod(parts[1]);
            if (parts.size() == 3) n.velocity = std::stod(parts[2]);
        } catch (const std::exception&) {
            p.fail("note '" + token + "' has a bad number");
        }
        if (n.beats <= 0) p.fail("note '" + token + "' must last more than 0 beats");
        if (parts[0] == "x") {
            n.freqs.push_back(200.0);
        } else if (parts[0] != "r") {
            std::istringstream chord(parts[0]);
            std::string name;
            while (std::getline(chord, name, '+')) n.freqs.push_back(note_frequency(name, p));
        }
        notes.push_back(n);
    }
    if (notes.empty()) p.fail("'seq' has no notes");
    return notes;
}

// notes voice=brass tempo=80 seq="..." legato=0.9 release=0.3 transpose=0 (semitones)
class Notes : public Source {
public:
    explicit Notes(Params& p)
        : m_voice(parse_voice(p)),
          m_tempo(p.number("tempo", 80.0)),
          m_legato(p.number("legato", 0.92)),
          m_release(p.number("release", 0.25)),
          m_transpose(std::pow(2.0, p.number("transpose", 0.0) / 12.0)),
          m_notes(parse_sequence(p.word("seq", ""), p)) {
        if (m_tempo <= 0) p.fail("'tempo' must be above 0");
    }

    Signal render(std::size_t frames, RenderContext& ctx) const override {
        Signal s(frames, 0.0);
        const double beat = 60.0 / m_tempo;
        double t = 0.0;
        for (const auto& n : m_notes) {
            const double held = n.beats * beat * m_legato;
            for (double f : n.freqs) {
                play(s, t, held, f * m_transpose * ctx.scale,
                     n.velocity / std::sqrt(n.freqs.size()), ctx);
            }
            t += n.beats * beat;
        }
        return s;
    }

private:
    static Voice parse_voice(Params& p) {
        const std::string v = p.word("voice", "brass");
        if (v == "brass") return Voice::Brass;
        if (v == "strings") return Voice::Strings;
        if (v == "bass") return Voice::Bass;
        if (v == "timpani") return Voice::Timpani;
        if (v == "snare") return Voice::Snare;
        if (v == "bell") return Voice::Bell;
        p.fail("unknown voice '" + v + "' (brass, strings, bass, timpani, snare, bell)");
    }

    void play(Signal& s, double start, double held, double freq, double vel,
              RenderContext& ctx) const {
        const auto first = static_cast<std::size_t>(start * ctx.rate);
        const double tail = m_voice == Voice::Timpani ? 1.8
                            : m_voice == Voice::Bell  ? 1.5
                            : m_voice == Voice::Snare ? 0.25
                                                      : m_release;
        const auto count = static_cast<std::size_t>((held + tail) * ctx.rate);
        Oscillator a(m_voice == Voice::Bass ? Wave::Triangle : Wave::Saw, ctx.rng.uniform());
        Oscillator b(Wave::Saw, ctx.rng.uniform());
        Oscillator c(Wave::Saw, ctx.rng.uniform());
        Biquad tone;
        Biquad snare_band(FilterKind::BandPass, 2500.0, 0.8, ctx.rate);
        const double attack = m_voice == Voice::Strings ? 0.12
                              : m_voice == Voice::Brass ? 0.04
                                                        : 0.004;
        for (std::size_t k = 0; k < count && first + k < s.size(); ++k) {
            const double t = static_cast<double>(k) / ctx.rate;
            // Sustain while held, then release; percussive voices decay on their own.
            double env = std::min(1.0, t / attack);
            if (t > held) env *= std::exp(-(t - held) / (m_release * 0.4 + 1e-3));
            double y = 0.0;
            switch (m_voice) {
                case Voice::Brass: {
                    const double vib =
                        1.0 + 0.004 * std::sin(2.0 * kPi * 5.2 * t) * std::min(1.0, t * 3);
                    if (k % 32 == 0) {
                        // The bright bite of a brass attack that settles to a rounder tone.
                        const double bright = 700.0 + 2200.0 * std::exp(-t * 6.0) + freq * 2.0;
                        tone.set(FilterKind::LowPass, bright * (0.6 + 0.4 * vel), 1.1, ctx.rate);
                    }
                    y = tone.process(a.next(freq * vib / ctx.rate) +
                                     b.next(freq * 1.003 * vib / ctx.rate));
                    break;
                }
                case Voice::Strings:
                    if (k == 0) tone.set(FilterKind::LowPass, 1800.0, 0.7, ctx.rate);
                    y = tone.process(a.next(freq / ctx.rate) + b.next(freq * 1.005 / ctx.rate) +
                                     c.next(freq * 0.995 / ctx.rate)) *
                        0.7;
                    break;
                case Voice::Bass:
                    if (k == 0) tone.set(FilterKind::LowPass, 600.0, 0.9, ctx.rate);
                    y = tone.process(a.next(freq / ctx.rate) + 0.4 * b.next(freq / ctx.rate));
                    break;
                case Voice::Timpani: {
                    // A struck membrane: pitch sags a little after the hit; felt thud on top.
                    const double f = freq * (1.0 + 0.06 * std::exp(-t * 12.0));
                    env = std::exp(-t / 0.55);
                    y = std::sin(2.0 * kPi * f * t) +
                        0.35 * std::sin(2.0 * kPi * f * 1.5 * t) * std::exp(-t * 6) +
                        0.3 * ctx.rng.bipolar() * std::exp(-t * 60.0);
                    break;
                }
                case Voice::Snare:
                    env = std::exp(-t / 0.07);
                    y = 0.8 * snare_band.process(ctx.rng.bipolar()) * 2.0 +
                        0.4 * std::sin(2.0 * kPi * 190.0 * t) * std::exp(-t * 30.0);
                    break;
                case Voice::Bell:
                    env = std::min(1.0, t / 0.002) * std::exp(-t / 0.5);
                    y = std::sin(2.0 * kPi * freq * t) +
                        0.5 * std::sin(2.0 * kPi * freq * 2.76 * t) * std::exp(-t * 4) +
                        0.25 * std::sin(2.0 * kPi * freq * 5.4 * t) * std::exp(-t * 9);
                    break;
            }
            s[first + k] += y * env * vel;
        }
    }

    Voice m_voice;
    double m_tempo;
    double m_legato;
    double m_release;
    double m_transpose;
    std::vector<Note> m_notes;
};

}  // namespace

std::unique_ptr<Source> make_notes(Params& p) {
    return std::make_unique<Notes>(p);
}

}  // namespace varnmoor::sounds
