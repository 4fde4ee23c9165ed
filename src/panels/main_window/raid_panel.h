// The raid panel of the main window: the raid's name, type, strength, heading, target and icon,
// its times and distance and the interceptors list, with its design and what the raid panel's
// rules tell it to show.
#pragma once

#include <string>

#include "core/unit_panel_displays.h"
#include "panels/logic/unit_and_raid_panels.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/picture_box.h"

namespace panels {

class frmQRV;

struct RaidPanel {
    RaidPanel(platform::ui::Form& form, platform::ui::PictureBox& background);

    platform::ui::PictureBox& picRaids;
    platform::ui::PictureBox& picInterceptors;
    platform::ui::Label& lblTakeoff;
    platform::ui::Label& lblTOT;
    platform::ui::Label& lblLanding;
    platform::ui::Label& lblTDistance;
    platform::ui::Label& lblRaidNumber;
    platform::ui::Label& lblMType;
    platform::ui::Label& lblMAircraftN;
    platform::ui::Label& lblMHeading;
    platform::ui::Label& lblMTarget;
    platform::ui::Image& imgRaid;
    platform::ui::Label& lblInterceptors;
    // One row per German unit set against the raid, its unit number in ItemData.
    platform::ui::ListBox& lstInterceptors;
    // Why the last click on the raid's icon was refused, over the raid's lines; and how the raid
    // it was said of stood then.
    platform::ui::Label& lblRaidWord;
    Raid_Word_Stance raid_word_stance;
};

// The raid panel's design: header, the raid's icon and lines, the time labels, the raid
// stepping buttons and the interceptors; the icon's click orders the current Gruppe.
void Design_Raid_Panel(frmQRV& w);

// The raid panel shows a raid as its rules computed it.
void Apply_Raid_Panel(frmQRV& w, const core::Raid_Panel_Display& panel);

// The raid panel as the window starts: hidden, no raid's lines, icon or interceptors in it.
void Clear_Raid_Panel(frmQRV& w);
// The raid panel showing no raid: no raid's lines, times, icon or interceptors; its place and
// visibility kept.
void Empty_Raid_Panel(frmQRV& w);
// The raid panel's word of refusal for the raid Current_Mission names, over its lines; an empty
// word hides it.
void Show_Raid_Word(frmQRV& w, const std::string& word);

}  // namespace panels
