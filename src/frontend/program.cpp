#include "frontend/program.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/log.h"
#include "core/save_game_text.h"
#include "frontend/application_loop.h"
#include "frontend/message_box.h"
#include "platform/files/data_folder.h"
#include "platform/files/text_file.h"
#include "platform/ui/application.h"
#include "platform/ui/timer.h"

namespace frontend {

namespace {

namespace ui = platform::ui;

constexpr const char* kProgramSavedGamesFolder = "Saved Games";

void stop_timers(ui::Control& control) {
    if (auto* timer = dynamic_cast<ui::TimerControl*>(&control)) timer->Enabled(false);
    for (ui::Control* child : control.children()) stop_timers(*child);
}

// No timer of any window may fire again: the one that failed would fail once more inside the
// message box's loop, and the others would go on playing a game that is ending.
void stop_every_timer(ui::Application& app) {
    for (ui::Form* form : app.forms()) stop_timers(*form);
    app.release_capture();
}

// The game's message box when the window system still works; the plain notice when there is
// none or the box itself fails.
void tell_player(core::Game& game, const std::string& text, const PlainNotice& plain_notice) {
    try {
        if (Application_Of(game) != nullptr) {
            Message_Box(game, text);
            return;
        }
    } catch (const std::exception& error) {
        game.program_log().error(std::string("The message box failed: ") + error.what());
    } catch (...) {
        game.program_log().error("The message box failed");
    }
    if (plain_notice) plain_notice(text);
}

std::string what_of(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

}  // namespace

void End_Process(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

std::optional<std::filesystem::path> Save_Recovery_Game(core::Game& game) {
    if (game.data_folder().empty()) return std::nullopt;
    try {
        const std::filesystem::path folder = game.data_folder() / kProgramSavedGamesFolder;
        if (!platform::files::ensure_folder(folder)) return std::nullopt;
        const std::filesystem::path path = folder / kRecoveryFileName;
        // The writer of every saved game, without the saving procedure's notices and message
        // clearing: the windows may be what failed.
        std::vector<std::string> held;
        const core::RandomState generator = game.random().state();
        const std::string text =
            core::Game_File_Text(game.state(), path.filename().string(), &held, &generator);
        for (const std::string& line : held) game.program_log().write_line(line);
        if (!platform::files::write_file_atomic(path, text)) return std::nullopt;
        return path;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string Internal_Error_Text(const std::optional<std::filesystem::path>& recovery_file) {
    std::string text = "Varnmoor met an internal error and must close. ";
    if (recovery_file) {
        text += "The game in progress was saved as " + std::string(kRecoveryFileName) + " in the " +
                kProgramSavedGamesFolder + " folder.";
    } else {
        text += "The game in progress could not be saved.";
    }
    return text;
}

int Handle_Escaped_Error(core::Game& game, std::string_view what, const PlainNotice& plain_notice) {
    try {
        core::Log& log = game.program_log();
        log.error("Internal error: " + std::string(what));
        if (ui::Application* app = Application_Of(game)) stop_every_timer(*app);
        const std::optional<std::filesystem::path> saved = Save_Recovery_Game(game);
        if (saved) {
            log.write_line("Game saved as " + saved->string());
        } else {
            log.error("The game in progress could not be saved");
        }
        tell_player(game, Internal_Error_Text(saved), plain_notice);
    } catch (...) {
        // Out of memory or worse: the exit status is all there is left to give.
    }
    return kExitInternalError;
}

int Run_Program(core::Game& game, ui::Application& app, const std::function<void()>& start_up,
                const PlainNotice& plain_notice) {
    // Each error is dealt with once out of its catch, as the message box runs a loop of its own.
    std::exception_ptr failed;
    try {
        start_up();
    } catch (...) {
        failed = std::current_exception();
    }
    if (failed) {
        // There is no game worth keeping yet, and an earlier recovery file stays as it was.
        try {
            const std::string what = what_of(failed);
            game.program_log().error("Start-up failed: " + what);
            stop_every_timer(app);
            tell_player(game, "Varnmoor could not start: " + what, plain_notice);
        } catch (...) {
        }
        return kExitStartupFailed;
    }
    // The start-up ends the program itself when the machine lacks what the game cannot do
    // without (sound output); it has told the player.
    if (app.quitting()) return kExitStartupFailed;

    std::exception_ptr escaped;
    try {
        app.run();
    } catch (...) {
        escaped = std::current_exception();
    }
    if (escaped) return Handle_Escaped_Error(game, what_of(escaped), plain_notice);
    return kExitNormal;
}

}  // namespace frontend
