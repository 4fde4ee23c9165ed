// Waiting for the desktop's answer to a document or address the game hands on, with the windows
// alive meanwhile, and the path of a file as a message shows it.
#pragma once

#include <filesystem>
#include <string>

#include "platform/shell/document_opener.h"

namespace core {
class Game;
}

namespace frontend {

// How long the desktop's answer is awaited, and how often it is looked for meanwhile. An opener
// that has found no viewer answers within a moment; one that keeps the viewer in front of it
// (a browser started by xdg-open) answers only when the player closes it, and is taken by then.
inline constexpr int kOpenAnswerWaitMs = 3000;
inline constexpr int kOpenLookMs = 50;

// Looks for the answer to `request` every kOpenLookMs, running the event loop between looks, for
// at most kOpenAnswerWaitMs: the answer, or a taken request when none came in time, when the game
// was replaced meanwhile or when the program is ending.
platform::shell::OpenResult Await_Open(core::Game& game, platform::shell::OpenRequest request);

// A path as the game's text writes it (its windows draw Windows-1252).
std::string Path_Text(const std::filesystem::path& path);

}  // namespace frontend
