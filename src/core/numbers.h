// The number conventions every subsystem shares: truncation, rounding, checked narrowing, and
// the text forms of numbers (Str, the saved-file form, "##.#" pictures, Val).
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/errors.h"

namespace core {

// A game number that does not fit where it is stored. The code that meets it skips the rest of
// its step, as the game's rules say.
class NumberOverflow : public GameRuleError {
public:
    using GameRuleError::GameRuleError;
};

namespace numbers_detail {
// "value 32768 outside -32768..32767": the value and the range it missed, for the message.
std::string overflow_text(double value, double low, double high);
}  // namespace numbers_detail

// Int: the whole part, rounding toward minus infinity (Int(-2.5) is -3).
inline double Int(double value) {
    return std::floor(value);
}

// Rounding to the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
double Round_Half_Even(double value);

// CInt: rounding half to even into a 16-bit game number; outside -32768..32767 it overflows.
int16_t CInt(double value);
// CLng: the same into a 32-bit number.
int32_t CLng(double value);

// The one checked narrowing on store. Integers are range-checked; a floating value stored into
// an integer is first rounded half to even (what assigning a single or double to an Integer does);
// a double stored into a float must be finite and within float range.
template <class To, class From>
To narrow(From value) {
    if constexpr (std::is_floating_point_v<To>) {
        const double v = static_cast<double>(value);
        if (!std::isfinite(v) ||
            std::fabs(v) > static_cast<double>(std::numeric_limits<To>::max())) {
            constexpr double kMax = std::numeric_limits<To>::max();
            throw NumberOverflow(numbers_detail::overflow_text(v, -kMax, kMax));
        }
        return static_cast<To>(v);
    } else if constexpr (std::is_floating_point_v<From>) {
        const double v = Round_Half_Even(static_cast<double>(value));
        if (!(v >= static_cast<double>(std::numeric_limits<To>::min()) &&
              v <= static_cast<double>(std::numeric_limits<To>::max()))) {
            throw NumberOverflow(numbers_detail::overflow_text(
                static_cast<double>(value), static_cast<double>(std::numeric_limits<To>::min()),
                static_cast<double>(std::numeric_limits<To>::max())));
        }
        return static_cast<To>(v);
    } else {
        if (!std::in_range<To>(value)) {
            throw NumberOverflow(numbers_detail::overflow_text(
                static_cast<double>(value), static_cast<double>(std::numeric_limits<To>::min()),
                static_cast<double>(std::numeric_limits<To>::max())));
        }
        return static_cast<To>(value);
    }
}

// Adds `amount` to a stored counter through the checked narrowing.
inline void add_to_field(int16_t& field, int amount) {
    field = narrow<int16_t>(field + amount);
}
inline void add_to_field(int32_t& field, int amount) {
    field = narrow<int32_t>(static_cast<int64_t>(field) + amount);
}

// The one way from a real number to an integer: the fraction cut off toward zero, as a
// conversion does (pass the result of Int or Round_Half_Even where the rule says which).
// A value that is not finite or does not fit `To` is a NumberOverflow.
template <std::integral To = int>
To to_whole(double value) {
    const double whole = std::trunc(value);
    // 2^digits is the first value above the type's maximum, and exact in a double.
    const double above = std::ldexp(1.0, std::numeric_limits<To>::digits);
    if (!(whole >= static_cast<double>(std::numeric_limits<To>::min()) && whole < above)) {
        throw NumberOverflow("real number does not fit a whole number");
    }
    return static_cast<To>(whole);
}
// The same, held within low..high, for the places that clamp (a wait, a screen position);
// not a number gives `low`.
template <std::integral To = int>
To to_whole(double value, To low, To high) {
    if (std::isnan(value)) return low;
    const double whole = std::trunc(value);
    if (whole <= static_cast<double>(low)) return low;
    if (whole >= static_cast<double>(high)) return high;
    return static_cast<To>(whole);
}

// The plain decimal form with no blank: "44", "-3". For a float, the shortest form with at most
// 7 significant digits, "." as the decimal point and no zero before it (".25", "-.5", "312.5");
// beyond 7 integer digits or below .0001 it takes the exponent form ("1E+08", "1.5E+07",
// "2E-05"). A double is written the same way with up to 15 significant digits. A value that is not
// finite reads "INF", "-INF" or "NAN" (in every text form below too).
std::string Number_Text(int64_t value);
std::string Number_Text(float value);
std::string Number_Text(double value);
template <std::integral T>
std::string Number_Text(T value) {
    return Number_Text(static_cast<int64_t>(value));
}

// Str: the number text with a leading blank when the value is not negative (" 5", "-5", " .5").
std::string Str(int64_t value);
std::string Str(float value);
std::string Str(double value);
template <std::integral T>
std::string Str(T value) {
    return Str(static_cast<int64_t>(value));
}

// Format with a numeric picture of '#' (optional digit), '0' (forced digit), '.', ',' (thousands)
// and literal text around them. Values are rounded half away from zero at the picture's
// decimals, as the displays do: Format(45.25, "##.#") is "45.3", Format(15, "##.#") is "15.",
// Format(0.5, "##.#") is ".5", Format(5, "00") is "05". A value that is not finite gives its
// text alone, without the picture.
std::string Format(double value, std::string_view picture);

// Val: the leading decimal number of a text (blanks skipped, an optional sign, digits, a point,
// digits, an optional exponent); a text with no number reads 0.
double Val(std::string_view text);

}  // namespace core
