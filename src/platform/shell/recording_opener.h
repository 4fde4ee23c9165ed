// A document opener for tests: it records what it is asked to open and answers as scripted,
// so that no viewer is started.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/shell/document_opener.h"

namespace platform::shell {

class RecordingOpener : public DocumentOpener {
public:
    // Every later launch answers `result` (by default the request is taken), after the request
    // has been looked at `looks_first` times without an answer: an opener still running.
    void answer(OpenResult result, int looks_first = 0) {
        m_answer = result;
        m_looks_first = looks_first;
    }
    // Every later launch never answers, as an opener that keeps its viewer in front of it.
    void never_answer() { m_looks_first = -1; }
    // How often the requests were looked at, answered or not.
    int looks() const { return *m_looks; }
    // The documents handed on to a viewer, in order (a missing one never gets this far).
    const std::vector<std::filesystem::path>& launched() const { return m_launched; }
    // The addresses handed on, in order (a refused one never gets this far).
    const std::vector<std::string>& addresses() const { return m_addresses; }

protected:
    OpenRequest launch(const std::filesystem::path& document) override;
    OpenRequest launch_address(const std::string& address) override;

private:
    OpenRequest request() const;

    OpenResult m_answer;
    int m_looks_first = 0;
    std::shared_ptr<int> m_looks = std::make_shared<int>(0);
    std::vector<std::filesystem::path> m_launched;
    std::vector<std::string> m_addresses;
};

}  // namespace platform::shell
