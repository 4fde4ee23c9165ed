// The varnmoor program: opens the real window with an empty main window and runs until closed.
#include <cstdio>
#include <string>

#include "platform/backend/sdl_backend.h"
#include "platform/files/install_folder.h"
#include "platform/render/font.h"
#include "platform/resources/resource_store.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace {

using namespace platform;

// The empty black main window, covering the whole screen until the game's own windows exist.
class MainWindow : public ui::Form {
public:
    explicit MainWindow(ui::Application& app) : Form(app, "frmMain") {
        Caption("Varnmoor");
        BorderStyle(0);
        Move(0, 0, ui::kScreenWidth * ui::kTwipsPerPixel, ui::kScreenHeight * ui::kTwipsPerPixel);
        BackColor(render::kBlack);
    }
};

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

    render::FontCache fonts;
    resources::ResourceStore pictures(install.value_or(files::executable_path().parent_path()),
                                      report, &fonts);
    {
        ui::Application app(*backend, fonts, pictures);
        app.load<MainWindow>().Show();
        // Closing the real window unloads every form, which ends the loop.
        app.run();
    }
    return 0;
}
