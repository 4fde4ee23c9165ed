// The number and text conventions: truncation, rounding, narrowing, Str, the saved-file number
// form, picture formats, Val, trimming and fixed widths.
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/fixed_string.h"
#include "core/text.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

TEST(NumbersTest, IntTruncatesTowardMinusInfinity) {
    const struct {
        double in;
        double out;
    } cases[] = {{2.5, 2}, {2.999, 2}, {-2.5, -3}, {-0.1, -1}, {0, 0}, {44.0, 44}, {-3, -3}};
    for (const auto& c : cases) EXPECT_EQ(Int(c.in), c.out) << c.in;
}

TEST(NumbersTest, CIntRoundsHalvesToEven) {
    const struct {
        double in;
        int out;
    } cases[] = {{2.5, 2}, {3.5, 4},    {-2.5, -2},  {-3.5, -4},       {0.5, 0},
                 {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {32767.4, 32767}, {-32768.4, -32768}};
    for (const auto& c : cases) EXPECT_EQ(CInt(c.in), c.out) << c.in;
}

TEST(NumbersTest, NarrowRejectsValuesOutsideTheStoredType) {
    EXPECT_EQ(narrow<int16_t>(32767), 32767);
    EXPECT_EQ(narrow<int16_t>(-32768), -32768);
    EXPECT_THROW(narrow<int16_t>(32768), NumberOverflow);
    EXPECT_THROW(narrow<int16_t>(-32769), NumberOverflow);
    EXPECT_THROW(narrow<int16_t>(32767.5), NumberOverflow);  // rounds to 32768
    EXPECT_EQ(narrow<int16_t>(32766.5), 32766);              // half to even
    EXPECT_THROW(CInt(std::numeric_limits<double>::quiet_NaN()), NumberOverflow);
    EXPECT_EQ(narrow<int32_t>(int64_t{2147483647}), 2147483647);
    EXPECT_THROW(narrow<int32_t>(int64_t{2147483648}), NumberOverflow);
    EXPECT_FLOAT_EQ(narrow<float>(312.5), 312.5F);
    EXPECT_THROW(narrow<float>(1e300), NumberOverflow);
}

TEST(NumbersTest, RealsBecomeWholeNumbersCutTowardZeroOrOverflow) {
    constexpr double kMaxFloat = std::numeric_limits<float>::max();
    const struct {
        double in;
        bool fits;
        int out;
    } cases[] = {
        {2.9, true, 2},
        {-2.9, true, -2},
        {0, true, 0},
        {2147483647.0, true, 2147483647},
        {2147483647.9, true, 2147483647},
        {-2147483648.0, true, -2147483647 - 1},
        {-2147483648.9, true, -2147483647 - 1},
        {2147483648.0, false, 0},
        {-2147483649.0, false, 0},
        {3e38, false, 0},
        {kMaxFloat, false, 0},
        {-kMaxFloat, false, 0},
        {std::numeric_limits<double>::infinity(), false, 0},
        {std::numeric_limits<double>::quiet_NaN(), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        if (c.fits) {
            EXPECT_EQ(to_whole(c.in), c.out);
        } else {
            EXPECT_THROW(to_whole(c.in), NumberOverflow);
        }
    }
    EXPECT_EQ(to_whole<int16_t>(-32768.5), -32768);
    EXPECT_THROW(to_whole<int16_t>(32768.0), NumberOverflow);
    EXPECT_EQ(to_whole<int64_t>(-9223372036854775808.0), std::numeric_limits<int64_t>::min());
    EXPECT_THROW(to_whole<int64_t>(9223372036854775808.0), NumberOverflow);
    EXPECT_THROW(to_whole<uint16_t>(-1.0), NumberOverflow);
    EXPECT_EQ(to_whole<uint16_t>(-0.5), 0);
}

TEST(NumbersTest, ClampedRealsStayWithinTheirBounds) {
    const struct {
        double in;
        int out;
    } cases[] = {{-5.5, 0},
                 {0.9, 0},
                 {99.9, 99},
                 {100.0, 100},
                 {1e300, 100},
                 {-std::numeric_limits<double>::infinity(), 0},
                 {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(to_whole(c.in, 0, 100), c.out) << c.in;
}

TEST(NumbersTest, StrPutsABlankBeforeValuesNotNegative) {
    const struct {
        std::string got;
        std::string want;
    } cases[] = {
        {Str(5), " 5"},
        {Str(-5), "-5"},
        {Str(0), " 0"},
        {Str(int16_t{101}), " 101"},
        {Str(int32_t{-7}), "-7"},
        {Str(0.5), " .5"},
        {Str(-0.25), "-.25"},
        {Str(412.5F), " 412.5"},
        {Str(2.5F), " 2.5"},
        {Str(1e15), " 1E+15"},
        {Str(1.0 / 3.0), " .333333333333333"},
        {Str(1.0F / 3.0F), " .3333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(NumbersTest, SingleTextIsTheShortestFormOfSevenDigits) {
    const struct {
        float in;
        std::string want;
    } cases[] = {
        {0.0F, "0"},
        {-0.0F, "0"},
        {312.5F, "312.5"},
        {0.25F, ".25"},
        {-0.5F, "-.5"},
        {44.0F, "44"},
        {0.1F, ".1"},
        {1234567.0F, "1234567"},
        {1e8F, "1E+08"},
        {1.5e7F, "1.5E+07"},
        {12345678.0F, "1.234568E+07"},
        {2e-5F, "2E-05"},
        {0.0001F, ".0001"},
        {-1e8F, "-1E+08"},
        {123.456F, "123.456"},
        {1.0F / 3.0F, ".3333333"},
        {2.0F / 3.0F, ".6666667"},
    };
    for (const auto& c : cases) EXPECT_EQ(Number_Text(c.in), c.want) << c.in;
    EXPECT_EQ(Number_Text(int16_t{-3}), "-3");
    EXPECT_EQ(Number_Text(int32_t{512}), "512");
}

TEST(NumbersTest, PicturesRoundHalfAwayAndDropAZeroTenth) {
    const struct {
        double in;
        const char* picture;
        std::string want;
    } cases[] = {
        {12.34, "##.#", "12.3"},   {15, "##.#", "15."},
        {0.5, "##.#", ".5"},       {45, "##.#", "45."},
        {45.25, "##.#", "45.3"},   {3.46, "#.#", "3.5"},
        {4, "#.#", "4."},          {0, "##.#", "."},
        {123.45, "##.#", "123.5"}, {0.05, "##.#", ".1"},
        {0.04, "##.#", "."},       {-2.25, "##.#", "-2.3"},
        {5, "00", "05"},           {24, "00", "24"},
        {0, "00", "00"},           {7, "0", "7"},
        {2.5, "0.0", "2.5"},       {0, "0.0", "0.0"},
        {0.15, "0.0", "0.2"},      {1234567, "#,##0", "1,234,567"},
        {2.5, "0.0", "2.5"},       {9.96, "##.#", "10."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.in, c.picture), c.want) << c.in << " " << c.picture;
}

// A value that is no number (an overflowing product, a division by zero) still gives a text in
// every form, never a crash or a picture's digits of garbage.
TEST(NumbersTest, ValuesThatAreNotFiniteReadAsTheirName) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::string got;
        std::string want;
    } cases[] = {
        {Format(kInfinity, "##.#"), "INF"},
        {Format(-kInfinity, "#,##0"), "-INF"},
        {Format(kNaN, "00"), "NAN"},
        {Format(-kNaN, "##.#"), "NAN"},
        {Number_Text(kInfinity), "INF"},
        {Number_Text(static_cast<float>(-kInfinity)), "-INF"},
        {Number_Text(static_cast<float>(kNaN)), "NAN"},
        {Str(kInfinity), " INF"},
        {Str(-kInfinity), "-INF"},
        {Str(static_cast<float>(kNaN)), " NAN"},
        // The largest finite values keep their picture.
        {Format(std::numeric_limits<float>::max(), "##.#").substr(0, 6), "340282"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(NumbersTest, ValReadsTheLeadingNumber) {
    const struct {
        const char* in;
        double want;
    } cases[] = {
        {" 3", 3},     {"-.5", -0.5},      {" 412.5", 412.5}, {"", 0},        {"abc", 0},
        {"12abc", 12}, {"1.5E+07", 1.5e7}, {"2E-05", 2e-5},   {"  -7,8", -7}, {"5E", 5},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.in), c.want) << c.in;
}

TEST(TextTest, TrimRemovesBlanksOnly) {
    EXPECT_EQ(Trim("  ab c  "), "ab c");
    EXPECT_EQ(LTrim("  ab  "), "ab  ");
    EXPECT_EQ(RTrim("  ab  "), "  ab");
    EXPECT_EQ(Trim("\tab\t"), "\tab\t");
    EXPECT_EQ(Trim("    "), "");
}

TEST(TextTest, FixedWidthTextsCutAndPad) {
    const struct {
        std::string in;
        std::string want;
    } cases[] = {
        {"Bomber", "Bomber    "},
        {"", "          "},
        {"0123456789", "0123456789"},
        {"0123456789ABC", "0123456789"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fixed_Width(c.in, 10), c.want);
        FixedString<10> field;
        field = c.in;
        EXPECT_EQ(field.str(), c.want);
        EXPECT_EQ(field.trimmed(), Trim(c.want));
    }
    FixedString<20> name("II./NJG 1 with a long name");
    EXPECT_EQ(name.str(), "II./NJG 1 with a lon");
    EXPECT_TRUE(name == "II./NJG 1 with a lon");
    EXPECT_FALSE(name == "II./NJG 1");  // the field compares with its blanks
    name = std::string("I./NJG 3");
    EXPECT_TRUE(name == std::string("I./NJG 3") + std::string(12, ' '));
    EXPECT_EQ(FixedString<5>().str(), "     ");
}

TEST(TextTest, SeparatorIsTheSingleByteA6) {
    EXPECT_EQ(static_cast<unsigned char>(kFieldSeparator), 0xA6);
    EXPECT_EQ(kFieldSeparatorText.size(), 1U);
}

TEST(TextTest, TabStopsPadOrStartANewLine) {
    PrintLines lines;
    lines.text("ab").tab(5).text("c").end_line();
    lines.text("abcdef").tab(5).text("x").end_line();
    lines.text("abcd").tab(5).text("y");
    const auto out = lines.take();
    ASSERT_EQ(out.size(), 4U);
    EXPECT_EQ(out[0], "ab  c");
    EXPECT_EQ(out[1], "abcdef");
    EXPECT_EQ(out[2], "    x");
    EXPECT_EQ(out[3], "abcdy");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
