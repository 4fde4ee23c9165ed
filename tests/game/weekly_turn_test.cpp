// The processing between two nights: the calendar of the weeks, the night closed, its raid
// results folded into their records, the roll-over to the next week's planning, the last week
// and the automatic game's next night.
#include "game/weekly_turn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../campaign/new_turn_fixture.h"
#include "campaign/research.h"
#include "core/game.h"
#include "core/night_timers.h"
#include "core/records.h"
#include "core/sound_effects.h"
#include "map/logic/location_icons.h"

namespace campaign {
namespace {
namespace VARNMOOR_UNITY_ID {

using platform::audio::AudioCall;

TEST(AdvanceTurnDate, WeeksRunFromTheFirstOfAugustSevenDaysApart) {
    const struct {
        int week;
        int day;
        const char* month;
    } cases[] = {
        {1, 1, "Aug"},  {2, 8, "Aug"},   {3, 15, "Aug"},  {4, 22, "Aug"}, {5, 29, "Aug"},
        {6, 5, "Sep"},  {14, 31, "Oct"}, {22, 26, "Dec"}, {23, 2, "Jan"}, {31, 27, "Feb"},
        {32, 6, "Mar"}, {40, 1, "May"},  {44, 29, "May"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.week);
        core::Game game;
        game.Current_Week = static_cast<int16_t>(c.week - 1);
        game::Advance_Turn_Date(game);
        EXPECT_EQ(game.Current_Week, c.week);
        EXPECT_EQ(game.Game_Day, c.day);
        EXPECT_EQ(game.Game_Month, c.month);
    }
}

TEST(AdvanceTurnDate, AfterTheLastWeekTheDateStays) {
    core::Game game;
    game.Current_Week = game::kLastWeek;
    game.Game_Day = 29;
    game.Game_Month = "May";
    game::Advance_Turn_Date(game);
    EXPECT_EQ(game.Current_Week, game::kLastWeek + 1);
    EXPECT_EQ(game.Game_Day, 29);
    EXPECT_EQ(game.Game_Month, "May");
}

TEST_F(NewTurnTest, TheNightsResultsAreCopiedFromTheirRaids) {
    flown(31, 7, 200);
    flown(40, 12, 30);

    EXPECT_EQ(game::Fold_Raid_Results(game), 230);

    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        const core::Raid_Result& result = game.Raid_Results[static_cast<std::size_t>(i)];
        const int slot = result.Mission;
        EXPECT_EQ(result.Bomb_Damage, 10 * slot);
        EXPECT_EQ(result.British_Destroyed, slot - 30);
        EXPECT_EQ(result.British_Damaged, slot - 29);
        // Causes 2, 3 and 4 only: flak (1) and day fighters (5) are not the German side's.
        EXPECT_EQ(result.German_Destroyed, 2 + 3 + 4);
        EXPECT_EQ(result.German_Damaged, 20 + 30 + 40);
    }
}

TEST_F(NewTurnTest, RaidSlots31To33AreTheWeeksRaidTargetsAnd34IsNot) {
    flown(32, 12, 10);
    flown(34, 99, 10);
    flown(31, 11, 10);
    flown(33, 13, 10);
    flown(35, 98, 10);

    game::New_Turn(game);

    const core::Week_Stats& week = game.Campaign_Weeks[4];
    EXPECT_EQ(week.Raid_Targets[1], 11);
    EXPECT_EQ(week.Raid_Targets[2], 12);
    EXPECT_EQ(week.Raid_Targets[3], 13);
    EXPECT_EQ(game.Campaign_Weeks[5].Raid_Targets, core::Week_Stats{}.Raid_Targets);
}

TEST_F(NewTurnTest, TheComputersThatReceiveTheResultsDoNotFoldThem) {
    const struct {
        const char* name;
        int mode, side;
        bool folds;
    } cases[] = {
        {"against the computer", core::kModeComputer, core::kBritish, true},
        {"network host", core::kModeHost, core::kGerman, true},
        {"e-mail, German", core::kModeEmail, core::kGerman, true},
        {"e-mail, British", core::kModeEmail, core::kBritish, false},
        {"network client", core::kModeClient, core::kBritish, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Game_Mode = static_cast<int16_t>(c.mode);
        game.Player_Side = static_cast<int16_t>(c.side);
        game.Current_Week = 4;
        game.Campaign_Weeks[4] = core::Week_Stats{};
        game.Raid_Results.assign(1, core::Raid_Result{});
        flown(31, 7, 100);

        game::New_Turn(game);

        EXPECT_EQ(game.Raid_Results[1].Bomb_Damage, c.folds ? 310 : 0);
        EXPECT_EQ(game.Campaign_Weeks[4].Raid_Targets[1], c.folds ? 7 : 0);
    }
}

TEST_F(NewTurnTest, TheForcesRecoverOnTheComputerThatRanTheNight) {
    // A Gruppe on Alert at morale 50 ends at 47 after the recovery, at 57 when the maintenance
    // benefit ran first (+10), and stays at 50 where no recovery runs.
    const struct {
        const char* name;
        int mode, side;
        bool raids;
        int morale_check;
        int morale;
    } cases[] = {
        {"raids, against the computer", core::kModeComputer, core::kBritish, true, 0, 47},
        {"raids, British morale check 2", core::kModeComputer, core::kBritish, true, 2, 57},
        {"raids, British morale check 3", core::kModeHost, core::kGerman, true, 3, 57},
        {"raids, e-mail German", core::kModeEmail, core::kGerman, true, 0, 47},
        {"raids, e-mail British", core::kModeEmail, core::kBritish, true, 2, 50},
        {"raids, network client", core::kModeClient, core::kBritish, true, 2, 50},
        {"no raid, against the computer", core::kModeComputer, core::kBritish, false, 2, 57},
        // The German e-mail computer ran the empty night and recovered; the British one must
        // not recover the forces a second time.
        {"no raid, e-mail German", core::kModeEmail, core::kGerman, false, 0, 47},
        {"no raid, e-mail British", core::kModeEmail, core::kBritish, false, 0, 50},
        {"no raid, network host", core::kModeHost, core::kGerman, false, 3, 57},
        {"no raid, network client", core::kModeClient, core::kBritish, false, 2, 50},
    };
    constexpr int kGruppe = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Game_Mode = static_cast<int16_t>(c.mode);
        game.Player_Side = static_cast<int16_t>(c.side);
        game.Current_Week = 4;
        game.Morale_Check_Result = static_cast<int16_t>(c.morale_check);
        game.Raid_Results.assign(1, core::Raid_Result{});
        game.Raid_Result_Count = 0;
        if (c.raids) flown(31, 7, 100);
        core::Unit& gruppe = game.Units[kGruppe];
        gruppe = core::Unit{};
        gruppe.Name = "II./NJG 1";
        gruppe.Side = core::kGerman;
        gruppe.In_Use = 1;
        gruppe.Arrival_Turn = 1;
        gruppe.Departure_Turn = 44;
        gruppe.AC_Ready[1] = 10;
        gruppe.Morale = 50;
        gruppe.Experience = 50;
        gruppe.Status = core::kStatusAlert;

        game::New_Turn(game);

        EXPECT_EQ(gruppe.Morale, c.morale);
    }
}

TEST_F(NewTurnTest, TheNightIsClosed) {
    ASSERT_TRUE(core::Init_DirectSound(game));
    for (core::NightTimer timer : {core::NightTimer::Game, core::NightTimer::GameSpeed,
                                   core::NightTimer::Time, core::NightTimer::MPStatus}) {
        core::Set_Timer(game, timer, true);
    }
    // The turn log is kept below test level 1 only.
    game.Test_Level = 0;
    game.turn_log().open_in_memory();
    game.war_diary().open_in_memory();
    game.Message_Lines[1] = core::Message_Line{1, "a report"};
    device.clear_calls();
    game::New_Turn(game);

    for (core::NightTimer timer : {core::NightTimer::Game, core::NightTimer::GameSpeed,
                                   core::NightTimer::Time, core::NightTimer::MPStatus}) {
        SCOPED_TRACE(static_cast<int>(timer));
        EXPECT_FALSE(core::Timer_On(game, timer));
    }
    EXPECT_FALSE(views.of("hide_network_status").empty());
    const platform::audio::BufferId ambience = game.sound_effects()->buffer(core::kAmbienceBuffer);
    const std::vector<AudioCall> calls = device.calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), AudioCall::stopped(ambience)), calls.end());
    EXPECT_FALSE(game.turn_log().is_open());
    EXPECT_FALSE(game.war_diary().is_open());
    EXPECT_EQ(game.Message_Lines[1].Used, 0);
}

