// Reading a game message: the text split on the separator byte into its type, its numbers and its
// texts, each field read by its number. Nothing here knows what a type means; the message table
// checks what was read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace network {

// The longest message the game takes: positions within a message are 16-bit.
inline constexpr std::size_t kMaxMessageBytes = 32767;
// Fields are read up to this one; it runs to the end of the message.
inline constexpr int kLastField = 19;

// One message as read: every number 0 and every text empty until a field gives it.
struct ParsedMessage {
    int32_t type = 0;
    // The fields read, each ended by its separator.
    int field_count = 0;
    // By field number: fields 1..13 (field 3 stays 0 for the two types whose field 3 is a text)
    // and 16..18, rounded half to even into 32 bits. The message table checks each against its
    // destination.
    std::array<int32_t, kLastField + 1> numbers{};
    // Field 14, or field 3 of a combat report or diary line (types 250 and 260), taken as it is.
    std::string text_14;
    std::string text_15;
    // Field 19: the rest of the message less its last byte, a recorded message with its own
    // separators (a journal entry of a game file).
    std::optional<std::string> text_19;
    // Bytes follow the last field read: text after the last separator, or fields after the text
    // of a combat report or diary line.
    bool bytes_after_last_field = false;

    int32_t number(int field) const { return numbers[static_cast<std::size_t>(field)]; }
    // Field 2 of a Session message.
    int32_t sub_code() const { return numbers[2]; }
    // Text 14 as the cases take it: field 19 when the message has one, else field 14.
    const std::string& text14() const { return text_19 ? *text_19 : text_14; }
};

// Reads `text` into `message` (cleared first). The reason it cannot be read, when it cannot: too
// long, no type, or a number field that is not a number or does not fit 32 bits. A number is
// written as the game writes it (blanks before it, a sign, digits, a point and digits, an
// exponent) and read rounded half to even.
std::optional<std::string> Parse_Message(std::string_view text, ParsedMessage& message);

// The whole value of one number field; none when it is not a number or does not fit 32 bits.
std::optional<int32_t> Read_Number_Field(std::string_view field);

}  // namespace network
