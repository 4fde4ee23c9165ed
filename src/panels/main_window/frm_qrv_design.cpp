// The design of the main window: the panels down the left, the title strip and the window
// buttons, with their design-time sizes, colours, fonts and pictures.
#include <iterator>

#include "frontend/palette.h"
#include "panels/main_window/frm_qrv.h"
#include "platform/ui/application.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

constexpr render::Color kPanelBack = render::rgb(34, 33, 27);
constexpr render::Color kHeaderBack = palette::kOlive;
constexpr render::Color kInk = render::rgb(236, 226, 200);
constexpr render::Color kDimInk = render::rgb(190, 176, 140);
using palette::kTan;

void label_style(ui::Label& label, render::Color ink = kInk, double size = 8.25,
                 bool bold = false) {
    label.BackStyle(0);
    label.ForeColor(ink);
    label.FontSize(size);
    label.FontBold(bold);
    label.UseMnemonic(false);
}

void header_style(ui::Label& label, int width, const char* caption) {
    label.Move(0, 0, width, 17);
    label.BackStyle(1);
    label.BackColor(kHeaderBack);
    label.ForeColor(kInk);
    label.FontBold(true);
    label.Alignment(2);
    label.UseMnemonic(false);
    label.Caption(caption);
}

void panel_style(ui::PictureBox& panel, int width, int height) {
    panel.Width(width);
    panel.Height(height);
    panel.BackColor(kPanelBack);
}

// The planning buttons by index: face and top inside the planning menu.
struct PlanningButton {
    int index, face, top;
};
constexpr PlanningButton kPlanningButtons[] = {
    {0, 370, 24},  {4, 378, 56},  {7, 620, 88},  {1, 372, 120},
    {3, 376, 152}, {5, 380, 184}, {2, 374, 216}, {6, 523, 248},
};

// The main menu strip's buttons by index, left to right at 27-pixel steps, with their faces.
struct MenuButton {
    int index, face;
    const char* tip;
};
constexpr MenuButton kMainMenuButtons[] = {
    {13, 340, "Quit This Game"},
    {1, 336, "Save Game"},
    {3, 346, "Send Message"},
    {15, 344, "Game Options"},
    {2, 334, "Zoom-In (Click or Press \"C\")"},
    {16, 591, "Pause Game (Click or Press \"SPC\")"},
    {18, 609, "Run Simulation (Click or Press \"D\")"},
    {17, 593, "Help"},
};
constexpr int kMenuButtonSize = 27;

}  // namespace

