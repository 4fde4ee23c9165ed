// The text conventions of the game: single-byte Windows-1252 strings, trimming, fixed widths,
// the game-message field separator and print lines with column stops.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The byte that ends every field of a game message ("¦" in Windows-1252). Game text is kept as
// single bytes everywhere, so this is a byte, never a UTF-8 sequence.
inline constexpr char kFieldSeparator = '\xA6';
inline constexpr std::string_view kFieldSeparatorText{"\xA6", 1};
// What stands for the separator inside a text sent as one field: the plain bar, which looks
// the same to a reader but does not cut the message.
inline constexpr char kSeparatorStandIn = '|';
// What stands for a control byte (a line end, a tab) inside a text sent in a message: a blank.
// The receiver refuses a text that holds one.
inline constexpr char kControlStandIn = ' ';

// A control byte: below the blank, or DEL. No text of a game message may hold one.
constexpr bool Is_Control_Byte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// `text` with every separator byte replaced by kSeparatorStandIn and every control byte by
// kControlStandIn, so that a name, line or report travels as a single field the receiver takes.
std::string Field_Text(std::string_view text);
// `text` with every control byte replaced by kControlStandIn; separators stay (a recorded game
// message sent whole inside another).
std::string Without_Control_Bytes(std::string_view text);

// Blanks only, as the game's Trim does; tabs and other characters stay.
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);
std::string Trim(std::string_view text);

// A text of exactly `width` characters: the first `width` are kept, the rest padded with blanks.
std::string Fixed_Width(std::string_view text, std::size_t width);

// Lines printed with column stops: tab(n) moves to column n (counted from 1) with blanks; when
// the line already holds n or more characters the line ends and the next one starts with n - 1
// blanks. Used for the tables the logs print.
class PrintLines {
public:
    PrintLines& text(std::string_view value);
    PrintLines& tab(int column);
    // Closes the current line (even an empty one).
    PrintLines& end_line();
    // The finished lines; an unfinished last line is closed first.
    std::vector<std::string> take();

private:
    std::vector<std::string> m_lines;
    std::string m_current;
    bool m_open = false;
};

}  // namespace core
