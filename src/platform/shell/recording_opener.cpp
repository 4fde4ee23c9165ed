#include "platform/shell/recording_opener.h"

namespace platform::shell {

OpenResult RecordingOpener::launch(const std::filesystem::path& document) {
    m_launched.push_back(document);
    return m_answer;
}

}  // namespace platform::shell
