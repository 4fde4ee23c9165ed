// The British raid planner's panel on the main window (picBMission): its controls and design, the
// short handlers that call the planner's rules, and the applying of what the panel shows.
#pragma once

#include <string>

#include "core/planner_displays.h"
#include "map/orders/raid_planner_model.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/list_box.h"
#include "platform/ui/option_button.h"
#include "platform/ui/picture_box.h"

namespace panels {

class frmQRV;

// The controls on picBMission (its title is lblMenu(3), its close box imgExit(6)), and what the
// panel shows now.
struct RaidPlannerPanel {
    RaidPlannerPanel(platform::ui::Form& form, platform::ui::PictureBox& picBMission);

    platform::ui::Image& imgNewM;
    platform::ui::ControlArray<platform::ui::Image>& imgBMenu;
    platform::ui::Label& Label8;
    platform::ui::ComboBox& CboMissionT;
    platform::ui::Label& Label12;
    platform::ui::ControlArray<platform::ui::OptionButton>& optTType;
    platform::ui::ComboBox& cboTargetType;
    platform::ui::Label& Label11;
    platform::ui::ComboBox& cboTargets;
    platform::ui::ComboBox& cboPlaneT;
    platform::ui::Label& Label20;
    platform::ui::ListBox& lstAvailableU;
    // Why no squadron can join the shown raid, in the empty available list's place.
    platform::ui::Label& lblNoSquadrons;
    platform::ui::ControlArray<platform::ui::Image>& imgAddAll;
    platform::ui::Label& Label21;
    platform::ui::ListBox& lstAssignedU;
    platform::ui::Label& lblACTotal;
    platform::ui::Label& lblBombT;
    platform::ui::Label& Label9;
    platform::ui::Label& Label4;
    platform::ui::Label& Label5;
    platform::ui::ControlArray<platform::ui::Image>& imgpCP;
    platform::ui::ControlArray<platform::ui::Line>& Line1;
    platform::ui::Label& Label10;
    platform::ui::Label& Label15;
    platform::ui::Label& lblTakeOffP;
    platform::ui::Label& Label16;
    platform::ui::Label& lblTOTP;
    platform::ui::Label& Label17;
    platform::ui::Label& lblLandingP;
    platform::ui::Label& lblTDistanceP;
    platform::ui::ControlArray<platform::ui::Image>& imgMTime;

    // What the panel shows; every handler moves it on and applies it.
    map::Planner_Display planner_display;
    // True while the display is applied, so that the controls' own events do not act.
    bool planner_applying = false;
    // True while the status line shows the planner's word on a press it could not take.
    bool planner_word_shown = false;
};

// The planner's design: its controls with their captions, items, faces and tooltips, and the
// handlers of the planner's controls, of "Plan RAF Raid" (imgPButton(2)) and of its close box.
void Design_Raid_Planner(frmQRV& w);

// Puts planner_display on the controls.
void Apply_Planner(frmQRV& w);

// "Plan RAF Raid": the warning without command points, the planner shown and opened on no raid,
// the assistant in week 1 of an easy campaign.
void imgPButton2_Click(frmQRV& w);
// "Exit Raid Planning": closes the planner, asking first while a raid in use has no aircraft.
void imgExit6_Click(frmQRV& w);
// The take-off one pulse earlier (0) or later (1); the auto-repeat timer calls it too.
void imgMTime_Click(frmQRV& w, int Index);

// What the rules tell the planner: its own time labels, and its squadron lists.
void Show_Planner_Route_Texts(frmQRV& w, const core::Raid_Route_Texts& texts);
void Show_Squadron_Lists(frmQRV& w, const core::Squadron_Lists& lists);

// A target picked on the map for the shown raid: every step of the raid opened, its squadrons
// listed and the target box showing `target_text` (only the text, not a choice of the box).
void Show_Map_Target(frmQRV& w, const std::string& target_text);

// A left press on location `location` on a map while the planner is open: when it picked no
// target (`target_chosen` false) the status line says what the planner needs first; once a
// target is picked, a raid created or the planner closed, the word goes.
void Planner_Target_Press(frmQRV& w, int location, bool target_chosen);

}  // namespace panels
