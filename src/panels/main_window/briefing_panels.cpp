#include "panels/main_window/briefing_panels.h"

#include "core/game.h"
#include "frontend/application_loop.h"
#include "frontend/frm_qrv_commo.h"
#include "map/logic/cursors.h"
#include "map/logic/map_display.h"
#include "panels/frm_qrvcp.h"
#include "panels/logic/briefings.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/main_window_faces.h"
#include "panels/main_window/panel_style.h"
#include "platform/ui/application.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;
using namespace style;

namespace {

constexpr int kStatusHelpButton = 20;
constexpr int kBriefingHeaderHeight = 15;
constexpr int kBriefingCloseInfo = 11, kBriefingCampaignStatusClose = 12;
constexpr render::Color kBriefingHighlightText = render::kWhite;
constexpr render::Color kLightBar = palette::kSignalYellow;
constexpr int kValueColumns[] = {192, 216};
constexpr int kFirstValueTop = 29, kValueRowStep = 32;

void Load_If(ui::Image& image, int picture) {
    if (picture != 0) image.load_resource(picture);
}

void Status_Label(ui::Label& label, double size) {
    label.BackStyle(1);
    label.ForeColor(kInk);
    label.FontBold(true);
    label.FontSize(size);
    label.UseMnemonic(false);
}

}  // namespace

BriefingPanels::BriefingPanels(ui::Form& form, ui::PictureBox& info, ui::PictureBox& status)
    : picCPoints(form.add<ui::PictureBox>(info, "picCPoints")),
      Label14(form.add<ui::Label>(picCPoints, "Label14")),
      lblEvent(form.add<ui::Label>(picCPoints, "lblEvent")),
      picIntel(form.add<ui::PictureBox>(info, "picIntel")),
      ImgMoon2(form.add<ui::Image>(picIntel, "ImgMoon2")),
      imgClouds2(form.add<ui::Image>(picIntel, "imgClouds2")),
      imgLClouds2(form.add<ui::Image>(picIntel, "imgLClouds2")),
      lblWX(form.add_array<ui::Label>(picIntel, "lblWX", 0)),
      lblEffects(form.add_array<ui::Label>(picIntel, "lblEffects", 1)),
      lblDate2(form.add<ui::Label>(status, "lblDate2")),
      lblDate(form.add<ui::Label>(status, "lblDate")),
      Label19(form.add<ui::Label>(status, "Label19")),
      Label23(form.add<ui::Label>(status, "Label23")),
      Label24(form.add<ui::Label>(status, "Label24")),
      ShpOpns(form.add_array<ui::Shape>(status, "ShpOpns", 0)),
      picRandD(form.add<ui::PictureBox>(status, "picRandD")),
      lblValue(form.add_array<ui::Label>(picRandD, "lblValue", 0)),
      imgVStatus(form.add<ui::Image>(status, "imgVStatus")) {}

