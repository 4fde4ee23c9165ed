#include "core/save_game_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "core/numbers.h"

namespace core::game_file {

void FieldWriter::separator() {
    if (m_line_started) m_out.push_back(',');
    m_line_started = true;
}

void FieldWriter::field(int16_t value) {
    separator();
    char buffer[8];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_out.append(buffer, result.ptr);
}

void FieldWriter::field(int32_t value) {
    separator();
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_out.append(buffer, result.ptr);
}

void FieldWriter::field(float value) {
    separator();
    // The game never stores infinities or NaN; should one slip in, a 0 keeps the file readable.
    m_out.append(std::isfinite(value) ? Number_Text(value) : std::string("0"));
}

namespace {

// A double quote would end the field early and a line end would split it: neither can be
// stored, so they become a quote mark and a blank.
std::string storable(std::string_view value) {
    std::string clean(value);
    for (char& c : clean) {
        if (c == '"') {
            c = '\'';
        } else if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return clean;
}

}  // namespace

void FieldWriter::quoted(std::string_view clean) {
    separator();
    m_out.push_back('"');
    m_out.append(clean);
    m_out.push_back('"');
}

void FieldWriter::text(std::string_view value) {
    value = value.substr(0, kMaxTextBytes);
    // One pass over the text (find_first_of searches the set again at every byte).
    const bool clean = std::none_of(value.begin(), value.end(),
                                    [](char c) { return c == '"' || c == '\r' || c == '\n'; });
    if (clean) {
        quoted(value);
    } else {
        quoted(storable(value));
    }
}

void FieldWriter::trimmed(std::string_view value) {
    const std::string clean = Trim(storable(value));
    quoted(std::string_view(clean).substr(0, kMaxTextBytes));
}

void FieldWriter::end_line() {
    m_out.append("\r\n");
    m_line_started = false;
}

void FieldSizer::separator() {
    if (m_line_started) ++m_bytes;
    m_line_started = true;
}

void FieldSizer::field(int16_t value) {
    separator();
    char buffer[8];
    m_bytes +=
        static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer);
}

void FieldSizer::field(int32_t value) {
    separator();
    char buffer[16];
    m_bytes +=
        static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer);
}

void FieldSizer::field(float value) {
    separator();
    m_bytes += std::isfinite(value) ? Number_Text(value).size() : 1;
}

void FieldSizer::text(std::string_view value) {
    separator();
    // The two quotes around it.
    m_bytes += std::min(value.size(), kMaxTextBytes) + 2;
}

void FieldSizer::trimmed(std::string_view value) {
    separator();
    m_bytes += std::min(Trim(storable(value)).size(), kMaxTextBytes) + 2;
}

void FieldSizer::end_line() {
    m_bytes += 2;
    m_line_started = false;
}

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

bool is_separator(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

std::string_view strip_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string_view FieldReader::next(bool& quoted) {
    const std::size_t size = m_data.size();
    while (m_pos < size && is_blank(m_data[m_pos])) ++m_pos;
    if (m_pos >= size) throw CutShort("end of data");

    std::string_view field;
    if (m_data[m_pos] == '"') {
        const std::size_t close = m_data.find('"', m_pos + 1);
        if (close == std::string_view::npos) throw CutShort("quote not closed");
        field = m_data.substr(m_pos + 1, close - m_pos - 1);
        m_pos = close + 1;
        while (m_pos < size && !is_separator(m_data[m_pos])) ++m_pos;
        quoted = true;
    } else {
        const std::size_t start = m_pos;
        while (m_pos < size && !is_separator(m_data[m_pos])) ++m_pos;
        field = m_data.substr(start, m_pos - start);
        quoted = false;
    }

    m_last_closed = m_pos < size;
    if (m_last_closed) {
        const char separator = m_data[m_pos++];
        if (separator == '\r' && m_pos < size && m_data[m_pos] == '\n') ++m_pos;
    }
    return field;
}

bool FieldReader::at_end() const {
    constexpr char kEndOfFileMark = '\x1A';
    for (std::size_t i = m_pos; i < m_data.size(); ++i) {
        const char c = m_data[i];
        if (!is_blank(c) && c != '\r' && c != '\n' && c != kEndOfFileMark) return false;
    }
    return true;
}

std::string_view FieldReader::read_text(bool& quoted) {
    const std::string_view field = next(quoted);
    // Unquoted texts (as the network transfer writes them) lose the blanks before the separator.
    return quoted ? field : strip_blanks(field);
}

void FieldReader::text(std::string& value) {
    bool quoted = false;
    value = read_text(quoted);
}

double FieldReader::read_number() {
    bool quoted = false;
    std::string_view text = strip_blanks(next(quoted));
    if (text.empty()) return 0;
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') throw ReadFailure("not a number");
    }
    const char* first = text.data();
    const char* last = first + text.size();

    // Whole numbers are by far the most common field; they take the short way.
    int64_t whole = 0;
    if (auto [end, error] = std::from_chars(first, last, whole);
        error == std::errc{} && end == last) {
        return static_cast<double>(whole);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc{} || end != last || !std::isfinite(value)) {
        throw ReadFailure("not a number");
    }
    return value;
}

namespace {

template <class T>
T whole_number(double value) {
    const double rounded = Round_Half_Even(value);
    if (!(rounded >= static_cast<double>(std::numeric_limits<T>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<T>::max()))) {
        throw ReadFailure("number out of range");
    }
    return static_cast<T>(rounded);
}

}  // namespace

void FieldReader::field(int16_t& value) {
    value = whole_number<int16_t>(read_number());
}

void FieldReader::field(int32_t& value) {
    value = whole_number<int32_t>(read_number());
}

void FieldReader::field(float& value) {
    const double number = read_number();
    if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        throw ReadFailure("number out of range");
    }
    value = static_cast<float>(number);
}

}  // namespace core::game_file
