// The desktop's own opener (xdg-open), started detached so that the program goes on at once.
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

protected:
    // Runs the opener in a session of its own with its input and output on /dev/null, and does
    // not wait for it: the viewer it starts may stay up for as long as the player reads. The
    // opener's own verdict is not awaited, so a started opener counts as accepted.
    OpenResult launch(const std::filesystem::path& document) override;
    // The same with the address as the opener's argument.
    OpenResult launch_address(const std::string& address) override;

private:
    OpenResult run(const std::string& argument);

    std::string m_program;
};

}  // namespace platform::shell
