// A document opener for tests: it records what it is asked to open and answers as scripted,
// so that no viewer is started.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/shell/document_opener.h"

namespace platform::shell {

class RecordingOpener : public DocumentOpener {
public:
    // Every later launch answers `result` (by default the request is taken).
    void answer(OpenResult result) { m_answer = result; }
    // The documents handed on to a viewer, in order (a missing one never gets this far).
    const std::vector<std::filesystem::path>& launched() const { return m_launched; }
    // The addresses handed on, in order (a refused one never gets this far).
    const std::vector<std::string>& addresses() const { return m_addresses; }

protected:
    OpenResult launch(const std::filesystem::path& document) override;
    OpenResult launch_address(const std::string& address) override;

private:
    OpenResult m_answer;
    std::vector<std::filesystem::path> m_launched;
    std::vector<std::string> m_addresses;
};

}  // namespace platform::shell
