#include "panels/main_window/info_panel.h"

#include <cstddef>
#include <iterator>

#include "core/game.h"
#include "panels/logic/info_window.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/panel_style.h"
#include "platform/ui/application.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;
using namespace style;

namespace {

// The list's colours by side: the British cream on olive, the German window grey on black.
constexpr render::Color kBritishListBack = palette::kBritishListBack;
constexpr render::Color kGermanListBack = palette::kGermanListBack;
constexpr render::Color kInfoListInk = render::kBlack;
constexpr render::Color kMaskInk = palette::kSignalYellow;

constexpr int kInfoHeaderHeight = 15;
constexpr int kCloseBoxSize = 11;
constexpr int kCloseInformationWindow = 11, kInfoExitUnitStatus = 7, kInfoHelpBox = 8;
constexpr int kEnlargeInformation = 9, kReduceInformation = 10;

// The unit command buttons: place in picUInfo (5 and 6 are placed by side when the list opens),
// tooltip and faces.
struct Unit_Button {
    int index, left, top;
    const char* tip;
    int normal, disabled;
};
constexpr Unit_Button kUnitButtons[] = {
    {0, 4, 0, "Increase Effectiveness", 512, 561},
    {1, 140, 0, "Transfer Gruppe (Click or Press \"A\")", 513, 558},
    {2, 106, 0, "Change Unit Status (Click or Press \"1, 2, or 3\")", 514, 559},
    {3, 38, 0, "Add Replacement Aircraft and Crews", 515, 560},
    {4, 72, 0, "Upgrade Aircraft Type", 516, 557},
    {5, 4, 166, "Add Replacement Aircraft and Crews  - Computer Assisted", 641, 643},
    {6, 38, 166, "Upgrade Aircraft Type - Computer Assisted", 644, 646},
};
constexpr int kInfoReplacementFace = 505;
constexpr int kFlakAddFace = 564, kFlakRemoveFace = 562;
// The flak counts' width; the word of a refused move stands to their right.
constexpr int kFlakLabelWidth = 150;
constexpr int kInfoRepairFace = 579, kRepairDisabledFace = 581;

// Where the unit command panel's controls park while the unit list opens, by side.
constexpr int kGermanComputerButtonsTop = 166, kBritishComputerButtonsTop = 717;

// Window heights by list and side: the list, the window, the list's width and the window's.
constexpr int kInfoListTop = 15, kLocationListHeight = 212;
constexpr int kUnitListWidth = 660, kUnitWindowWidth = 837;

void Fill_List(frmQRV& w, const core::Info_List_Display& list) {
    w.lstInfo.Clear();
    for (const std::string& line : list.Lines) w.lstInfo.AddItem(line);
    if (list.Selected_Row > 0) w.lstInfo.ListIndex(list.Selected_Row - 1);
}

void Apply_Airfield_List(frmQRV& w, const core::Info_List_Display& list) {
    w.lblHeader.Caption(list.Header);
    w.lblHeader.ZOrder(0);
    if (list.Repair_Enabled) {
        w.picAirfield.Move(0, 225, 280, 46);
        style::show_in_front(w.picAirfield);
        w.imgRepair.load_resource(*list.Repair_Enabled ? kInfoRepairFace : kRepairDisabledFace);
        w.imgRepair.Enabled(*list.Repair_Enabled);
        w.picInfo.Height(269);
    } else {
        w.picInfo.Height(227);
    }
    w.picInfo.Move(20, 120);
    w.picInfo.Width(280);
    w.lblHeader.Width(280);
    style::show_in_front(w.picInfo);
    w.imgExit[kCloseInformationWindow].Left(267);
    style::show_in_front(w.imgExit[kCloseInformationWindow]);
    w.lstInfo.Move(0, kInfoListTop, 280, kLocationListHeight);
    style::show_in_front(w.lstInfo);
    Fill_List(w, list);
}

void Apply_City_List(frmQRV& w, const core::Info_List_Display& list) {
    w.picAirfield.Visible(false);
    if (list.Flak) {
        w.picInfo.Height(293);
        w.picFlak.Move(0, 227, 365, 70);
        style::show_in_front(w.picFlak);
        Apply_Flak_Labels(w, *list.Flak);
        w.Shape5.Move(0, 1, w.picFlak.Width() - 5, w.picFlak.Height() - 5);
    } else {
        w.picInfo.Height(227);
    }
    w.lblHeader.Caption(list.Header);
    w.lblHeader.ZOrder(0);
    w.lstInfo.Move(0, kInfoListTop, 360, kLocationListHeight);
    style::show_in_front(w.lstInfo);
    Fill_List(w, list);
    w.imgExit[kCloseInformationWindow].Left(346);
    style::show_in_front(w.imgExit[kCloseInformationWindow]);
    w.picInfo.Width(360);
    w.lblHeader.Width(360);
    w.picInfo.Move(20, 120);
    style::show_in_front(w.picInfo);
}

void Apply_Unit_List(frmQRV& w, const core::Info_List_Display& list) {
    w.lblHeader.Width(1074);
    w.lblHeader.Caption(list.Header);
    w.lstInfo.Move(0, kInfoListTop);
    w.lstInfo.Width(kUnitListWidth);
    style::show_in_front(w.lstInfo);
    w.picUInfo.Move(kUnitListWidth + 1, kInfoListTop);
    w.picUInfo.Height(753);
    w.picInfo.Move(187, 0);
    w.picInfo.Width(kUnitWindowWidth);
    Fill_List(w, list);
    style::show_in_front(w.picInfo);
}

}  // namespace

