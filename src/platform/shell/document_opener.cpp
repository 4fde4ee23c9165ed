#include "platform/shell/document_opener.h"

#include <system_error>

namespace platform::shell {

OpenRequest DocumentOpener::open(const std::filesystem::path& document) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(document, error))
        return OpenResult{kOpenFileNotFound, true};
    return launch(document);
}

bool DocumentOpener::is_mail_address(std::string_view address) {
    constexpr std::string_view kScheme = "mailto:";
    if (address.substr(0, kScheme.size()) != kScheme) return false;
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    return true;
}

OpenRequest DocumentOpener::open_address(std::string_view address) {
    if (!is_mail_address(address)) return OpenResult{kOpenNoViewer, true};
    return launch_address(std::string(address));
}

}  // namespace platform::shell
