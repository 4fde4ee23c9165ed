// A fresh Game: start-up values, new-game values, and independence of two games.
#include "core/game.h"
#include "core_test_util.h"

#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "core/random.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

TEST(GameStateTest, FreshGameHoldsTheNewGameValues) {
    Game game;
    const struct {
        const char* name;
        long got;
        long want;
    } numbers[] = {
        {"Test_Level", game.Test_Level, 2},
        {"Game_Mode", game.Game_Mode, 0},
        {"Player_Side", game.Player_Side, 0},
        {"AI_Side", game.AI_Side, 0},
        {"Game_State", game.Game_State, 10},
        {"Game_Running", game.Game_Running, 1},
        {"Replaying_Turn", game.Replaying_Turn, 0},
        {"Is_New_Game", game.Is_New_Game, 1},
        {"Quitting", game.Quitting, 0},
        {"Game_Speed", game.Game_Speed, 1000},
        {"Current_Week", game.Current_Week, 1},
        {"Game_Day", game.Game_Day, 1},
        {"Game_Hour", game.Game_Hour, 9},
        {"Game_Minute", game.Game_Minute, 0},
        {"Current_Pulse", game.Current_Pulse, 0},
        {"First_Takeoff_Pulse", game.First_Takeoff_Pulse, 0},
        {"Moon_Phase", game.Moon_Phase, 1},
        {"Events_CP", game.Events_CP, 10},
        {"Morale_Check_Result", game.Morale_Check_Result, 0},
        {"Victory_Level", game.Victory_Level, 3},
        {"Victory_Points", game.Victory_Points, 0},
        {"British_Sorties", game.British_Sorties, 0},
        {"British_Losses", game.British_Losses, 0},
        {"German_Losses", game.German_Losses, 0},
        {"Area_Destroyed", game.Area_Destroyed, 0},
        {"Raid_Result_Count", game.Raid_Result_Count, 0},
        {"Replay_Count", game.Replay_Count, 0},
        {"AI_Posture", game.AI_Posture, 2},
        {"AI_Gruppe_Strategy", game.AI_Gruppe_Strategy, 0},
        {"Current_Unit", game.Current_Unit, 1},
        {"Alert_Tab", game.Alert_Tab, 0},
        {"Radar_Detection_Chance", game.Radar_Detection_Chance, 0},
        {"Current_Models(1)", game.Current_Models[1], 12},
        {"Current_Models(2)", game.Current_Models[2], 26},
        {"Current_Models(3)", game.Current_Models[3], 34},
        {"Current_Models(4)", game.Current_Models[4], 38},
        {"Current_Models(5)", game.Current_Models[5], 47},
        {"Current_Models(6)", game.Current_Models[6], 49},
        {"Play_Sound", game.Play_Sound, 1},
        {"Play_Game_Videos", game.Play_Game_Videos, 1},
        {"Play_Opening_Video", game.Play_Opening_Video, 1},
        {"Show_Gruppe_Ranges", game.Show_Gruppe_Ranges, 1},
        {"German_Pause", game.German_Pause, 0},
        {"German_Units_Visible", game.German_Units_Visible, 1},
        // A game without a window flies from the home point the main window's layout sets.
        {"UK_Base_X", static_cast<long>(game.UK_Base_X), 208},
        {"UK_Base_Y", static_cast<long>(game.UK_Base_Y), 556},
    };
    for (const auto& n : numbers) EXPECT_EQ(n.got, n.want) << n.name;

    const struct {
        const char* name;
        std::string got;
        std::string want;
    } texts[] = {
        {"Version_String", game.Version_String, "Version 1.1"},
        {"Tab_Char", game.Tab_Char, "\t"},
        {"Game_Month", game.Game_Month, "Aug"},
        {"Game_Time", game.Game_Time, "0900"},
        {"Sunrise_Time", game.Sunrise_Time, "0420"},
        {"Sunset_Time", game.Sunset_Time, "1951"},
        {"Day_Night", game.Day_Night, "Day"},
        {"British_Password", game.British_Password, ""},
        {"German_Password", game.German_Password, ""},
    };
    for (const auto& t : texts) EXPECT_EQ(t.got, t.want) << t.name;

    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(game.Research_Level[i], 0);
        EXPECT_EQ(game.Research_Points[i], 0);
    }
    for (int cause = 1; cause <= 5; ++cause) {
        EXPECT_EQ(game.British_Destroyed[cause], 0);
        EXPECT_EQ(game.German_Damaged[cause], 0);
    }
    for (int slot = 1; slot <= 45; ++slot) {
        const Mission& m = game.Missions[slot];
        EXPECT_EQ(m.Activity, 0);
        EXPECT_EQ(m.Side, 0);
        EXPECT_EQ(m.Mission_Type, 0);
        EXPECT_EQ(m.Time_Over_Target, "0") << slot;
    }
    EXPECT_EQ(game.Replay_List.size(), 1U);
    EXPECT_EQ(game.Raid_Results.size(), 1U);
    EXPECT_TRUE(game.Combat_Reports.Items.empty());
    EXPECT_EQ(game.Units[200].Name.str(), std::string(20, ' '));
}

