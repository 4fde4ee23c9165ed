// The main menu strip and the window buttons of the main window: the command buttons (imgMMenu)
// with their faces and tooltips, the end and maximise buttons, with their design and handlers.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/picture_box.h"

namespace core {
struct Pause_Display;
}

namespace panels {

class frmQRV;

struct MainMenuStrip {
    MainMenuStrip(platform::ui::Form& form, platform::ui::PictureBox& background);

    platform::ui::PictureBox& picMenu3;
    platform::ui::ControlArray<platform::ui::Image>& imgExit;
    platform::ui::Image& imgMaxW;
    platform::ui::PictureBox& picMainMenu;
    platform::ui::ControlArray<platform::ui::Image>& imgMMenu;
};

// The strip's design: the buttons left to right with their faces and tooltips, the caption and
// close box of the menu, the window buttons; the command buttons' mouse handlers.
void Design_Main_Menu_Strip(frmQRV& w);

// Puts the main window on the whole screen when it is a window (the single frame's face), else
// makes it a window again and sends it to the back (the two frames' face).
void imgMaxW_Click(frmQRV& window);
// The maximise button pressed (face 520) and released (521); the pointer over it the window's
// default.
void imgMaxW_MouseDown(frmQRV& window);
void imgMaxW_MouseUp(frmQRV& window);
void imgMaxW_MouseMove(frmQRV& window);

// The night paused or resumed: the maps and unit panels enabled or not, the pause button's face
// and tooltip, the speed button greyed or blinking again, and the status line blinking while
// paused.
void Apply_Pause_Display(frmQRV& window, const core::Pause_Display& pause);

// The main menu strip at the top right, in front.
void Place_Main_Menu(frmQRV& window);

}  // namespace panels