InfoPanel::InfoPanel(ui::Form& form, ui::PictureBox& info)
    : lblHeader(form.add<ui::Label>(info, "lblHeader")),
      lblMask(form.add<ui::Label>(info, "lblMask")),
      lstInfo(form.add<ui::ListBox>(info, "lstInfo")),
      Shape3(form.add<ui::Shape>(info, "Shape3")),
      picUInfo(form.add<ui::PictureBox>(info, "picUInfo")),
      imgUnitS(form.add_array<ui::Image>(picUInfo, "imgUnitS", 0)),
      cboUStatus(form.add<ui::ComboBox>(picUInfo, "cboUStatus")),
      cboAirfield(form.add<ui::ComboBox>(picUInfo, "cboAirfield")),
      cboReplaceA(form.add<ui::ComboBox>(picUInfo, "cboReplaceA")),
      imgRAc(form.add<ui::Image>(picUInfo, "imgRAc")),
      lblReplaceA(form.add_array<ui::Label>(picUInfo, "lblReplaceA", 0)),
      picFlak(form.add<ui::PictureBox>(info, "picFlak")),
      imgChangeFlak(form.add_array<ui::Image>(picFlak, "imgChangeFlak", 0)),
      lblFlak(form.add<ui::Label>(picFlak, "lblFlak")),
      LblFlakR(form.add<ui::Label>(picFlak, "LblFlakR")),
      lblFlakMove(form.add<ui::Label>(picFlak, "lblFlakMove")),
      lblFlakWord(form.add<ui::Label>(picFlak, "lblFlakWord")),
      Shape5(form.add<ui::Shape>(picFlak, "Shape5")),
      picAirfield(form.add<ui::PictureBox>(info, "picAirfield")),
      imgRepair(form.add<ui::Image>(picAirfield, "imgRepair")) {}