void Design_Briefing_Panels(frmQRV& w) {
    // The command points sheet.
    panel_style(w.picCPoints, 393, 158);
    w.picCPoints.Move(1, kBriefingHeaderHeight);
    w.picCPoints.Visible(false);
    w.Label14.Move(12, 10, 369, 18);
    label_style(w.Label14, kInk, 9.75, true);
    w.lblEvent.Move(12, 36, 369, 112);
    label_style(w.lblEvent, kInk, 9.75);
    w.lblEvent.WordWrap(true);

    // Tonight's forecast.
    panel_style(w.picIntel, 163, 170);
    w.picIntel.Move(0, kBriefingHeaderHeight);
    w.picIntel.Visible(false);
    w.ImgMoon2.Move(8, 4);
    w.imgClouds2.Move(62, 4);
    w.imgLClouds2.Move(115, 4);
    for (int i = 1; i <= 5; ++i) {
        if (!w.lblWX.exists(i)) w.add_element(w.lblWX, w.picIntel, i);
    }
    const int wx_tops[] = {114, 30, 43, 56, 69, 82};
    for (int i = 0; i <= 5; ++i) {
        w.lblWX[i].Move(8, wx_tops[i], 150, 13);
        label_style(w.lblWX[i], kInk, 8.25, i == 0);
    }
    w.lblWX[0].Caption("Weather Effects:");
    w.add_element(w.lblLight, w.picIntel, 2);
    w.lblLight[2].Move(8, 99, 0, 6);
    w.lblLight[2].BackStyle(1);
    w.lblLight[2].BackColor(kLightBar);
    const char* effect_captions[] = {"Interception:", "Bombing:", "Landing:"};
    for (int i = 1; i <= 6; ++i) {
        if (!w.lblEffects.exists(i)) w.add_element(w.lblEffects, w.picIntel, i);
        const int row = (i - 1) % 3;
        w.lblEffects[i].Move(i <= 3 ? 8 : 78, 130 + 13 * row, i <= 3 ? 70 : 82, 13);
        label_style(w.lblEffects[i], kInk, 8.25, i > 3);
        if (i <= 3) w.lblEffects[i].Caption(effect_captions[i - 1]);
    }

    // The campaign status panel.
    for (ui::Label* label : {&w.lblDate2, &w.lblDate}) {
        label->Move(133, 31, 758, 28);
        label->Alignment(2);
        label->FontBold(true);
        label->FontSize(15.75);
        label->UseMnemonic(false);
    }
    w.lblDate2.BackStyle(1);
    w.lblDate.BackStyle(0);
    w.lblDate.ForeColor(kInk);
    for (ui::Label* label : {&w.Label19, &w.Label24}) {
        label->Move(133, 115, 758, 20);
        Status_Label(*label, 9.75);
    }
    w.Label23.Move(415, 115, 220, 20);
    Status_Label(w.Label23, 9.75);
    w.Label23.Alignment(2);
    w.Label24.Alignment(2);
    for (int i = 0; i <= 2; ++i) {
        if (!w.ShpOpns.exists(i)) w.add_element(w.ShpOpns, w.picVStatus, i);
        w.ShpOpns[i].Move(0, 0, 0, 0);
    }
    w.picRandD.Move(133, 140, 241, 144);
    w.picRandD.BackColor(render::kBlack);
    for (std::size_t i = 0; i < kStatusValueLabels.size(); ++i) {
        const int index = kStatusValueLabels[i];
        if (!w.lblValue.exists(index)) w.add_element(w.lblValue, w.picRandD, index);
        const int row = i < 4 ? int(i) : int(i) - 4;
        w.lblValue[index].Move(kValueColumns[i < 4 ? 0 : 1], kFirstValueTop + kValueRowStep * row,
                               20, 17);
        label_style(w.lblValue[index], kBriefingHighlightText, 9.75, true);
        w.lblValue[index].Alignment(2);
    }
    w.imgVStatus.Move(430, 140);
    // The level is where the campaign stands now; the chart's marker and trend carry it on to
    // the last week.
    for (ui::Control* now :
         {static_cast<ui::Control*>(&w.Label23), static_cast<ui::Control*>(&w.imgVStatus)}) {
        now->ToolTipText("The victory level as it stands now, from the points won so far");
    }
    w.add_element(w.imgMMenu, w.picVStatus, kStatusHelpButton);
    w.imgMMenu[kStatusHelpButton].load_resource(faces::kHelp.up);
    w.imgMMenu[kStatusHelpButton].ToolTipText("Help");
    w.imgMMenu[kStatusHelpButton].Move(959, 5);
}

void Hide_Briefing_Sheets(frmQRV& w) {
    w.picCPoints.Visible(false);
    w.picIntel.Visible(false);
}

void frmQRV::WX_Briefing() {
    picPlanning.Visible(false);
    lstInfo.Visible(false);
    picInfo.Move(20, 120, 163, 185);
    style::show_in_front(picInfo);
    picIntel.Move(0, kBriefingHeaderHeight);
    picIntel.Height(185 - kBriefingHeaderHeight);
    style::show_in_front(picIntel);
    lblHeader.Move(0, 0, 163, kBriefingHeaderHeight);
    lblHeader.Caption(" Tonight's Forecast");
    style::show_in_front(lblHeader);
    imgExit[9].Visible(false);
    imgExit[10].Visible(false);
    imgExit[kBriefingCloseInfo].Left(150);
    style::show_in_front(imgExit[kBriefingCloseInfo]);

    const Weather_Briefing wx = Weather_Briefing_Of(game());
    Load_If(ImgMoon2, wx.Moon_Picture);
    Load_If(imgClouds2, wx.High_Cloud_Picture);
    Load_If(imgLClouds2, wx.Low_Cloud_Picture);
    imgClouds2.ZOrder(0);
    lblWX[1].Caption(wx.Sunset);
    lblWX[2].Caption(wx.Sunrise);
    if (wx.High_Clouds) lblWX[3].Caption(*wx.High_Clouds);
    lblWX[4].Caption(wx.Low_Clouds);
    lblWX[5].Caption(wx.Illumination);
    lblLight[2].Width(wx.Light_Width);
    lblEffects[4].Caption(wx.Interception);
    if (wx.Bombing) lblEffects[5].Caption(*wx.Bombing);
    lblEffects[6].Caption(wx.Landing);
}

