#include "network/message_parser.h"

#include <cmath>
#include <limits>

#include "core/game_messages.h"
#include "core/numbers.h"
#include "core/text.h"

namespace network {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the type keeps its field 3 as a text and reads no field after it.
bool text_in_field_3(int32_t type) {
    return type == static_cast<int32_t>(core::MessageType::Game_Message) ||
           type == static_cast<int32_t>(core::MessageType::Diary_Line);
}

std::string field_text(int field, std::string_view value) {
    return "field " + std::to_string(field) + " = \"" + std::string(value.substr(0, 40)) + "\"";
}

}  // namespace

std::optional<int32_t> Read_Number_Field(std::string_view field) {
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    const std::size_t start = i;
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) ++i;
    // The usual form, a whole number, is read at once; a fraction or an exponent goes the
    // long way, through the game's own reading of numbers.
    int64_t whole = 0;
    std::size_t digits = 0;
    for (; i < field.size() && is_digit(field[i]); ++i, ++digits) {
        if (whole <= std::numeric_limits<int32_t>::max()) whole = whole * 10 + (field[i] - '0');
    }
    if (i == field.size()) {
        if (digits == 0) return std::nullopt;
        const int64_t value = field[start] == '-' ? -whole : whole;
        if (value < std::numeric_limits<int32_t>::min() ||
            value > std::numeric_limits<int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<int32_t>(value);
    }
    if (field[i] == '.') {
        for (++i; i < field.size() && is_digit(field[i]); ++i) ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < field.size() && (field[i] == 'E' || field[i] == 'e')) {
        ++i;
        if (i < field.size() && (field[i] == '-' || field[i] == '+')) ++i;
        std::size_t exponent_digits = 0;
        for (; i < field.size() && is_digit(field[i]); ++i) ++exponent_digits;
        if (exponent_digits == 0) return std::nullopt;
    }
    if (i != field.size()) return std::nullopt;
    const double value = core::Round_Half_Even(core::Val(field));
    if (!std::isfinite(value) || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

std::optional<std::string> Parse_Message(std::string_view text, ParsedMessage& message) {
    message.type = 0;
    message.field_count = 0;
    message.numbers.fill(0);
    message.text_14.clear();
    message.text_15.clear();
    message.text_19.reset();
    message.bytes_after_last_field = false;

    if (text.size() > kMaxMessageBytes) {
        return "message of " + std::to_string(text.size()) + " bytes, longer than " +
               std::to_string(kMaxMessageBytes);
    }
    std::size_t start = 0;
    for (int field = 1;; ++field) {
        const std::size_t end = text.find(core::kFieldSeparator, start);
        if (end == std::string_view::npos) break;
        const std::string_view value = text.substr(start, end - start);
        message.field_count = field;
        if (field == 19) {
            // The rest of the message less its last byte, which must be the separator that
            // closes the outer message.
            if (text.back() != core::kFieldSeparator) {
                message.bytes_after_last_field = true;
                return std::nullopt;
            }
            message.text_19 = std::string(text.substr(start, text.size() - 1 - start));
            return std::nullopt;
        }
        start = end + 1;
        if (field == 3 && text_in_field_3(message.type)) {
            message.text_14.assign(value);
            message.bytes_after_last_field = start < text.size();
            return std::nullopt;
        }
        if (field == 14) {
            message.text_14.assign(value);
        } else if (field == 15) {
            message.text_15.assign(value);
        } else {
            const std::optional<int32_t> number = Read_Number_Field(value);
            if (!number) {
                if (field == 1) return "the type is not a number: " + field_text(field, value);
                return std::to_string(message.type) + ": " + field_text(field, value) +
                       " is not a number of 32 bits";
            }
            message.numbers[static_cast<std::size_t>(field)] = *number;
            if (field == 1) message.type = *number;
        }
    }
    if (message.field_count == 0) return std::string("no type: the message has no separator");
    message.bytes_after_last_field = start < text.size();
    return std::nullopt;
}

}  // namespace network
