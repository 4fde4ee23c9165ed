#include "platform/shell/document_opener.h"

#include <system_error>

namespace platform::shell {

OpenResult DocumentOpener::open(const std::filesystem::path& document) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(document, error)) return {kOpenFileNotFound, true};
    return launch(document);
}

}  // namespace platform::shell
