// The side passwords that play-by-e-mail turn files carry: kept as a salted one-way hash, and
// the scrambled form of older files, which can still be read.
#pragma once

#include <cstddef>
#include <optional>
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

// The form a side's password is kept in: the password (blanks at both ends do not count) as a
// salted one-way hash in libsodium's self-describing text ("$argon2id$..."), from which no code
// of the game can get the password back; an empty text for an empty password. None when the
// hash could not be made.
std::optional<std::string> Hash_Password(std::string_view typed);

// Whether a stored password is a hash (Hash_Password) rather than the scrambled form of older
// files. A scrambled text never holds "$": the table turns it into a code.
bool Is_Password_Hash(std::string_view stored);

// Whether `typed` is the password kept as `stored`, blanks at both ends not counting: a hash is
// checked against it, the scrambled form of an older file unscrambled and compared, and an empty
// stored password takes only an empty or blank entry.
bool Password_Matches(Game& game, std::string_view stored, std::string_view typed);

// `stored` in the form a file is saved with: a hash stays as it is, the scrambled form of an
// older file becomes the hash of the password it holds. None when the hash could not be made.
std::optional<std::string> Hashed_Form(Game& game, std::string_view stored);

}  // namespace core
