// The developer panel picMenu1 of the main window, shown only at test level 0: its controls, its
// design and its handlers, which step the night and the campaign, switch sides and the computer
// opponent, set the map's developer modes, dump the tables and open the developer windows. The
// "Magic Move" button lies on the main menu's panel, below the part of it that is shown.
#pragma once

#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

namespace core {
class Game;
}

namespace devtools {

// The panel's place on the main window and its size.
inline constexpr int kPanelLeft = 305, kPanelTop = 595, kPanelWidth = 569, kPanelHeight = 89;
// The side-change buttons' pictures and the panel's decorative icon.
inline constexpr const char* kBritishSideFace = "DEV_SIDE_BRITISH";
inline constexpr const char* kGermanSideFace = "DEV_SIDE_GERMAN";
inline constexpr const char* kAboutIcon = "DEV_ABOUT";

struct DeveloperPanel {
    DeveloperPanel(platform::ui::Form& form, platform::ui::PictureBox& background,
                   platform::ui::PictureBox& main_menu);

    platform::ui::PictureBox& picMenu1;
    platform::ui::Image& imgAbout;
    platform::ui::CommandButton& Command12;                              // Next Pulse
    platform::ui::CommandButton& Command21;                              // Next Week
    platform::ui::CommandButton& Command16;                              // Planning
    platform::ui::CommandButton& Command2;                               // Pulse Length
    platform::ui::CommandButton& cmdPlay;                                // Play Logger
    platform::ui::ControlArray<platform::ui::CommandButton>& Command19;  // 1 AI-Off, 2 AI-On
    platform::ui::CommandButton& Command3;                               // Target Editor
    platform::ui::CommandButton& Command1;                               // Move Target
    platform::ui::CommandButton& Command18;                              // Place Unit
    platform::ui::CommandButton& Command5;                               // Unit Editor
    platform::ui::CommandButton& Command20;                              // Test
    platform::ui::ComboBox& Combo1;                              // automatic campaigns in a row
    platform::ui::ControlArray<platform::ui::Image>& Command13;  // 1 British, 2 German side
    platform::ui::CommandButton& Command4;  // Magic Move, on the main menu's panel
};

// The panel's design: sizes, colours, captions, tooltips, pictures, the series list, and its
// title label `title` (lblMenu(0) of the main window) moved onto it; then its handlers.
void Design_Developer_Panel(DeveloperPanel& panel, platform::ui::Label& title, core::Game& game);

// Shows the panel at its place, in front of the main window's panels.
void Show_Developer_Panel(DeveloperPanel& panel);

// The main window's mouse-position readout: "FrmQRV X: x   // frmQRV Y: y".
std::string Form_Mouse_Readout(float x, float y);

}  // namespace devtools
