#include "panels/main_window/planning_panel.h"

#include <algorithm>
#include <cstdint>

#include "campaign/checks.h"
#include "core/game.h"
#include "core/night_timers.h"
#include "core/questions.h"
#include "core/records.h"
#include "core/sound_effects.h"
#include "frontend/mail.h"
#include "game/night_start.h"
#include "map/logic/map_display.h"
#include "map/orders/layout_labels.h"
#include "panels/main_window/click_dispatch.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/main_window_faces.h"
#include "panels/main_window/panel_style.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;
using namespace style;

namespace {

// The planning buttons by index: face and top inside the planning menu.
struct PlanningButton {
    int index, face, top;
};
constexpr PlanningButton kPlanningPanelButtons[] = {
    {0, faces::kWeatherForecastFace, 88}, {4, faces::kCampaignStatusFace, 24},
    {7, faces::kResearchFace, 56},        {1, faces::kTargetStatusFace, 120},
    {3, faces::kAirfieldStatusFace, 152}, {5, faces::kUnitStatusBritishFace, 184},
    {2, faces::kPlanRaidFace, 216},       {6, faces::kExitPlanningFace, 248},
};

// The buttons that end the planning phase: planning button 6 "Exit Planning Phase" and the
// panel's close box, exit button 3.
constexpr int kExitPlanningButton = 6;
constexpr int kPanelPlanningCloseBox = 3;

// The planning menu's size, and the step from one planning button to the next.
constexpr int kPlanningWidth = 163;
constexpr int kPlanningHeight = 279;
constexpr int kButtonStep = 32;
constexpr int kPlanningButtonLeft = 10;
constexpr int kEmailButtonHeight = 24;

// Both buttons click and check the bombing directive before they end the planning phase; the
// planning button also stops the automatic game's next night from starting by itself and, in
// weeks 2, 6, ..., 42, runs the morale check. The map keeps its names while the warnings and the
// question are up, so that a player who stays in planning finds them still there; they go once
// the player has said "Yes".
void End_Planning_Click(core::Game& game, bool planning_button) {
    core::Play_SFX(game, core::kClickSound);
    if (planning_button && game.AI_Side == core::kBothSides) {
        core::Set_Timer(game, core::NightTimer::Test, false);
    }
    if (planning_button) {
        campaign::Check_British_Plan(game);
    } else {
        campaign::IsPemberwick_Happy(game);
    }
    const uint64_t generation = game.game_generation();
    const int week = game.Current_Week;
    game::Exit_Planning(game);
    // A network player who left planning and waits for the other's plan keeps the names of
    // the planning map; once the night has begun (or ended, when no raid flies, with the next
    // week laid out) the layout has decided already.
    const bool waiting = game.Answer_Result == core::kAnswerYes &&
                         game.game_generation() == generation && game.Current_Week == week &&
                         game.Game_State == core::kStatePlanning;
    if (waiting) map::Show_Layout_Labels(game);
}

}  // namespace

PlanningPanel::PlanningPanel(ui::Form& form, ui::PictureBox& background)
    : picPlanning(form.add<ui::PictureBox>(background, "picPlanning")),
      lblPlanning(form.add<ui::Label>(picPlanning, "lblPlanning")),
      imgMenuOff(form.add<ui::Image>(picPlanning, "imgMenuOff")),
      imgPButton(form.add_array<ui::Image>(picPlanning, "imgPButton", 0)),
      Command10(form.add<ui::CommandButton>(picPlanning, "Command10")),
      picBMission(form.add<ui::PictureBox>(background, "picBMission")),
      lblCPoints(form.add<ui::Label>(background, "lblCPoints")) {}

void Design_Planning_Panel(frmQRV& w) {
    panel_style(w.picPlanning, kPlanningWidth, kPlanningHeight);
    header_style(w.lblPlanning, kPlanningWidth, "Planning Phase");
    w.imgMenuOff.load_resource(faces::kPlanningMenuOffBritishFace);
    for (const PlanningButton& b : kPlanningPanelButtons) {
        if (b.index != 0) w.add_element(w.imgPButton, w.picPlanning, b.index);
        w.imgPButton[b.index].load_resource(b.face);
        w.imgPButton[b.index].Move(10, b.top);
    }
    w.add_element(w.imgExit, w.picPlanning, 3);
    w.imgExit[3].load_resource(faces::kCloseBoxFace);
    w.imgExit[3].Move(148, 3);

    core::Game& game = w.game();
    Handle_Click(w.imgPButton.Click, kExitPlanningButton,
                 [&game] { End_Planning_Click(game, true); });
    Handle_Click(w.imgExit.Click, kPanelPlanningCloseBox,
                 [&game] { End_Planning_Click(game, false); });

    w.Command10.Caption("Start Email");
    w.Command10.ToolTipText("Open your mail program to send the turn file");
    w.Command10.Visible(false);
    w.Command10.Click = [&w] { w.Command10_Click(); };

    panel_style(w.picBMission, 164, 623);

    w.lblCPoints.Move(20, 100, 156, 16);
    w.lblCPoints.BackColor(kHeaderBack);
    w.lblCPoints.ForeColor(render::kBlack);
    w.lblCPoints.FontBold(true);
    w.lblCPoints.UseMnemonic(false);
}

void Lay_Out_Email_Button(frmQRV& w, bool email_player, int last_button_top) {
    const int top = last_button_top + kButtonStep;
    w.Command10.Move(kPlanningButtonLeft, top, kPlanningWidth - 2 * kPlanningButtonLeft,
                     kEmailButtonHeight);
    w.Command10.Visible(email_player);
    const int needed = top + kEmailButtonHeight + kPlanningButtonLeft - 3;
    w.picPlanning.Height(email_player ? std::max(kPlanningHeight, needed) : kPlanningHeight);
}

void frmQRV::Command10_Click() {
    if (m_opener != nullptr) {
        frontend::Open_Mail(m_game, *m_opener);
    } else {
        frontend::Open_Mail(m_game);
    }
}

}  // namespace panels
