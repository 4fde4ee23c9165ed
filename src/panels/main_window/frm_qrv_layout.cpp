// The main window's start-up layout: every template off-screen, the control arrays of the maps
// and of the campaign chart created and parked, every panel at its start position, the British
// home point and the hands of the small clock.
#include "core/game.h"
#include "frontend/palette.h"
#include "map/logic/map_display.h"
#include "panels/main_window/frm_qrv.h"
#include "platform/ui/application.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

using palette::kPaleYellow;
constexpr render::Color kRingGrey = palette::kRangeRingGrey;

void park_control(ui::Control& control) {
    control.Move(kOffScreen, kOffScreen);
}

void park_control(ui::Line& line) {
    line.set_points(kOffScreen, kOffScreen, kOffScreen, kOffScreen);
}

// A new element: a hidden copy of element 0, parked at once.
template <class T>
void create_parked(ui::ControlArray<T>& array, int index) {
    array.Load(index);
    array[index].Visible(false);
    park_control(array[index]);
}

void place_control(ui::Control& control, int left, int top, bool visible, bool in_front) {
    control.Move(left, top);
    control.Visible(visible);
    if (in_front) control.ZOrder(0);
}

}  // namespace

void frmQRV::Lay_Out_Main_Window() {
    picBackground.set_picture(app().pictures().named("QRV_SKIN"));

    const std::initializer_list<ui::Control*> templates = {
        &shpID,         &imgBombing,     &imgBombing2,   &imgTarget[0],   &imgMission[0],
        &lblTarget[0],  &shpID2,         &imgTarget2[0], &imgMission2[0], &lblTarget2[0],
        &shpRCircle[0], &shpRCircle2[0], &imgD,          &ImgD2,          &imgTargetM};
    for (ui::Control* c : templates) park_control(*c);
    for (int n = 1; n <= 6; ++n) park_control(imgCP[n]);
    park_control(imgTargetM2);
    for (int n = 1; n <= 6; ++n) park_control(imgCP2[n]);
    park_control(linFacing[0]);
    park_control(linFacing2[0]);
    park_control(linLabel[0]);
    park_control(linLabel2[0]);

    for (int n : core::kMissionSlots) {
        create_parked(imgMission, n);
        create_parked(linFacing, n);
        create_parked(imgMission2, n);
        create_parked(linFacing2, n);
    }
    for (int n : core::kLocations) {
        create_parked(imgTarget, n);
        create_parked(lblTarget, n);
        create_parked(imgTarget2, n);
        create_parked(lblTarget2, n);
        create_parked(linLabel, n);
        create_parked(linLabel2, n);
        create_parked(shpRCircle, n);
        create_parked(shpRCircle2, n);
    }

    park_control(lblTime2);
    lblTime.Move(3, 86);
    const int weather_tops[] = {102, 116, 130, 144};
    ui::Label* weather[] = {&lblSunset, &lblSunrise, &lblCloud, &lblLowClouds};
    for (int i = 0; i < 4; ++i) weather[i]->Move(44, weather_tops[i]);
    lblLight[0].Move(44, 160);
    lblLight[1].Move(44, 162);
    lblIllumination.Move(44, 172);
    imgMoon.Move(2, 106);
    imgClouds.Move(2, 130);
    ImgLClouds.Move(2, 154);
    lblMPStatus.Move(800, 40);
    lblMPStatus.BackColor(kPaleYellow);
    lblMPStatus.Visible(false);

    Move(0, 0, 15360, 11500);

    picParent.Move(190, 70, 805, 690);
    picMap.Move(0, 0);
    shpWorld.Move(0, 0);
    shpWorld.Visible(false);
    shpRCircle[0].shape(0);
    shpRCircle[0].BorderWidth(18);
    shpRCircle[0].Height(690);
    shpRCircle[0].Width(805);
    shpRCircle[0].BorderColor(kRingGrey);
    PicParent2.Move(190, 70, 805, 690);
    picMap2.Move(-80, -40, 920, 760);
    imgMenuOff.Move(6, 21);
    imgMenuOff.Visible(false);
    shpOutline.Move(188, 68, picParent.Width() + 4, picParent.Height() + 4);
    picWorld.FillStyle(0);
    picWorld.Left(60);
    picWorld.Cls();
    // The end button at (992, 5) and the maximise button, 33 pixels wide, under it.
    place_control(picMenu3, 991, 5, true, true);
    picMenu3.Width(33);
    picMenu3.Height(57);
    imgTitle.Move(190, 15);
    lblGameT.Move(190, 52);
    lblGameT.Width(290);
    lblGameT.ZOrder(0);
    lblMenu[1].Width(820);
    imgExit[2].Left(140);
    picMessages.Left(187);
    picMessages.Top(-1);
    picMessages.Height(75);
    picMessages.Visible(false);

    if (m_game.Test_Level == 0) {
        devtools::Show_Developer_Panel(*this);
    } else {
        park_control(picMenu1);
        picMenu1.Visible(false);
    }

    place_control(picOpns, 18, 0, true, true);
    picOpns.Width(156);
    picOpns.Height(100);
    place_control(picPlanning, 18, 120, false, false);
    place_control(picBMission, 18, 120, false, false);

    for (int n : core::kCampaignWeeks) {
        create_parked(imgBomb, n);
        create_parked(Label18, n);
    }
    park_control(imgBomb[0]);
    park_control(imgPBomb);
    park_control(Label18[0]);

    place_control(picVStatus, 0, 0, false, false);
    picVFrame.Move(20, 5);
    picVFrame.Visible(false);
    MMControl1.Visible(false);
    place_control(lblCPoints, 20, 100, true, true);
    place_control(picRaids, 18, 193, false, false);
    place_control(picUnitData, 18, 120, false, false);
    park_control(picPlaneData);
    picPlaneData.Visible(false);
    place_control(PicUnitData2, 18, 310, false, false);
    place_control(picTarget, 18, 665, false, false);
    picPlane.Move(500, 6);
    picInfo.Visible(false);
    lblTest.Visible(false);
    lblTest.ZOrder(0);
    place_control(imgPoster, 45, 600, true, true);
    place_control(imgPicture, 28, 460, true, true);
    imgPicture.set_picture(nullptr);
    place_control(imgPicture2, 8, 195, false, false);
    place_control(picInterceptors, 0, 104, false, false);
    place_control(imgUKBase, 178, 541, true, true);
    place_control(imgUKBase2, map::Half_Size(178), map::Half_Size(541), true, true);

    m_game.UK_Base_X = static_cast<float>(imgUKBase.Left() + imgUKBase.Width() / 2.0);
    m_game.UK_Base_Y = static_cast<float>(imgUKBase.Top() + imgUKBase.Height() / 2.0);

    for (int n = 1; n <= 8; ++n) {
        park_control(linRaid[n]);
        park_control(linRaid2[n]);
    }

    Reset_Sweep_Hand(*this);
    linHour2.X1(12);
    linHour2.Y1(12);
    linMinute2.X1(12);
    linMinute2.Y1(12);
}

}  // namespace panels
