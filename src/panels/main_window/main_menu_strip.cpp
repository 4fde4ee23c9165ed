#include "panels/main_window/main_menu_strip.h"

#include <iterator>

#include "core/game.h"
#include "core/night_displays.h"

#include "panels/main_menu.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/main_window_faces.h"
#include "panels/main_window/panel_style.h"
#include "platform/ui/application.h"
#include "simulation/clock.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;
using namespace style;

namespace {

// The main menu strip's buttons by index, left to right at 27-pixel steps, with their faces.
struct MenuButton {
    int index, face;
    const char* tip;
};
constexpr MenuButton kMainMenuButtons[] = {
    {13, faces::kQuitGame.up, "Quit This Game"},
    {1, faces::kSaveGame.up, "Save Game"},
    {3, faces::kSendMessageGreyedFace, "Send Message"},
    {15, faces::kOptions.up, "Game Options"},
    {2, faces::kZoomIn.up, "Zoom-In (Click or Press \"C\")"},
    {16, faces::kPauseGreyedFace, "Pause Game (Click or Press \"SPC\")"},
    {18, faces::kSpeedGreyedFace, "Run Simulation (Click or Press \"D\")"},
    {17, faces::kHelp.up, "Help"},
};
constexpr int kMenuButtonSize = 27;
constexpr int kStripPauseButton = 16, kStripSpeedButton = 18;
// The window buttons' strip starts a pixel left of the end button, which stays at (992, 5), so
// that the maximise button (33 x 28) under it reaches the frame's right edge.
constexpr int kEndButtonLeft = 1;

}  // namespace

MainMenuStrip::MainMenuStrip(ui::Form& form, ui::PictureBox& background)
    : picMenu3(form.add<ui::PictureBox>(background, "picMenu3")),
      imgExit(form.add_array<ui::Image>(picMenu3, "imgExit", 1)),
      imgMaxW(form.add<ui::Image>(picMenu3, "imgMaxW")),
      picMainMenu(form.add<ui::PictureBox>(background, "picMainMenu")),
      imgMMenu(form.add_array<ui::Image>(picMainMenu, "imgMMenu", 1)) {}

void Design_Main_Menu_Strip(frmQRV& w) {
    w.picMenu3.BackColor(render::kBlack);
    w.imgExit[1].load_resource(faces::kEndProgramFace);
    w.imgExit[1].Move(kEndButtonLeft, 0);
    w.imgExit[1].ToolTipText("End Varnmoor");
    // Under the end button.
    w.imgMaxW.Move(0, kMenuButtonSize + 2);
    w.imgMaxW.load_resource(faces::kWindowedFace);
    w.imgMaxW.Click = [&w] { imgMaxW_Click(w); };
    w.imgMaxW.MouseDown = [&w](int, int, float, float) { imgMaxW_MouseDown(w); };
    w.imgMaxW.MouseUp = [&w](int, int, float, float) { imgMaxW_MouseUp(w); };
    w.imgMaxW.MouseMove = [&w](int, int, float, float) { imgMaxW_MouseMove(w); };

    panel_style(w.picMainMenu, kMenuButtonSize * int(std::size(kMainMenuButtons)), kMenuButtonSize);
    w.picMainMenu.Visible(false);
    int left = 0;
    for (const MenuButton& b : kMainMenuButtons) {
        if (b.index != 1) w.add_element(w.imgMMenu, w.picMainMenu, b.index);
        w.imgMMenu[b.index].load_resource(b.face);
        w.imgMMenu[b.index].Move(left, 0);
        w.imgMMenu[b.index].ToolTipText(b.tip);
        left += kMenuButtonSize;
    }
    w.imgMMenu[3].Enabled(false);
    w.add_element(w.lblMenu, w.picMainMenu, 1);
    w.lblMenu[1].Visible(false);
    w.add_element(w.imgExit, w.picMainMenu, 2);
    w.imgExit[2].load_resource(faces::kCloseBoxFace);
    w.imgExit[2].Visible(false);
    w.add_element(w.lblMenu, w.picBackground, 0);
    label_style(w.lblMenu[0], kInk);
    w.lblMenu[0].Visible(false);

    core::Game& game = w.game();
    w.imgMMenu.Click = [&game](int Index) { imgMMenu_Click(game, Index); };
    // A held next or previous unit button steps on every tick of tmrButtonP until released.
    w.imgMMenu.MouseDown = [&w, &game](int Index, int, int, float, float) {
        imgMMenu_MouseDown(game, Index);
        if (game.Repeat_Button > 0) w.tmrButtonP.Enabled(true);
    };
    w.imgMMenu.MouseUp = [&w, &game](int Index, int, int, float, float) {
        w.tmrButtonP.Enabled(false);
        imgMMenu_MouseUp(game, Index);
    };
    w.imgMMenu.MouseMove = [&game](int Index, int, int, float, float) {
        imgMMenu_MouseMove(game, Index);
    };
    // The maps and unit panels a pause disables say why when pressed.
    for (ui::Control* panel :
         {static_cast<ui::Control*>(&w.picMap), static_cast<ui::Control*>(&w.picMap2),
          static_cast<ui::Control*>(&w.picUnitData), static_cast<ui::Control*>(&w.PicUnitData2)}) {
        panel->DisabledPress = [&game] { simulation::Paused_Press_Refused(game); };
    }
}

