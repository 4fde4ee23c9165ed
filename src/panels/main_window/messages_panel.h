// The combat-report list of the main window, above the map by night, with its design and what it
// shows.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/picture_box.h"

namespace core {
struct CombatReportView;
}

namespace panels {

class frmQRV;

struct MessagesPanel {
    MessagesPanel(platform::ui::Form& form, platform::ui::PictureBox& background);

    platform::ui::PictureBox& picMessages;
    platform::ui::Label& Label1;
    platform::ui::ListBox& lstMessages;
};

// The list's design: its header "  Combat Reports" and the list below it.
void Design_Messages_Panel(frmQRV& w);

// The list on screen follows the combat reports.
void Apply_Combat_Reports(frmQRV& w, const core::CombatReportView& reports);

// The list as the window starts: hidden, empty, at its place and its small size again wherever
// the player dragged or enlarged it.
void Reset_Messages_Panel(frmQRV& w);

}  // namespace panels
