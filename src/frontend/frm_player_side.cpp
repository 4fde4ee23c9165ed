#include "frontend/frm_player_side.h"

#include "campaign/command_points.h"
#include "core/game.h"
#include "core/log.h"
#include "core/network_mode.h"
#include "core/numbers.h"
#include "core/shutdown.h"
#include "core/sound_effects.h"
#include "core/utilities.h"
#include "frontend/application_loop.h"
#include "frontend/frm_answer.h"
#include "frontend/front_end_windows.h"
#include "frontend/image_button.h"
#include "frontend/palette.h"
#include "game/night_start.h"
#include "map/logic/map_display.h"
#include "map/logic/map_regions.h"
#include "network/turn_replay.h"
#include "panels/logic/main_window_model.h"
#include "platform/ui/application.h"

namespace frontend {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

constexpr int kSideEscape = 27;
constexpr int kSmallButton = 27;

// Step panels in the middle of the 1024 x 768 background.
constexpr render::Rect kGtypeRect{412, 280, 200, 225};
constexpr render::Rect kSideRect{387, 272, 250, 230};
constexpr render::Rect kNgameRect{324, 280, 376, 225};

using palette::kPanelBack;
using palette::kPanelInk;

// Every face of the menu, normal and pressed; 0 where an index has no button.
constexpr struct {
    // imgPOption by index: 1 against the computer, 2 host, 3 join, 4 by e-mail, 6 leave.
    ButtonFaces game_types[7];
    // imgside by index: 1 British, 2 German.
    ButtonFaces sides[3];
    // imgNGame by index (0 new campaign, 1 saved game) for each side; the German saved game's
    // faces run backwards.
    ButtonFaces british_games[2];
    ButtonFaces german_games[2];
    // imgSymbol, the emblem between them, for each side.
    int british_symbol;
    int german_symbol;
    // imgMMenu 15, 17 and 21 (the help faces run backwards), and imgExit.
    ButtonFaces options;
    ButtonFaces help;
    ButtonFaces about;
    ButtonFaces exit;
} kSetupMenuFaces{
    {{0, 0}, {390, 391}, {392, 393}, {394, 395}, {396, 397}, {0, 0}, {400, 401}},
    {{0, 0}, {587, 588}, {589, 590}},
    {{350, 351}, {352, 353}},
    {{571, 572}, {574, 573}},
    583,
    582,
    {344, 345},
    {593, 592},
    {637, 638},
    {633, 634},
};

ButtonFaces option_faces(int index) {
    return kSetupMenuFaces.game_types[index];
}

ButtonFaces menu_faces(int index) {
    switch (index) {
        case 15:
            return kSetupMenuFaces.options;
        case 17:
            return kSetupMenuFaces.help;
        default:
            return kSetupMenuFaces.about;
    }
}

void style_panel(ui::PictureBox& panel, const render::Rect& rect) {
    panel.Move(rect.x, rect.y, rect.w, rect.h);
    panel.BackColor(kPanelBack);
    panel.BorderStyle(1);
}

void style_caption(ui::Label& label, int top, int width) {
    label.Move(0, top, width, 18);
    label.BackStyle(0);
    label.ForeColor(kPanelInk);
    label.FontBold(true);
    label.UseMnemonic(false);
}

}  // namespace

frmPlayerSide::frmPlayerSide(ui::Application& app, core::Game& game)
    : Form(app, "frmPlayerSide"),
      picBackground(add<ui::PictureBox>(*this, "picBackground")),
      picGtype(add<ui::PictureBox>(picBackground, "picGtype")),
      imgPOption(add_array<ui::Image>(picGtype, "imgPOption", 1)),
      picSide(add<ui::PictureBox>(picBackground, "picSide")),
      Label3(add<ui::Label>(picSide, "Label3")),
      Label2(add<ui::Label>(picSide, "Label2")),
      imgside(add_array<ui::Image>(picSide, "imgside", 1)),
      picNgame(add<ui::PictureBox>(picBackground, "picNgame")),
      Label1(add<ui::Label>(picNgame, "Label1")),
      imgSymbol(add<ui::Image>(picNgame, "imgSymbol")),
      imgNGame(add_array<ui::Image>(picNgame, "imgNGame", 0)),
      imgMMenu(add_array<ui::Image>(picBackground, "imgMMenu", 15)),
      imgExit(add<ui::Image>(picBackground, "imgExit")),
      Timer1(add<ui::TimerControl>(*this, "Timer1")),
      m_game(game) {
    Design();
}

