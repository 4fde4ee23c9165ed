// The computer's network name, which names the player in a network game by default.
#pragma once

#include <string>
#include <string_view>

namespace core {

// The computer's network name; empty when the system gives none.
std::string Get_Computer_Name();
// The name in a buffer the system filled: the text before the first zero, empty without one.
std::string Computer_Name_From_Buffer(std::string_view buffer);

}  // namespace core
