// Conversion between the game's Windows-1252 text and the UTF-8 that fonts and typing use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::files {

// The byte that ends each field of a game message (a broken bar in Windows-1252).
constexpr char kFieldSeparator = '\xA6';

// Shown for the five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
constexpr char32_t kReplacementCharacter = U'\uFFFD';

// The code point a Windows-1252 byte stands for; kReplacementCharacter for an undefined byte.
char32_t cp1252_to_code_point(uint8_t byte);
// The Windows-1252 byte for a code point; -1 when there is none.
int code_point_to_cp1252(char32_t code_point);

// Every byte becomes its character; undefined bytes become U+FFFD, so the text stays visible.
std::string cp1252_to_utf8(std::string_view cp1252);
// Characters without a Windows-1252 byte (U+FFFD among them) are dropped, and so is each
// malformed UTF-8 sequence (stray continuation bytes, truncated or overlong sequences,
// surrogates, values past U+10FFFF); what remains converts in order.
std::string utf8_to_cp1252(std::string_view utf8);

// Appends the UTF-8 form of a code point.
void append_utf8(std::string& out, char32_t code_point);
// Decodes one UTF-8 sequence at `pos` and moves `pos` past it. A malformed sequence yields -1
// and moves `pos` past its first byte only, so decoding resynchronises on the next lead byte.
int32_t next_utf8(std::string_view utf8, size_t& pos);

}  // namespace platform::files
