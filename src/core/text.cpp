#include "core/text.h"

#include <algorithm>

namespace core {

std::string LTrim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) {
    return LTrim(RTrim(text));
}

std::string Field_Text(std::string_view text) {
    std::string result = Without_Control_Bytes(text);
    std::replace(result.begin(), result.end(), kFieldSeparator, kSeparatorStandIn);
    return result;
}

std::string Without_Control_Bytes(std::string_view text) {
    std::string result(text);
    std::replace_if(result.begin(), result.end(), Is_Control_Byte, kControlStandIn);
    return result;
}

std::string Fixed_Width(std::string_view text, std::size_t width) {
    std::string result(text.substr(0, width));
    result.resize(width, ' ');
    return result;
}

PrintLines& PrintLines::text(std::string_view value) {
    m_current.append(value);
    m_open = true;
    return *this;
}

PrintLines& PrintLines::tab(int column) {
    if (column < 1) column = 1;
    const auto target = static_cast<std::size_t>(column - 1);
    if (m_current.size() >= static_cast<std::size_t>(column)) {
        m_lines.push_back(std::move(m_current));
        m_current.clear();
    }
    m_current.resize(target, ' ');
    m_open = true;
    return *this;
}

PrintLines& PrintLines::end_line() {
    m_lines.push_back(std::move(m_current));
    m_current.clear();
    m_open = false;
    return *this;
}

std::vector<std::string> PrintLines::take() {
    if (m_open) end_line();
    return std::move(m_lines);
}

}  // namespace core
