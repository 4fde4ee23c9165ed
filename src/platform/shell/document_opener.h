// Opening a document in the viewer the desktop has for it, the way a help button does: the
// request is handed on at once, the viewer runs on in a window of its own, and the desktop's
// answer (taken, or no viewer for it) may come a moment later.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::shell {

// The codes keep the meaning callers test for: above 32 the request was taken; 2 the document
// does not exist; 31 no viewer could be found for it.
inline constexpr int kOpenAccepted = 42;
inline constexpr int kOpenFileNotFound = 2;
inline constexpr int kOpenNoViewer = 31;

// What one request came to. `started` is false only when the opener itself could not be run;
// a refusal the desktop reports is a code.
struct OpenResult {
    int code = kOpenAccepted;
    bool started = true;

    bool accepted() const { return started && code > 32; }
    bool operator==(const OpenResult&) const = default;
};

// One request handed on: answered at once (a document that does not exist, an opener that
// cannot be run) or later, when the desktop's opener has finished. The caller looks again from
// its event loop until the answer has come or it has waited long enough.
class OpenRequest {
public:
    // Answered at once; a bare result converts, so an opener may return one as its request.
    OpenRequest(OpenResult result = {}) : m_answer(result) {}
    // Answered by `look`, which gives nothing while the opener still runs.
    explicit OpenRequest(std::function<std::optional<OpenResult>()> look)
        : m_look(std::move(look)) {}

    // The answer once it has come; nothing while the opener still runs.
    std::optional<OpenResult> answer() {
        if (!m_answer && m_look) m_answer = m_look();
        return m_answer;
    }

private:
    std::optional<OpenResult> m_answer;
    std::function<std::optional<OpenResult>()> m_look;
};

// The service. A missing document is refused before anything is started, so that every opener
// answers it alike; the rest is left to `launch`.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;

    OpenRequest open(const std::filesystem::path& document);
    // Opens an address in the program the desktop has for its scheme: only "mailto:" addresses
    // (a new message in the mail program), without blanks or control bytes; anything else is
    // refused with kOpenNoViewer before anything is started.
    OpenRequest open_address(std::string_view address);

    // Whether `address` is one open_address hands on.
    static bool is_mail_address(std::string_view address);

protected:
    // Hands an existing document to the viewer, without waiting for it.
    virtual OpenRequest launch(const std::filesystem::path& document) = 0;
    // Hands a checked address to the desktop, without waiting for it.
    virtual OpenRequest launch_address(const std::string& address) = 0;
};

}  // namespace platform::shell
