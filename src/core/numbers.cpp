#include "core/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace core {

double Round_Half_Even(double value) {
    if (!std::isfinite(value)) return value;
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5) return lower + 1.0;
    if (fraction < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

int16_t CInt(double value) {
    return narrow<int16_t>(value);
}
int32_t CLng(double value) {
    return narrow<int32_t>(value);
}

namespace {

// What a value that is no number at all reads as: the game never stores one, but a text shown or
// logged from one must still be a text.
std::string non_finite_text(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// The "%G" form with the given significant digits, then the game's spelling: no zero before the
// decimal point and no negative zero.
std::string general_text(double value, int digits) {
    if (!std::isfinite(value)) return non_finite_text(value);
    if (value == 0.0) return "0";
    // A whole number of fewer digits than the precision prints as itself: the common case of
    // map positions and counts, without the formatted print.
    if (std::abs(value) < std::pow(10.0, digits) && value == std::trunc(value)) {
        return std::to_string(static_cast<int64_t>(value));
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
    std::string text(buffer);
    if (text.find('E') == std::string::npos) {
        if (text.starts_with("0.")) {
            text.erase(0, 1);
        } else if (text.starts_with("-0.")) {
            text.erase(1, 1);
        }
    }
    return text;
}

std::string with_blank(std::string text) {
    if (!text.starts_with('-')) text.insert(text.begin(), ' ');
    return text;
}

// The decimal digits of |value| as 15 significant digits, split into whole and fraction digits.
void decimal_digits(double magnitude, std::string& whole, std::string& fraction) {
    whole = "0";
    fraction.clear();
    if (magnitude == 0.0) return;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    std::string text(buffer);
    const auto e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] >= '0' && text[i] <= '9') digits.push_back(text[i]);
    }
    if (exponent >= 0) {
        const auto whole_count = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() < whole_count) digits.append(whole_count - digits.size(), '0');
        whole = digits.substr(0, whole_count);
        fraction = digits.substr(whole_count);
    } else {
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
}

// Adds one to a string of decimal digits.
void increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it == '9') {
            *it = '0';
        } else {
            ++*it;
            return;
        }
    }
    digits.insert(digits.begin(), '1');
}

bool is_placeholder(char c) {
    return c == '#' || c == '0' || c == '.' || c == ',';
}

}  // namespace

std::string Number_Text(int64_t value) {
    return std::to_string(value);
}
std::string Number_Text(float value) {
    return general_text(static_cast<double>(value), 7);
}
std::string Number_Text(double value) {
    return general_text(value, 15);
}

std::string Str(int64_t value) {
    return with_blank(Number_Text(value));
}
std::string Str(float value) {
    return with_blank(Number_Text(value));
}
std::string Str(double value) {
    return with_blank(Number_Text(value));
}

std::string Format(double value, std::string_view picture) {
    if (!std::isfinite(value)) return non_finite_text(value);
    const auto body_begin = picture.find_first_of("#0.,");
    if (body_begin == std::string_view::npos) return std::string(picture);
    std::size_t body_end = body_begin;
    while (body_end < picture.size() && is_placeholder(picture[body_end])) ++body_end;
    const std::string_view prefix = picture.substr(0, body_begin);
    const std::string_view body = picture.substr(body_begin, body_end - body_begin);
    const std::string_view suffix = picture.substr(body_end);

    const auto point = body.find('.');
    const std::string_view int_part = body.substr(0, point);
    const std::string_view frac_part =
        point == std::string_view::npos ? std::string_view{} : body.substr(point + 1);
    const bool grouping = int_part.find(',') != std::string_view::npos;

    std::size_t min_whole = 0;
    if (const auto first_zero = int_part.find('0'); first_zero != std::string_view::npos) {
        for (std::size_t i = first_zero; i < int_part.size(); ++i) {
            if (int_part[i] == '#' || int_part[i] == '0') ++min_whole;
        }
    }
    std::size_t decimals = 0;
    std::size_t forced_decimals = 0;
    for (char c : frac_part) {
        if (c == '#' || c == '0') ++decimals;
        if (c == '0') forced_decimals = decimals;
    }

    std::string whole;
    std::string fraction;
    decimal_digits(std::fabs(value), whole, fraction);
    // Halves go away from zero, on the decimal digits the number shows.
    if (fraction.size() > decimals) {
        const bool round_up = fraction[decimals] >= '5';
        fraction.resize(decimals);
        if (round_up) {
            std::string all = whole + fraction;
            increment(all);
            whole = all.substr(0, all.size() - decimals);
            fraction = all.substr(all.size() - decimals);
        }
    }
    fraction.resize(decimals, '0');
    while (fraction.size() > forced_decimals && fraction.back() == '0') fraction.pop_back();

    const auto nonzero = whole.find_first_not_of('0');
    whole = nonzero == std::string::npos ? std::string() : whole.substr(nonzero);
    const bool is_zero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
    if (whole.size() < min_whole) whole.insert(0, min_whole - whole.size(), '0');
    if (grouping) {
        for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) {
            whole.insert(static_cast<std::size_t>(i), 1, ',');
        }
    }

    std::string text;
    if (value < 0 && !is_zero) text.push_back('-');
    text.append(prefix);
    text.append(whole);
    if (point != std::string_view::npos) {
        text.push_back('.');
        text.append(fraction);
    }
    text.append(suffix);
    return text;
}

double Val(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number.push_back(text[i++]);
    bool any_digit = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        number.push_back(text[i++]);
        any_digit = true;
    }
    if (i < text.size() && text[i] == '.') {
        number.push_back(text[i++]);
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            number.push_back(text[i++]);
            any_digit = true;
        }
    }
    if (!any_digit) return 0.0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent.push_back(text[j++]);
        const std::size_t digits_start = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') exponent.push_back(text[j++]);
        if (j > digits_start) number += exponent;
    }
    return std::strtod(number.c_str(), nullptr);
}

namespace numbers_detail {

std::string overflow_text(double value, double low, double high) {
    return "value " + Number_Text(value) + " outside " + Number_Text(low) + ".." +
           Number_Text(high);
}

}  // namespace numbers_detail

}  // namespace core
