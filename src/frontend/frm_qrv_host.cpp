#include "frontend/frm_qrv_host.h"

#include "core/game.h"
#include "core/sound_effects.h"
#include "frontend/application_loop.h"
#include "frontend/borderless.h"
#include "frontend/frm_qrv_commo.h"
#include "frontend/frm_settings.h"
#include "frontend/network_window_parts.h"
#include "frontend/palette.h"
#include "network/session_steps.h"
#include "platform/ui/application.h"

namespace frontend {

namespace ui = platform::ui;

namespace {

constexpr int kHostClose = 0, kStartSession = 1, kStartGame = 3;
constexpr int kNewCampaign = 1, kSavedGame = 2;
// imgButton(i)'s faces, then the disabled look of Start Game.
constexpr ButtonFaces kHostButtonFaces[] = {{364, 365}, {492, 495}, {0, 0}, {491, 497}};
constexpr int kStartGameDisabledFace = 494;
// imgScenario(i)'s faces (index 0 unused), then their disabled looks.
constexpr ButtonFaces kHostScenarioFaces[] = {{0, 0}, {598, 599}, {601, 602}};
constexpr int kHostScenarioDisabledFaces[] = {0, 600, 603};

constexpr int kHostW = frmQRVHost::kInnerWidth;
constexpr int kHostPanelLeft = 2;
constexpr int kHostPanelWidth = kHostW - 4;
constexpr int kHostInner = kHostPanelWidth - 8;
constexpr int kHostButtonLeft = (kHostPanelWidth - 121) / 2;
constexpr int kHostStepOneTop = 17, kHostStepOneHeight = 150;
constexpr int kStepTwoTop = 169, kStepTwoHeight = 160;
// The hidden controls start 3360 twips from the left edge.
constexpr int kHostBeyond = 224;

void place_box(ui::TextBox& box, int left, int top, int width) {
    box.Move(left, top, width, 20);
}

}  // namespace

frmQRVHost::frmQRVHost(ui::Application& app, core::Game& game)
    : Form(app, "frmQRVHost"),
      Label9(add<ui::Label>(*this, "Label9")),
      Label10(add<ui::Label>(*this, "Label10")),
      shpFrame(add<ui::Shape>(*this, "shpFrame")),
      linFrame(add_array<ui::Line>(*this, "linFrame")),
      imgButton(add_array<ui::Image>(*this, "imgButton")),
      PicHost1(add<ui::PictureBox>(*this, "PicHost1")),
      Label3(add<ui::Label>(PicHost1, "Label3")),
      lblHostNick(add<ui::Label>(PicHost1, "lblHostNick")),
      txtHostNick(add<ui::TextBox>(PicHost1, "txtHostNick")),
      Label1(add<ui::Label>(PicHost1, "Label1")),
      lstPlayers(add<ui::ListBox>(PicHost1, "lstPlayers")),
      PicHost2(add<ui::PictureBox>(*this, "PicHost2")),
      Label4(add<ui::Label>(PicHost2, "Label4")),
      imgScenario(add_array<ui::Image>(PicHost2, "imgScenario", 1)),
      File1(add<ui::ListBox>(PicHost2, "File1")),
      lblAdvice(add<ui::Label>(PicHost2, "lblAdvice")),
      lblSessionName(add<ui::Label>(*this, "lblSessionName")),
      txtSessionName(add<ui::TextBox>(*this, "txtSessionName")),
      lblHostName(add<ui::Label>(*this, "lblHostName")),
      txtHostName(add<ui::TextBox>(*this, "txtHostName")),
      lblPassword(add<ui::Label>(*this, "lblPassword")),
      txtPassword(add<ui::TextBox>(*this, "txtPassword")),
      lblMaxPlayers(add<ui::Label>(*this, "lblMaxPlayers")),
      txtMaxPlayers(add<ui::TextBox>(*this, "txtMaxPlayers")),
      lblIP(add<ui::Label>(*this, "lblIP")),
      txtIP(add<ui::TextBox>(*this, "txtIP")),
      picPickSide(add<ui::PictureBox>(*this, "picPickSide")),
      Label8(add<ui::Label>(picPickSide, "Label8")),
      Label6(add<ui::Label>(picPickSide, "Label6")),
      Label5(add<ui::Label>(picPickSide, "Label5")),
      lblPlayer(add_array<ui::Label>(picPickSide, "lblPlayer")),
      cboPSide(add_array<ui::ComboBox>(picPickSide, "cboPSide", 1)),
      Timer1(add<ui::TimerControl>(*this, "Timer1")),
      m_game(game) {
    BorderStyle(0);
    Caption("Create Host");
    BackColor(palette::kNetworkPanelBack);
    Visible(false);
    Move(0, 0, network::kHostWidthTwips, network::kHostHeightTwips);

    Place_Network_Title(Label9, Label10, kHostW, kTitleHeight, "Host a Game");
    Label9.MouseMove = [this](int Button, int, float, float) {
        if (Button == ui::kLeftButton) begin_title_drag();
    };
    for (int i = 1; i <= 3; ++i) add_element(linFrame, *this, i);
    Place_Network_Frame(shpFrame, linFrame, kHostW, kInnerHeight, kTitleHeight);

    // Step 1 on the host's background picture.
    PicHost1.Move(kHostPanelLeft, kHostStepOneTop, kHostPanelWidth, kHostStepOneHeight);
    PicHost1.BorderStyle(0);
    PicHost1.set_picture(app.pictures().named("HOST_BACKGROUND"));
    Place_Step_Label(Label3, 4, 4, kHostInner, 28,
                     "1. Enter desired information and press \"Start a Session\"");
    Place_Step_Label(lblHostNick, 4, 36, kHostInner, 14, "Host Player's Name:");
    place_box(txtHostNick, 4, 52, kHostInner);
    Place_Step_Label(Label1, 4, 76, kHostInner, 14, "Active Player List:");
    lstPlayers.Move(4, 92, kHostInner, 50);
    lstPlayers.BackColor(palette::kListBack);
    lstPlayers.ForeColor(palette::kPanelInk);

    // Steps 2 and 3, drawn in the palette.
    PicHost2.Move(kHostPanelLeft, kStepTwoTop, kHostPanelWidth, kStepTwoHeight);
    PicHost2.BorderStyle(0);
    PicHost2.BackColor(palette::kNetworkPanelBack);
    Place_Step_Label(Label4, 4, 4, kHostInner, 14, "2. Select game type.");
    add_element(imgScenario, PicHost2, kSavedGame);
    imgScenario[kNewCampaign].Move(kHostButtonLeft, 22, 121, 28);
    imgScenario[kSavedGame].Move(kHostButtonLeft, 54, 121, 28);
    File1.Move(4, 22, kHostInner, 90);
    File1.BackColor(palette::kListBack);
    File1.ForeColor(palette::kPanelInk);
    Place_Step_Label(lblAdvice, 4, 100, kHostInner, 14, "3. Press \"Start Game\"");

    // Start a Session stands on step 1's panel, Start Game on the later steps' one.
    add_element(imgButton, PicHost1, kStartSession);
    add_element(imgButton, PicHost2, kStartGame);
    imgButton[kHostClose].Move(kHostW - 13, 2, 11, 11);
    imgButton[kStartSession].Move(kHostButtonLeft, 112, 121, 28);
    imgButton[kStartGame].Move(kHostButtonLeft, 122, 121, 28);
    Bind_Network_Buttons(
        game, imgButton, [](int index) { return kHostButtonFaces[index]; },
        [this](int index) { imgButton_Action(index); }, [this] { return Loaded(); });
    // The game-type buttons change faces without a sound; their click sounds and acts.
    imgScenario.MouseDown = [this](int Index, int, int, float, float) {
        imgScenario[Index].load_resource(kHostScenarioFaces[Index].pressed);
    };
    imgScenario.MouseUp = [this](int Index, int, int, float, float) {
        imgScenario[Index].load_resource(kHostScenarioFaces[Index].normal);
    };
    imgScenario.Click = [this](int Index) { imgScenario_Click(Index); };
    File1.Click = [this] { File1_Click(); };

    // Beyond the right edge.
    const std::pair<ui::Label*, const char*> hidden_labels[] = {
        {&lblSessionName, "Session Name:"},
        {&lblHostName, "Host Name:"},
        {&lblPassword, "Session Password:"},
        {&lblMaxPlayers, "Max People:"},
        {&lblIP, "IP: (not required leave blank to search)"}};
    ui::TextBox* hidden_boxes[] = {&txtSessionName, &txtHostName, &txtPassword, &txtMaxPlayers,
                                   &txtIP};
    for (int i = 0; i < 5; ++i) {
        Place_Step_Label(*hidden_labels[i].first, kHostBeyond, 20 + 40 * i, 160, 14,
                         hidden_labels[i].second);
        place_box(*hidden_boxes[i], kHostBeyond, 36 + 40 * i, 160);
    }
    picPickSide.Move(kHostBeyond, 230, 180, 100);
    picPickSide.BackColor(palette::kNetworkPanelBack);
    Place_Step_Label(Label8, 2, 2, 176, 14, "3. Assign players to a side.");
    Place_Step_Label(Label6, 2, 18, 86, 14, "Player Name:");
    Place_Step_Label(Label5, 92, 18, 86, 14, "Player Side:");
    for (int i = 1; i <= 2; ++i) add_element(lblPlayer, picPickSide, i);
    for (int i = 0; i <= 2; ++i) {
        Place_Step_Label(lblPlayer[i], i == 0 ? 92 : 2, i == 0 ? 56 : 18 + 18 * i, 86, 14,
                         network::kNoSide);
    }
    add_element(cboPSide, picPickSide, 2);
    for (int i = 1; i <= 2; ++i) {
        cboPSide[i].Move(92, 18 + 18 * (3 - i) + 18, 86, 18);
        cboPSide[i].Style(ui::kComboDropDownList);
        for (const char* item : {"None", "British", "German"}) cboPSide[i].AddItem(item);
    }
    cboPSide.Click = [this](int Index) { cboPSide_Click(Index); };

    Timer1.Interval(1000);
    Timer1.Enabled(false);
    Timer1.Timer = [this] { Timer1_Timer(); };
}

void frmQRVHost::Form_Load() {
    TopMost(true);
    const network::Host_Inputs inputs = network::Load_Host_Window(m_game);
    txtHostNick.Text(inputs.host_nick);
    txtHostName.Text(inputs.host_name);
    txtPassword.Text(inputs.password);
    txtMaxPlayers.Text(inputs.max_players);
    txtSessionName.Text(inputs.session_name);
    txtIP.Text(inputs.ip);
    File1.Visible(false);
    Radio_Shown = 0;
    m_step = network::Host_Step::Setup;
    Apply_Step();
}

void frmQRVHost::Form_Unload(int& /*Cancel*/) {
    Timer1.Enabled(false);
    network::Network_Window_Closed(m_game);
}

network::Host_Inputs frmQRVHost::Inputs() const {
    network::Host_Inputs inputs;
    inputs.host_nick = txtHostNick.Text();
    inputs.session_name = txtSessionName.Text();
    inputs.host_name = txtHostName.Text();
    inputs.password = txtPassword.Text();
    inputs.max_players = txtMaxPlayers.Text();
    inputs.ip = txtIP.Text();
    return inputs;
}

void frmQRVHost::Apply_Step() {
    const network::Host_Display display = network::Host_Display_Of(m_step);
    imgButton[kStartSession].Visible(display.session_button_shown);
    imgButton[kStartSession].Enabled(display.step_one_open);
    imgButton[kHostClose].Visible(true);
    for (ui::Label* caption :
         {&lblHostNick, &lblSessionName, &lblIP, &lblPassword, &lblMaxPlayers}) {
        caption->ForeColor(display.step_one_open ? palette::kStepOpenInk : palette::kStepClosedInk);
        caption->Enabled(display.step_one_open);
    }
    Label3.Enabled(display.step_one_open);
    for (ui::TextBox* box :
         {&txtHostNick, &txtSessionName, &txtIP, &txtMaxPlayers, &txtPassword, &txtHostName}) {
        box->Enabled(display.step_one_open);
    }
    Label1.Visible(display.players_shown);
    lstPlayers.Visible(display.players_shown);

    Label4.Enabled(display.game_buttons_enabled);
    for (int index : {kNewCampaign, kSavedGame}) {
        imgScenario[index].Enabled(display.game_buttons_enabled);
        imgScenario[index].load_resource(display.game_buttons_enabled
                                             ? kHostScenarioFaces[index].normal
                                             : kHostScenarioDisabledFaces[index]);
    }
    for (ui::Label* label : {&Label5, &Label6, &Label8, &lblAdvice}) {
        label->Enabled(display.side_panel_enabled);
    }
    for (int i = 0; i <= 2; ++i) lblPlayer[i].Enabled(display.side_panel_enabled);
    for (int i = 1; i <= 2; ++i) cboPSide[i].Enabled(display.side_panel_enabled);
    imgButton[kStartGame].Enabled(display.start_enabled);
    imgButton[kStartGame].load_resource(display.start_enabled ? kHostButtonFaces[kStartGame].normal
                                                              : kStartGameDisabledFace);
}

void frmQRVHost::Refresh_Players() {
    lstPlayers.Clear();
    for (const std::string& nick : m_game.Lobby_Players) lstPlayers.AddItem(nick);
    for (int i = 1; i <= 2; ++i) {
        const auto index = static_cast<std::size_t>(i - 1);
        lblPlayer[i].Caption(index < m_game.Lobby_Players.size() ? m_game.Lobby_Players[index]
                                                                 : network::kNoSide);
    }
}

void frmQRVHost::imgButton_Action(int index) {
    switch (index) {
        case kHostClose:
            network::Quit_Network_Session(m_game);
            break;
        case kStartSession:
            Start_A_Session();
            break;
        case kStartGame:
            network::Start_Hosted_Game(m_game);
            imgButton[kStartGame].Visible(false);
            imgButton[kHostClose].Visible(false);
            Unload();
            break;
        default:
            break;
    }
}

void frmQRVHost::Start_A_Session() {
    network::Host_Inputs inputs = Inputs();
    const network::Host_Start result = network::Start_A_Session(m_game, inputs);
    txtSessionName.Text(inputs.session_name);
    if (result != network::Host_Start::Opened || !Loaded()) return;
    Timer1.Enabled(true);
    m_step = network::Host_Step::Session_Open;
    Apply_Step();
    Refresh_Players();
    // The radio is loaded now and shown when the second player has joined.
    Load_Radio_Hidden(m_game);
}

void frmQRVHost::imgScenario_Click(int index) {
    core::Play_SFX(m_game, core::kClickSound);
    if (!network::Two_Players_Present(m_game) || !Loaded()) return;
    if (index == kNewCampaign) {
        network::Host_New_Campaign(m_game);
        Open_Side_Panel();
        Open_Scenario_Settings(m_game);
        return;
    }
    if (index == kSavedGame) {
        m_saved_games = network::Saved_Games(m_game);
        File1.Clear();
        for (const network::Saved_Game_Row& row : m_saved_games) File1.AddItem(row.name);
        File1.Visible(true);
        File1.ZOrder(0);
    }
}

void frmQRVHost::File1_Click() {
    const int row = File1.ListIndex();
    if (row < 0 || row >= static_cast<int>(m_saved_games.size())) return;
    // The row's own file, whatever its name looks like in the list.
    const network::Saved_Game_Row chosen = m_saved_games[static_cast<std::size_t>(row)];
    File1.Visible(false);
    if (!network::Host_Saved_Game(m_game, chosen) || !Loaded()) return;
    Open_Side_Panel();
    Open_Scenario_Settings(m_game);
}

void frmQRVHost::Open_Side_Panel() {
    if (m_step == network::Host_Step::Session_Open) m_step = network::Host_Step::Game_Chosen;
    if (m_step == network::Host_Step::Ready) m_step = network::Host_Step::Game_Chosen;
    Apply_Step();
    m_loading = true;
    for (int i = 1; i <= 2; ++i) cboPSide[i].ListIndex(0);
    m_loading = false;
}

void frmQRVHost::Game_Chosen() {
    m_step = network::Host_Step::Ready;
    Apply_Step();
}

void frmQRVHost::cboPSide_Click(int /*index*/) {
    if (m_loading) return;
    const network::Side_Choice choice = network::Choose_Host_Side(
        m_game, cboPSide[2].ListIndex() < 0 ? 0 : cboPSide[2].ListIndex());
    if (!Loaded()) return;
    if (choice.other_caption) lblPlayer[0].Caption(*choice.other_caption);
    if (choice.sides_set) Game_Chosen();
}

void frmQRVHost::Timer1_Timer() {
    network::List_Players(m_game);
    if (Radio_Shown == 0 && lstPlayers.ListCount() > 1) {
        Show_Radio(m_game);
        Radio_Shown = 1;
    }
}

frmQRVHost* Open_Host_Window(core::Game& game) {
    ui::Application* app = Application_Of(game);
    if (app == nullptr) return nullptr;
    frmQRVHost& window = app->load<frmQRVHost>(game);
    window.Move(network::kHostLeftTwips, network::kHostTopTwips, network::kHostWidthTwips,
                network::kHostHeightTwips);
    window.Show();
    app->bring_to_front(window);
    return &window;
}

void Host_Game_Chosen(core::Game& game) {
    ui::Application* app = Application_Of(game);
    if (app == nullptr) return;
    if (frmQRVHost* window = app->loaded<frmQRVHost>()) window->Game_Chosen();
}

}  // namespace frontend
