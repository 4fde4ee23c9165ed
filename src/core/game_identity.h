// The identity a campaign draws when it starts: what tells the turn files of one game by e-mail
// from those of another.
#pragma once

#include <string>
#include <string_view>

namespace core {

// The number of hexadecimal digits of an identity.
inline constexpr std::size_t kGameIdentityDigits = 16;

// A new identity: 64 bits from the system's random source, as 16 lower-case hexadecimal digits.
// It draws nothing from the game's own generator, whose rolls stay as they were.
std::string New_Game_Identity();

// Whether `text` has the form of an identity (16 hexadecimal digits).
bool Is_Game_Identity(std::string_view text);

}  // namespace core
