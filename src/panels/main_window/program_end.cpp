#include "panels/main_window/program_end.h"

#include "core/game.h"
#include "core/shutdown.h"
#include "core/sound_effects.h"
#include "core/video_clips.h"
#include "frontend/frm_qrv_title.h"
#include "frontend/program.h"
#include "panels/main_window/frm_qrv.h"
#include "platform/ui/application.h"

namespace panels {

namespace ui = platform::ui;

namespace {

constexpr int kClosingPicture = 126;

}  // namespace

void Closing_Screen(frmQRV& window) {
    core::Game& game = window.game();
    core::Stop_All_SFX(game);
    if (game.Test_Level < 1) {
        window.tmrClosing.Interval(100);
        window.tmrClosing.Enabled(true);
        return;
    }
    game.Quitting = true;
    ui::Application& app = window.app();
    app.MousePointer(ui::MousePointer::Hourglass);
    window.tmrClosing.Interval(core::kClosingScreenMs);
    window.tmrClosing.Enabled(true);
    auto& title = app.load<frontend::frmQRVTitle>(game);
    title.lblVersion.Visible(false);
    title.Show();
    title.imgTitle.load_resource(kClosingPicture);
    title.Centre_Title_Picture(false);
    app.bring_to_front(title);
    // Drawn at once: when the main window itself is closing, the program ends before the event
    // loop would draw again.
    app.backend().present(app.render_frame());
}

void End_Program_At_Once(frmQRV& window) {
    core::Game& game = window.game();
    game.program_log().write_line("The system ends the program: it ends now, asking nothing.");
    game.Quitting = true;
    core::Stop_Video(game);
    core::Stop_All_SFX(game);
    core::End_Program(game, window.environment());
    frontend::End_Process(frontend::kExitNormal);
}

void End_Program(frmQRV& window) {
    for (ui::PictureBox* panel :
         {&window.picBackground, &window.picMap, &window.picMap2, &window.picPlanning,
          &window.picRaids, &window.picParent, &window.PicParent2}) {
        panel->set_picture(nullptr);
    }
    window.set_picture(nullptr);
    core::End_Program(window.game(), window.environment());
}

}  // namespace panels
