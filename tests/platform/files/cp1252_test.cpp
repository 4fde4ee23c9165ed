#include "platform/files/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::files {
namespace {
namespace VARNMOOR_UNITY_ID {

constexpr unsigned char kUndefined[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

bool is_undefined(int byte) {
    for (unsigned char u : kUndefined) {
        if (u == byte) return true;
    }
    return false;
}

TEST(Cp1252, EveryDefinedByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 1; b < 256; ++b) {
        if (is_undefined(b)) continue;
        std::string one(1, char(b));
        EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(one)), one) << "byte " << b;
        all += char(b);
    }
    // The whole text at once too, so a table slip that swaps two entries shows as well.
    EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(all)), all);
}

TEST(Cp1252, BytesMapToTheirCharacters) {
    struct Case {
        unsigned char byte;
        const char* utf8;
    };
    const Case cases[] = {
        {'A', "A"},
        {0x80, "\xE2\x82\xAC"},  // euro sign
        {0x8A, "\xC5\xA0"},      // S with caron
        {0x92, "\xE2\x80\x99"},  // right single quotation mark
        {0x9F, "\xC5\xB8"},      // Y with diaeresis
        {0xA0, "\xC2\xA0"},      // no-break space: Latin-1 from here on
        {0xA6, "\xC2\xA6"},      // broken bar, the message field separator
        {0xE9, "\xC3\xA9"},
        {0xFF, "\xC3\xBF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp1252_to_utf8(std::string(1, char(c.byte))), c.utf8) << int(c.byte);
    }
}

TEST(Cp1252, FieldSeparatorIsTheBrokenBar) {
    EXPECT_EQ(cp1252_to_code_point(uint8_t(kFieldSeparator)), U'\u00A6');
    EXPECT_EQ(utf8_to_cp1252("a\xC2\xA6"
                             "b"),
              std::string("a") + kFieldSeparator + "b");
}

TEST(Cp1252, UndefinedBytesShowAsReplacementAndAreDroppedOnTheWayBack) {
    for (unsigned char b : kUndefined) {
        std::string in = std::string("x") + char(b) + "y";
        EXPECT_EQ(cp1252_to_utf8(in), "x\xEF\xBF\xBDy") << int(b);
        EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(in)), "xy") << int(b);
        EXPECT_EQ(code_point_to_cp1252(cp1252_to_code_point(b)), -1);
    }
}

TEST(Cp1252, Utf8WithoutAByteOrMalformedIsDroppedAndTheRestKept) {
    struct Case {
        const char* name;
        std::string utf8;
        std::string cp1252;
    };
    const Case cases[] = {
        {"no byte for the character",
         "a\xE4\xB8\xAD"
         "b",
         "ab"},
        {"emoji",
         "a\xF0\x9F\x98\x80"
         "b",
         "ab"},
        {"stray continuation byte",
         "a\x80"
         "b",
         "ab"},
        {"lead byte at the end", "ab\xC3", "ab"},
        {"sequence cut by a plain byte",
         "a\xE2\x82"
         "b",
         "ab"},
        {"overlong slash",
         "a\xC0\xAF"
         "b",
         "ab"},
        {"overlong three-byte",
         "a\xE0\x80\xAF"
         "b",
         "ab"},
        {"surrogate",
         "a\xED\xA0\x80"
         "b",
         "ab"},
        {"past U+10FFFF",
         "a\xF4\x90\x80\x80"
         "b",
         "ab"},
        {"invalid lead byte",
         "a\xFF\xFE"
         "b",
         "ab"},
        {"malformed then valid", "\xC3\xC3\xA9", "\xE9"},
        {"highest two-byte", "\xC3\xBF", "\xFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8_to_cp1252(c.utf8), c.cp1252) << c.name;
    }
}

TEST(Cp1252, DecodingMovesPastOneByteOnMalformedInput) {
    std::string text =
        "\xE2\x82\xAC\xE2\x82"
        "A";
    size_t pos = 0;
    EXPECT_EQ(next_utf8(text, pos), 0x20AC);
    EXPECT_EQ(pos, 3u);
    EXPECT_EQ(next_utf8(text, pos), -1);
    EXPECT_EQ(pos, 4u);
    EXPECT_EQ(next_utf8(text, pos), -1);
    EXPECT_EQ(pos, 5u);
    EXPECT_EQ(next_utf8(text, pos), 'A');
    EXPECT_EQ(pos, 6u);
}

TEST(Cp1252, EncodesEveryLengthOfUtf8) {
    const char32_t code_points[] = {0x41, 0x7F, 0x80, 0x7FF, 0x800, 0xFFFD, 0x10000, 0x10FFFF};
    for (char32_t cp : code_points) {
        std::string utf8;
        append_utf8(utf8, cp);
        size_t pos = 0;
        EXPECT_EQ(next_utf8(utf8, pos), int32_t(cp));
        EXPECT_EQ(pos, utf8.size());
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::files