void Design_Info_Panel(frmQRV& w) {
    w.lblHeader.Move(0, 0, w.picInfo.Width(), kInfoHeaderHeight);
    w.lblHeader.BackStyle(1);
    w.lblHeader.BackColor(kHeaderBack);
    w.lblHeader.ForeColor(kInk);
    w.lblHeader.FontBold(true);
    w.lblHeader.UseMnemonic(false);
    // Only as wide as its title, so that the next column's title stays in sight.
    w.lblMask.Move(6, 0, 90, kInfoHeaderHeight);
    w.lblMask.AutoSize(true);
    w.lblMask.BackStyle(1);
    w.lblMask.BackColor(kHeaderBack);
    w.lblMask.ForeColor(kMaskInk);
    w.lblMask.FontBold(true);
    w.lblMask.UseMnemonic(false);
    w.lblMask.Visible(false);
    w.lstInfo.Move(0, kInfoListTop, w.picInfo.Width(), w.picInfo.Height() - kInfoListTop);
    w.lstInfo.ForeColor(kInfoListInk);
    w.lstInfo.BackColor(kBritishListBack);
    w.Shape3.Move(0, 0, 0, 0);

    panel_style(w.picUInfo, kUnitWindowWidth - kUnitListWidth - 1, 753);
    w.picUInfo.Move(kUnitListWidth + 1, kInfoListTop);
    for (const Unit_Button& b : kUnitButtons) {
        if (b.index != 0) w.add_element(w.imgUnitS, w.picUInfo, b.index);
        w.imgUnitS[b.index].Move(b.left, b.top);
        w.imgUnitS[b.index].ToolTipText(b.tip);
        w.imgUnitS[b.index].load_resource(b.normal);
    }
    for (ui::ComboBox* box : {&w.cboUStatus, &w.cboAirfield, &w.cboReplaceA}) {
        box->Move(4, 32, 168, 21);
        box->Visible(false);
    }
    for (const char* status : {"Alert", "Training", "Rest"}) w.cboUStatus.AddItem(status);
    w.imgRAc.Move(146, 34);
    w.imgRAc.load_resource(kInfoReplacementFace);
    w.imgRAc.ToolTipText("Assign One Replacement");
    w.imgRAc.Visible(false);
    w.add_element(w.lblReplaceA, w.picUInfo, 1);
    w.lblReplaceA[0].Move(120, 37, 24, 14);
    w.lblReplaceA[0].Caption("0");
    w.lblReplaceA[1].Move(7, 37, 110, 14);
    for (int i : {0, 1}) {
        label_style(w.lblReplaceA[i]);
        w.lblReplaceA[i].Visible(false);
    }

    panel_style(w.picFlak, 365, 70);
    w.picFlak.Move(0, 227);
    w.picFlak.Visible(false);
    w.Shape5.Move(0, 1, 360, 65);
    w.Shape5.BorderColor(kHeaderBack);
    ui::Label* flak_labels[] = {&w.lblFlak, &w.LblFlakR, &w.lblFlakMove};
    for (std::size_t i = 0; i < std::size(flak_labels); ++i) {
        flak_labels[i]->Move(10, 6 + 20 * int(i), kFlakLabelWidth, 16);
        label_style(*flak_labels[i], kInk, 8.25, true);
    }
    // Why a flak move was refused, beside the counts and left of the buttons.
    w.lblFlakWord.Move(kFlakLabelWidth + 14, 6, 316 - kFlakLabelWidth - 14, 56);
    label_style(w.lblFlakWord, palette::kPaleYellow);
    w.lblFlakWord.WordWrap(true);
    w.lblFlakWord.Visible(false);
    w.add_element(w.imgChangeFlak, w.picFlak, 1);
    w.imgChangeFlak[0].Move(330, 8);
    w.imgChangeFlak[0].load_resource(kFlakAddFace);
    w.imgChangeFlak[0].ToolTipText("Add Flak to City");
    w.imgChangeFlak[1].Move(330, 36);
    w.imgChangeFlak[1].load_resource(kFlakRemoveFace);
    w.imgChangeFlak[1].ToolTipText("Remove Flak From City");

    panel_style(w.picAirfield, 280, 46);
    w.picAirfield.Move(0, 225);
    w.picAirfield.Visible(false);
    w.imgRepair.Move(80, 9);
    w.imgRepair.load_resource(kInfoRepairFace);

    core::Game& game = w.game();
    w.lstInfo.MouseUp = [&w](int, int, float, float) {
        lstInfo_MouseUp(w.game(), w.lstInfo.ListIndex());
    };
    w.lblHeader.MouseDown = [&w, &game](int, int, float X, float) {
        if (game.Info_List_Kind == core::kInfoUnits) {
            for (ui::Control* c : {static_cast<ui::Control*>(&w.imgRAc),
                                   static_cast<ui::Control*>(&w.lblReplaceA[0]),
                                   static_cast<ui::Control*>(&w.lblReplaceA[1]),
                                   static_cast<ui::Control*>(&w.cboReplaceA),
                                   static_cast<ui::Control*>(&w.cboAirfield)}) {
                c->Visible(false);
            }
        }
        // The header's columns are measured in twips.
        lblHeader_MouseDown(game, double(X) * ui::kTwipsPerPixel);
    };
    Design_Unit_Command_Panel(w);
}

void Apply_Open_Info_Window(frmQRV& w, int kind, int side) {
    Hide_Briefing_Sheets(w);
    if (kind == core::kInfoCommandPoints) {
        w.picPlanning.Enabled(false);
    } else {
        w.picPlanning.Visible(false);
    }
    w.lblHeader.Caption("");
    w.lblMask.Visible(false);
    w.Shape3.Move(0, 0, 0, 0);
    const bool german = side == core::kGerman;
    w.lblHeader.BackColor(german ? render::kBlack : kHeaderBack);
    w.lblMask.BackColor(german ? render::kBlack : kHeaderBack);
    w.lblMask.ForeColor(kMaskInk);
    w.lstInfo.BackColor(german ? kGermanListBack : kBritishListBack);
    if (german && kind == core::kInfoUnits) w.imgPoster.Visible(false);
    switch (kind) {
        case core::kInfoWeather:
            w.WX_Briefing();
            break;
        case core::kInfoCommandPoints:
            w.CommandP();
            break;
        case core::kInfoUnits: {
            for (ui::ComboBox* box : {&w.cboAirfield, &w.cboUStatus, &w.cboReplaceA}) {
                box->Move(4, 32);
                box->Visible(false);
            }
            w.imgUnitS[1].Visible(german);
            if (german) w.picTarget.Visible(true);
            const int top = german ? kGermanComputerButtonsTop : kBritishComputerButtonsTop;
            w.imgUnitS[5].Move(4, top);
            w.imgUnitS[6].Move(38, top);
            w.imgRAc.Move(146, 34);
            w.imgRAc.Visible(false);
            w.lblReplaceA[0].Caption("0");
            w.lblReplaceA[0].Move(120, 37);
            w.lblReplaceA[0].Visible(false);
            w.lblReplaceA[1].Move(7, 37);
            w.lblReplaceA[1].Visible(false);
            break;
        }
        default:
            break;
    }
}