void frmPlayerSide::Design() {
    Caption("Game Setup");
    BorderStyle(0);
    BackColor(render::kBlack);
    Move(0, 0, ui::kScreenWidth * ui::kTwipsPerPixel, ui::kScreenHeight * ui::kTwipsPerPixel);
    KeyPreview(true);
    KeyDown = [this](int& key, int shift) { Form_KeyDown(key, shift); };

    picBackground.set_picture(app().pictures().named("SETUP_BACKGROUND"));
    picBackground.Move(0, 0, ui::kScreenWidth, ui::kScreenHeight);
    picBackground.BackColor(render::kBlack);
    picBackground.Click = [this] { Centre_Background(); };

    style_panel(picGtype, kGtypeRect);
    for (int i : {2, 3, 4, 6}) add_element(imgPOption, picGtype, i);
    const char* tips[] = {"", kTipComputer, kTipHost, kTipJoin, kTipEmail, "", ""};
    int top = 14;
    for (int i : {1, 2, 3, 4, 6}) {
        imgPOption[i].load_resource(option_faces(i).normal);
        imgPOption[i].Move(18, top);
        imgPOption[i].ToolTipText(tips[i]);
        top += 42;
    }

    style_panel(picSide, kSideRect);
    style_caption(Label3, 10, kSideRect.w);
    Label3.Caption("            England                      Germany");
    style_caption(Label2, 202, kSideRect.w);
    Label2.Alignment(2);
    Label2.Caption("Choose your side ...");
    add_element(imgside, picSide, 2);
    imgside[1].Move(12, 38);
    imgside[2].Move(126, 38);
    imgside[1].ToolTipText(kTipBritish);
    imgside[2].ToolTipText(kTipGerman);
    for (int i : {1, 2}) imgside[i].load_resource(kSetupMenuFaces.sides[i].normal);

    style_panel(picNgame, kNgameRect);
    style_caption(Label1, 18, kNgameRect.w);
    Label1.Alignment(2);
    Label1.Caption("Select a game type...");
    add_element(imgNGame, picNgame, 1);
    imgNGame[0].Move(6, 70, 147, 137);
    imgNGame[1].Move(221, 70, 147, 137);
    imgNGame[0].ToolTipText(kTipNewGame);
    imgNGame[1].ToolTipText(kTipLoadGame);
    imgSymbol.Stretch(true);
    imgSymbol.Move(156, 102, 64, 64);

    add_element(imgMMenu, picBackground, 17);
    add_element(imgMMenu, picBackground, 21);
    const int right = ui::kScreenWidth - 5 - kSmallButton;
    imgExit.Move(right, 5);
    imgMMenu[21].Move(right - 32, 5);
    imgMMenu[17].Move(right - 64, 5);
    imgMMenu[15].Move(right - 96, 5);
    imgMMenu[15].ToolTipText("Game Options");
    imgMMenu[17].ToolTipText("Help");
    imgMMenu[21].ToolTipText("About");
    imgExit.ToolTipText("End Varnmoor");
    for (int i : {15, 17, 21}) imgMMenu[i].load_resource(menu_faces(i).normal);
    imgExit.load_resource(kSetupMenuFaces.exit.normal);

    // Pressed faces while the button is held; the game-type, side and new-game buttons click.
    imgPOption.MouseDown = [this](int i, int, int, float, float) {
        imgPOption[i].load_resource(option_faces(i).pressed);
    };
    imgPOption.MouseUp = [this](int i, int, int, float, float) {
        imgPOption[i].load_resource(option_faces(i).normal);
    };
    imgPOption.Click = [this](int i) { imgPOption_Click(i); };
    imgside.MouseDown = [this](int i, int, int, float, float) {
        imgside[i].load_resource(kSetupMenuFaces.sides[i].pressed);
    };
    imgside.MouseUp = [this](int i, int, int, float, float) {
        imgside[i].load_resource(kSetupMenuFaces.sides[i].normal);
    };
    imgside.Click = [this](int i) { imgside_Click(i); };
    imgNGame.MouseDown = [this](int i, int, int, float, float) {
        if (int face = New_Game_Face(i, true)) imgNGame[i].load_resource(face);
    };
    imgNGame.MouseUp = [this](int i, int, int, float, float) {
        if (int face = New_Game_Face(i, false)) imgNGame[i].load_resource(face);
    };
    imgNGame.Click = [this](int i) { imgNGame_Click(i); };
    imgMMenu.MouseDown = [this](int i, int, int, float, float) {
        imgMMenu[i].load_resource(menu_faces(i).pressed);
    };
    imgMMenu.MouseUp = [this](int i, int, int, float, float) {
        imgMMenu[i].load_resource(menu_faces(i).normal);
    };
    imgMMenu.Click = [this](int i) { imgMMenu_Click(i); };
    imgExit.MouseDown = [this](int, int, float, float) {
        imgExit.load_resource(kSetupMenuFaces.exit.pressed);
    };
    imgExit.MouseUp = [this](int, int, float, float) {
        imgExit.load_resource(kSetupMenuFaces.exit.normal);
    };
    imgExit.Click = [this] { imgExit_Click(); };

    Timer1.Interval(100);
    Timer1.Enabled(false);
    Timer1.Timer = [this] { Timer1_Timer(); };
}