TEST(GameStateTest, RecordArraysKeepTheirGivenIndexRanges) {
    Game game;
    EXPECT_NO_THROW(game.Missions[1]);
    EXPECT_NO_THROW(game.Missions[45]);
    EXPECT_THROW(game.Missions[0], IndexOutOfRange);
    EXPECT_THROW(game.Missions[46], IndexOutOfRange);
    EXPECT_NO_THROW(game.Units[0]);
    EXPECT_THROW(game.Units[201], IndexOutOfRange);
    EXPECT_THROW(game.Targets[0], IndexOutOfRange);
    EXPECT_NO_THROW(game.Targets[100]);
    EXPECT_NO_THROW(game.Aircraft_Types[75]);
    EXPECT_THROW(game.Aircraft_Types[76], IndexOutOfRange);
    EXPECT_NO_THROW(game.Campaign_Weeks[0]);
    EXPECT_NO_THROW(game.Campaign_Weeks[44]);
    EXPECT_NO_THROW(game.Message_Lines[50]);
    EXPECT_THROW(game.Replacement_Pool[0], IndexOutOfRange);
    EXPECT_NO_THROW(game.Replacement_Pool[15]);
    EXPECT_THROW(game.Missions[1].British_Destroyed[0], IndexOutOfRange);
    EXPECT_NO_THROW(game.Missions[1].German_Destroyed[4]);
}

TEST(GameStateTest, TwoGamesShareNothing) {
    Game first(testing_util::seeded(7));
    Game second(testing_util::seeded(7));
    first.Current_Week = 12;
    first.Missions[31].Name = "A";
    first.Units[5].Name = "I./NJG 1";
    first.Test_Level = 0;
    first.program_log().write_line("first only");
    Roll(first, 6);
    Roll(first, 6);

    EXPECT_EQ(second.Current_Week, 1);
    EXPECT_EQ(second.Missions[31].Name, "");
    EXPECT_EQ(second.Units[5].Name.trimmed(), "");
    EXPECT_EQ(second.Test_Level, 2);
    EXPECT_TRUE(second.program_log().lines().empty());
    // The second game's generator has not moved: its first draws are the first game's.
    Game third(testing_util::seeded(7));
    const int a = Roll(second, 1000);
    const int b = Roll(third, 1000);
    EXPECT_EQ(a, b);
}

TEST(GameStateTest, StateCopiesIntoAStagingCopyAndBack) {
    Game game;
    game.Units[3].Morale = 77;
    GameState staging = game.state();
    staging.Units[3].Morale = 12;
    EXPECT_EQ(game.Units[3].Morale, 77);
    game.state() = staging;
    EXPECT_EQ(game.Units[3].Morale, 12);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
