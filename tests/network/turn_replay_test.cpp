// The play-back of a recorded turn: a journal is checked whole before anything is applied (every
// entry against the message table, then the whole journal applied to a copy), its entries go
// through the dispatcher in order while the game is not paused, the journal itself does not
// change, and the week turns after the last entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../support/rules_harness.h"
#include "../support/temp_folder.h"
#include "core/data_files.h"
#include "core/event_loop.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/questions.h"
#include "core/save_game_text.h"
#include "core/send_message.h"
#include "core/text.h"
#include "game/new_game_setup.h"
#include "network/receive_message.h"
#include "network/turn_replay.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

using test_support::RulesHarness;

std::string fields(std::initializer_list<std::string> values) {
    std::string text;
    for (const std::string& value : values) text += value + core::kFieldSeparator;
    return text;
}

// A sound of the night that the computer playing it passes on (kind 6).
constexpr int kPassedOnSound = 4;

void start_british_email_game(core::Game& game) {
    core::Data_File_IO(game, core::kLoadAircraftFile);
    game::Start_New_Game(game);
    game.Game_Mode = core::kModeEmail;
    game.Player_Side = core::kBritish;
    game.AI_Side = 0;
}

void set_journal(core::Game& game, const std::vector<std::string>& entries) {
    core::Clear_Replay_List(game);
    for (const std::string& entry : entries) core::Add_Replay_Message(game, entry);
}

// The main window as the replay tells it: the state it is dressed for, and the low clouds and
// the game's speed each weather shown holds.
struct ReplaySpy : test_support::RecordingViews {
    ReplaySpy() : test_support::RecordingViews({"return_to_setup_menu"}) {}
    core::Game* game = nullptr;
    std::vector<int> states;
    std::vector<int> low_clouds;
    std::vector<int> speeds;
    void lay_out_for_phase() override { states.push_back(game->Game_State); }
    void show_weather(const core::Weather_Display&) override {
        low_clouds.push_back(game->Low_Clouds);
        speeds.push_back(game->Game_Speed);
    }
};

class TurnReplayTest : public ::testing::Test {
protected:
    TurnReplayTest() : side(options()) {
        start_british_email_game(game());
        spy.game = &game();
        spy.install(game());
    }

    static test_support::HarnessOptions options() {
        test_support::HarnessOptions o;
        o.scripted_answers = true;
        return o;
    }

    RulesHarness side;
    ReplaySpy spy;
    core::Game& game() { return side.game; }
    std::string saved() { return core::Game_File_Text(game().state(), "x"); }
};

