#include "checker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace varnmoor::sounds {

namespace {

double to_db(double sample) {
    return sample > 0 ? 20.0 * std::log10(sample / 32767.0) : -200.0;
}

std::string format(double v) {
    std::ostringstream s;
    s.precision(3);
    s << v;
    return s.str();
}

// Sample i of channel c.
double at(const WavData& w, std::size_t i, int c) {
    return w.samples[i * static_cast<std::size_t>(w.channels) + static_cast<std::size_t>(c)];
}

}  // namespace

std::vector<std::string> check_sound(const WavData& wav, const SoundFile& expected) {
    std::vector<std::string> problems;
    if (wav.sample_rate != 22050 && wav.sample_rate != 44100) {
        problems.push_back("sample rate " + std::to_string(wav.sample_rate) +
                           " is not 22050 or 44100");
    }
    if (wav.channels != 1 && wav.channels != 2) {
        problems.push_back(std::to_string(wav.channels) + " channels");
        return problems;
    }
    const std::size_t frames = wav.frames();
    const double secs = wav.seconds();
    if (secs < kMinSeconds) problems.push_back("only " + format(secs) + " s long");
    if (secs > expected.max_seconds) {
        problems.push_back(format(secs) + " s long, more than " + format(expected.max_seconds) +
                           " s");
    }
    if (expected.loop && secs < kMinLoopSeconds) {
        problems.push_back("a loop of only " + format(secs) + " s would be heard repeating");
    }
    if (frames < 2) return problems;

    int peak = 0;
    std::size_t clipped = 0;
    for (std::int16_t s : wav.samples) {
        const int a = std::abs(static_cast<int>(s));
        peak = std::max(peak, a);
        if (a >= 32767) ++clipped;
    }
    if (clipped > 0)
        problems.push_back(std::to_string(clipped) + " samples at full scale (clipping)");
    const double peak_db = to_db(peak);
    if (peak_db > kMaxPeakDb)
        problems.push_back("peak " + format(peak_db) + " dBFS leaves no headroom");
    if (peak_db < kMinPeakDb)
        problems.push_back("peak " + format(peak_db) + " dBFS is nearly silent");
    if (expected.quiet && peak_db > kQuietMaxPeakDb) {
        problems.push_back("interface sound peaks at " + format(peak_db) + " dBFS, louder than " +
                           format(kQuietMaxPeakDb));
    }

    for (int c = 0; c < wav.channels; ++c) {
        const double first = at(wav, 0, c);
        const double last = at(wav, frames - 1, c);
        if (expected.loop) {
            // The seam must be no larger a step than the sound's own steps from sample to sample,
            // and the level on either side of it must match (no DC jump).
            double steps = 0.0;
            for (std::size_t i = 1; i < frames; ++i)
                steps += std::abs(at(wav, i, c) - at(wav, i - 1, c));
            const double typical = steps / static_cast<double>(frames - 1);
            const double seam = std::abs(first - last);
            if (seam > std::max(6.0 * typical, 64.0)) {
                problems.push_back("loop seam jumps by " + format(seam) +
                                   " where steps are about " + format(typical) + " (channel " +
                                   std::to_string(c) + ")");
            }
            const auto window =
                std::min(frames / 4, static_cast<std::size_t>(wav.sample_rate / 20));
            double head = 0.0;
            double tail = 0.0;
            for (std::size_t i = 0; i < window; ++i) {
                head += at(wav, i, c);
                tail += at(wav, frames - 1 - i, c);
            }
            const double dc_step = std::abs(head - tail) / static_cast<double>(window) / 32767.0;
            if (dc_step > 0.05) {
                problems.push_back("loop level differs across the seam by " + format(dc_step) +
                                   " of full scale (channel " + std::to_string(c) + ")");
            }
        } else if (std::max(std::abs(first), std::abs(last)) > 0.01 * 32767.0) {
            // A sound that starts or stops on a large sample clicks.
            problems.push_back("starts or ends away from silence (channel " + std::to_string(c) +
                               ")");
        }
    }
    return problems;
}

std::vector<std::string> check_sound_folder(const std::filesystem::path& folder) {
    std::vector<std::string> problems;
    for (const auto& expected : kSoundFiles) {
        const std::string file = std::string(expected.name) + ".wav";
        const auto path = folder / file;
        if (!std::filesystem::exists(path)) {
            problems.push_back(file + ": missing");
            continue;
        }
        try {
            for (const auto& p : check_sound(read_wav(path), expected))
                problems.push_back(file + ": " + p);
        } catch (const std::exception& e) {
            problems.push_back(file + ": " + e.what());
        }
    }
    return problems;
}

}  // namespace varnmoor::sounds