TEST_F(NewTurnTest, TheWeekRollsOverToThePlanningOfTheNext) {
    flown(31, 7, 100);
    game.Missions[3].Activity = core::kActivityFlying;
    for (int cause : core::kCauses) {
        game.British_Destroyed[cause] = 3;
        game.British_Damaged[cause] = 4;
    }
    game.Nachtjagd_Interceptions = 5;
    game.Nachtjagd_Attacks = 6;
    game.RD_Investment = 7;
    game.British_RD_Investment = 8;
    game.German_RD_Investment = 9;
    game.Current_Pulse = 60;
    game.Day_Night = "Night";
    game.Game_Hour = 2;
    game.Game_Minute = 40;
    game.Current_Unit = 17;
    game.Videos_Played[1] = 1;
    game.Videos_Played[80] = 1;
    game.Alert_Tab = 2;

    game::New_Turn(game);

    for (int cause : core::kCauses) {
        SCOPED_TRACE(cause);
        EXPECT_EQ(game.British_Destroyed[cause], 0);
        EXPECT_EQ(game.British_Damaged[cause], 0);
    }
    EXPECT_EQ(game.Nachtjagd_Interceptions, 0);
    EXPECT_EQ(game.Nachtjagd_Attacks, 0);
    EXPECT_EQ(game.RD_Investment, 0);
    EXPECT_EQ(game.British_RD_Investment, 0);
    EXPECT_EQ(game.German_RD_Investment, 0);
    EXPECT_EQ(game.Current_Pulse, 0);
    EXPECT_EQ(game.Day_Night, "Day");
    EXPECT_EQ(game.Game_Hour, 9);
    EXPECT_EQ(game.Game_Minute, 0);
    EXPECT_EQ(game.Current_Unit, 1);
    EXPECT_EQ(std::count(game.Videos_Played.begin(), game.Videos_Played.end(), 1), 0);
    EXPECT_EQ(game.Game_State, core::kStatePlanning);
    EXPECT_EQ(game.Alert_Tab, 0);
    EXPECT_EQ(views.of("show_alert_tab"), std::vector<std::string>{"0"});
    EXPECT_EQ(game.Current_Week, 5);
    EXPECT_EQ(game.Game_Day, 29);
    EXPECT_EQ(game.Game_Month, "Aug");
    for (int slot : {3, 31}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(game.Missions[slot].Activity, 0);
        EXPECT_EQ(game.Missions[slot].Mission_Type, 0);
        EXPECT_EQ(game.Missions[slot].Time_Over_Target, "0");
    }
    // The results stay for the next day's review.
    EXPECT_EQ(game.Raid_Result_Count, 1);
    EXPECT_EQ(views.of("clear_raid_route").size(), 1u);
    ASSERT_FALSE(views.of("show_map_pictures").empty());
    EXPECT_EQ(views.of("show_map_pictures").back(), "1");
    EXPECT_FALSE(views.of("show_clock").empty());
}

