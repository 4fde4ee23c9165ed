#include "frontend/frm_qrv_join.h"

#include "core/game.h"
#include "core/log.h"
#include "frontend/application_loop.h"
#include "frontend/frm_qrv_commo.h"
#include "frontend/network_window_parts.h"
#include "frontend/palette.h"
#include "network/host_window.h"
#include "network/network_session.h"
#include "network/session_steps.h"
#include "platform/ui/application.h"

namespace frontend {

namespace ui = platform::ui;

namespace {

constexpr int kJoinClose = 0, kConnect = 1, kJoin = 2;
// imgButton(i)'s faces, then the disabled looks of Connect and Join.
constexpr ButtonFaces kJoinButtonFaces[] = {{364, 365}, {498, 501}, {499, 502}};
constexpr int kJoinDisabledFaces[] = {0, 522, 500};

constexpr int kJoinW = frmQRVJoin::kInnerWidth;
constexpr int kJoinPanelLeft = 2;
constexpr int kJoinPanelWidth = kJoinW - 4;
constexpr int kJoinInner = kJoinPanelWidth - 8;
constexpr int kJoinButtonLeft = (kJoinPanelWidth - 121) / 2;
constexpr int kJoinStepOneTop = 17, kJoinStepOneHeight = 184;
constexpr int kStepThreeTop = 203, kStepThreeHeight = 286;
// The hidden controls start 3360 twips from the left edge.
constexpr int kJoinBeyond = 224;

}  // namespace

frmQRVJoin::frmQRVJoin(ui::Application& app, core::Game& game)
    : Form(app, "frmQRVJoin"),
      Label7(add<ui::Label>(*this, "Label7")),
      Label10(add<ui::Label>(*this, "Label10")),
      shpFrame(add<ui::Shape>(*this, "shpFrame")),
      linFrame(add_array<ui::Line>(*this, "linFrame")),
      imgButton(add_array<ui::Image>(*this, "imgButton")),
      picJoin1(add<ui::PictureBox>(*this, "picJoin1")),
      Label4(add<ui::Label>(picJoin1, "Label4")),
      lblNickName(add<ui::Label>(picJoin1, "lblNickName")),
      txtNickName(add<ui::TextBox>(picJoin1, "txtNickName")),
      Label3(add<ui::Label>(picJoin1, "Label3")),
      lblIP(add<ui::Label>(picJoin1, "lblIP")),
      txtIP(add<ui::TextBox>(picJoin1, "txtIP")),
      Label5(add<ui::Label>(picJoin1, "Label5")),
      Picture1(add<ui::PictureBox>(*this, "Picture1")),
      Label2(add<ui::Label>(Picture1, "Label2")),
      lblSessions(add<ui::Label>(Picture1, "lblSessions")),
      lstSessions(add<ui::ListBox>(Picture1, "lstSessions")),
      Label1(add<ui::Label>(Picture1, "Label1")),
      lstPlayers(add<ui::ListBox>(Picture1, "lstPlayers")),
      Label8(add<ui::Label>(Picture1, "Label8")),
      lblRealName(add<ui::Label>(*this, "lblRealName")),
      txtRealName(add<ui::TextBox>(*this, "txtRealName")),
      lblPassword(add<ui::Label>(*this, "lblPassword")),
      txtPassword(add<ui::TextBox>(*this, "txtPassword")),
      Timer1(add<ui::TimerControl>(*this, "Timer1")),
      tmrAnswer(add<ui::TimerControl>(*this, "tmrAnswer")),
      m_game(game) {
    BorderStyle(0);
    Caption("Join");
    BackColor(palette::kNetworkPanelBack);
    Visible(false);
    Move(0, 0, network::kJoinWidthTwips, network::kJoinHeightTwips);

    Place_Network_Title(Label7, Label10, kJoinW, kTitleHeight, "Join a Game");
    Label7.MouseMove = [this](int Button, int, float, float) {
        if (Button == ui::kLeftButton) begin_title_drag();
    };
    for (int i = 1; i <= 3; ++i) add_element(linFrame, *this, i);
    Place_Network_Frame(shpFrame, linFrame, kJoinW, kInnerHeight, kTitleHeight);

    picJoin1.Move(kJoinPanelLeft, kJoinStepOneTop, kJoinPanelWidth, kJoinStepOneHeight);
    picJoin1.BorderStyle(0);
    picJoin1.set_picture(app.pictures().named("JOIN_BACKGROUND"));
    Place_Step_Label(Label4, 4, 4, kJoinInner, 14, "1.  Enter required information");
    Place_Step_Label(lblNickName, 4, 24, kJoinInner, 14, "Player's Name:");
    txtNickName.Move(4, 40, kJoinInner, 20);
    Place_Step_Label(Label3, 4, 66, kJoinInner, 14, "Enter an IP address below or");
    Place_Step_Label(lblIP, 4, 82, kJoinInner, 14, "   leave blank to search:");
    txtIP.Move(4, 98, kJoinInner, 20);
    txtIP.Click = [this] { txtIP_Click(); };
    Place_Step_Label(Label5, 4, 126, kJoinInner, 14, "2.  Press \"Connect\"");

    Picture1.Move(kJoinPanelLeft, kStepThreeTop, kJoinPanelWidth, kStepThreeHeight);
    Picture1.BorderStyle(0);
    Picture1.BackColor(palette::kNetworkPanelBack);
    Place_Step_Label(Label2, 4, 4, kJoinInner, 14, "3. \"Click\" on desired session");
    Place_Step_Label(lblSessions, 4, 22, kJoinInner, 14, "Current Sessions:");
    lstSessions.Move(4, 38, kJoinInner, 74);
    lstSessions.BackColor(palette::kListBack);
    lstSessions.ForeColor(palette::kPanelInk);
    lstSessions.Click = [this] { lstSessions_Click(); };
    Place_Step_Label(Label1, 4, 118, kJoinInner, 14, "Active Player List:");
    lstPlayers.Move(4, 134, kJoinInner, 60);
    lstPlayers.BackColor(palette::kListBack);
    lstPlayers.ForeColor(palette::kPanelInk);
    Place_Step_Label(Label8, 4, 200, kJoinInner, 14, network::kJoinStepFour);

    // Connect stands on the first panel, Join on the second.
    add_element(imgButton, picJoin1, kConnect);
    add_element(imgButton, Picture1, kJoin);
    imgButton[kJoinClose].Move(kJoinW - 13, 2, 11, 11);
    imgButton[kConnect].Move(kJoinButtonLeft, 148, 121, 28);
    imgButton[kJoin].Move(kJoinButtonLeft, 226, 121, 28);
    Bind_Network_Buttons(
        game, imgButton, [](int index) { return kJoinButtonFaces[index]; },
        [this](int index) { imgButton_Action(index); }, [this] { return Loaded(); });

    Place_Step_Label(lblRealName, kJoinBeyond, 20, 160, 14, "Real Name:");
    txtRealName.Move(kJoinBeyond, 36, 160, 20);
    Place_Step_Label(lblPassword, kJoinBeyond, 60, 160, 14, "Password:");
    txtPassword.Move(kJoinBeyond, 76, 160, 20);

    Timer1.Interval(1000);
    Timer1.Enabled(false);
    Timer1.Timer = [this] { Timer1_Timer(); };
    tmrAnswer.Interval(kAnswerPollMs);
    tmrAnswer.Enabled(false);
    tmrAnswer.Timer = [this] { tmrAnswer_Timer(); };
}

void frmQRVJoin::Form_Load() {
    TopMost(true);
    txtNickName.Text(network::Load_Join_Window(m_game));
    txtPassword.Enabled(false);
    lblPassword.Enabled(false);
    m_step = network::Join_Step::Setup;
    Apply_Step();
}

void frmQRVJoin::Form_Unload(int& /*Cancel*/) {
    Timer1.Enabled(false);
    tmrAnswer.Enabled(false);
    network::Network_Window_Closed(m_game);
}

void frmQRVJoin::Apply_Step() {
    const network::Join_Display display = network::Join_Display_Of(m_step, Session_Chosen);
    for (ui::Control* control :
         {static_cast<ui::Control*>(&lblNickName), static_cast<ui::Control*>(&Label3),
          static_cast<ui::Control*>(&lblIP), static_cast<ui::Control*>(&Label4),
          static_cast<ui::Control*>(&Label5), static_cast<ui::Control*>(&txtIP)}) {
        control->Enabled(display.setup_enabled);
    }
    imgButton[kConnect].Enabled(display.setup_enabled);
    imgButton[kConnect].load_resource(display.setup_enabled ? kJoinButtonFaces[kConnect].normal
                                                            : kJoinDisabledFaces[kConnect]);
    Label2.Enabled(display.sessions_enabled);
    lblSessions.Enabled(display.sessions_enabled);
    lstSessions.Enabled(display.sessions_enabled);
    imgButton[kJoin].Enabled(display.join_enabled);
    imgButton[kJoin].load_resource(display.join_enabled ? kJoinButtonFaces[kJoin].normal
                                                        : kJoinDisabledFaces[kJoin]);
    Label1.Enabled(display.players_enabled);
    lstPlayers.Enabled(display.players_enabled);
    Label8.Visible(display.waiting_shown);
}

void frmQRVJoin::Refresh_Players() {
    lstPlayers.Clear();
    for (const std::string& nick : m_game.Lobby_Players) lstPlayers.AddItem(nick);
}

void frmQRVJoin::imgButton_Action(int index) {
    switch (index) {
        case kJoinClose:
            network::Quit_Network_Session(m_game);
            break;
        case kConnect:
            Connect();
            break;
        case kJoin:
            Join();
            break;
        default:
            break;
    }
}

void frmQRVJoin::txtIP_Click() {
    txtIP.Text("");
    m_game.Host_IP.clear();
}

void frmQRVJoin::Connect() {
    if (m_step != network::Join_Step::Setup) return;
    // The list shows this search's sessions only.
    lstSessions.Clear();
    m_sessions.clear();
    m_chosen.reset();
    Session_Chosen = false;
    m_step = network::Join_Step::Searching;
    Apply_Step();
    if (!network::Start_Search(m_game, txtNickName.Text(), txtIP.Text())) {
        if (!Loaded()) return;
        m_step = network::Join_Step::Searched;
        Apply_Step();
        return;
    }
    tmrAnswer.Enabled(true);
}

void frmQRVJoin::Join() {
    if (m_step != network::Join_Step::Searched) return;
    m_step = network::Join_Step::Joining;
    Apply_Step();
    Label8.Visible(false);
    if (!network::Ask_To_Join(m_game, m_chosen, txtNickName.Text(), txtRealName.Text())) {
        if (!Loaded()) return;
        m_step = network::Join_Step::Spent;
        Apply_Step();
        return;
    }
    tmrAnswer.Enabled(true);
}

void frmQRVJoin::tmrAnswer_Timer() {
    // Off while it decides: a notice below lets timers run.
    tmrAnswer.Enabled(false);
    if (m_step == network::Join_Step::Searching) {
        if (network::Search_Running(m_game)) {
            tmrAnswer.Enabled(true);
            return;
        }
        txtRealName.Text(network::kJoinRealName);
        txtNickName.Text(m_game.Player_Nick);
        txtPassword.Text(network::kSessionPassword);
        m_step = network::Join_Step::Searched;
        m_sessions = network::Search_Results(m_game);
        if (!Loaded()) return;
        lstSessions.Clear();
        for (const platform::net::SessionInfo& session : m_sessions) {
            lstSessions.AddItem(session.name);
        }
        Apply_Step();
        if (!m_sessions.empty()) lstSessions.ListIndex(0);
        return;
    }
    if (m_step != network::Join_Step::Joining) return;
    switch (network::Check_Join_Answer(m_game)) {
        case network::Join_Answer::Waiting:
            tmrAnswer.Enabled(true);
            return;
        case network::Join_Answer::Refused:
            if (!Loaded()) return;
            m_step = network::Join_Step::Spent;
            Apply_Step();
            return;
        case network::Join_Answer::Accepted:
            break;
    }
    network::Joined_Session(m_game);
    m_step = network::Join_Step::Joined;
    Label8.Caption(network::kWaitingForHost);
    Apply_Step();
    Refresh_Players();
    Timer1.Enabled(true);
    Show_Radio(m_game);
}

void frmQRVJoin::lstSessions_Click() {
    const int row = lstSessions.ListIndex();
    if (m_step != network::Join_Step::Searched || row < 0 ||
        row >= static_cast<int>(m_sessions.size())) {
        return;
    }
    core::Log_Trace(m_game, ">> Select Host...");
    // The row's own session, whatever its name.
    m_chosen = m_sessions[static_cast<std::size_t>(row)];
    Session_Chosen = true;
    Apply_Step();
}

void frmQRVJoin::Timer1_Timer() {
    network::List_Players(m_game);
}

frmQRVJoin* Open_Join_Window(core::Game& game) {
    ui::Application* app = Application_Of(game);
    if (app == nullptr) return nullptr;
    frmQRVJoin& window = app->load<frmQRVJoin>(game);
    window.Move(network::kJoinLeftTwips, network::kJoinTopTwips, network::kJoinWidthTwips,
                network::kJoinHeightTwips);
    window.Show();
    app->bring_to_front(window);
    return &window;
}

}  // namespace frontend
