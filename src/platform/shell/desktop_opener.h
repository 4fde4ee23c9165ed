// The desktop's own opener (xdg-open), started detached so that the program goes on at once; its
// verdict arrives later through a pipe.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/shell/document_opener.h"

namespace platform::shell {

class DesktopOpener : public DocumentOpener {
public:
    // `program` is looked up on PATH unless it holds a slash.
    explicit DesktopOpener(std::string program = "xdg-open");

    // Where `program` was found: an executable file, or none.
    static std::optional<std::filesystem::path> find_program(const std::string& program);

    // The answer an opener's exit status stands for: 0 taken, 2 no such document, anything else
    // no viewer that could show it (xdg-open says 3 when it finds none, 4 when the one it found
    // failed).
    static OpenResult Result_Of_Exit_Status(int status);

protected:
    // Runs the opener in a session of its own with its input and output on /dev/null, and does
    // not wait for it: the viewer it starts may stay up for as long as the player reads. The
    // request is answered with the opener's exit status once it has ended.
    OpenRequest launch(const std::filesystem::path& document) override;
    // The same with the address as the opener's argument.
    OpenRequest launch_address(const std::string& address) override;

private:
    OpenRequest run(const std::string& argument);

    std::string m_program;
};

}  // namespace platform::shell
