// The night as the client shows it from the host's messages: the state, the flights, the weather,
// the clock and its speed, the bombing, the reports and the war diary; each applied in range, and
// a speed the game does not know refused whole.
#include <gtest/gtest.h>

#include <string>

#include "case_fixture.h"
#include "core/game_messages.h"
#include "core/log.h"
#include "core/menu_faces.h"
#include "core/night_timers.h"
#include "core/numbers.h"
#include "core/records.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace faces = core::menu_faces;

class NightCases : public CaseFixture {
protected:
    NightCases() {
        state().Game_State = core::kStatePulse;
        state().Player_Side = core::kBritish;
        at(core::NetworkMoment::Night);
    }
    bool journalled(const std::string& text) { return receive(text, core::kKindJournalled); }
};

TEST_F(NightCases, TheStateAndTheFlights) {
    ASSERT_TRUE(receive(core::Game_State_Change_Message(core::kStateNightRunning)));
    EXPECT_EQ(state().Game_State, core::kStateNightRunning);
    EXPECT_EQ(views().of("lay_out_for_phase").size(), 1u);

    ASSERT_TRUE(journalled(fields(
        {"110", " 34", " 412.5", " 413.5", " 500", " 501", " 3", " 1", " 1", " 0", " 2", " 1"})));
    const core::Mission& raid = state().Missions[34];
    EXPECT_EQ(raid.X, 412);
    EXPECT_EQ(raid.Y, 414);
    EXPECT_EQ(raid.Dest_X, 500);
    EXPECT_EQ(raid.Dest_Y, 501);
    EXPECT_EQ(raid.Activity, 3);
    EXPECT_EQ(raid.Plotted, 1);
    EXPECT_EQ(raid.Side, core::kBritish);
    EXPECT_EQ(raid.Identified, 0);
    EXPECT_EQ(raid.Attackers, 2);
    EXPECT_EQ(raid.Mission_Type, 1);

    ASSERT_TRUE(journalled(fields({"111", " 34", " 1", " 5", " 1"})));
    EXPECT_EQ(raid.Attackers, 5);
    EXPECT_EQ(raid.Identified, 1);

    // The strength or the course of the raid shown redraws the raid panel with what it brings;
    // another raid's does not.
    state().Current_Mission = 34;
    core::Mission turned = raid;
    turned.Heading = 123;
    const struct {
        const char* what;
        std::string other_raid, shown_raid;
        std::string aircraft, heading;
    } cases[] = {
        {"strength", core::Mission_Strength_Message(35, 40), core::Mission_Strength_Message(34, 41),
         "Number of Bombers: " + core::Str(41), "Heading: " + core::Str(raid.Heading)},
        {"course", core::Mission_Course_Message(35, turned),
         core::Mission_Course_Message(34, turned), "Number of Bombers: " + core::Str(41),
         "Heading: " + core::Str(123)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        views().calls.clear();
        views().raid_panels.clear();
        ASSERT_TRUE(receive(c.other_raid));
        EXPECT_TRUE(views().raid_panels.empty());
        ASSERT_TRUE(receive(c.shown_raid));
        ASSERT_EQ(views().raid_panels.size(), 1u);
        EXPECT_EQ(views().raid_panels[0].lblMAircraftN, c.aircraft);
        EXPECT_EQ(views().raid_panels[0].lblMHeading, c.heading);
    }
    EXPECT_EQ(raid.Heading, 123);
}

TEST_F(NightCases, TheWeatherAndTheClock) {
    state().Bombing_Weather = 0;
    state().Landing_Conditions = "Very Good";
    ASSERT_TRUE(journalled(core::Weather_Message(40, 2, 3, 4)));
    EXPECT_EQ(state().Illumination, 40);
    EXPECT_EQ(state().High_Clouds, 2);
    EXPECT_EQ(state().Low_Clouds, 3);
    EXPECT_EQ(state().Moon_Phase, 4);
    // The forecast follows the weather as on the sender: broken low cloud, 40 % light.
    EXPECT_EQ(state().Bombing_Weather, 40 / 4 + 50);
    EXPECT_EQ(state().Landing_Conditions, "Poor");

    // The client steps the tick and the clock and never runs a pulse.
    state().Game_Hour = 16;
    state().Game_Minute = 0;
    state().Pulse_Tick = 3;
    const int pulse = state().Current_Pulse;
    ASSERT_TRUE(receive(core::Clock_Tick_Message(4)));
    EXPECT_EQ(state().Pulse_Tick, 4);
    ASSERT_TRUE(journalled(core::Clock_Pulse_Message()));
    EXPECT_EQ(state().Game_Minute, 10);
    EXPECT_EQ(state().Pulse_Tick, 1);
    // Each clock step is a pulse of the sender's night.
    EXPECT_EQ(state().Current_Pulse, pulse + 1);

    // Before the sender's timer has ticked at all, its first pulse runs at once: the hand stays.
    state().Pulse_Tick = 0;
    ASSERT_TRUE(journalled(core::Clock_Pulse_Message()));
    EXPECT_EQ(state().Game_Minute, 20);
    EXPECT_EQ(state().Pulse_Tick, 0);
    EXPECT_EQ(state().Current_Pulse, pulse + 2);
    EXPECT_TRUE(views().sent.empty()) << "the client sent " << views().sent.front().second;
}

TEST_F(NightCases, TheSpeed) {
    const struct {
        int interval;
        int face;
        bool blinking;
    } cases[] = {{1000, faces::kSpeedNormalFace, false}, {200, faces::kSpeedFastFace, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        views().calls.clear();
        ASSERT_TRUE(receive(core::Speed_Change_Message(c.interval)));
        EXPECT_EQ(state().Game_Speed, c.interval);
        EXPECT_EQ(views().of("set_menu_face"),
                  (std::vector<std::string>{"18 " + std::to_string(c.face)}));
        EXPECT_EQ(core::Timer_On(state(), core::NightTimer::GameSpeed), c.blinking);
    }
    expect_refused({{"a speed the game does not know", core::Speed_Change_Message(55),
                     "interval 55 is no game speed"}});
}

TEST_F(NightCases, TheBombingMarkerAndTheReports) {
    ASSERT_TRUE(journalled(core::Bombing_Marker_Message(7)));
    EXPECT_EQ(views().of("show_bombing").size(), 1u);

    ASSERT_TRUE(journalled(core::Combat_Report_Message("Raid K bombs Kassel")));
    EXPECT_NE(state().Message_Text.find("Raid K bombs Kassel"), std::string::npos);
}

TEST_F(NightCases, ADiaryLineReachesTheSideItIsFor) {
    const struct {
        int player_side;
        int line_side;
        bool written;
    } cases[] = {
        {core::kGerman, core::kGerman, true},
        {core::kBritish, core::kGerman, false},
        {core::kBritish, 0, true},
        {core::kGerman, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.player_side) + " gets " + std::to_string(c.line_side));
        state().Player_Side = static_cast<int16_t>(c.player_side);
        game().war_diary().open_in_memory();
        const std::string line = "Line for side " + std::to_string(c.line_side);
        ASSERT_TRUE(journalled(core::Side_Diary_Line_Message(c.line_side, line)));
        const std::vector<std::string>& diary = game().war_diary().lines();
        EXPECT_EQ(!diary.empty() && diary.back() == line, c.written);
    }
    // With the diary closed the line is taken and lost, with a line in the log.
    game().war_diary().close();
    ASSERT_TRUE(journalled(core::Side_Diary_Line_Message(0, "Lost")));
    EXPECT_NE(log_lines().back().find("the war diary is not open"), std::string::npos);
}

TEST_F(NightCases, TheNightsEndShowsTheSpeedButtonBySide) {
    const struct {
        int side;
        int mode;
        int face;
        bool enabled;
    } cases[] = {
        {core::kGerman, core::kModeClient, faces::kSpeedNormalFace, true},
        {core::kBritish, core::kModeClient, faces::kSpeedGreyedFace, false},
        {core::kBritish, core::kModeEmail, faces::kSpeedNormalFace, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + " in mode " + std::to_string(c.mode));
        state().Player_Side = static_cast<int16_t>(c.side);
        state().Game_Mode = static_cast<int16_t>(c.mode);
        views().calls.clear();
        ASSERT_TRUE(journalled(core::Night_Over_Message()));
        EXPECT_EQ(views().of("set_menu_face"),
                  (std::vector<std::string>{"18 " + std::to_string(c.face)}));
        EXPECT_EQ(views().of("enable_menu_button"),
                  (std::vector<std::string>{std::string("18 ") + (c.enabled ? "1" : "0")}));
    }
}

TEST_F(NightCases, TheTurnEmptiesEveryMissionSlot) {
    state().Game_State = core::kStatePlanning;
    ASSERT_TRUE(receive(core::Run_New_Turn_Message()));
    for (int slot : core::kMissionSlots) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(state().Missions[slot].Activity, 0);
        EXPECT_EQ(state().Missions[slot].Aircraft, 0);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
