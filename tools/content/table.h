// Reader of the '|'-separated text tables of content/: header row, '#' comments, typed cells.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// One problem found in the content, with the place it was found.
struct Problem {
    std::string where;  // "units.txt:57" or a rule's name
    std::string what;
};

// One row of a table: its cells in column order and the line it came from.
struct Row {
    int line = 0;
    std::vector<std::string> cells;
};

// A parsed table. Cells are trimmed of blanks; blank lines and lines starting with '#' are
// skipped; the first remaining line names the columns.
class Table {
public:
    // Parses text; problems (a row with the wrong number of cells) go to problems.
    static Table parse(std::string_view text, std::string name, std::vector<Problem>& problems);
    // Reads a file; a file that cannot be read is a problem and gives an empty table.
    static Table read(const std::string& path, std::string name, std::vector<Problem>& problems);

    const std::string& name() const { return m_name; }
    const std::vector<std::string>& columns() const { return m_columns; }
    const std::vector<Row>& rows() const { return m_rows; }

    // Index of a column, or nullopt (and a problem) when the header lacks it.
    std::optional<std::size_t> column(std::string_view column_name,
                                      std::vector<Problem>& problems) const;

private:
    std::string m_name;
    std::vector<std::string> m_columns;
    std::vector<Row> m_rows;
};

// Typed access to the cells of one row; a cell that does not parse records a problem and
// yields 0 or an empty text, so one bad cell does not hide the rest of the checks.
class Cells {
public:
    Cells(const Table& table, const Row& row, std::vector<Problem>& problems)
        : m_table(table), m_row(row), m_problems(problems) {}

    std::string text(std::string_view column) const;
    int integer(std::string_view column) const;  // must fit a 16-bit field
    std::int32_t long_integer(std::string_view column) const;
    double real(std::string_view column) const;

    void report(std::string what) const;

private:
    const std::string* cell(std::string_view column) const;

    const Table& m_table;
    const Row& m_row;
    std::vector<Problem>& m_problems;
};

std::string trim(std::string_view text);
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace content
