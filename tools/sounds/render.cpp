#include "render.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace varnmoor::sounds {

void close_loop(Signal& s, std::size_t frames, std::size_t crossfade) {
    if (s.size() < frames + crossfade) throw std::logic_error("loop overrun too short");
    for (std::size_t i = 0; i < crossfade; ++i) {
        const double w = (static_cast<double>(i) + 0.5) / static_cast<double>(crossfade);
        s[i] = s[i] * std::sin(w * kPi / 2.0) + s[frames + i] * std::cos(w * kPi / 2.0);
    }
    s.resize(frames);
}

Rendered render_recipe(const Recipe& recipe) {
    const double rate = recipe.rate;
    const auto frames = static_cast<std::size_t>(std::llround(recipe.length * rate));
    const auto crossfade = static_cast<std::size_t>(std::llround(recipe.loop_crossfade * rate));
    const std::size_t total = frames + crossfade;
    Rendered out;
    out.rate = recipe.rate;
    out.channels.assign(static_cast<std::size_t>(recipe.channels), Signal(total, 0.0));

    for (std::size_t li = 0; li < recipe.layers.size(); ++li) {
        const Layer& layer = recipe.layers[li];
        for (int k = 0; k < layer.repeat; ++k) {
            RenderContext ctx;
            ctx.rate = rate;
            ctx.rng =
                Rng(mix_seed(mix_seed(recipe.seed, li + 1), static_cast<std::uint64_t>(k) + 1));
            Rng placement = ctx.rng.fork(7);
            ctx.scale = 1.0 + layer.vary * placement.bipolar();
            const double start_s = layer.at + layer.every * k + layer.jitter * placement.bipolar();
            const double gain =
                db_to_gain(layer.gain_db + layer.gain_jitter_db * placement.bipolar());
            if (start_s < 0 || start_s * rate >= static_cast<double>(total)) continue;
            const auto start = static_cast<std::size_t>(start_s * rate);
            const auto len = static_cast<std::size_t>(layer.length * rate);
            Signal s = layer.source->render(len, ctx);
            for (const auto& m : layer.modifiers) m->apply(s, ctx);
            if (out.channels.size() == 1) {
                for (std::size_t i = 0; i < s.size() && start + i < total; ++i) {
                    out.channels[0][start + i] += s[i] * gain;
                }
            } else {
                // Constant-power pan, so a sound keeps its loudness as it moves.
                const double angle = (layer.pan + 1.0) * kPi / 4.0;
                const double left = std::cos(angle) * std::sqrt(2.0);
                const double right = std::sin(angle) * std::sqrt(2.0);
                for (std::size_t i = 0; i < s.size() && start + i < total; ++i) {
                    out.channels[0][start + i] += s[i] * gain * left;
                    out.channels[1][start + i] += s[i] * gain * right;
                }
            }
        }
    }

    for (auto& ch : out.channels) {
        // Synthesis leaves offsets (exhaust pulses are one-sided); a DC step at a loop seam or
        // at the start of playback would click.
        apply_filter(ch, FilterKind::HighPass, {20.0, 20.0}, 0.707, rate);
        if (crossfade > 0) {
            close_loop(ch, frames, crossfade);
        } else {
            ch.resize(frames);
            const auto in = std::min(frames, static_cast<std::size_t>(0.002 * rate));
            const auto fade = std::min(frames, static_cast<std::size_t>(0.02 * rate));
            for (std::size_t i = 0; i < in; ++i) ch[i] *= static_cast<double>(i) / in;
            for (std::size_t i = 0; i < fade; ++i) {
                ch[frames - 1 - i] *= static_cast<double>(i) / fade;
            }
        }
    }
    return out;
}

WavData to_wav(const Rendered& r, double peak_db) {
    double peak = 0.0;
    for (const auto& ch : r.channels) peak = std::max(peak, peak_of(ch));
    if (peak < 1e-9) throw std::runtime_error("the sound is silent");
    const double scale = db_to_gain(peak_db) / peak;
    WavData wav;
    wav.sample_rate = r.rate;
    wav.channels = static_cast<int>(r.channels.size());
    wav.bits_per_sample = 16;
    const std::size_t frames = r.channels.front().size();
    wav.samples.reserve(frames * r.channels.size());
    for (std::size_t i = 0; i < frames; ++i) {
        for (const auto& ch : r.channels) {
            const double v = std::clamp(ch[i] * scale * 32767.0, -32767.0, 32767.0);
            wav.samples.push_back(static_cast<std::int16_t>(std::lround(v)));
        }
    }
    return wav;
}

}  // namespace varnmoor::sounds
