#include "panels/main_window/raid_panel.h"

#include "core/game.h"
#include "panels/logic/info_window.h"
#include "panels/logic/unit_and_raid_panels.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/main_window_faces.h"
#include "panels/main_window/panel_style.h"
#include "platform/files/game_path.h"

namespace panels {

namespace ui = platform::ui;
using namespace style;

RaidPanel::RaidPanel(ui::Form& form, ui::PictureBox& background)
    : picRaids(form.add<ui::PictureBox>(background, "picRaids")),
      picInterceptors(form.add<ui::PictureBox>(picRaids, "picInterceptors")),
      lblTakeoff(form.add<ui::Label>(picRaids, "lblTakeoff")),
      lblTOT(form.add<ui::Label>(picRaids, "lblTOT")),
      lblLanding(form.add<ui::Label>(picRaids, "lblLanding")),
      lblTDistance(form.add<ui::Label>(picRaids, "lblTDistance")),
      lblRaidNumber(form.add<ui::Label>(picRaids, "lblRaidNumber")),
      lblMType(form.add<ui::Label>(picRaids, "lblMType")),
      lblMAircraftN(form.add<ui::Label>(picRaids, "lblMAircraftN")),
      lblMHeading(form.add<ui::Label>(picRaids, "lblMHeading")),
      lblMTarget(form.add<ui::Label>(picRaids, "lblMTarget")),
      imgRaid(form.add<ui::Image>(picRaids, "imgRaid")),
      lblInterceptors(form.add<ui::Label>(picInterceptors, "lblInterceptors")),
      lstInterceptors(form.add<ui::ListBox>(picInterceptors, "lstInterceptors")),
      lblRaidWord(form.add<ui::Label>(picRaids, "lblRaidWord")) {}

void Design_Raid_Panel(frmQRV& w) {
    panel_style(w.picRaids, 165, 200);
    w.add_element(w.lblMenu, w.picRaids, 2);
    header_style(w.lblMenu[2], 165, "Raid Information");
    w.imgRaid.Move(10, 20, 32, 32);
    w.add_element(w.imgMMenu, w.picRaids, 4);
    w.add_element(w.imgMMenu, w.picRaids, 5);
    w.imgMMenu[4].Move(96, 20, 29, 24);
    w.imgMMenu[5].Move(66, 20, 29, 24);
    w.imgMMenu[4].load_resource(faces::kNextRaid.up);
    w.imgMMenu[5].load_resource(faces::kPreviousRaid.up);
    w.imgMMenu[4].ToolTipText("Next Raid (Click or Press \"W\")");
    w.imgMMenu[5].ToolTipText("Previous Raid (Click or Press \"Q\")");
    int top = 50;
    for (ui::Label* l : {&w.lblRaidNumber, &w.lblMType, &w.lblMAircraftN, &w.lblMHeading}) {
        l->Move(6, top, 153, 14);
        label_style(*l);
        top += 13;
    }
    w.lblRaidNumber.FontBold(true);
    // The target and the times only the British player sees, where the interceptors stand for
    // the German player.
    top = 104;
    for (ui::Label* l : {&w.lblMTarget, &w.lblTakeoff, &w.lblTOT, &w.lblLanding, &w.lblTDistance}) {
        l->Move(6, top, 153, 14);
        label_style(*l);
        top += 14;
    }
    w.picInterceptors.Width(165);
    w.picInterceptors.Height(90);
    w.picInterceptors.BackColor(kPanelBack);
    w.lblInterceptors.Move(6, 2, 153, 14);
    label_style(w.lblInterceptors);
    w.lblInterceptors.Caption("Intercepting Units: 0");
    w.lstInterceptors.Move(6, 18, 140, 28);
    w.lstInterceptors.BackColor(kPanelBack);
    w.lstInterceptors.ForeColor(kInk);
    // Over the raid's type, strength and heading lines, which are unknown or of no use while
    // the word stands: the rest of the German panel lies under the Gruppe panel by night.
    w.lblRaidWord.Move(6, 63, 153, 40);
    label_style(w.lblRaidWord, palette::kPaleYellow);
    w.lblRaidWord.BackStyle(1);
    w.lblRaidWord.BackColor(kPanelBack);
    w.lblRaidWord.WordWrap(true);
    w.lblRaidWord.Visible(false);

    core::Game& game = w.game();
    w.imgRaid.Click = [&game] { imgRaid_Click(game); };
    // A row names its unit by number, never by its text.
    w.lstInterceptors.Click = [&w, &game] {
        const int row = w.lstInterceptors.ListIndex();
        if (row >= 0) lstInterceptors_Click(game, w.lstInterceptors.ItemData(row));
    };
}

void Apply_Raid_Panel(frmQRV& w, const core::Raid_Panel_Display& p) {
    // A word of refusal stands while the panel shows its raid as it stood when the word was said:
    // once the raid is plotted or sets off, or another raid is shown, its lines come back.
    if (w.lblRaidWord.Visible() && Raid_Word_Stance_Of(w.game(), p.slot) != w.raid_word_stance) {
        Show_Raid_Word(w, "");
    }
    style::set_caption(w.lblRaidNumber, p.lblRaidNumber);
    style::set_caption(w.lblMType, p.lblMType);
    style::set_caption(w.lblMAircraftN, p.lblMAircraftN);
    style::set_caption(w.lblMHeading, p.lblMHeading);
    style::set_caption(w.lblMTarget, p.lblMTarget);
    if (p.interceptors_visible) w.picInterceptors.Visible(*p.interceptors_visible);
    if (!p.icon_path.empty()) {
        w.imgRaid.load_file(platform::files::map_game_path(w.game().install_folder(), p.icon_path));
    }
    if (p.interceptors) {
        const core::Interceptor_List& list = *p.interceptors;
        w.lstInterceptors.Clear();
        w.lstInterceptors.Height(28);
        w.lstInterceptors.Width(140);
        w.lblInterceptors.Caption(list.caption);
        w.lstInterceptors.Visible(true);
        w.lstInterceptors.Enabled(list.enabled);
        for (std::size_t i = 0; i < list.names.size(); ++i) {
            w.lstInterceptors.AddItem(list.names[i]);
            w.lstInterceptors.ItemData(w.lstInterceptors.NewIndex(), list.units[i]);
        }
    }
}

void Clear_Raid_Panel(frmQRV& w) {
    w.picRaids.Visible(false);
    Empty_Raid_Panel(w);
}

void Empty_Raid_Panel(frmQRV& w) {
    for (ui::Label* l : {&w.lblRaidNumber, &w.lblMType, &w.lblMAircraftN, &w.lblMHeading,
                         &w.lblMTarget, &w.lblTakeoff, &w.lblTOT, &w.lblLanding, &w.lblTDistance}) {
        l->Caption("");
    }
    w.imgRaid.set_picture(nullptr);
    w.lstInterceptors.Clear();
    w.lblInterceptors.Caption("Intercepting Units: 0");
    Show_Raid_Word(w, "");
}

void Show_Raid_Word(frmQRV& w, const std::string& word) {
    w.lblRaidWord.Caption(word);
    w.lblRaidWord.Visible(!word.empty());
    w.raid_word_stance =
        word.empty() ? Raid_Word_Stance{} : Raid_Word_Stance_Of(w.game(), w.game().Current_Mission);
}

}  // namespace panels
