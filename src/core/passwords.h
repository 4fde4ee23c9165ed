// Scrambling of the side passwords that play-by-e-mail turn files carry.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

class Game;

// The table covers every printable ASCII character but the backquote, the tilde and the
// vertical bar; each becomes a code of three letters or digits.
inline constexpr std::size_t kPasswordTableSize = 92;

// Each table character becomes its three-character code; any other character is copied as it
// is. Yields to the event loop around each character, as long scrambles must not freeze windows.
std::string Encrypt_String(Game& game, std::string_view text);

// Each group of three characters that is a code becomes its character; other groups (a short
// last group among them) are copied as they are.
std::string Decrypt_String(Game& game, std::string_view text);

// The table itself, character and code, in table order.
std::vector<std::pair<char, std::string>> Password_Table();

}  // namespace core