TEST_F(TurnReplayTest, ABadJournalIsRefusedBeforeAnythingIsApplied) {
    const std::string weather = core::Weather_Message(0, 4, 3, 1);
    const struct {
        const char* name;
        std::string bad;
    } cases[] = {
        {"a file transfer (1)", core::File_Begin_Message("Week 5.btl")},
        {"a file command (9)", core::Save_Copy_Message("Week 5.btl")},
        {"a restart (0/11)", core::Session_Message(core::SessionCode::Restart_Game)},
        {"a message not of the game", fields({"11", " 3"})},
        {"a field that is no number", fields({"220", " 0", "x", " 3", " 1"})},
        {"no message at all", "hello"},
        // The table takes any interval; the case knows no game speed of 7 ms.
        {"an entry its case refuses", fields({"232", " 7"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set_journal(game(), {weather, weather, c.bad, weather});
        game().Illumination = 7;
        spy.calls.clear();
        side.scripted.asked.clear();
        const std::string before = saved();
        const int week = game().Current_Week;

        Replay_PBEM_Turn(game());

        EXPECT_EQ(game().Illumination, 7) << "an entry before the bad one was applied";
        EXPECT_TRUE(saved() == before);
        EXPECT_EQ(game().Current_Week, week);
        EXPECT_FALSE(game().Replaying_Turn);
        ASSERT_EQ(side.scripted.asked.size(), 1u);
        EXPECT_EQ(side.scripted.asked[0],
                  "The turn file cannot be played back: entry 3 is not valid.");
        EXPECT_EQ(game().Answer_Title, core::kTitlePBEM);
        EXPECT_EQ(spy.of("return_to_setup_menu").size(), 1u);
    }
}

TEST_F(TurnReplayTest, OneEntryIsAppliedAndTheWeekTurnsButNoneChangesNothing) {
    const int week = game().Current_Week;
    set_journal(game(), {});
    const std::string before = saved();
    Replay_PBEM_Turn(game());
    EXPECT_TRUE(saved() == before);
    EXPECT_EQ(game().Current_Week, week);
    EXPECT_TRUE(spy.states.empty());

    // The window is dressed for the replay in state 21.
    set_journal(game(), {core::Weather_Message(0, 4, 3, 1)});
    Replay_PBEM_Turn(game());
    ASSERT_FALSE(spy.states.empty());
    EXPECT_EQ(spy.states.front(), core::kStateReplaying);
    ASSERT_FALSE(spy.low_clouds.empty());
    EXPECT_EQ(spy.low_clouds.front(), 3);
    EXPECT_EQ(game().Current_Week, week + 1);
    EXPECT_FALSE(game().Replaying_Turn);
    EXPECT_TRUE(side.scripted.asked.empty() ||
                side.scripted.asked[0].find("cannot be played back") == std::string::npos);
}

TEST_F(TurnReplayTest, TheReplayedNightIsNotJournalledAgain) {
    // Night_Begins puts the game in state 20, where a passed-on sound would be journalled.
    const std::vector<std::string> night = {
        core::Night_Begins_Message(), core::Sound_Effect_Message(kPassedOnSound),
        core::Weather_Message(0, 4, 3, 1), core::Sound_Effect_Message(kPassedOnSound)};
    set_journal(game(), night);

    Replay_PBEM_Turn(game());

    // The night's entries stay as they were; behind them only what the weekly turn after the
    // replay records of its own (its war diary, and the week's event the British turn file
    // carries to the German player), none of the replayed messages again.
    ASSERT_GE(game().Replay_Count, static_cast<int32_t>(night.size()));
    for (std::size_t i = 0; i < night.size(); ++i) EXPECT_EQ(game().Replay_List[i + 1], night[i]);
    int events = 0;
    for (std::size_t i = night.size() + 1; i < game().Replay_List.size(); ++i) {
        const std::string& entry = game().Replay_List[i];
        if (entry == core::Week_Event_Message(game().Current_Event)) {
            ++events;
        } else {
            EXPECT_EQ(entry.rfind("260", 0), 0u) << entry;
        }
    }
    EXPECT_EQ(events, 1) << "the week's event, once";
    ASSERT_FALSE(spy.low_clouds.empty());
    EXPECT_EQ(spy.low_clouds.front(), 3);
    EXPECT_FALSE(game().Replaying_Turn);
}

// The recording player's changes of speed are his: the player watching the play-back keeps the
// speed he chose (the fast speed, here, pressed as the play-back began).
TEST_F(TurnReplayTest, ThePlayersOwnSpeedStandsThroughThePlayBack) {
    constexpr int kFast = 200;
    constexpr int kNormal = 1000;
    set_journal(game(), {core::Night_Begins_Message(), core::Speed_Change_Message(kNormal),
                         core::Weather_Message(0, 4, 3, 1), core::Speed_Change_Message(kFast),
                         core::Speed_Change_Message(kNormal), core::Weather_Message(0, 2, 2, 1)});
    game().Game_Speed = kFast;

    Replay_PBEM_Turn(game());

    // The two weathers of the journal, whatever else the night's start and the week's turn show.
    std::vector<int> speeds;
    for (std::size_t i = 0; i < spy.low_clouds.size(); ++i) {
        if (spy.low_clouds[i] == 3 || spy.low_clouds[i] == 2) speeds.push_back(spy.speeds[i]);
    }
    EXPECT_EQ(speeds, (std::vector<int>{kFast, kFast}));
    EXPECT_EQ(game().Current_Week, 2) << "the week turned";
}

TEST_F(TurnReplayTest, TheStatusListEchoesEntriesAtTestLevelZeroOnly) {
    std::vector<std::string> entries;
    for (int i = 0; i < 150; ++i) entries.push_back(core::Weather_Message(0, i % 5, 3, 1));
    for (const int level : {2, 0}) {
        SCOPED_TRACE(level);
        game().Lobby_Messages = {"before"};
        game().Test_Level = static_cast<int16_t>(level);
        set_journal(game(), entries);
        Replay_PBEM_Turn(game());
        if (level != 0) {
            EXPECT_EQ(game().Lobby_Messages, std::vector<std::string>{"before"});
        } else {
            EXPECT_LE(game().Lobby_Messages.size(), 101u);
            ASSERT_FALSE(game().Lobby_Messages.empty());
            EXPECT_EQ(game().Lobby_Messages.front(), entries.back());
        }
    }
}

// An event loop on a counted clock that runs a step of the test on each pass.
class StepLoop : public core::EventLoop {
public:
    std::function<void(int pass)> on_pass;
    int passes = 0;

    void do_events() override {
        ++passes;
        m_now += 10;
        if (on_pass) on_pass(passes);
    }
    int64_t now_ms() const override { return m_now; }
    void wait_ms(int ms) override {
        m_now += ms;
        do_events();
    }
    bool quitting() const override { return passes > 10000; }

private:
    int64_t m_now = 0;
};

class PausedReplayTest : public ::testing::Test {
protected:
    PausedReplayTest() {
        core::GameConfig config;
        config.data_folder = folder.path();
        config.install_folder = VARNMOOR_GAME_DIR;
        config.event_loop = &loop;
        config.audio_device = &device;
        game = std::make_unique<core::Game>(config);
        start_british_email_game(*game);
        game->Game_Speed = 0;
        set_journal(*game, {core::Weather_Message(0, 4, 3, 1), core::Weather_Message(0, 2, 2, 1)});
        game->Game_Running = false;
    }

    test_support::TempFolder folder{"paused"};
    StepLoop loop;
    platform::audio::RecordingDevice device;
    std::unique_ptr<core::Game> game;
};

TEST_F(PausedReplayTest, APauseHoldsTheFirstEntryUntilTheGameIsResumed) {
    const int week = game->Current_Week;
    int low_clouds_while_paused = -1;
    loop.on_pass = [&](int pass) {
        if (pass == 5) {
            low_clouds_while_paused = game->Low_Clouds;
            game->Game_Running = true;
        }
    };
    const int16_t before = game->Low_Clouds;

    Replay_PBEM_Turn(*game);

    EXPECT_EQ(low_clouds_while_paused, before) << "an entry was applied while paused";
    EXPECT_GE(loop.passes, 5);
    EXPECT_EQ(game->Current_Week, week + 1);
    EXPECT_FALSE(game->Replaying_Turn);
}

TEST_F(PausedReplayTest, QuittingDuringAPauseEndsTheReplayAtOnce) {
    const int week = game->Current_Week;
    loop.on_pass = [&](int pass) {
        if (pass == 3) {
            // The player quits this game from the main menu while the replay is paused.
            game::Initialize_Game_Data(*game);
            game::Start_New_Game(*game);
            game->Game_Running = true;
        }
    };

    Replay_PBEM_Turn(*game);

    EXPECT_LE(loop.passes, 4) << "the replay went on waiting";
    EXPECT_EQ(game->Current_Week, week) << "the week turned in the new game";
    EXPECT_FALSE(game->Replaying_Turn);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
