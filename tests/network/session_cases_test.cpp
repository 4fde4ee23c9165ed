// The session's messages: the start, the night's autosave and reset, restart, the side and the
// scenario settings, pause and resume, the videos; and the end of a network game by the other
// player leaving or quitting, or by the link being lost: both computers at the set-up menu with a
// fresh game, nothing sent back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "case_fixture.h"
#include "core/game_messages.h"
#include "core/night_timers.h"
#include "core/save_game_text.h"
#include "core/scenario_settings.h"
#include "network/leave_game.h"
#include "platform/files/text_file.h"
#include "simulation/clock.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

using Code = core::SessionCode;

class SessionCases : public CaseFixture {
protected:
    std::string session(Code code) { return core::Session_Message(code); }
};

// The host starts the game once: the settings are shown and this computer plans; a second start
// would show them again in the middle of the game, and is refused (the moments' table).
TEST_F(SessionCases, TheSessionStartShowsTheSettingsAndStartsThePlanning) {
    at(core::NetworkMoment::Setting_Up);
    ASSERT_TRUE(receive(session(Code::Session_Start)));
    EXPECT_EQ(views().calls,
              (std::vector<std::string>{"enable_planning_panel 1", "close_join_window",
                                        "show_planning_cover", "show_scenario_settings"}));
    EXPECT_EQ(state().Network_Moment, core::NetworkMoment::Planning);
}

// The autosave keeps the end of planning as the host's does, last night's raid results with it;
// the night then starts without them.
TEST_F(SessionCases, TheNightsAutosaveAndReset) {
    at(core::NetworkMoment::Planned);
    ASSERT_GT(state().Replay_Count, 0);
    const int16_t results = state().Raid_Result_Count;
    ASSERT_GT(results, 0);
    ASSERT_TRUE(receive(session(Code::Night_Autosave)));
    EXPECT_EQ(state().Replay_Count, 0);
    EXPECT_EQ(state().Replay_List.size(), 1u);
    EXPECT_EQ(state().Raid_Result_Count, 0);
    EXPECT_EQ(state().Raid_Results.size(), 1u);
    const std::filesystem::path autosave = side.folder.path() / "Saved Games" / "AutoSave1.btl";
    core::GameState saved;
    ASSERT_FALSE(core::Read_Game_File_Text(saved, platform::files::read_file(autosave).value_or(""))
                     .failure);
    EXPECT_EQ(saved.Raid_Result_Count, results);

    state().Planning_Done = 2;
    state().Player_Side = core::kBritish;
    ASSERT_TRUE(receive(session(Code::Night_Reset)));
    EXPECT_EQ(state().Planning_Done, 0);
    EXPECT_EQ(state().Game_State, core::kStatePulse);
    EXPECT_EQ(state().Game_Hour, 16);
    EXPECT_EQ(state().Game_Minute, 0);
    EXPECT_TRUE(core::kBritishRaids.contains(state().Current_Mission));
}

// A new campaign is the host's game on both computers: it takes the host's identity, so that the
// two saves of one network game are one game's; a message without one is refused whole.
TEST_F(SessionCases, ANewCampaignTakesTheHostsIdentity) {
    at(core::NetworkMoment::Setting_Up);
    expect_refused(
        {{"no identity", core::New_Campaign_Message("not a game"), "no identity of a game"}});
    const std::string identity = "00c0ffee12345678";
    ASSERT_TRUE(receive(core::New_Campaign_Message(identity)));
    EXPECT_EQ(state().Game_Identity, identity);
    EXPECT_EQ(state().Current_Week, 1);
}

TEST_F(SessionCases, TheSideAndTheNightsBeginning) {
    at(core::NetworkMoment::Setting_Up);
    ASSERT_TRUE(receive(core::Set_Side_Message(core::kGerman)));
    EXPECT_EQ(state().Player_Side, core::kGerman);
    expect_refused({{"no side", core::Set_Side_Message(0), "side 0 is no side to play"}});
    at(core::NetworkMoment::Planned);

    // A research result of the week raised a level; the gaps follow as the night begins.
    state().Research_Level[2] = 2;
    state().Research_Level[6] = 1;
    state().Airborne_Radar_Gap = 0;
    state().Total_Tech_Gap = 0;
    const int ground = state().Research_Level[5] - state().Research_Level[1];
    const int doctrine = state().Research_Level[7] - state().Research_Level[3];
    ASSERT_TRUE(receive(core::Night_Begins_Message(), core::kKindJournalled));
    EXPECT_EQ(state().Game_State, core::kStatePulse);
    EXPECT_TRUE(game().war_diary().is_open());
    EXPECT_TRUE(core::Timer_On(state(), core::NightTimer::Time));
    EXPECT_EQ(state().Airborne_Radar_Gap, -1);
    EXPECT_EQ(state().Total_Tech_Gap, ground - 1 + doctrine);
}

TEST_F(SessionCases, TheScenarioSettingsKeepTheModifiersAndBasingTheHostSent) {
    at(core::NetworkMoment::Setting_Up);
    state().Current_Week = 1;
    const int16_t airfield = state().Units[3].Airfield;
    core::ScenarioSettings settings;
    settings.German_Difficulty = core::kDifficultyVeryHard;
    settings.British_Difficulty = core::kDifficultyVeryEasy;
    settings.German_Setup = core::kSetupRandom;
    settings.German_Intercept_Modifier = 12;
    settings.British_Bombing_Modifier = -7;
    ASSERT_TRUE(receive(core::Scenario_Settings_Message(settings)));
    EXPECT_EQ(state().German_Difficulty, core::kDifficultyVeryHard);
    EXPECT_EQ(state().German_Intercept_Modifier, 12);
    EXPECT_EQ(state().British_Bombing_Modifier, -7);
    EXPECT_EQ(state().German_Setup, core::kSetupRandom);
    EXPECT_EQ(state().Units[3].Airfield, airfield);
    EXPECT_EQ(state().German_CP_Base, 5);
    EXPECT_TRUE(views().sent.empty());
}

