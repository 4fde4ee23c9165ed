#include "network/host_window.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "core/computer_name.h"
#include "core/game.h"
#include "core/game_identity.h"
#include "core/game_messages.h"
#include "core/log.h"
#include "core/night_timers.h"
#include "core/numbers.h"
#include "core/questions.h"
#include "core/save_game.h"
#include "core/send_message.h"
#include "core/text.h"
#include "game/load_game.h"
#include "game/new_game_setup.h"
#include "map/logic/cursors.h"
#include "map/logic/map_display.h"
#include "network/case_support.h"
#include "network/game_transfer.h"
#include "network/leave_game.h"
#include "network/network_session.h"
#include "network/session_steps.h"
#include "panels/logic/main_window_model.h"

namespace network {

namespace {

constexpr const char* kHostSavedGamesFolder = "Saved Games";
constexpr const char* kSavedGameExtension = ".btl";
// The notices' and the question's place: Get_Form_Top mode 1.
constexpr int kHostNoticeTopMode = 1;
constexpr int kFirstUnitGerman = 1;

// The whole text is a number (blanks around it allowed), as the check of step 1 asks.
bool numeric(const std::string& text) {
    const std::string trimmed = core::Trim(text);
    if (trimmed.empty()) return false;
    const char* first = trimmed.data();
    const char* last = first + trimmed.size();
    if (*first == '+') ++first;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc{} && end == last && std::isfinite(value);
}

void trace_host(core::Game& game, const std::string& line) {
    core::Log_Trace(game, line);
}

}  // namespace

Host_Display Host_Display_Of(Host_Step step) {
    Host_Display display;
    if (step == Host_Step::Setup) return display;
    display.session_button_shown = false;
    display.step_one_open = false;
    display.players_shown = true;
    display.game_buttons_enabled = true;
    display.side_panel_enabled = step != Host_Step::Session_Open;
    display.start_enabled = step == Host_Step::Ready;
    return display;
}

bool Check_Info(const Host_Inputs& inputs) {
    if (inputs.session_name.empty()) return false;
    if (!numeric(inputs.max_players)) return false;
    if (core::Round_Half_Even(core::Val(inputs.max_players)) < 1) return false;
    if (inputs.host_name.empty()) return false;
    return !inputs.host_nick.empty();
}

Host_Inputs Load_Host_Window(core::Game& game) {
    trace_host(game, ">> Load Host...");
    game.Player_Side = core::kGerman;
    panels::Select_Side(game);
    game.views().main_window().enable_planning_panel(false);
    game.Player_Nick = core::Get_Computer_Name();
    game.Player_Count = 1;
    map::Load_Cursor(game, map::kCursorNormal);
    Host_Inputs inputs;
    inputs.host_nick = game.Player_Nick;
    inputs.session_name = game.Player_Nick;
    inputs.password = kSessionPassword;
    return inputs;
}

Host_Start Start_A_Session(core::Game& game, Host_Inputs& inputs) {
    trace_host(game, ">> Create Lobby...");
    map::Load_Cursor(game, map::kCursorBusy);
    game.Player_Nick = inputs.host_nick;
    inputs.session_name = game.Player_Nick;
    trace_host(game, ">> Check Info...");
    if (!Check_Info(inputs)) {
        map::Load_Cursor(game, map::kCursorNormal);
        return Host_Start::Incomplete;
    }
    game.Host_IP = inputs.ip;
    trace_host(game, ">> Create Host...");
    NetworkSession& network = Network_Of(game);
    // A new session each time: one that failed before leaves nothing behind.
    Initialize_DirectPlay(game);
    const platform::net::Outcome hosted = Host_Session(game, network.host_port());
    map::Load_Cursor(game, map::kCursorNormal);
    if (!hosted) {
        Clean_Up_DirectPlay(game);
        game.Session_Open = false;
        Network_Notice(game, kCannotHost);
        return Host_Start::Failed;
    }
    List_Players(game);
    game.Session_Open = true;
    trace_host(game, "Host has initiated session");
    return Host_Start::Opened;
}

std::vector<Saved_Game_Row> Saved_Games(const core::Game& game) {
    std::vector<Saved_Game_Row> rows;
    if (game.data_folder().empty()) return rows;
    const std::filesystem::path folder = game.data_folder() / kHostSavedGamesFolder;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code kind_error;
        if (!it->is_regular_file(kind_error)) continue;
        std::string extension = it->path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension != kSavedGameExtension) continue;
        rows.push_back({it->path().filename().string(), it->path()});
    }
    std::sort(rows.begin(), rows.end(),
              [](const Saved_Game_Row& a, const Saved_Game_Row& b) { return a.name < b.name; });
    return rows;
}