// Whatever the night left on a city's icons (the bombing's mark), the next week's planning map
// shows each city as planning does (the directive's city, if one was drawn, in its own picture)
// from its first frame, so closing the week's report changes none of them.
TEST_F(NewTurnTest, TheNewWeeksMapShowsThePlanningPictureOfEveryCity) {
    constexpr int kBombed = 7;
    game.Targets[kBombed].Kind = core::kKindCity;
    game.Targets[kBombed].Size_Acres = 1000;
    game.Targets[kBombed].Intact_Acres = 800;
    game.Targets[kBombed].X = 500;
    game.Targets[kBombed].Y = 400;
    flown(31, kBombed, 100);

    game::New_Turn(game);

    ASSERT_EQ(game.Game_State, core::kStatePlanning);
    std::map<int, std::string> last_shown;
    for (const std::string& call : views.of("set_location_icons")) {
        const auto blank = call.find(' ');
        last_shown[std::stoi(call.substr(0, blank))] = call.substr(blank + 1);
    }
    int cities = 0;
    for (int t : core::kLocations) {
        if (game.Targets[t].Kind != core::kKindCity) continue;
        SCOPED_TRACE(t);
        ++cities;
        const map::Location_Icons planning = map::City_Icon_Files(game.state(), t, 0);
        EXPECT_EQ(last_shown[t], planning.large + " " + planning.small);
    }
    EXPECT_GT(cities, 0);
}

