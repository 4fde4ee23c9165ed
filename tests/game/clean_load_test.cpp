// A game read from a file starts from a clean game: what the file does not hold (the aircraft
// damaged tonight, the night's tallies and pulses, the computer's plans) never stays from the
// game that ran before on the same computer. Read over a game played half a night, a file gives
// the game it gives a program that has played nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../support/rules_harness.h"
#include "core/data_files.h"
#include "core/game.h"
#include "core/save_game.h"
#include "core/save_game_sample.h"
#include "game/auto_games.h"
#include "game/file_dialog_actions.h"
#include "game/load_game.h"
#include "game/new_game_setup.h"

namespace game {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;

// A program started afresh, its data files read and a new campaign against the computer begun.
class Computer : public test_support::RulesHarness {
public:
    explicit Computer(const char* tag) : RulesHarness(options(tag)) {
        EXPECT_TRUE(core::Data_File_IO(game, core::kLoadAircraftFile));
        EXPECT_TRUE(core::Data_File_IO(game, core::kLoadEventsFile));
        Start_New_Game(game);
        game.Game_Mode = core::kModeComputer;
        game.Player_Side = core::kGerman;
        game.AI_Side = core::kBritish;
    }

private:
    static test_support::HarnessOptions options(const char* tag) {
        test_support::HarnessOptions o;
        o.tag = tag;
        return o;
    }
};

// What a night leaves in a game that no saved game holds.
void play_half_a_night(core::GameState& s) {
    s.Units[40].AC_Damaged[1] = 5;
    s.Units[40].Night_Losses = 3;
    s.Units[40].AC_Type_Sum = 11;
    s.Units[5].Night_Kills = 2;
    s.Units[5].Attacks_Made = 4;
    s.Missions[31].Pulses_Flown = 9;
    s.Missions[31].Has_Bombed = 1;
    s.Missions[31].British_Destroyed[core::kCauseFlak] = 2;
    s.Missions[5].Patrol_Time = 6;
    s.British_Destroyed[core::kCauseNightFighter] = 4;
    s.German_Destroyed[core::kCauseBomberFire] = 6;
    s.Nachtjagd_Attacks = 7;
    s.Raid_Attacks[31] = 3;
    s.Current_Pulse = 50;
    s.First_Takeoff_Pulse = 30;
    s.AI_Patrol_Pulse = 12;
    s.Week_Event_Text = "A week of the game before";
    s.Total_Tech_Gap = 3;
    s.AI_Posture = 0;
    s.AI_Primary_Target = 17;
    s.Positions_Sent[31] = "a position sent in the game before";
}

// The parts of a game a file read over it may not take from it.
void expect_same_game(const core::GameState& got, const core::GameState& want) {
    for (int u : core::kUnits) {
        EXPECT_TRUE(got.Units[u] == want.Units[u]) << "unit " << u;
    }
    for (int slot : core::kMissionSlots) {
        EXPECT_TRUE(got.Missions[slot] == want.Missions[slot]) << "mission slot " << slot;
    }
    EXPECT_TRUE(static_cast<const core::TallyState&>(got) ==
                static_cast<const core::TallyState&>(want))
        << "the night's tallies";
    EXPECT_EQ(got.Current_Pulse, want.Current_Pulse);
    EXPECT_EQ(got.First_Takeoff_Pulse, want.First_Takeoff_Pulse);
    EXPECT_EQ(got.AI_Patrol_Pulse, want.AI_Patrol_Pulse);
    EXPECT_EQ(got.Week_Event_Text, want.Week_Event_Text);
    EXPECT_EQ(got.Total_Tech_Gap, want.Total_Tech_Gap);
    EXPECT_EQ(got.AI_Posture, want.AI_Posture);
    EXPECT_EQ(got.AI_Primary_Target, want.AI_Primary_Target);
    EXPECT_EQ(got.Positions_Sent[31], want.Positions_Sent[31]);
}

TEST(CleanLoad, AFileReadOverAGamePlayedHalfANightGivesTheGameAFreshProgramReads) {
    Computer fresh("fresh");
    const fs::path file = fresh.folder.path() / "Week 9.btl";
    {
        Computer saver("saver");
        core::Fill_Sample_Campaign(saver.game.state(), 9, 6, 20, 4);
        ASSERT_TRUE(core::Save_Game_File(saver.game, file));
    }
    const struct {
        const char* name;
        std::function<bool(core::Game&)> read;
    } cases[] = {
        {"a saved game loaded",
         [&](core::Game& g) { return Game_File(g, core::kGameFileLoad, file); }},
        {"a saved game chosen in the load dialog",
         [&](core::Game& g) { return Load_Chosen_Game(g, file, "", {}) == LoadOutcome::Loaded; }},
        {"a new campaign",
         [](core::Game& g) {
             Initialize_Game_Data(g);
             Start_New_Game(g);
             return true;
         }},
        {"the next campaign of the automatic series",
         [](core::Game& g) {
             tmrNewGame_Timer(g);
             return true;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Computer played("played");
        play_half_a_night(played.game.state());
        ASSERT_TRUE(c.read(fresh.game));
        ASSERT_TRUE(c.read(played.game));
        expect_same_game(played.game.state(), fresh.game.state());
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace game