bool Two_Players_Present(core::Game& game) {
    if (game.Player_Count >= 2) return true;
    Network_Notice(game, kNeedTwoPlayers);
    return false;
}

void Host_New_Campaign(core::Game& game) {
    const std::filesystem::path start = game.install_folder() / "Data" / "start.qrv";
    trace_host(game, ">> Select Game File...");
    trace_host(game, "File Selected: " + start.string());
    // Both computers play one campaign: the joining computer takes this identity, so that the two
    // saves of the game are one game's, also when the players go on by e-mail.
    const std::string identity = core::New_Game_Identity(game.config().identity_bits);
    game.Net_Message = core::New_Campaign_Message(identity);
    core::Send_Message(game, core::kKindMessage, game.Net_Message);
    game::Initialize_Game_Data(game);
    game::Start_New_Game(game);
    game.Game_Identity = identity;
}

bool Host_Saved_Game(core::Game& game, const Saved_Game_Row& row) {
    trace_host(game, ">> Select Game File...");
    trace_host(game, "File Selected: " + row.name);
    map::Load_Cursor(game, map::kCursorBusy);
    const bool loaded = game::Game_File(game, core::kGameFileLoad, row.path);
    map::Load_Cursor(game, map::kCursorNormal);
    if (!loaded) return false;
    // Under a name the other computer takes: a long name of ours would be refused there.
    game.views().peer_link().send_game_state(Sendable_Game_File_Name(row.name));
    game.Net_Message = core::Load_Sent_Game_Message(game.Player_Side);
    core::Send_Message(game, core::kKindMessage, game.Net_Message);
    core::Set_Timer(game, core::NightTimer::MPStatus, true);
    game.views().main_window().set_network_status(kSendingGameData, std::nullopt);
    return true;
}

Side_Choice Choose_Host_Side(core::Game& game, int side) {
    trace_host(game, ">> Select Side...");
    game.Player_Side = static_cast<int16_t>(side);
    trace_host(game, "This computer side is: " + core::Str(side));
    Side_Choice choice;
    int other = 0;
    if (side == core::kBritish) {
        other = core::kGerman;
        choice.other_caption = "German";
    } else if (side == core::kGerman) {
        other = core::kBritish;
        choice.other_caption = "British";
    }
    game.Net_Message = core::Set_Side_Message(other);
    core::Send_Message(game, core::kKindMessage, game.Net_Message);
    panels::Select_Side(game);
    choice.sides_set = side + other == core::kBritish + core::kGerman;
    if (!choice.sides_set) Network_Notice(game, kAssignBothSides);
    return choice;
}

void Start_Hosted_Game(core::Game& game) {
    core::MainWindowView& window = game.views().main_window();
    window.enable_planning_panel(true);
    trace_host(game, ">> Start MP Game...");
    trace_host(game, "Host begins game with " + core::Str(game.Player_Count) + " players.");
    window.show_side_title(game.Player_Side);
    if (game.Player_Side == core::kBritish) game.Current_Unit = core::kBritishUnits.first;
    if (game.Player_Side == core::kGerman) game.Current_Unit = kFirstUnitGerman;
    game.Network_Moment = core::NetworkMoment::Planning;
    game.Net_Message = core::Session_Message(core::SessionCode::Session_Start);
    core::Send_Message(game, core::kKindMessage, game.Net_Message);
    core::Set_Timer(game, core::NightTimer::MPStatus, true);
    window.set_network_status(kWaitingOnClient, std::nullopt);
}

void Network_Window_Closed(core::Game& game) {
    if (game.Current_Week > core::kCampaignWeeks.last && game.Test_Level > 0) {
        game.views().main_window().end_of_game();
    }
}

bool Quit_Network_Session(core::Game& game) {
    trace_host(game, ">> Quit Multiplay...");
    game.Answer_Buttons = core::kButtonsYesNo;
    game.Answer_Text = kQuitSessionQuestion;
    game.Answer_Title = core::kTitleMultiplayer;
    game.Answer_Style = 1;
    core::Show_Question_Box(game, kHostNoticeTopMode);
    if (game.Answer_Result != core::kAnswerYes) return false;
    game.views().main_window().enable_planning_panel(true);
    if (Network_Game(game.state())) {
        Leave_Network_Game(game, true);
    } else {
        game.views().main_window().quit_this_game();
    }
    return true;
}

void Network_Notice(core::Game& game, const std::string& text) {
    game.Answer_Buttons = core::kButtonsOK;
    game.Answer_Text = text;
    game.Answer_Title = core::kTitleMultiplayer;
    game.Answer_Style = 1;
    core::Show_Question_Box(game, kHostNoticeTopMode);
}

}  // namespace network
