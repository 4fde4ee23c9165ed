// Printing a plain text on the system's default printer, without a dialog: the service, and what
// one print job came to.
#pragma once

#include <string>

namespace platform::shell {

// One job: its title, the number of copies and the pages printed on each sheet.
struct PrintJob {
    std::string title;
    int copies = 1;
    int pages_per_sheet = 1;

    bool operator==(const PrintJob&) const = default;
};

// Whether the printing system took the job; when it did not, its own words why.
struct PrintResult {
    bool taken = true;
    std::string message;

    bool operator==(const PrintResult&) const = default;
};

class Printer {
public:
    virtual ~Printer() = default;
    // Hands UTF-8 text to the printing system and returns once it has taken the job or refused.
    virtual PrintResult print(const std::string& utf8_text, const PrintJob& job) = 0;
};

}  // namespace platform::shell
