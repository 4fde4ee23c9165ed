#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "checker.h"

namespace varnmoor::sounds {
namespace {

// A tone at the given peak, faded in and out (unless asked not to) so it is a clean ordinary
// sound; it starts a quarter cycle in, at its crest.
WavData tone(double seconds, double peak_db, bool fades = true, double freq = 440) {
    WavData w;
    w.sample_rate = 22050;
    w.channels = 1;
    w.bits_per_sample = 16;
    const auto n = static_cast<std::size_t>(seconds * 22050);
    const double amp = 32767.0 * std::pow(10.0, peak_db / 20.0);
    for (std::size_t i = 0; i < n; ++i) {
        double env = 1.0;
        if (fades) env = std::min({1.0, i / 200.0, (n - 1 - i) / 200.0});
        w.samples.push_back(static_cast<std::int16_t>(std::lround(
            amp * env *
            std::sin(2 * 3.14159265358979 * freq * (i + 0.25 * 22050 / freq) / 22050))));
    }
    return w;
}

bool mentions(const std::vector<std::string>& problems, const std::string& words) {
    for (const auto& p : problems) {
        if (p.find(words) != std::string::npos) return true;
    }
    return false;
}

TEST(Checker, PassesACleanSound) {
    EXPECT_TRUE(check_sound(tone(1.0, -3), {"x", false, false, 5}).empty());
}

TEST(Checker, FindsEachKindOfFault) {
    struct Case {
        const char* what;
        WavData wav;
        SoundFile expected;
        const char* words;
    };
    WavData clipped = tone(1.0, -3);
    clipped.samples[5000] = 32767;
    WavData stereo_rate = tone(1.0, -3);
    stereo_rate.sample_rate = 48000;
    const Case cases[] = {
        {"clipped sample", clipped, {"x", false, false, 5}, "clipping"},
        {"too loud", tone(1.0, -0.2), {"x", false, false, 5}, "headroom"},
        {"nearly silent", tone(1.0, -30), {"x", false, false, 5}, "nearly silent"},
        {"loud click sound", tone(0.2, -3), {"35", false, true, 1}, "interface sound"},
        {"too long", tone(2.0, -3), {"x", false, false, 1}, "more than"},
        {"too short", tone(0.02, -3), {"x", false, false, 1}, "long"},
        {"short loop", tone(1.0, -3), {"8", true, false, 20}, "would be heard repeating"},
        {"hard start", tone(1.0, -3, false), {"x", false, false, 5}, "away from silence"},
        {"odd rate", stereo_rate, {"x", false, false, 5}, "sample rate"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(mentions(check_sound(c.wav, c.expected), c.words)) << c.what;
    }
}

TEST(Checker, FindsAStepAtALoopSeam) {
    // 3 s of 50 Hz is 150 whole cycles and loops cleanly; halving its last quarter second and
    // lifting it by a tenth of full scale leaves a step at the seam and a DC jump.
    const WavData loop = tone(3.0, -6, false, 50);
    const SoundFile as_loop{"6", true, false, 40};
    const auto clean = check_sound(loop, as_loop);
    EXPECT_TRUE(clean.empty()) << clean.front();
    WavData stepped = loop;
    for (std::size_t i = stepped.samples.size() - 5512; i < stepped.samples.size(); ++i) {
        stepped.samples[i] = static_cast<std::int16_t>(stepped.samples[i] / 2 + 3276);
    }
    EXPECT_TRUE(mentions(check_sound(stepped, as_loop), "loop level"));
    EXPECT_TRUE(mentions(check_sound(stepped, as_loop), "loop seam"));
}

}  // namespace
}  // namespace varnmoor::sounds
