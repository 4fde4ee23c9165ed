#include "panels/main_window/messages_panel.h"

#include <string>

#include "core/state.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/panel_buttons.h"
#include "panels/main_window/panel_style.h"

namespace panels {

namespace ui = platform::ui;
using namespace style;

namespace {

constexpr int kLeft = 187, kTop = -1;
// Ends short of the main menu at 770, which nothing may cover; the resize buttons at 563 stand in
// its top right corner.
constexpr int kMessagesListWidth = 576;

}  // namespace

MessagesPanel::MessagesPanel(ui::Form& form, ui::PictureBox& background)
    : picMessages(form.add<ui::PictureBox>(background, "picMessages")),
      Label1(form.add<ui::Label>(picMessages, "Label1")),
      lstMessages(form.add<ui::ListBox>(picMessages, "lstMessages")) {}

void Design_Messages_Panel(frmQRV& w) {
    panel_style(w.picMessages, kMessagesListWidth, 75);
    w.Label1.Move(0, 0, kMessagesListWidth, 15);
    w.Label1.BackColor(kHeaderBack);
    w.Label1.ForeColor(kInk);
    w.Label1.FontBold(true);
    w.Label1.UseMnemonic(false);
    w.Label1.Caption("  Combat Reports");
    w.lstMessages.Move(0, 15, kMessagesListWidth, 60);
}

void Apply_Combat_Reports(frmQRV& w, const core::CombatReportView& reports) {
    w.lstMessages.Clear();
    for (const std::string& item : reports.Items) w.lstMessages.AddItem(item);
    w.lstMessages.ListIndex(reports.ListIndex);
}

void Reset_Messages_Panel(frmQRV& w) {
    w.picMessages.Visible(false);
    w.picMessages.Move(kLeft, kTop);
    Resize_Reports(w, false);
    w.lstMessages.Clear();
}

}  // namespace panels
