#include "core/computer_name.h"

#include <unistd.h>

#include <array>

namespace core {

std::string Computer_Name_From_Buffer(std::string_view buffer) {
    const size_t zero = buffer.find('\0');
    if (zero == std::string_view::npos) return {};
    return std::string(buffer.substr(0, zero));
}

std::string Get_Computer_Name() {
    std::array<char, 80> buffer;
    buffer.fill(' ');
    // The result is not looked at: a buffer the call did not fill has no zero and gives "".
    static_cast<void>(gethostname(buffer.data(), buffer.size()));
    return Computer_Name_From_Buffer(std::string_view(buffer.data(), buffer.size()));
}

}  // namespace core
