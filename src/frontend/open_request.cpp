#include "frontend/open_request.h"

#include "core/event_loop.h"
#include "core/game.h"
#include "core/wait.h"
#include "platform/files/cp1252.h"

namespace frontend {

platform::shell::OpenResult Await_Open(core::Game& game, platform::shell::OpenRequest request) {
    // Counted, not timed alone: without an event loop a wait returns at once.
    for (int waited = 0; waited < kOpenAnswerWaitMs; waited += kOpenLookMs) {
        if (const auto answer = request.answer()) return *answer;
        const core::EventLoop* loop = game.event_loop();
        if (loop != nullptr && loop->quitting()) break;
        if (!core::Wait_Milliseconds(game, kOpenLookMs)) break;
    }
    if (const auto answer = request.answer()) return *answer;
    return {};
}

std::string Path_Text(const std::filesystem::path& path) {
    return platform::files::utf8_to_cp1252(path.string());
}

}  // namespace frontend