void Apply_Info_List(frmQRV& w, const core::Info_List_Display& list) {
    switch (list.Kind) {
        case core::kInfoAirfields:
            Apply_Airfield_List(w, list);
            break;
        case core::kInfoCities:
            Apply_City_List(w, list);
            break;
        case core::kInfoUnits:
            Apply_Unit_List(w, list);
            break;
        default:
            return;
    }
    Apply_Info_Mask(w, list.Mask);
}

void Apply_Info_Mask(frmQRV& w, const std::optional<core::Info_Mask>& mask) {
    if (mask) {
        w.lblMask.Caption(mask->Caption);
        w.lblMask.Move(mask->Left, 0);
    }
    style::show_in_front(w.lblMask);
}

void Apply_Unit_Window(frmQRV& w, int side) {
    const bool british = side == core::kBritish;
    w.picInfo.Height(british ? 762 : 214);
    w.lstInfo.Height(british ? 748 : 210);
    ui::Image& close = w.imgExit[kCloseInformationWindow];
    close.Left(823);
    style::show_in_front(close);
    style::show_in_front(w.imgExit[kInfoExitUnitStatus]);
    for (int i : {kEnlargeInformation, kReduceInformation}) {
        w.imgExit[i].Left(close.Left() - 14);
        w.imgExit[i].Visible(true);
    }
    w.imgExit[kInfoHelpBox].Left(w.imgExit[kReduceInformation].Left() - 14);
    w.imgExit[kInfoHelpBox].Visible(true);
    if (british) {
        w.imgPicture2.Move(8, 195);
        w.imgPicture2.Visible(false);
    } else {
        w.imgPicture.Visible(false);
    }
    w.picUnitData.Visible(true);
    w.PicUnitData2.Visible(true);
    w.app().set_focus(&w.lstInfo);
}

void Apply_Flak_Labels(frmQRV& w, const core::Flak_Labels& labels) {
    w.lblFlak.Caption(labels.lblFlak);
    w.LblFlakR.Caption(labels.LblFlakR);
    w.lblFlakMove.Caption(labels.lblFlakMove);
    w.lblFlakWord.Visible(false);
}

void Apply_Unit_Orders(frmQRV& w, const core::Unit_Orders_Display& orders) {
    w.cboUStatus.Text(orders.Status_Text);
    w.cboUStatus.Visible(false);
    w.cboAirfield.Text(orders.Airfield_Text);
    for (const Unit_Button& b : kUnitButtons) {
        const bool enabled = b.index == 0 ? orders.Refit_Enabled : orders.Buttons_Enabled;
        w.imgUnitS[b.index].Enabled(enabled);
        w.imgUnitS[b.index].load_resource(enabled ? b.normal : b.disabled);
    }
}

void Apply_Airfield_Choices(frmQRV& w, const core::Airfield_Choices& choices) {
    w.cboAirfield.Clear();
    for (const std::string& name : choices.Names) w.cboAirfield.AddItem(name);
    w.cboAirfield.Text(choices.Text);
    w.cboAirfield.Enabled(choices.Enabled);
}

// The main window's part of the information window.
void frmQRV::open_info_window(int kind, int side) {
    Apply_Open_Info_Window(*this, kind, side);
}

void frmQRV::show_info_list(const core::Info_List_Display& list) {
    Apply_Info_List(*this, list);
}

void frmQRV::show_info_mask(const std::optional<core::Info_Mask>& mask) {
    Apply_Info_Mask(*this, mask);
}

void frmQRV::lay_out_unit_window(int side) {
    Apply_Unit_Window(*this, side);
}

void frmQRV::show_flak_labels(const core::Flak_Labels& labels) {
    Apply_Flak_Labels(*this, labels);
}

void frmQRV::show_flak_refusal(const std::string& word) {
    lblFlakWord.Caption(word);
    lblFlakWord.Visible(!word.empty());
}

void frmQRV::show_unit_orders(const core::Unit_Orders_Display& orders) {
    Apply_Unit_Orders(*this, orders);
}

void frmQRV::show_airfield_choices(const core::Airfield_Choices& choices) {
    Apply_Airfield_Choices(*this, choices);
}

}  // namespace panels
