#include "table.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>

namespace content {

std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(trim(text.substr(start, end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

Table Table::parse(std::string_view text, std::string name, std::vector<Problem>& problems) {
    Table table;
    table.m_name = std::move(name);
    int line_number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        const auto line =
            text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        ++line_number;
        const std::string trimmed = trim(line);
        if (!trimmed.empty() && trimmed.front() != '#') {
            auto cells = split(trimmed, '|');
            if (table.m_columns.empty()) {
                table.m_columns = std::move(cells);
            } else if (cells.size() != table.m_columns.size()) {
                problems.push_back({table.m_name + ":" + std::to_string(line_number),
                                    "has " + std::to_string(cells.size()) + " cells, the header " +
                                        std::to_string(table.m_columns.size())});
            } else {
                table.m_rows.push_back({line_number, std::move(cells)});
            }
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (table.m_columns.empty()) problems.push_back({table.m_name, "has no header row"});
    return table;
}

Table Table::read(const std::string& path, std::string name, std::vector<Problem>& problems) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back({name, "cannot be read from " + path});
        Table empty;
        empty.m_name = std::move(name);
        return empty;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return parse(buffer.str(), std::move(name), problems);
}

std::optional<std::size_t> Table::column(std::string_view column_name,
                                         std::vector<Problem>& problems) const {
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i] == column_name) return i;
    }
    problems.push_back({m_name, "lacks the column " + std::string(column_name)});
    return std::nullopt;
}

const std::string* Cells::cell(std::string_view column) const {
    for (std::size_t i = 0; i < m_table.columns().size(); ++i) {
        if (m_table.columns()[i] == column) return &m_row.cells[i];
    }
    report("no column " + std::string(column));
    return nullptr;
}

void Cells::report(std::string what) const {
    m_problems.push_back({m_table.name() + ":" + std::to_string(m_row.line), std::move(what)});
}

std::string Cells::text(std::string_view column) const {
    const std::string* value = cell(column);
    return value ? *value : std::string();
}

std::int32_t Cells::long_integer(std::string_view column) const {
    const std::string* value = cell(column);
    if (!value) return 0;
    std::int64_t parsed = 0;
    const auto* last = value->data() + value->size();
    const auto [ptr, ec] = std::from_chars(value->data(), last, parsed);
    if (ec != std::errc() || ptr != last || parsed < std::numeric_limits<std::int32_t>::min() ||
        parsed > std::numeric_limits<std::int32_t>::max()) {
        report(std::string(column) + " '" + *value + "' is not a whole number");
        return 0;
    }
    return static_cast<std::int32_t>(parsed);
}

int Cells::integer(std::string_view column) const {
    const std::int32_t value = long_integer(column);
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        report(std::string(column) + " " + std::to_string(value) + " does not fit 16 bits");
        return 0;
    }
    return value;
}

double Cells::real(std::string_view column) const {
    const std::string* value = cell(column);
    if (!value) return 0.0;
    double parsed = 0.0;
    const auto* last = value->data() + value->size();
    const auto [ptr, ec] = std::from_chars(value->data(), last, parsed);
    if (ec != std::errc() || ptr != last) {
        report(std::string(column) + " '" + *value + "' is not a number");
        return 0.0;
    }
    return parsed;
}

}  // namespace content