TEST_F(SessionCases, PauseAndResume) {
    state().Game_Running = true;
    state().Player_Side = core::kGerman;
    state().German_Pause = true;
    ASSERT_TRUE(receive(core::Pause_State_Message(1)));
    EXPECT_FALSE(state().Game_Running);
    EXPECT_TRUE(simulation::Pause_Display_Of(state()).Maps_Enabled);
    EXPECT_TRUE(core::Timer_On(state(), core::NightTimer::MPStatus));

    ASSERT_TRUE(receive(core::Pause_State_Message(0)));
    EXPECT_TRUE(state().Game_Running);
    EXPECT_FALSE(core::Timer_On(state(), core::NightTimer::MPStatus));
    EXPECT_EQ(views().of("show_pause"), (std::vector<std::string>{"paused", "running"}));

    views().calls.clear();
    ASSERT_TRUE(receive(core::Pause_State_Message(2)));
    EXPECT_EQ(views().of("set_network_status"), (std::vector<std::string>{"Game Paused 255"}));
    const std::string before = saved();
    ASSERT_TRUE(receive(core::Pause_State_Message(7)));
    EXPECT_TRUE(saved() == before);
}

TEST_F(SessionCases, TheVideoSwitch) {
    ASSERT_TRUE(receive(core::Video_Setting_Message(true)));
    EXPECT_TRUE(state().Play_Game_Videos);
    ASSERT_TRUE(receive(fields({"14", " 5"})));
    EXPECT_TRUE(state().Play_Game_Videos);
    ASSERT_TRUE(receive(core::Video_Setting_Message(false)));
    EXPECT_FALSE(state().Play_Game_Videos);
}

TEST_F(SessionCases, TheHostHearsTheSettingsAcceptedAndAnswers) {
    state().Game_Mode = core::kModeHost;
    ASSERT_TRUE(receive(session(Code::Settings_Accepted)));
    ASSERT_EQ(views().sent.size(), 1u);
    EXPECT_EQ(views().sent[0].first, core::kKindMessage);
    EXPECT_EQ(views().sent[0].second.rfind(fields({"6", "1"}), 0), 0u);
    EXPECT_NE(views().sent[0].second.find("Let's Play..."), std::string::npos);
    EXPECT_EQ(views().of("hide_network_status").size(), 1u);
}

// The end of a network game on this computer: the notice (when one is due), the set-up menu
// with a fresh week 1, the network closed, and what was sent.
struct Ending {
    const char* name;
    int mode;
    std::function<void(SessionCases&)> cause;
    std::string notice;
    std::vector<std::pair<int32_t, std::string>> sent;
};

class NetworkGameEnds : public SessionCases {
public:
    bool receive_now(const std::string& text, int32_t kind) { return receive(text, kind); }
    core::Game& the_game() { return game(); }
};

TEST_F(NetworkGameEnds, OnEitherComputerByLeaveQuitOrLoss) {
    const std::string leave = core::Leave_Game_Message();
    const Ending endings[] = {
        {"0/12 on the client",
         core::kModeClient,
         [&](SessionCases&) { ASSERT_TRUE(receive_now(leave, core::kKindJournalled)); },
         kHostLeft,
         {}},
        {"0/12 on the host",
         core::kModeHost,
         [&](SessionCases&) { ASSERT_TRUE(receive_now(leave, core::kKindJournalled)); },
         kClientLeft,
         {}},
        {"500 on the host",
         core::kModeHost,
         [&](SessionCases&) { ASSERT_TRUE(receive_now(core::Player_Quit_Message(), 5)); },
         kClientQuit,
         {}},
        {"500 on the client",
         core::kModeClient,
         [&](SessionCases&) { ASSERT_TRUE(receive_now(core::Player_Quit_Message(), 5)); },
         kHostQuit,
         {}},
        {"lost on the host",
         core::kModeHost,
         [&](SessionCases&) { Peer_Gone(the_game(), false); },
         kClientLost,
         {}},
        {"lost on the client",
         core::kModeClient,
         [&](SessionCases&) { Peer_Gone(the_game(), false); },
         kHostLost,
         {}},
        {"this player quits",
         core::kModeClient,
         [&](SessionCases&) { Leave_Network_Game(the_game(), true); },
         "",
         {{core::kKindJournalled, leave}}},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        core::Fill_Sample_Campaign(state(), 9, 6, 12, 3);
        state().Game_Mode = static_cast<int16_t>(e.mode);
        state().Game_State = core::kStateNightRunning;
        state().Answer_Text.clear();
        views().calls.clear();
        views().sent.clear();

        e.cause(*this);

        EXPECT_EQ(state().Answer_Text, e.notice);
        EXPECT_EQ(views().sent, e.sent);
        EXPECT_EQ(views().of("exit_network").size(), 1u);
        EXPECT_EQ(views().of("close_network_windows").size(), 1u);
        EXPECT_EQ(views().of("open_setup_menu").size(), 1u);
        EXPECT_EQ(state().Current_Week, 1) << "no fresh game";
        EXPECT_EQ(state().Game_State, core::kStatePlanning);
        EXPECT_EQ(state().Game_Mode, core::kModeNone);

        // A loss after the game was left adds nothing.
        views().calls.clear();
        state().Answer_Text.clear();
        Peer_Gone(game(), false);
        EXPECT_TRUE(views().calls.empty());
        EXPECT_EQ(state().Answer_Text, "");
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