void frmQRV::Design_Panels() {
    Move(0, 0, ui::kScreenWidth * ui::kTwipsPerPixel, ui::kScreenHeight * ui::kTwipsPerPixel);
    picBackground.Move(0, 0, ui::kScreenWidth, ui::kScreenHeight);
    picBackground.BackColor(render::kBlack);

    // The operations panel: calendar, small clock, overview map, weather.
    panel_style(picOpns, 156, 100);
    lblDate.Move(3, 4, 54, 34);
    label_style(lblDate, kInk, 9, true);
    lblDate.WordWrap(true);
    lblDate.Alignment(2);
    picClock2.Move(19, 44, 25, 25);
    picClock2.BackColor(render::rgb(18, 18, 14));
    for (ui::Line* hand : {&linTimer2, &linHour2, &linMinute2}) hand->BorderColor(kTan);
    linTimer2.BorderColor(render::rgb(200, 60, 40));
    linHour2.BorderWidth(2);
    lblTime2.Move(0, 0, 25, 12);
    label_style(lblTime2);
    lblTime.Move(3, 86, 56, 13);
    label_style(lblTime, kInk, 8.25, true);
    lblTime.Alignment(2);
    for (ui::Label* l : {&lblSunset, &lblSunrise, &lblCloud, &lblLowClouds, &lblIllumination}) {
        l->Width(108);
        l->Height(13);
        label_style(*l, kDimInk);
    }
    add_element(lblLight, picOpns, 1);
    for (int i : {0, 1}) {
        lblLight[i].Width(108);
        lblLight[i].Height(12);
        label_style(lblLight[i], kDimInk);
    }
    picWorld.Move(60, 3, 93, 83);
    picWorld.BackColor(render::rgb(26, 40, 52));
    shpWorld.Move(0, 0, 40, 34);
    shpWorld.BorderColor(kHeaderBack);

    // The planning menu.
    panel_style(picPlanning, 163, 279);
    header_style(lblPlanning, 163, "Planning Phase");
    imgMenuOff.load_resource(635);
    for (const PlanningButton& b : kPlanningButtons) {
        if (b.index != 0) add_element(imgPButton, picPlanning, b.index);
        imgPButton[b.index].load_resource(b.face);
        imgPButton[b.index].Move(10, b.top);
    }
    add_element(imgExit, picPlanning, 3);
    imgExit[3].load_resource(364);
    imgExit[3].Move(148, 3);

    panel_style(picBMission, 164, 623);
    panel_style(picUnitData, 165, 190);
    header_style(lblMenu[5], 165, "Squadron Status");
    lblUName.Move(4, 20, 157, 16);
    label_style(lblUName, kInk, 9, true);
    lblUName.Alignment(2);
    imgUInsignia.Move(29, 40);
    imgUInsignia.load_resource(187);
    ImgUInsignia2.Move(4, 20);
    ImgUInsignia2.Visible(false);
    picAlert.Move(55, 170, 55, 15);
    picAlert.Visible(false);
    add_element(imgMMenu, picUnitData, 6);
    add_element(imgMMenu, picUnitData, 7);
    imgMMenu[6].Move(132, 160);
    imgMMenu[7].Move(4, 160);

    panel_style(picRaids, 165, 200);
    add_element(lblMenu, picRaids, 2);
    header_style(lblMenu[2], 165, "Raid Status");
    int top = 22;
    for (ui::Label* l : {&lblTakeoff, &lblTOT, &lblLanding, &lblTDistance}) {
        l->Move(6, top, 153, 14);
        label_style(*l);
        top += 16;
    }
    picInterceptors.Width(165);
    picInterceptors.Height(90);
    picInterceptors.BackColor(kPanelBack);
    add_element(imgMMenu, picRaids, 4);
    add_element(imgMMenu, picRaids, 5);
    imgMMenu[4].Move(4, 170);
    imgMMenu[5].Move(132, 170);

    panel_style(PicUnitData2, 165, 330);
    lblFuel.Move(6, 120, 153, 14);
    label_style(lblFuel);
    shpStaffel.Move(4, 140, 157, 48);
    shpStaffel.BorderColor(kHeaderBack);
    for (int i : {8, 9, 10, 12}) add_element(imgMMenu, PicUnitData2, i);
    for (int i : {8, 9, 10, 12}) imgMMenu[i].Move(6 + (i - 8) * 30, 300);

    panel_style(picTarget, 165, 68);

    lblCPoints.Move(20, 100, 156, 16);
    lblCPoints.BackColor(kHeaderBack);
    lblCPoints.ForeColor(render::kBlack);
    lblCPoints.FontBold(true);
    lblCPoints.UseMnemonic(false);

    picVFrame.Width(400);
    picVFrame.Height(320);
    picVFrame.BackColor(render::kBlack);
    MMControl1.Width(1);
    MMControl1.Height(1);
    picVStatus.Width(ui::kScreenWidth);
    picVStatus.Height(ui::kScreenHeight);
    picVStatus.BackColor(render::kBlack);
    picChart.Move(118, 150, 788, 460);
    picChart.set_picture(app().pictures().named("CHART_BACKGROUND"));
    label_style(Label18[0], kInk, 7);
    Label18[0].Width(16);
    Label18[0].Height(11);

    // The title strip, the combat reports and the window buttons.
    // On a dark strip of its own: the skin's copper frame lies under its lower half.
    lblGameT.Height(14);
    label_style(lblGameT, kTan, 8.25, true);
    lblGameT.BackStyle(1);
    lblGameT.BackColor(render::rgb(20, 19, 15));
    panel_style(picMessages, 805, 75);
    picMessages.Width(805);
    Label1.Move(0, 0, 805, 15);
    Label1.BackColor(kHeaderBack);
    Label1.ForeColor(kInk);
    Label1.FontBold(true);
    Label1.UseMnemonic(false);
    Label1.Caption("  Combat Reports");
    lstMessages.Move(0, 15, 805, 60);
    picPlane.Width(250);
    picPlane.Height(56);
    picPlane.BackColor(render::kBlack);
    label_style(lblTest);
    lblMPStatus.Width(200);
    lblMPStatus.Height(16);
    lblMPStatus.ForeColor(render::kBlack);
    lblMPStatus.UseMnemonic(false);

    picMenu3.BackColor(render::kBlack);
    imgExit[1].load_resource(633);
    imgExit[1].Move(0, 0);
    imgExit[1].ToolTipText("End Varnmoor");
    imgMaxW.Move(64, 0);
    imgMaxW.load_resource(520);

    panel_style(picMainMenu, kMenuButtonSize * int(std::size(kMainMenuButtons)), kMenuButtonSize);
    picMainMenu.Visible(false);
    int left = 0;
    for (const MenuButton& b : kMainMenuButtons) {
        if (b.index != 1) add_element(imgMMenu, picMainMenu, b.index);
        imgMMenu[b.index].load_resource(b.face);
        imgMMenu[b.index].Move(left, 0);
        imgMMenu[b.index].ToolTipText(b.tip);
        left += kMenuButtonSize;
    }
    imgMMenu[3].Enabled(false);
    add_element(lblMenu, picMainMenu, 1);
    lblMenu[1].Visible(false);
    add_element(imgExit, picMainMenu, 2);
    imgExit[2].load_resource(364);
    imgExit[2].Visible(false);
    add_element(lblMenu, picBackground, 0);
    label_style(lblMenu[0], kInk);
    lblMenu[0].Visible(false);

    picMenu1.BackColor(kPanelBack);
    picMenu1.Width(569);
    picMenu1.Height(89);
    Command2.Move(8, 8, 80, 24);

    picPlaneData.Width(250);
    picPlaneData.Height(180);
    picPlaneData.BackColor(kPanelBack);
    picInfo.Move(190, 70, 400, 300);
    picInfo.BackColor(kPanelBack);
    imgPoster.load_resource(187);
    imgPicture.Width(120);
    imgPicture.Height(32);
}

}  // namespace panels
