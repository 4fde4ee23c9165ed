#include "core/game_identity.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace core {

std::string New_Game_Identity() {
    std::random_device device;
    uint64_t value = (static_cast<uint64_t>(device()) << 32U) ^ device();
    // Where the system's source is weak, the clock still tells two campaigns apart.
    value ^=
        static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return Game_Identity_Of(value);
}

std::string New_Game_Identity(const std::function<uint64_t()>& bits) {
    return bits ? Game_Identity_Of(bits()) : New_Game_Identity();
}

std::string Game_Identity_Of(uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(kGameIdentityDigits, '0');
    for (std::size_t i = kGameIdentityDigits; i-- > 0; value >>= 4U)
        text[i] = kDigits[value & 0xFU];
    return text;
}

bool Is_Game_Identity(std::string_view text) {
    if (text.size() != kGameIdentityDigits) return false;
    for (const char c : text) {
        const bool digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (!digit) return false;
    }
    return true;
}

}  // namespace core
