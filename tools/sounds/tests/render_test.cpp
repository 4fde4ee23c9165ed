#include <gtest/gtest.h>

#include <cmath>

#include "checker.h"
#include "recipe.h"
#include "render.h"

namespace varnmoor::sounds {
namespace {

constexpr const char* kShot = R"(
sound length=1.5 seed=SEED peak=-3
layer length=0.4 repeat=6 every=0.2 jitter=0.02 vary=0.1 gainjitter=3
  noise color=pink
  lowpass freq=3000..300
  decay tau=0.05
  reverb size=0.6 mix=0.3
)";

WavData render_text(std::string text, const std::string& seed) {
    text.replace(text.find("SEED"), 4, seed);
    const Recipe r = parse_recipe(text, "shot", "shot.sound");
    return to_wav(render_recipe(r), r.peak_db);
}

TEST(Render, SameRecipeGivesTheSameBytesAndAnotherSeedAnotherSound) {
    const WavData a = render_text(kShot, "5");
    const WavData b = render_text(kShot, "5");
    const WavData c = render_text(kShot, "6");
    EXPECT_EQ(a.samples, b.samples);
    EXPECT_NE(a.samples, c.samples);
}

TEST(Render, BringsThePeakToTheAskedLevelWithoutClipping) {
    // Ten loud layers on top of each other sum far above full scale before the level is set.
    const Recipe r = parse_recipe(R"(
sound length=0.5 peak=-3
layer length=0.5 repeat=10 every=0.001 gain=20
  tone wave=square freq=200
)",
                                  "loud", "loud.sound");
    const WavData w = to_wav(render_recipe(r), r.peak_db);
    int peak = 0;
    for (auto s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_NEAR(20 * std::log10(peak / 32767.0), -3.0, 0.01);
    EXPECT_TRUE(check_sound(w, {"loud", false, false, 1}).empty());
}

TEST(Render, ClosedLoopRunsFromItsEndIntoItsStartWithoutAStep) {
    // A tone of 7.3 cycles: cut plainly, the end and the start are far apart.
    const std::size_t frames = 1000;
    const std::size_t fade = 200;
    Signal s(frames + fade);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = std::sin(2 * kPi * 7.3 * i / frames);
    const double plain_seam = std::abs(s[frames - 1] - s[0]);
    close_loop(s, frames, fade);
    ASSERT_EQ(s.size(), frames);
    const double seam = std::abs(s[frames - 1] - s[0]);
    const double step = 2 * kPi * 7.3 / frames;  // largest sample-to-sample step of the tone
    EXPECT_GT(plain_seam, 10 * step);
    EXPECT_LT(seam, 1.1 * step);
}

TEST(Render, LoopRecipePassesTheSeamCheckThatAPlainCutFails) {
    const char* text = R"(
sound length=3 seed=3 LOOP
layer length=4
  engine rpm=1900 cylinders=12
  lowpass freq=700
)";
    auto make = [&](const std::string& loop) {
        std::string t = text;
        t.replace(t.find("LOOP"), 4, loop);
        const Recipe r = parse_recipe(t, "8", "8.sound");
        return to_wav(render_recipe(r), r.peak_db);
    };
    const SoundFile as_loop{"8", true, false, 20};
    EXPECT_TRUE(check_sound(make("loop=0.5"), as_loop).empty());
    // Without the crossfade the engine's low throb is cut mid-swing somewhere: the fade-out
    // of an ordinary sound hides it, so check the raw cut instead.
    const Recipe raw =
        parse_recipe("sound length=3 seed=3\nlayer length=4\n  tone freq=3.3\n", "8", "8.sound");
    Rendered r = render_recipe(raw);
    r.channels[0].back() = r.channels[0][r.channels[0].size() / 2];
    EXPECT_FALSE(check_sound(to_wav(r, -3), as_loop).empty());
}

}  // namespace
}  // namespace varnmoor::sounds
