// Handing a document or address to the desktop and hearing its answer, however late, while the
// windows go on; and the path of a file as a message shows it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/shell/document_opener.h"

namespace core {
class Game;
}

namespace frontend {

// How often the desktop's answer is looked for. An opener that finds no viewer may take several
// seconds to say so (it tries one program after another); one that keeps its viewer in front of
// it answers only when the player closes the viewer. Neither holds the game up meanwhile.
inline constexpr int kOpenLookMs = 100;

// What becomes of a refusal: the caller tells the player.
using OpenRefused = std::function<void(const platform::shell::OpenResult&)>;

// Hands `request` on. An answer that came at once is returned, and `refused` runs when it is a
// refusal. Otherwise `opening` is shown at once as a passing word (the notice box's bare line,
// gone by itself after a moment) and the request is looked at every kOpenLookMs from the event
// loop while the game goes on, until its answer comes; a refusal, however late, closes the
// passing word and runs `refused`, unless the program is ending by then. Nothing is returned
// then: a request not yet answered is not taken. Without a window system only an answer that
// came at once is heard.
std::optional<platform::shell::OpenResult> Open_Watched(core::Game& game,
                                                        platform::shell::OpenRequest request,
                                                        const std::string& opening,
                                                        OpenRefused refused);

// A path as the game's text writes it (its windows draw Windows-1252).
std::string Path_Text(const std::filesystem::path& path);

}  // namespace frontend
