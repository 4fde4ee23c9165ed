#include "panels/main_window/messages_panel.h"

#include <string>

#include "core/state.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/panel_style.h"

namespace panels {

namespace ui = platform::ui;
using namespace style;

MessagesPanel::MessagesPanel(ui::Form& form, ui::PictureBox& background)
    : picMessages(form.add<ui::PictureBox>(background, "picMessages")),
      Label1(form.add<ui::Label>(picMessages, "Label1")),
      lstMessages(form.add<ui::ListBox>(picMessages, "lstMessages")) {}

void Design_Messages_Panel(frmQRV& w) {
    panel_style(w.picMessages, 805, 75);
    w.Label1.Move(0, 0, 805, 15);
    w.Label1.BackColor(kHeaderBack);
    w.Label1.ForeColor(kInk);
    w.Label1.FontBold(true);
    w.Label1.UseMnemonic(false);
    w.Label1.Caption("  Combat Reports");
    w.lstMessages.Move(0, 15, 805, 60);
}

void Apply_Combat_Reports(frmQRV& w, const core::CombatReportView& reports) {
    w.lstMessages.Clear();
    for (const std::string& item : reports.Items) w.lstMessages.AddItem(item);
    w.lstMessages.ListIndex(reports.ListIndex);
}

}  // namespace panels
