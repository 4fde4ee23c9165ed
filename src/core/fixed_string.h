// A text of exactly N single-byte characters: longer values are cut, shorter ones padded.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// Record fields of a fixed width (unit and location names, the game file path ...) always hold
// N characters, as the saved files and data files store them.
template <std::size_t N>
class FixedString {
public:
    FixedString() { m_chars.fill(' '); }
    // Explicit, so that comparing with a text compares the characters, not a converted copy.
    explicit FixedString(std::string_view value) { assign(value); }

    FixedString& operator=(std::string_view value) {
        assign(value);
        return *this;
    }
    FixedString& operator=(const char* value) { return *this = std::string_view(value); }
    FixedString& operator=(const std::string& value) { return *this = std::string_view(value); }

    // The first N characters are kept; the rest is filled with blanks.
    void assign(std::string_view value) {
        m_chars.fill(' ');
        std::copy_n(value.begin(), std::min(value.size(), N), m_chars.begin());
    }

    static constexpr std::size_t width() { return N; }
    std::string_view view() const { return std::string_view(m_chars.data(), N); }
    std::string str() const { return std::string(view()); }
    operator std::string() const { return str(); }  // NOLINT: used wherever text is expected
    // Without the blanks at both ends, as most displays and the saved file show it.
    std::string trimmed() const {
        std::string_view v = view();
        const auto first = v.find_first_not_of(' ');
        if (first == std::string_view::npos) return {};
        const auto last = v.find_last_not_of(' ');
        return std::string(v.substr(first, last - first + 1));
    }

    bool operator==(const FixedString&) const = default;
    bool operator==(std::string_view other) const { return view() == other; }

private:
    std::array<char, N> m_chars;
};

}  // namespace core
