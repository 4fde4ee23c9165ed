#include "devtools/developer_panel.h"

#include <string>
#include <utility>

#include "core/game.h"
#include "core/numbers.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "devtools/frm_i_calculator.h"
#include "devtools/frm_u_builder.h"
#include "devtools/logic/developer_actions.h"
#include "devtools/logic/developer_dumps.h"
#include "frontend/palette.h"
#include "game/pulse.h"
#include "game/weekly_turn.h"
#include "network/turn_replay.h"

namespace devtools {

namespace ui = platform::ui;

namespace {

constexpr int kDeveloperTitleHeight = 17;
constexpr int kDeveloperButtonHeight = 24, kGap = 4;
constexpr int kFirstRow = 22, kSecondRow = 56, kDeveloperFirstColumn = 56;
constexpr int kPanelMostAutomaticGames = 6;
constexpr int kCloseBoxRoom = 16;

// A row of controls from kFirstColumn, each `width` wide, one gap apart.
class Row {
public:
    explicit Row(int top) : m_top(top) {}
    void place(ui::Control& control, int width, int height = kDeveloperButtonHeight) {
        control.Move(m_left, m_top + (kDeveloperButtonHeight - height) / 2, width, height);
        m_left += width + kGap;
    }

private:
    int m_top;
    int m_left = kDeveloperFirstColumn;
};

void button(ui::CommandButton& b, const char* caption, const char* tip = "") {
    b.Caption(caption);
    b.ToolTipText(tip);
}

// "Next Pulse": the button stays disabled while its pulse runs.
void next_pulse(DeveloperPanel& p, core::Game& game) {
    if (!Pulse_On_Demand_Allowed(game.state())) {
        core::Play_SFX(game, kRefusedSound);
        return;
    }
    p.Command12.Enabled(false);
    game.Pulse_Tick = 1;
    game::Game_Pulse(game);
    p.Command12.Enabled(true);
}

void next_week(core::Game& game) {
    if (!Week_On_Demand_Allowed(game.state())) {
        core::Play_SFX(game, kRefusedSound);
        return;
    }
    game::New_Turn(game);
}

void wire(DeveloperPanel& p, core::Game& game) {
    p.Command12.Click = [&p, &game] { next_pulse(p, game); };
    p.Command21.Click = [&game] { next_week(game); };
    p.Command16.Click = [&game] { Planning_Layout(game); };
    p.Command2.Click = [&game] { Pulse_Length_Click(game); };
    p.cmdPlay.Click = [&game] {
        Play_Logger(game);
        network::Replay_PBEM_Turn(game);
    };
    p.Command19.Click = [&game](int Index) {
        if (Index == 1) Computer_Plays_No_Side(game);
        if (Index == 2) Computer_Plays_Both_Sides(game);
    };
    p.Command3.Click = [&game] {
        core::Play_SFX(game, kTargetEditorSound);
        Write_Location_Dump(game);
        Start_Target_Editing(game);
    };
    p.Command1.Click = [&game] { Start_Moving_Locations(game); };
    p.Command18.Click = [&game] { Start_Placing_Unit(game); };
    p.Command5.Click = [&game] {
        End_Map_Mode(game);
        Open_Unit_Builder(game);
        Write_Unit_Dump(game);
    };
    p.Command20.Click = [&game] { Open_Interception_Calculator(game); };
    p.Combo1.Click = [&p, &game] { Choose_Automatic_Games(game, p.Combo1.ListIndex()); };
    p.Command13.Click = [&game](int Index) { Change_Side(game, Index); };
    p.Command4.Click = [&game] { Start_Magic_Move(game); };
}

}  // namespace

DeveloperPanel::DeveloperPanel(ui::Form& form, ui::PictureBox& background,
                               ui::PictureBox& main_menu)
    : picMenu1(form.add<ui::PictureBox>(background, "picMenu1")),
      imgAbout(form.add<ui::Image>(picMenu1, "imgAbout")),
      Command12(form.add<ui::CommandButton>(picMenu1, "Command12")),
      Command21(form.add<ui::CommandButton>(picMenu1, "Command21")),
      Command16(form.add<ui::CommandButton>(picMenu1, "Command16")),
      Command2(form.add<ui::CommandButton>(picMenu1, "Command2")),
      cmdPlay(form.add<ui::CommandButton>(picMenu1, "cmdPlay")),
      Command19(form.add_array<ui::CommandButton>(picMenu1, "Command19", 1)),
      Command3(form.add<ui::CommandButton>(picMenu1, "Command3")),
      Command1(form.add<ui::CommandButton>(picMenu1, "Command1")),
      Command18(form.add<ui::CommandButton>(picMenu1, "Command18")),
      Command5(form.add<ui::CommandButton>(picMenu1, "Command5")),
      Command20(form.add<ui::CommandButton>(picMenu1, "Command20")),
      Combo1(form.add<ui::ComboBox>(picMenu1, "Combo1")),
      Command13(form.add_array<ui::Image>(picMenu1, "Command13", 1)),
      Command4(form.add<ui::CommandButton>(main_menu, "Command4")) {
    form.add_element(Command19, picMenu1, 2);
    form.add_element(Command13, picMenu1, 2);
}

void Design_Developer_Panel(DeveloperPanel& p, ui::Label& title, core::Game& game) {
    p.picMenu1.BackColor(palette::kMainPanelBack);
    p.picMenu1.Width(kPanelWidth);
    p.picMenu1.Height(kPanelHeight);

    title.Container(p.picMenu1);
    title.Move(0, 0, kPanelWidth - kCloseBoxRoom, kDeveloperTitleHeight);
    title.BackStyle(1);
    title.BackColor(palette::kOlive);
    title.ForeColor(palette::kMainInk);
    title.FontBold(true);
    title.Alignment(0);
    title.Caption("  Developer Tool");
    title.Visible(true);

    p.imgAbout.load_named(kAboutIcon);
    p.imgAbout.Move(12, 36);

    button(p.Command12, "Next Pulse", "Next Pulse");
    button(p.Command21, "Next Week", "Advance One Week");
    button(p.Command16, "Planning", "Got to Planning Mode");
    button(p.Command2, "Pulse Length", "Adjust Pulse Length");
    button(p.cmdPlay, "Play Logger");
    button(p.Command19[1], "AI-Off");
    button(p.Command19[2], "AI-On");
    button(p.Command3, "Target Editor");
    button(p.Command1, "Move Target", "Move a Target");
    button(p.Command18, "Place Unit", "Place and Air Unit");
    button(p.Command5, "Unit Editor");
    button(p.Command20, "Test");
    button(p.Command4, "Magic Move");

    Row first(kFirstRow);
    first.place(p.Command12, 72);
    first.place(p.Command21, 72);
    first.place(p.Command16, 64);
    first.place(p.Command2, 80);
    first.place(p.cmdPlay, 76);
    first.place(p.Command19[1], 52);
    first.place(p.Command19[2], 52);
    Row second(kSecondRow);
    second.place(p.Command3, 80);
    second.place(p.Command1, 76);
    second.place(p.Command18, 68);
    second.place(p.Command5, 72);
    second.place(p.Command20, 52);
    second.place(p.Combo1, 44, 21);
    second.place(p.Command13[1], 24, 24);
    second.place(p.Command13[2], 24, 24);

    for (int n = 0; n <= kPanelMostAutomaticGames; ++n) p.Combo1.AddItem(core::Trim(core::Str(n)));
    p.Combo1.Text("0");
    p.Command13[1].load_named(kBritishSideFace);
    p.Command13[1].ToolTipText("Change to RAF");
    p.Command13[2].load_named(kGermanSideFace);
    p.Command13[2].ToolTipText("Chnage to Luftwaffe ");
    for (int i : {1, 2}) p.Command13[i].Visible(true);
    p.Command19[2].Visible(true);

    // Below the main menu's buttons, where the panel shows nothing of it.
    ui::Control& main_menu = *p.Command4.Container();
    p.Command4.Move(0, main_menu.Height(), 80, kDeveloperButtonHeight);

    wire(p, game);
}

void Show_Developer_Panel(DeveloperPanel& p) {
    p.picMenu1.Move(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    p.picMenu1.Visible(true);
    p.picMenu1.ZOrder(0);
}

std::string Form_Mouse_Readout(float x, float y) {
    return "FrmQRV X: " + core::Str(x) + "   // frmQRV Y: " + core::Str(y);
}

}  // namespace devtools