// What each side is shown of the other's research until the next turn is taken at the roll-over:
// the levels of the six paired categories as the night left them; Bombing Accuracy and He 219
// Production are never reported.
TEST_F(NewTurnTest, TheRollOverReportsEachSidesPairedResearchLevels) {
    for (int category : core::kResearchCategories) {
        game.Research_Level[category] = static_cast<int16_t>(category + 1);
    }
    for (int position : core::kReportedPositions) game.Reported_Level[position] = 0;

    game::New_Turn(game);

    for (int category : core::kReportedCategories) {
        SCOPED_TRACE(category);
        EXPECT_EQ(Reported_Level_Of(game, category), category + 1);
    }
    EXPECT_EQ(Reported_Level_Of(game, 4), 0);
    EXPECT_EQ(Reported_Level_Of(game, 8), 0);
}

// The week's diary summary judges the directive of the night that has just flown: it is written
// before the next week's event and directive are drawn, which clear it.
TEST_F(NewTurnTest, TheVerdictOnAFailedDirectiveIsWrittenBeforeTheNextIsDrawn) {
    game.war_diary().open_in_memory();
    game.Targets[7].Name = "Berlin";
    game.Directive_Target = 7;
    game.Directive_Failed = 1;
    game.Required_Bombers = 151;
    flown(31, 7, 100);

    game::New_Turn(game);

    const std::vector<std::string>& lines = game.war_diary().lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "Mr. Pemberwick is very unhappy with Bomber Command for their failure to "
                         "adequately bomb Berlin!"),
              1);
    EXPECT_EQ(game.Current_Week, 5);
}

TEST_F(NewTurnTest, TheNewWeeksWeatherIsSetExceptOnTheClient) {
    for (int mode : {core::kModeComputer, core::kModeHost, core::kModeClient}) {
        SCOPED_TRACE(mode);
        game.Game_Mode = static_cast<int16_t>(mode);
        game.Current_Week = 4;
        game.Moon_Phase = 2;
        game::New_Turn(game);
        EXPECT_EQ(game.Moon_Phase, mode == core::kModeClient ? 2 : 3);
    }
}

TEST_F(NewTurnTest, TheAutomaticGamesNextNightIsArmedAndTheLastWeekEndsTheCampaign) {
    const struct {
        const char* name;
        int week, ai_side;
        bool test_timer, ended;
    } cases[] = {
        {"both sides by the computer", 4, core::kBothSides, true, false},
        {"the computer plays the Germans", 4, core::kGerman, false, false},
        {"nobody", 4, 0, false, false},
        {"week 43 by the computer", 43, core::kBothSides, true, false},
        {"week 44 ends the campaign", 44, core::kBothSides, false, true},
        {"week 44 with a player", 44, core::kGerman, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::Set_Timer(game, core::NightTimer::Test, false);
        views.calls.clear();
        game.Current_Week = static_cast<int16_t>(c.week);
        game.Game_Day = 1;
        game.Game_Month = "May";
        game.AI_Side = static_cast<int16_t>(c.ai_side);

        game::New_Turn(game);

        EXPECT_EQ(core::Timer_On(game, core::NightTimer::Test), c.test_timer);
        EXPECT_EQ(views.of("end_of_game").size(), c.ended ? 1u : 0u);
        EXPECT_EQ(game.Current_Week, c.week + 1);
        if (c.ended) {
            EXPECT_EQ(game.Game_Day, 1);
            EXPECT_EQ(game.Game_Month, "May");
        }
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace campaign
