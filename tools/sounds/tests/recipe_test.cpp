#include <gtest/gtest.h>

#include <string>

#include "recipe.h"
#include "render.h"

namespace varnmoor::sounds {
namespace {

TEST(Recipe, ReadsHeaderLayersAndTheirChains) {
    const Recipe r = parse_recipe(R"(# a comment line
sound rate=44100 channels=2 length=2 seed=9 peak=-6 loop=0.5
layer at=0.1 length=1 gain=-3 pan=-0.5 repeat=3 every=0.2   # trailing comment
  engine rpm=1800..2200 cylinders=14
  lowpass freq=2000..400 q=0.9
  envelope 0:0 0.1:1 1:0
layer length=2
  notes voice=bell tempo=120 seq="C5:1 E5+G5:0.5:0.7 r:0.5"
)",
                                  "t", "t.sound");
    EXPECT_EQ(r.rate, 44100);
    EXPECT_EQ(r.channels, 2);
    EXPECT_EQ(r.seed, 9U);
    EXPECT_DOUBLE_EQ(r.peak_db, -6);
    EXPECT_DOUBLE_EQ(r.loop_crossfade, 0.5);
    ASSERT_EQ(r.layers.size(), 2U);
    EXPECT_EQ(r.layers[0].repeat, 3);
    EXPECT_DOUBLE_EQ(r.layers[0].pan, -0.5);
    EXPECT_EQ(r.layers[0].modifiers.size(), 2U);
    EXPECT_EQ(r.layers[1].modifiers.size(), 0U);
}

// Each broken recipe must be refused with the line at fault named, never rendered half-right.
TEST(Recipe, RefusesMistakesNamingTheLine) {
    struct Case {
        const char* text;
        const char* line;
        const char* words;
    };
    const Case cases[] = {
        {"layer length=1\n", "f:1", "must start with a 'sound' line"},
        {"sound length=1\nlayer length=1\n  tone frq=100\n", "f:3", "unknown parameter 'frq'"},
        {"sound length=1\nlayer length=1\n  tone\n  wahwah\n", "f:4", "unknown command 'wahwah'"},
        {"sound length=1\nlayer length=1\n  lowpass freq=100\n", "f:3",
         "before the layer's source"},
        {"sound length=1\nlayer length=1\n  tone\n  noise\n", "f:4", "one source"},
        {"sound length=1\n  tone\n", "f:2", "before the first 'layer'"},
        {"sound length=1 rate=48000\n", "f:1", "22050 or 44100"},
        {"sound length=1\nlayer length=1 repeat=4\n  tone\n", "f:2", "'every' must be above 0"},
        {"sound length=1\nlayer length=1\n  tone freq=abc\n", "f:3", "not a number"},
        {"sound length=1\nlayer length=1\n  morse text=\"SOS!\"\n", "f:3", "no Morse code for '!'"},
        {"sound length=1\nlayer length=1\n  notes seq=\"H4:1\"\n", "f:3", "bad note 'H4'"},
        {"sound length=1\nlayer length=1\n  tone\n  envelope 0:1 0.5:0 0.2:1\n", "f:4",
         "backwards"},
        {"sound length=1\nlayer length=1\n  tone text=\"open\n", "f:3", "unclosed quote"},
        {"sound length=1\n", "f", "no layers"},
    };
    for (const auto& c : cases) {
        try {
            parse_recipe(c.text, "x", "f");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const RecipeError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind(std::string(c.line) + ":", 0), 0U) << message;
            EXPECT_NE(message.find(c.words), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace varnmoor::sounds
