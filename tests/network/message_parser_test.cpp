// The parser: fields by number, the numbers rounded half to even into 32 bits, the texts of the
// combat report and the journal entry taken whole, and what it refuses before any row is asked.
#include "network/message_parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

std::string fields(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) text += part + '\xA6';
    return text;
}

ParsedMessage parsed(const std::string& text) {
    ParsedMessage message;
    const std::optional<std::string> refusal = Parse_Message(text, message);
    EXPECT_FALSE(refusal.has_value()) << *refusal;
    return message;
}

TEST(MessageParser, FieldsAreTakenByTheirNumber) {
    const struct {
        const char* name;
        std::string text;
        int32_t type;
        int field_count;
        std::vector<std::pair<int, int32_t>> numbers;
        std::string text_14, text_15;
        bool bytes_after_last_field;
    } cases[] = {
        {"clock tick 3", fields({"230", " 3"}), 230, 2, {{2, 3}}, "", "", false},
        // Text after the last separator is never a field.
        {"clock tick without its last separator", "230\xA6 3", 230, 1, {{2, 0}}, "", "", true},
        {"a half rounds to the even neighbour below",
         fields({"43", " 2.5", " 412.5", " 413.5"}),
         43,
         4,
         {{2, 2}, {3, 412}, {4, 414}},
         "",
         "",
         false},
        {"and above",
         fields({"43", " 3.5", "-2.5", " .5"}),
         43,
         4,
         {{2, 4}, {3, -2}, {4, 0}},
         "",
         "",
         false},
        {"an exponent form",
         fields({"110", " 1.5E+03", "2e2"}),
         110,
         3,
         {{2, 1500}, {3, 200}},
         "",
         "",
         false},
        {"a combat report",
         fields({"250", "0", "All air units have landed!"}),
         250,
         3,
         {},
         "All air units have landed!",
         "",
         false},
        {"a report that starts with digits is taken whole",
         fields({"250", "0", " 12 Lancasters lost over K\xF6ln "}),
         250,
         3,
         {},
         " 12 Lancasters lost over K\xF6ln ",
         "",
         false},
        {"a diary line ends the fields read",
         fields({"260", " 2", "Attack", "more"}),
         260,
         3,
         {{2, 2}},
         "Attack",
         "",
         true},
        {"texts 14 and 15 as they came",
         fields({"6", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "  hello ",
                 " nick"}),
         6,
         15,
         {{2, 1}},
         "  hello ",
         " nick",
         false},
        {"numbers 16 and 17 after the texts",
         fields({"160", " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", " 10", " 11", " 12",
                 "T1", "T2", " 40000", "-3"}),
         160,
         17,
         {{2, 1}, {13, 12}, {16, 40000}, {17, -3}},
         "T1",
         "T2",
         false},
        {"numbers beyond 16 bits are kept for the table to judge",
         fields({"105", " 1", " 70000"}),
         105,
         3,
         {{3, 70000}},
         "",
         "",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedMessage m = parsed(c.text);
        EXPECT_EQ(m.type, c.type);
        EXPECT_EQ(m.field_count, c.field_count);
        for (const auto& [field, value] : c.numbers) EXPECT_EQ(m.number(field), value) << field;
        EXPECT_EQ(m.text_14, c.text_14);
        EXPECT_EQ(m.text_15, c.text_15);
        EXPECT_EQ(m.bytes_after_last_field, c.bytes_after_last_field);
        EXPECT_FALSE(m.text_19.has_value());
    }
}

// The game-file transfer sends a journal entry as field 19, which runs to the end of the message
// less its last byte: the recorded message arrives exactly, its own final separator included.
TEST(MessageParser, AJournalEntryInField19ArrivesWhole) {
    const std::string tick = fields({"230", " 3"});
    std::string text = fields({"2"});
    for (int field = 2; field <= 18; ++field) text += fields({"0"});
    text += tick + '\xA6';

    const ParsedMessage m = parsed(text);
    EXPECT_EQ(m.type, 2);
    EXPECT_EQ(m.field_count, 19);
    ASSERT_TRUE(m.text_19.has_value());
    EXPECT_EQ(*m.text_19, tick);
    EXPECT_EQ(m.text14(), tick);
    EXPECT_EQ(m.text_14, "0");

    // An entry of one field and no separator of its own arrives as itself.
    std::string single = fields({"2"});
    for (int field = 2; field <= 18; ++field) single += fields({"0"});
    single += fields({"231"});
    EXPECT_EQ(parsed(single).text14(), "231");
}

TEST(MessageParser, RefusesWhatCannotBeRead) {
    const std::string longest = fields({"250", "0", std::string(kMaxMessageBytes - 7, 'x')});
    ASSERT_EQ(longest.size(), kMaxMessageBytes);
    const struct {
        const char* name;
        std::string text;
        bool refused;
    } cases[] = {
        {"the longest message", longest, false},
        {"one byte more", longest + "x", true},
        {"a large message of many fields", std::string(40000, '\xA6'), true},
        {"empty", "", true},
        {"no separator", "230", true},
        {"a type that is not a number", fields({"abc"}), true},
        {"an empty number field", fields({"41", "", " 3"}), true},
        {"letters after a number", fields({"41", " 31x", " 3"}), true},
        {"a number beyond 32 bits", fields({"160", " 2147483648"}), true},
        {"the least 32-bit number", fields({"160", "-2147483648"}), false},
        {"a tab before a number", fields({"41", "\t31"}), true},
        {"a point alone", fields({"41", "."}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParsedMessage m;
        EXPECT_EQ(Parse_Message(c.text, m).has_value(), c.refused);
    }
}

TEST(MessageParser, NumberFields) {
    const struct {
        std::string field;
        std::optional<int32_t> value;
    } cases[] = {
        {" 5", 5},
        {"-5", -5},
        {"+7", 7},
        {"0", 0},
        {" 2147483647", 2147483647},
        {"-2147483649", std::nullopt},
        {"99999999999", std::nullopt},
        {" 1E+10", std::nullopt},
        {" 2.5", 2},
        {" 3.5", 4},
        {"1e", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"5 ", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.field + "\"");
        EXPECT_EQ(Read_Number_Field(c.field), c.value);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
