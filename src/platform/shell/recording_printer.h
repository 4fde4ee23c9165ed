// A printer for tests: it records the jobs it is given and answers as scripted, so that nothing
// reaches a real printer.
#pragma once

#include <string>
#include <vector>

#include "platform/shell/printer.h"

namespace platform::shell {

class RecordingPrinter : public Printer {
public:
    struct Printed {
        std::string text;
        PrintJob job;
    };

    // Every later job answers `result` (by default the job is taken).
    void answer(PrintResult result) { m_answer = std::move(result); }
    const std::vector<Printed>& printed() const { return m_printed; }

    PrintResult print(const std::string& utf8_text, const PrintJob& job) override {
        m_printed.push_back({utf8_text, job});
        return m_answer;
    }

private:
    PrintResult m_answer;
    std::vector<Printed> m_printed;
};

}  // namespace platform::shell
