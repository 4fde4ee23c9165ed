// The varnmoor program: opens the real window, starts the game through its main window's load
// (title screen, set-up menu) and runs until the player quits.
#include <cstdio>
#include <string>

#include "core/game.h"
#include "core/startup.h"
#include "frontend/application_loop.h"
#include "panels/main_window/frm_qrv.h"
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

}  // namespace

int main() {
    std::string error;
    auto backend = backend::SdlBackend::create({}, &error);
    if (!backend) {
        report("cannot open the window: " + error);
        return 1;
    }
    auto install = files::install_folder();
    if (!install) report("no install folder next to the program; pictures will be missing");
    const auto install_dir = install.value_or(files::executable_path().parent_path());

    render::FontCache fonts;
    resources::ResourceStore pictures(install_dir, report, &fonts);
    {
        ui::Application app(*backend, fonts, pictures);
        frontend::ApplicationLoop loop(app);
        core::GameConfig config;
        config.install_folder = install_dir;
        config.event_loop = &loop;
        config.seed = 1;
        core::Game game(config);
        // The main window's load installs its views and is the start-up; the program then lives
        // in the event loop until the main window's unload tells it to end.
        app.load<panels::frmQRV>(game, core::Startup_Environment::From_System());
        app.run();
    }
    return 0;
}
