// Opening a document in the viewer the desktop has for it, the way a help button does: the
// request returns at once with a code, and the viewer runs on in a window of its own.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::shell {

// The codes keep the meaning callers test for: above 32 the request was taken; 2 the document
// does not exist; 31 no viewer could be found for it.
inline constexpr int kOpenAccepted = 42;
inline constexpr int kOpenFileNotFound = 2;
inline constexpr int kOpenNoViewer = 31;

// What one request came to. `started` is false only when the opener itself could not be run
// (the caller tells the player then); a refusal the desktop reports is a code, not an error.
struct OpenResult {
    int code = kOpenAccepted;
    bool started = true;

    bool accepted() const { return started && code > 32; }
    bool operator==(const OpenResult&) const = default;
};

// The service. A missing document is refused before anything is started, so that every opener
// answers it alike; the rest is left to `launch`.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;

    OpenResult open(const std::filesystem::path& document);
    // Opens an address in the program the desktop has for its scheme: only "mailto:" addresses
    // (a new message in the mail program), without blanks or control bytes; anything else is
    // refused with kOpenNoViewer before anything is started.
    OpenResult open_address(std::string_view address);

    // Whether `address` is one open_address hands on.
    static bool is_mail_address(std::string_view address);

protected:
    // Hands an existing document to the viewer, without waiting for it.
    virtual OpenResult launch(const std::filesystem::path& document) = 0;
    // Hands a checked address to the desktop, without waiting for it.
    virtual OpenResult launch_address(const std::string& address) = 0;
};

}  // namespace platform::shell
