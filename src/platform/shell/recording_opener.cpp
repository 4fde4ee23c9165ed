#include "platform/shell/recording_opener.h"

namespace platform::shell {

OpenRequest RecordingOpener::request() const {
    if (m_looks_first == 0) return m_answer;
    // The request outlives nothing of the opener's but the shared count of looks.
    return OpenRequest([answer = m_answer, left = m_looks_first,
                        looks = m_looks]() mutable -> std::optional<OpenResult> {
        ++*looks;
        if (left < 0) return std::nullopt;
        if (left == 0) return answer;
        --left;
        return std::nullopt;
    });
}

OpenRequest RecordingOpener::launch(const std::filesystem::path& document) {
    m_launched.push_back(document);
    return request();
}

OpenRequest RecordingOpener::launch_address(const std::string& address) {
    m_addresses.push_back(address);
    return request();
}

}  // namespace platform::shell
