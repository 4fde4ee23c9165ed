// The CUPS client as the printer: the text goes to `lp` on the default printer.
#pragma once

#include <string>

#include "platform/shell/printer.h"

namespace platform::shell {

class LpPrinter : public Printer {
public:
    // `program` is looked up on PATH unless it holds a slash.
    explicit LpPrinter(std::string program = "lp");

    // Writes the text to a temporary file, runs `lp -n copies -o number-up=pages -t title file`
    // and waits until it has ended, which is when it has spooled the job. A missing `lp`, or one
    // that fails, is a refused job with the reason it gave.
    PrintResult print(const std::string& utf8_text, const PrintJob& job) override;

private:
    std::string m_program;
};

}  // namespace platform::shell
