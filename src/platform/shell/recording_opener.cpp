#include "platform/shell/recording_opener.h"

namespace platform::shell {

OpenResult RecordingOpener::launch(const std::filesystem::path& document) {
    m_launched.push_back(document);
    return m_answer;
}

OpenResult RecordingOpener::launch_address(const std::string& address) {
    m_addresses.push_back(address);
    return m_answer;
}

}  // namespace platform::shell
