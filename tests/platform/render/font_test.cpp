// Font choice, measurement, the run cache, and text drawn through a canvas.
#include "platform/render/font.h"

#include <gtest/gtest.h>

#include <string>

#include "../../support/skip_or_fail.h"
#include "platform/render/canvas.h"

namespace {
namespace VARNMOOR_UNITY_ID {

using namespace platform::render;

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fonts.available()) VARNMOOR_SKIP_OR_FAIL("no font files on this machine");
    }
    FontCache fonts;
};

const char* const kFaces[] = {"MS Sans Serif",   "Arial",       "Tahoma",
                              "Times New Roman", "Courier New", "Some Face Nobody Has"};

TEST_F(FontTest, TextLandsInsideItsMeasuredBoxInItsColour) {
    const Color red = rgb(220, 0, 0);
    for (const char* face : kFaces) {
        SCOPED_TRACE(face);
        const FontSpec font_spec{face, 12, false, false, false};
        Bitmap b(200, 60, kBlack);
        Canvas canvas(b);
        const TextSize size = canvas.text(fonts, font_spec, "Halifax 42", 10, 20, red);
        const TextSize measured = fonts.measure(font_spec, "Halifax 42");
        EXPECT_EQ(size.w, measured.w);
        EXPECT_EQ(size.h, measured.h);
        int full = 0, touched = 0;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 200; ++x) {
                const Color p = b.pixel(x, y);
                if (p == kBlack) continue;
                ++touched;
                EXPECT_TRUE(x >= 10 && x < 10 + measured.w && y >= 20 && y < 20 + measured.h)
                    << "ink outside the box at " << x << "," << y;
                EXPECT_EQ(p.g, 0);  // only ever shades of the red
                if (p == red) ++full;
            }
        }
        EXPECT_GT(full, 10);
        EXPECT_GT(touched, full);  // antialiased edges blend with the background
    }
}

TEST_F(FontTest, BoldIsWiderAndSizesScale) {
    for (const char* face : kFaces) {
        if (std::string(face) == "Courier New") continue;  // fixed pitch: bold keeps the width
        SCOPED_TRACE(face);
        FontSpec regular{face, 10, false, false, false};
        FontSpec bold = regular;
        bold.bold = true;
        EXPECT_GT(fonts.measure(bold, "Lancaster Squadron").w,
                  fonts.measure(regular, "Lancaster Squadron").w);
        FontSpec big = regular;
        big.size = 20;
        EXPECT_GT(fonts.measure(big, "Lancaster").w, fonts.measure(regular, "Lancaster").w * 3 / 2);
    }
}

TEST_F(FontTest, CourierIsFixedPitch) {
    const FontSpec mono{"Courier New", 10, false, false, false};
    EXPECT_EQ(fonts.measure(mono, "iiii").w, fonts.measure(mono, "WWWW").w);
    const FontSpec sans{"Arial", 10, false, false, false};
    EXPECT_LT(fonts.measure(sans, "iiii").w, fonts.measure(sans, "WWWW").w);
}

TEST_F(FontTest, PointsAreAt96Dpi) {
    // 12 points at 96 dpi are 16 pixels; a line of such text is a little taller than that.
    const FontSpec font_spec{"Arial", 12, false, false, false};
    EXPECT_GE(fonts.line_height(font_spec), 16);
    EXPECT_LE(fonts.line_height(font_spec), 22);
    EXPECT_GE(fonts.measure(font_spec, "Hg").h, 16);
    EXPECT_EQ(fonts.measure(font_spec, "").w, 0);
}

TEST_F(FontTest, RunsAreCachedByFontTextAndColour) {
    const FontSpec font_spec;
    const Bitmap* first = &fonts.render(font_spec, "Mosquito", kWhite);
    EXPECT_EQ(&fonts.render(font_spec, "Mosquito", kWhite), first);
    const Bitmap& black = fonts.render(font_spec, "Mosquito", kBlack);
    EXPECT_NE(&black, first);
    EXPECT_EQ(black.width(), first->width());
    FontSpec underlined = font_spec;
    underlined.underline = true;
    EXPECT_NE(&fonts.render(underlined, "Mosquito", kWhite), first);

    // Filling the cache far past its size evicts old runs; they render again identically.
    const Bitmap copy = *first;
    for (int i = 0; i < 3000; ++i) fonts.render(font_spec, std::to_string(i), kWhite);
    EXPECT_EQ(fonts.render(font_spec, "Mosquito", kWhite), copy);
    EXPECT_TRUE(fonts.render(font_spec, "", kWhite).empty());
}

TEST_F(FontTest, TwoCachesShareTheLibrary) {
    const FontSpec font_spec;
    {
        FontCache other;
        EXPECT_TRUE(other.available());
        EXPECT_FALSE(other.render(font_spec, "Wellington", kWhite).empty());
    }
    // The other cache's shutdown must leave this one working.
    EXPECT_FALSE(fonts.render(font_spec, "Wellington", kWhite).empty());
}

TEST(FontWithoutFiles, MeasuresPlausiblyAndDrawsNothing) {
    FontCache none(std::vector<std::filesystem::path>{});
    EXPECT_FALSE(none.available());
    const FontSpec font_spec;
    const TextSize one = none.measure(font_spec, "Stirling");
    const TextSize two = none.measure(font_spec, "Stirling Stirling");
    EXPECT_GT(one.w, 8 * 3);
    EXPECT_GT(two.w, one.w * 2);
    EXPECT_GE(one.h, 11);
    EXPECT_GE(none.line_height(font_spec), one.h);

    Bitmap b(100, 30, kBlack);
    Canvas canvas(b);
    const TextSize drawn = canvas.text(none, font_spec, "Stirling", 0, 0, kWhite);
    EXPECT_EQ(drawn.w, one.w);
    EXPECT_EQ(b, Bitmap(100, 30, kBlack));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