void frmQRV::CommandP() {
    lstInfo.Visible(false);
    picInfo.Move(314, 293, 395, 175);
    style::show_in_front(picInfo);
    imgExit[kBriefingCloseInfo].Left(382);
    style::show_in_front(imgExit[kBriefingCloseInfo]);
    picCPoints.Move(1, kBriefingHeaderHeight);
    style::show_in_front(picCPoints);
    lblHeader.Move(0, 0, 395, kBriefingHeaderHeight);
    lblHeader.Caption("  Special Events");
    style::show_in_front(lblHeader);
    imgExit[9].Visible(false);
    imgExit[10].Visible(false);
    imgExit[kBriefingCloseInfo].ZOrder(0);
    Shape3.Move(0, 0, 395, 175);
    style::show_in_front(Shape3);

    const Command_Points_Report report = Command_Points_Report_Of(game());
    Label14.Caption(report.Points_Line);
    lblEvent.Caption(report.Event_Text);
    map::Load_Cursor(game(), map::kCursorDefault);
}

void frmQRV::Show_Research(int left_twips, int top_twips) {
    ui::Application* application = frontend::Application_Of(game());
    if (application == nullptr) return;
    frmQRVCP& research = application->load<frmQRVCP>(game());
    research.Move(left_twips, top_twips);
    research.Show(1);
}

void frmQRV::Ops_Briefing() {
    const Campaign_Status status = Open_Campaign_Status(game());
    // The network radio would cover the chart's foot.
    frontend::Radio_Step_Aside(game());
    style::show_in_front(picVStatus);
    imgExit[kBriefingCampaignStatusClose].Move(992, 5);
    imgMMenu[kStatusHelpButton].Move(959, 5);
    for (int i = 0; i < kTagCount; ++i) {
        if (lblAAR.exists(i)) lblAAR[i].Move(kOffScreen, kOffScreen);
    }
    picOpsBriefing.Move(kOpsBriefingLeft, kOpsBriefingTop, kOpsBriefingWidth, kOpsBriefingHeight);
    picOpsBriefing.Visible(true);
    picOpsBriefing.ZOrder(0);

    lblDate2.Caption(status.Date_Line);
    lblDate.Caption(status.Date_Line);
    lblDate2.Move(133, 33, 758, lblDate2.Height());
    lblDate.Move(135, 31, 758, lblDate.Height());
    lblDate.ZOrder(0);

    const render::Color back = status.British ? kHeaderBack : render::kBlack;
    for (ui::Label* label : {&Label19, &Label23, &Label24, &lblDate2}) label->BackColor(back);
    for (int i = 0; i <= 2; ++i) {
        ShpOpns[i].BorderColor(status.British ? render::kBlack : kBriefingHighlightText);
    }
    picRandD.set_picture(app().pictures().resource(status.Research_Picture));
    for (std::size_t i = 0; i < kStatusValueLabels.size(); ++i) {
        lblValue[kStatusValueLabels[i]].Caption(status.Values[i]);
    }

    Label19.Move(133, 115, 758, Label19.Height());
    Label19.Caption(kStatusHeadings);
    Label23.Move(415, 115, 220, Label23.Height());
    Label24.Move(133, 300, 758, Label24.Height());
    Label24.Caption(kCampaignSummary);
    picChart.Move(118, 295, 788, 460);
    picRandD.Move(133, 140, 241, 144);
    picRandD.ZOrder(0);
    imgVStatus.Move(430, 140);
    imgVStatus.ZOrder(0);

    if (status.Victory_Picture) imgVStatus.load_resource(*status.Victory_Picture);
    if (status.Victory_Caption) Label23.Caption(*status.Victory_Caption);

    ShpOpns[0].Move(lblDate2.Left(), lblDate2.Top(), lblDate2.Width(), lblDate2.Height());
    ShpOpns[1].Move(Label19.Left(), Label19.Top(), Label19.Width(), Label19.Height());
    ShpOpns[2].Move(Label24.Left(), Label24.Top(), Label24.Width(), Label24.Height());
    ShpOpns[2].ZOrder(0);

    Show_Mission_Results(game());
}

}  // namespace panels
