// The identity a campaign draws when it starts: what tells the turn files of one game by e-mail
// from those of another.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace core {

// The number of hexadecimal digits of an identity.
inline constexpr std::size_t kGameIdentityDigits = 16;

// A new identity: 64 bits from the system's random source, as 16 lower-case hexadecimal digits.
// It draws nothing from the game's own generator, whose rolls stay as they were.
std::string New_Game_Identity();

// A new identity made of the 64 bits `bits` gives; the system's random source when it is empty.
std::string New_Game_Identity(const std::function<uint64_t()>& bits);

// The identity of the 64 bits `value`.
std::string Game_Identity_Of(uint64_t value);

// Whether `text` has the form of an identity (16 hexadecimal digits).
bool Is_Game_Identity(std::string_view text);

}  // namespace core