void imgMaxW_Click(frmQRV& window) {
    if (window.WindowState() == 0) {
        window.WindowState(2);
        window.imgMaxW.load_resource(faces::kFullScreenFace);
    } else {
        window.WindowState(0);
        window.app().send_to_back(window);
        window.imgMaxW.load_resource(faces::kWindowedFace);
    }
}

void imgMaxW_MouseDown(frmQRV& window) {
    window.imgMaxW.load_resource(faces::kWindowedFace);
}

void imgMaxW_MouseUp(frmQRV& window) {
    window.imgMaxW.load_resource(faces::kMaximiseReleasedFace);
}

void imgMaxW_MouseMove(frmQRV& window) {
    window.MousePointer(ui::MousePointer::Default);
}

void Apply_Pause_Display(frmQRV& window, const core::Pause_Display& pause) {
    for (ui::Control* panel :
         {static_cast<ui::Control*>(&window.picMap), static_cast<ui::Control*>(&window.picMap2),
          static_cast<ui::Control*>(&window.picUnitData),
          static_cast<ui::Control*>(&window.PicUnitData2)}) {
        panel->Enabled(pause.Maps_Enabled);
    }
    ui::Image& pause_button = window.imgMMenu[kStripPauseButton];
    ui::Image& speed_button = window.imgMMenu[kStripSpeedButton];
    pause_button.ToolTipText(pause.Pause_Tooltip);
    pause_button.load_resource(pause.Paused ? faces::kPauseWhilePausedFace
                                            : faces::kPauseWhileRunningFace);
    if (pause.Fast_Speed) {
        window.tmrGSpeed.Enabled(!pause.Paused);
        speed_button.load_resource(pause.Paused ? faces::kSpeedGreyedFace : faces::kSpeedFastFace);
    }
    speed_button.Enabled(!pause.Paused);
    if (pause.Paused) {
        window.lblMPStatus.Caption(pause.lblMPStatus);
        window.lblMPStatus.BackColor(render::Color::from_rgb_long(pause.lblMPStatus_BackColor));
        // Told again while the night stays paused (every game timer event), the status line
        // keeps its place and its blink instead of being hidden and restarted.
        if (!window.tmrMPStatus.Enabled()) {
            window.lblMPStatus.Move(800, 40);
            window.lblMPStatus.Visible(false);
            window.lblMPStatus.ZOrder(0);
            window.tmrMPStatus.Enabled(true);
        }
    } else {
        window.tmrMPStatus.Enabled(false);
        window.lblMPStatus.Visible(false);
    }
}

void Place_Main_Menu(frmQRV& window) {
    window.picMainMenu.Move(770, 5);
    window.picMainMenu.Visible(true);
    window.picMainMenu.ZOrder(0);
}

}  // namespace panels