int frmPlayerSide::New_Game_Face(int index, bool pressed) const {
    if (index < 0 || index > 1) return 0;
    const ButtonFaces* faces = nullptr;
    if (m_game.Player_Side == core::kBritish) faces = &kSetupMenuFaces.british_games[index];
    if (m_game.Player_Side == core::kGerman) faces = &kSetupMenuFaces.german_games[index];
    if (faces == nullptr) return 0;
    return pressed ? faces->pressed : faces->normal;
}

void frmPlayerSide::Form_Load() {
    picBackground.Visible(false);
    picNgame.Visible(false);
    picSide.Visible(false);
    picGtype.Visible(true);
    picGtype.ZOrder(0);
    Timer1.Enabled(true);
}

void frmPlayerSide::Centre_Background() {
    picBackground.Move((ScaleWidth() - picBackground.ScaleWidth()) / 2,
                       (ScaleHeight() - picBackground.ScaleHeight()) / 2);
}

void frmPlayerSide::Timer1_Timer() {
    Timer1.Enabled(false);
    Centre_Background();
    picBackground.Visible(true);
    picBackground.ZOrder(0);
}

void frmPlayerSide::Centre_Main_Map() {
    m_game.views().main_window().centre_background();
    m_game.Map_Zoomed = 1;
    map::Switch_Maps(m_game);
}

void frmPlayerSide::imgPOption_Click(int Index) {
    core::Game& game = m_game;
    core::Play_SFX(game, core::kClickSound);
    game.Game_Mode = static_cast<int16_t>(Index);
    // The computer plays no side until the side is chosen against it: a side left from an
    // earlier game would otherwise command a human player's units.
    game.AI_Side = 0;
    if (game.Test_Level < 1) game.program_log().write_line("Game_Type: " + core::Str(Index));
    switch (game.Game_Mode) {
        case core::kModeComputer:
        case core::kModeEmail:
            picSide.Visible(true);
            picSide.ZOrder(0);
            break;
        case core::kModeHost:
        case core::kModeClient:
            Unload();
            Centre_Main_Map();
            break;
        case core::kModeLeaving:
            Unload();
            game.views().main_window().closing_screen();
            break;
        default:
            break;
    }
    picGtype.Visible(false);
}

void frmPlayerSide::imgside_Click(int Index) {
    core::Game& game = m_game;
    core::Play_SFX(game, core::kClickSound);
    game.Player_Side = static_cast<int16_t>(Index);
    const bool british = Index == core::kBritish;
    if (Index == core::kBritish || Index == core::kGerman) {
        const auto& games = british ? kSetupMenuFaces.british_games : kSetupMenuFaces.german_games;
        imgNGame[0].load_resource(games[0].normal);
        imgNGame[1].load_resource(games[1].normal);
        imgSymbol.load_resource(british ? kSetupMenuFaces.british_symbol
                                        : kSetupMenuFaces.german_symbol);
        game.views().main_window().show_side_title(Index);
        map::Show_City_Markers(game, british);
        map::Show_Airfield_Markers(game, !british);
        game.Current_Unit =
            static_cast<int16_t>(british ? core::kBritishUnits.first : core::kGermanUnits.first);
    }
    picSide.Visible(false);
    if (game.Game_Mode == core::kModeComputer) {
        game.AI_Side = static_cast<int16_t>(british ? core::kGerman : core::kBritish);
        map::Build_Map_Regions(game);
        picNgame.Visible(true);
        picNgame.ZOrder(0);
    } else if (game.Game_Mode == core::kModeEmail && british) {
        picNgame.Visible(true);
        picNgame.ZOrder(0);
    } else if (game.Game_Mode == core::kModeEmail) {
        game.File_Dialog_Mode = 1;
        Show_Load_Dialog(game);
        // Dressed before the menu closes, as after a load in step 3: the hand-over opens the
        // week's command points report, which dressing the window again would leave open over
        // an enabled planning panel.
        panels::Select_Side(game);
        Unload();
    } else {
        Unload();
    }
}

