// The varnmoor program: opens the real window, starts the game through its main window's load
// (title screen, set-up menu) and runs until the player quits. An error that escapes the game
// ends the program with a non-zero status, after the game in memory was saved for recovery.
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/startup.h"
#include "frontend/application_loop.h"
#include "frontend/program.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/load_main_window.h"
#include "platform/backend/sdl_backend.h"
#include "platform/files/install_folder.h"
#include "platform/render/font.h"
#include "platform/resources/resource_store.h"
#include "platform/ui/application.h"

namespace {

using namespace platform;

void report(const std::string& line) {
    std::fprintf(stderr, "varnmoor: %s\n", line.c_str());
}

// The machine's own message window, for when the game's windows cannot say it.
void plain_notice(SDL_Window* window, const std::string& text) {
    report(text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Varnmoor", text.c_str(), window);
}

int run(const core::Command_Line& command_line) {
    std::string error;
    auto backend = backend::SdlBackend::create({}, &error);
    if (!backend) {
        plain_notice(nullptr, "cannot open the window: " + error);
        return frontend::kExitStartupFailed;
    }
    auto install = files::install_folder();
    if (!install) report("no install folder next to the program; pictures will be missing");
    const auto install_dir = install.value_or(files::executable_path().parent_path());

    render::FontCache fonts;
    resources::ResourceStore pictures(install_dir, report, &fonts);
    ui::Application app(*backend, fonts, pictures);
    frontend::ApplicationLoop loop(app);
    core::GameConfig config;
    config.install_folder = install_dir;
    config.event_loop = &loop;
    config.seed = 1;
    core::Game game(config);
    // The main window's load installs its views and is the start-up; the program then lives in the
    // event loop until the main window's unload tells it to end.
    return frontend::Run_Program(
        game, app,
        [&] {
            panels::Load_Main_Window(app, game, core::Startup_Environment::From_System(),
                                     command_line);
        },
        [&backend](const std::string& text) { plain_notice(backend->window(), text); });
}

}  // namespace

int main(int argc, char** argv) {
    const core::Command_Line command_line =
        core::Parse_Command_Line(std::vector<std::string>(argv + 1, argv + argc));
    if (!command_line.valid) {
        std::fprintf(stderr, "%s\n", core::kCommandLineUsage);
        return frontend::kExitUsage;
    }
    try {
        return run(command_line);
    } catch (const std::exception& error) {
        plain_notice(nullptr, std::string("Varnmoor could not start: ") + error.what());
    } catch (...) {
        plain_notice(nullptr, "Varnmoor could not start.");
    }
    return frontend::kExitStartupFailed;
}
