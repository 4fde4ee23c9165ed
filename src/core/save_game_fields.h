// The fields of a saved game: the writer's exact forms and the lenient reader's tokenizer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/fixed_string.h"
#include "core/text.h"

namespace core::game_file {

// The longest text field the writer stores: a longer one is cut, so that the texts of a file
// cannot together pass the size a load reads. The reader takes any length the file holds.
inline constexpr std::size_t kMaxTextBytes = 32 * 1024;

// A field that could not be read: the data ended, a quote was not closed, or a number was not a
// number or did not fit its field.
class ReadFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The data ended before the field it was read for: the file is cut short.
class CutShort : public ReadFailure {
public:
    using ReadFailure::ReadFailure;
};

// Appends fields to a text: commas between the fields of a line, CR LF at its end. Texts are
// quoted and never escaped, so a double quote or a line end inside one is written as a quote
// mark or a blank, and a text longer than kMaxTextBytes is cut: the file must always read back
// as it was written.
class FieldWriter {
public:
    explicit FieldWriter(std::string& out) : m_out(out) {}

    void field(int16_t value);
    void field(int32_t value);
    void field(float value);
    void text(std::string_view value);
    template <std::size_t N>
    void text(const FixedString<N>& value) {
        text(value.view());
    }
    // Trimmed after the replacements, so what is written is already what a load keeps.
    void trimmed(std::string_view value);
    template <std::size_t N>
    void trimmed(const FixedString<N>& value) {
        trimmed(value.view());
    }
    void end_line();

private:
    void separator();
    void quoted(std::string_view clean);

    std::string& m_out;
    bool m_line_started = false;
};

// Counts the bytes a FieldWriter appends for the same calls without making the text, so that the
// size of a saved game is known before it is written: a text costs the length it is cut to,
// whatever it holds, since the writer's replacements keep its length.
class FieldSizer {
public:
    void field(int16_t value);
    void field(int32_t value);
    void field(float value);
    void text(std::string_view value);
    template <std::size_t N>
    void text(const FixedString<N>& value) {
        text(value.view());
    }
    void trimmed(std::string_view value);
    template <std::size_t N>
    void trimmed(const FixedString<N>& value) {
        trimmed(value.view());
    }
    void end_line();

    std::size_t bytes() const { return m_bytes; }

private:
    void separator();

    std::size_t m_bytes = 0;
    bool m_line_started = false;
};

// Takes fields one after the other from a text, whatever lines they are spread over: a comma or
// a line end closes a field, blanks before it are skipped, a quoted field runs to the next quote
// (what follows it up to the separator is skipped). Numbers may have blanks around them, no
// zero before the point, or an exponent; an empty field reads as 0 or empty text. Lines and texts
// may be of any length: the size of the whole file bounds them. A text of a fixed length (a
// name) keeps as many characters as it holds.
class FieldReader {
public:
    explicit FieldReader(std::string_view data) : m_data(data) {}

    void field(int16_t& value);
    void field(int32_t& value);
    void field(float& value);
    void text(std::string& value);
    template <std::size_t N>
    void text(FixedString<N>& value) {
        bool quoted = false;
        value = read_text(quoted);
    }
    void trimmed(std::string& value) { text(value); }
    template <std::size_t N>
    void trimmed(FixedString<N>& value) {
        text(value);
    }
    void end_line() {}

    // The next field as it stands in the file; throws CutShort at the end of the data.
    std::string_view next(bool& quoted);
    // True when only blanks, line ends and end-of-file marks (the byte 0x1A an editor may add)
    // are left.
    bool at_end() const;
    // The bytes not read yet.
    std::size_t bytes_left() const { return m_data.size() - m_pos; }
    // True when the last field read was closed by a separator, false when the data ended in it.
    bool last_field_closed() const { return m_last_closed; }

private:
    std::string_view read_text(bool& quoted);
    double read_number();

    std::string_view m_data;
    std::size_t m_pos = 0;
    bool m_last_closed = false;
};

}  // namespace core::game_file
