// The game clock: ten-minute steps across midnight and the end of October, the clock message by
// game type, the war diary's time line, the small clock's hands, the clock time of a pulse and
// the switch between day and night.
#include "simulation/clock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "night_fixture.h"

namespace simulation {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::message;
using testing_util::NightTest;

class ClockTest : public NightTest {
protected:
    void set_clock(int week, int day, const char* month, int hour, int minute) {
        game.Current_Week = static_cast<int16_t>(week);
        game.Game_Day = static_cast<int16_t>(day);
        game.Game_Month = month;
        game.Game_Hour = static_cast<int16_t>(hour);
        game.Game_Minute = static_cast<int16_t>(minute);
        game.Sunrise_Time = "0420";
        game.Sunset_Time = "1951";
        game.Day_Night = "Night";
    }
};

TEST_F(ClockTest, StepsTenMinutesAndShowsMidnightAs2400WithTheDayAdvanced) {
    struct Case {
        const char* name;
        int week, day;
        const char* month;
        int hour, minute;
        const char* time;
        int day_after;
        const char* month_after;
        int hour_after;
    };
    const Case cases[] = {
        {"to 2340", 5, 29, "Aug", 23, 30, "2340", 29, "Aug", 23},
        {"to 2350", 5, 29, "Aug", 23, 40, "2350", 29, "Aug", 23},
        {"to midnight", 5, 29, "Aug", 23, 50, "2400", 30, "Aug", 24},
        {"past midnight", 5, 30, "Aug", 24, 0, "0010", 30, "Aug", 0},
        {"the hour turns", 5, 29, "Aug", 16, 50, "1700", 29, "Aug", 17},
        {"week 14's midnight is 1 November", 14, 31, "Oct", 23, 50, "2400", 1, "Nov", 24},
        {"and stays so past midnight", 14, 1, "Nov", 24, 0, "0010", 1, "Nov", 0},
        {"another week's end of a month only counts on", 13, 24, "Oct", 23, 50, "2400", 25, "Oct",
         24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_clock(c.week, c.day, c.month, c.hour, c.minute);
        Advance_Game_Clock(game);
        EXPECT_EQ(game.Game_Time, c.time);
        EXPECT_EQ(game.Game_Day, c.day_after);
        EXPECT_EQ(game.Game_Month, c.month_after);
        EXPECT_EQ(game.Game_Hour, c.hour_after);
    }
}

TEST_F(ClockTest, EveryComputerButTheClientSendsTheClockStep) {
    struct Case {
        int mode;
        bool to_peer;
        bool journalled;
    };
    const Case cases[] = {
        {core::kModeComputer, false, true},
        {core::kModeHost, true, true},
        {core::kModeClient, false, false},
        {core::kModeEmail, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        sent.clear();
        game.Replay_List.assign(1, std::string());
        game.Replay_Count = 0;
        game.Net_Message = "before";
        game.Game_Mode = static_cast<int16_t>(c.mode);
        set_clock(5, 29, "Aug", 21, 0);
        Advance_Game_Clock(game);

        const std::string clock_step = message({"231"});
        std::vector<testing_util::Sent> expected;
        if (c.to_peer) expected.emplace_back(core::kKindJournalled, clock_step);
        EXPECT_EQ(sent_of_type("231"), expected);
        EXPECT_EQ(game.Replay_Count, c.journalled ? 1 : 0);
        EXPECT_EQ(game.Net_Message, c.mode == core::kModeClient ? "before" : clock_step);
    }
}

TEST_F(ClockTest, TheWarDiaryGetsTheTimeOnlyWhileItIsOpen) {
    set_clock(5, 29, "Aug", 23, 50);
    Advance_Game_Clock(game);
    EXPECT_TRUE(game.war_diary().lines().empty());

    game.war_diary().open_in_memory();
    set_clock(5, 29, "Aug", 23, 50);
    Advance_Game_Clock(game);
    const std::vector<std::string> expected = {
        "", "-----------------Time: 2400 -----------------------"};
    EXPECT_EQ(game.war_diary().lines(), expected);
}

TEST(ClockHands, EndPointsByTickMinuteAndHour) {
    EXPECT_EQ(Sweep_Hand_Point(1), (Hand_Point{12, 4}));
    EXPECT_EQ(Sweep_Hand_Point(5), (Hand_Point{12, 20}));
    EXPECT_EQ(Sweep_Hand_Point(8), (Hand_Point{7, 7}));
    EXPECT_EQ(Sweep_Hand_Point(0), std::nullopt);
    EXPECT_EQ(Sweep_Hand_Point(9), std::nullopt);

    struct Case {
        int hour, minute;
        std::optional<Hand_Point> minute_hand, hour_hand;
    };
    const Case cases[] = {
        {16, 0, Hand_Point{12, 3}, Hand_Point{18, 15}},
        {16, 30, Hand_Point{12, 21}, Hand_Point{18, 15}},
        // Above minute 30 the hour hand has moved on towards the next hour.
        {16, 40, Hand_Point{4, 16}, Hand_Point{16, 17}},
        {23, 50, Hand_Point{5, 8}, Hand_Point{11, 5}},
        // Midnight's 24 takes the row of 0 and 12.
        {24, 0, Hand_Point{12, 3}, Hand_Point{12, 5}},
        {0, 10, Hand_Point{19, 8}, Hand_Point{12, 5}},
        {12, 20, Hand_Point{20, 16}, Hand_Point{12, 5}},
        {7, 50, Hand_Point{5, 8}, Hand_Point{6, 16}},
        {11, 10, Hand_Point{19, 8}, Hand_Point{9, 6}},
        // 60 stands for 0; other minutes and hours leave the hand where it is.
        {9, 60, Hand_Point{12, 3}, Hand_Point{6, 10}},
        {9, 15, std::nullopt, Hand_Point{5, 12}},
        {25, 0, Hand_Point{12, 3}, std::nullopt},
        {-1, 0, Hand_Point{12, 3}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        EXPECT_EQ(Minute_Hand_Point(c.minute), c.minute_hand);
        EXPECT_EQ(Hour_Hand_Point(c.hour, c.minute), c.hour_hand);
    }
}

TEST(ClockDisplay, TextsAndHandsOfTheState) {
    core::GameState state;
    state.Game_Hour = 24;
    state.Game_Minute = 0;
    state.Game_Day = 1;
    state.Game_Month = "Nov";
    state.Sunrise_Time = "0651";
    state.Sunset_Time = "1635";
    state.Day_Night = "Night";
    Clock_Display expected;
    expected.Game_Time = "2400";
    expected.lblTime = "2400 hrs";
    expected.lblTime2 = "2400 hrs";
    expected.lblDay = "1";
    expected.lblMonth = "Nov";
    expected.linMinute2 = Hand_Point{12, 3};
    expected.linHour2 = Hand_Point{12, 5};
    expected.Day_Night = "Night";
    expected.Day_Night_Changed = false;
    EXPECT_EQ(Clock_Display_Of(state), expected);

    state.Game_Hour = 9;
    state.Game_Minute = 0;
    state.Game_Day = 15;
    const Clock_Display morning = Clock_Display_Of(state);
    EXPECT_EQ(morning.Game_Time, "0900");
    EXPECT_EQ(morning.lblTime, "0900 hrs");
    EXPECT_EQ(morning.lblDay, "15");
    EXPECT_EQ(morning.Day_Night, "Day");
    EXPECT_TRUE(morning.Day_Night_Changed);
    EXPECT_EQ(state.Day_Night, "Night") << "the computation leaves the state alone";
}

TEST(PulseToTime, TenMinutesAPulseFrom1600) {
    struct Case {
        int pulse;
        const char* time;
    };
    const Case cases[] = {
        {0, "1600"},
        {1, "1610"},
        {47, "2350"},
        {48, "2400"},
        {49, "0010"},
        {54, "0100"},
        {60, "0200"},
        {96, "0800"},
        {97, "0810"},
        {107, "0950"},
        // A late Nightfighter raid lands beyond 09:50: the hour runs on modulo 24.
        {108, "1000"},
        {110, "1020"},
        {144, "1600"},
        {150, "1700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pulse);
        EXPECT_EQ(Pulse_To_Time(c.pulse), c.time);
    }
}

class DayNightTest : public ClockTest {};

TEST_F(DayNightTest, TheDisplaySwitchesOnlyAtTheStepThatChangesIt) {
    // Sunrise 0420 and sunset 1951, stepped from 1930 by day.
    set_clock(1, 1, "Aug", 19, 30);
    game.Day_Night = "Day";
    game.Game_Mode = core::kModeHost;
    struct Step {
        int hour, minute;
        const char* time;
        const char* day_night;
        bool changed;
    };
    const Step steps[] = {
        {19, 30, "1940", "Day", false},  {19, 40, "1950", "Day", false},
        {19, 50, "2000", "Night", true}, {23, 50, "2400", "Night", false},
        {24, 0, "0010", "Night", false}, {4, 0, "0410", "Night", false},
        {4, 10, "0420", "Day", true},    {4, 20, "0430", "Day", false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.time);
        sent.clear();
        game.Game_Hour = static_cast<int16_t>(s.hour);
        game.Game_Minute = static_cast<int16_t>(s.minute);
        Advance_Game_Clock(game);
        EXPECT_EQ(game.Game_Time, s.time);
        EXPECT_EQ(game.Day_Night, s.day_night);
        // The weather display is shown again, and on the host sent, only on a change.
        EXPECT_EQ(sent_of_type("220").size(), s.changed ? 1U : 0U);
    }
}

TEST_F(DayNightTest, UpdateReportsTheChangeItMade) {
    set_clock(1, 1, "Aug", 20, 0);
    game.Day_Night = "Day";
    const Clock_Display first = Update_Clock_Display(game);
    EXPECT_EQ(first.Day_Night, "Night");
    EXPECT_TRUE(first.Day_Night_Changed);
    EXPECT_EQ(game.Day_Night, "Night");
    EXPECT_EQ(game.Game_Time, "2000");
    EXPECT_FALSE(Update_Clock_Display(game).Day_Night_Changed);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace simulation