void frmPlayerSide::imgNGame_Click(int Index) {
    core::Game& game = m_game;
    core::Play_SFX(game, core::kClickSound);
    if (Index == 0) {
        game.Is_New_Game = true;
        Show_Scenario_Settings(game);
        Unload();
    } else {
        game.Is_New_Game = false;
        picNgame.Visible(false);
        game.File_Dialog_Mode = 1;
        Show_Load_Dialog(game);
        panels::Select_Side(game);
        Unload();
    }
    Centre_Main_Map();
}

void frmPlayerSide::imgMMenu_Click(int Index) {
    core::Game& game = m_game;
    if (Index == 15) {
        Show_Game_Options(game);
    } else if (Index == 17) {
        Show_Help(game);
    } else if (Index == 21) {
        Show_About_Box(game);
    }
}

void frmPlayerSide::imgExit_Click() {
    core::Game& game = m_game;
    if (!core::Ask_To_Quit(game)) return;
    game.Quitting = true;
    game.views().main_window().closing_screen();
}

void frmPlayerSide::Form_KeyDown(int& KeyCode, int Shift) {
    if (Shift == 1 || Shift == 2 || Shift == 4) return;
    if (KeyCode != kSideEscape) return;
    m_game.views().main_window().key_down(KeyCode, Shift);
}

void frmPlayerSide::Form_QueryUnload(int& Cancel, int UnloadMode) {
    // Closing the real window while the menu is up is the player's way out: the main window
    // asks the question, and the menu stays when the answer is no.
    if (UnloadMode != ui::kUnloadFromControlMenu || m_game.Quitting) return;
    Cancel = 1;
    m_game.views().main_window().close();
}

void frmPlayerSide::Form_Unload(int& /*Cancel*/) {
    core::Game& game = m_game;
    Timer1.Enabled(false);
    if (game.Quitting) return;
    core::MainWindowView& window = game.views().main_window();
    const bool network = core::Network_Mode(game.Game_Mode);
    window.prepare_for_game_type(network);
    if (!network) game.Game_State = core::kStatePlanning;
    panels::Select_Side(game);
    window.show();

    const bool gave_up = game.Is_New_Game && game.Password_Failed;
    if (game.Game_Mode == core::kModeEmail && game.Player_Side == core::kBritish) {
        Hide();
        if (game.Is_New_Game) return;
        // The German night is shown from its start, not from the morning after it.
        network::Show_Recorded_Night_Clock(game);
        after_menu_has_gone([&game] {
            if (game.Current_Week > 1) Show_Scenario_Settings(game);
            game.Answer_Buttons = kButtonsOK;
            game.Answer_Text = network::Play_Back_Notice(game.state());
            game.Answer_Title = kTitlePBEM;
            Show_Question_Box(game, 0);
            // Whatever closed the box, the German night is played back and the week turned.
            network::Replay_PBEM_Turn(game);
        });
    } else if (game.Game_Mode == core::kModeEmail) {
        Hide();
        const bool broken_night = game.Broken_Night_Taken;
        game.Broken_Night_Taken = false;
        if (gave_up) return;
        if (broken_night) {
            // A night broken off is flown from its start: its week began and was planned then.
            after_menu_has_gone([&game] { game::Fly_Broken_Night(game); });
            return;
        }
        // The German player of an e-mail game starts the week the British turn file brought.
        network::Start_Email_German_Week(game);
        Show_Scenario_Settings(game);
    } else if (game.Current_Week != 1) {
        Hide();
        if (!gave_up) Show_Scenario_Settings(game);
    }
}

void frmPlayerSide::after_menu_has_gone(std::function<void()> step) {
    // A step that runs the game (a night, its play-back) may bring this menu back (Quit This
    // Game): it runs from the event loop once this unload is over, or the menu coming back would
    // be the one unloading, gone for good when the unload ends and leaving no window up.
    core::Game& game = m_game;
    const uint64_t generation = game.game_generation();
    app().watch(0, [&game, generation, step = std::move(step)] {
        // A game started or loaded meanwhile is not the one handed over.
        if (game.game_generation() == generation) step();
        return true;
    });
}

void Open_Setup_Menu(core::Game& game) {
    ui::Application* app = Application_Of(game);
    if (!app) return;
    auto& menu = app->load<frmPlayerSide>(game);
    menu.picGtype.Visible(true);
    menu.picGtype.ZOrder(0);
    menu.Move(0, 0, ui::kScreenWidth * ui::kTwipsPerPixel, ui::kScreenHeight * ui::kTwipsPerPixel);
    menu.Show();
}

}  // namespace frontend
