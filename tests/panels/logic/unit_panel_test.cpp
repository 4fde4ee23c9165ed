// The unit panel's rules: the texts of a unit, the loss rate, the groups by phase, the insignia,
// the tabs and the order buttons by the sortie's activity, the selection marker, the refusals,
// the stepping by tab and the unit list's line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/names.h"
#include "panel_rules_fixture.h"
#include "panels/logic/unit_and_raid_panels.h"
#include "panels/logic/unit_stepping.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::kAirfield;
using testing_util::kSingleType;
using testing_util::kSquadron;
using testing_util::kTwinType;
using Calls = std::vector<std::string>;

class UnitPanel : public testing_util::PanelRulesTest {
protected:
    const core::Unit_Panel_Display& shown() const { return h.recorder.unit_panels.back(); }
};

TEST_F(UnitPanel, LossRateIsCutToOneDecimalWithItsLeadingZero) {
    struct Case {
        float losses;
        int sorties;
        const char* text;
    };
    const Case cases[] = {{0, 0, "0%"},     {5, 0, "0%"},     {0, 12, "0%"},  {1, 3, "33.3%"},
                          {1, 300, "0.3%"}, {7, 150, "4.6%"}, {1, 20, "5.0%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.losses) + " in " + std::to_string(c.sorties));
        EXPECT_EQ(Loss_Rate_Text(c.losses, c.sorties), c.text);
    }
}

TEST_F(UnitPanel, AGruppesRecordLines) {
    core::Unit& u = gruppe(3, kTwinType);
    u.Total_Losses = 1;
    u.Total_Sorties = 3;
    u.Total_Kills = 0;
    game.Units[3].Status = core::kStatusCommitted;
    Get_Unit(game, 3, 1);
    ASSERT_EQ(h.recorder.unit_panels.size(), 1u);
    const core::Unit_Panel_Display& d = shown();
    EXPECT_EQ(d.lblUName, "I./NJG 3");
    EXPECT_EQ(d.lblStatus, "Status: " + core::Status_Name(core::kStatusCommitted));
    EXPECT_EQ(d.lblNLosses, "Total Losses :  1   (33.3%)");
    EXPECT_EQ(d.lblNkills, "Total Kills:  0");
    EXPECT_EQ(d.lblNSorties, "Total Sorties:  3");
    EXPECT_EQ(d.lblAirfield, "Airfield: Venlo");
    EXPECT_EQ(d.lblActivity, "Activity: " + core::Activity_Name(0));
    // A Gruppe on the ground has no sortie: its slot stays empty, as on the other computer of a
    // network game, and the panel takes the sortie's kind from the aircraft.
    EXPECT_EQ(game.Missions[3].Mission_Type, 0);
    ASSERT_TRUE(d.order_buttons);
    EXPECT_EQ(d.order_buttons->intercept_visible, true) << "a twin-engine Gruppe's buttons";
}

TEST_F(UnitPanel, AGruppeWithoutRaidOrAirfieldNamesNone) {
    // Gruppe 2 was shown first, with a raid and an airfield: Gruppe 3 takes none of its text.
    raid();
    game.Missions[2].Target_Mission = testing_util::kRaid;
    game.Missions[2].Activity = core::kActivityIntercepting;
    gruppe(3, kTwinType).Airfield = 0;
    Get_Unit(game, 2, 1);
    EXPECT_EQ(shown().lblMission, "Raid: C");
    Get_Unit(game, 3, 1);
    EXPECT_EQ(shown().lblMission, "Raid: None");
    EXPECT_EQ(shown().lblAirfield, "Airfield: None");
}

TEST_F(UnitPanel, AGroupsLineCountsTheAircraftInRepairOnlyByDay) {
    struct Case {
        int state;
        const char* caption;
    };
    const Case cases[] = {{core::kStatePlanning, " 8 x Bf 110G-4 out of 9"},
                          {core::kStateRaidPlanner, " 8 x Bf 110G-4 out of 9"},
                          {core::kStatePulse, " 8 x Bf 110G-4"},
                          {core::kStateReplaying, " 8 x Bf 110G-4"},
                          {core::kStateNightRunning, " 8 x Bf 110G-4"}};
    game.Units[5].AC_Type[4] = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        game.Game_State = static_cast<int16_t>(c.state);
        const core::Unit_Panel_Display d = Unit_Panel_Of(game, 5);
        EXPECT_EQ(d.groups[0].caption, c.caption);
        EXPECT_TRUE(d.groups[0].visible);
        EXPECT_EQ(d.groups[0].picture, 1038);
        EXPECT_FALSE(d.groups[3].visible) << "a group without a type hides line and picture";
    }
}

TEST_F(UnitPanel, InsigniaBySideAndUnit) {
    struct Case {
        const char* name;
        int side, unit;
        int small, large, fallback;
    };
    game.Units[kSquadron + 1] = game.Units[kSquadron];
    game.Units[kSquadron + 1].Insignia = 0;
    const Case cases[] = {
        {"Gruppe 23", core::kGerman, 23, 114, 116, 0},
        {"Gruppe 24", core::kGerman, 24, 115, 117, 0},
        {"squadron with its insignia", core::kBritish, kSquadron, 0, 1131, 187},
        {"squadron without", core::kBritish, kSquadron + 1, 0, 187, 187},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Player_Side = static_cast<int16_t>(c.side);
        const core::Unit_Panel_Display d = Unit_Panel_Of(game, c.unit);
        EXPECT_EQ(d.small_insignia, c.small);
        EXPECT_EQ(d.insignia, c.large);
        EXPECT_EQ(d.insignia_fallback, c.fallback);
        EXPECT_TRUE(d.insignia_placed);
    }
}

TEST_F(UnitPanel, TheBritishPlayersSquadronLines) {
    game.Player_Side = core::kBritish;
    const core::Unit_Panel_Display d = Unit_Panel_Of(game, kSquadron);
    EXPECT_EQ(d.lblMission, "Mission: None");
    EXPECT_EQ(d.lblActivity, "Activity: None");
    EXPECT_EQ(d.lblFuel, "Fuel: Full");
    EXPECT_EQ(d.lblAirfield, "Airfield: England");
    EXPECT_EQ(d.groups[0].caption, " 18 x Lancaster");
    EXPECT_FALSE(d.order_buttons) << "a squadron has no Gruppe orders";
    EXPECT_EQ(d.destination, core::Destination_Marker::Keep);
}

TEST_F(UnitPanel, TabAndOrderButtonsFollowTheSortiesActivity) {
    struct Case {
        int activity, tab;
        std::array<int, 4> faces;
        std::array<bool, 4> enabled;
        core::Destination_Marker destination;
    };
    const std::array<bool, 4> open{true, true, true, true}, closed{false, false, false, false};
    const Case cases[] = {
        {0, 0, {474, 476, 548, 480}, {true, true, false, true}, core::Destination_Marker::Park},
        {1, 1, {474, 476, 478, 480}, open, core::Destination_Marker::Place},
        {6, 1, {474, 476, 478, 480}, open, core::Destination_Marker::Place},
        {7, 2, {474, 476, 478, 480}, open, core::Destination_Marker::Park},
        {11, 1, {474, 476, 478, 480}, open, core::Destination_Marker::Park},
        {13, 2, {474, 476, 478, 480}, open, core::Destination_Marker::Park},
        {17, 2, {546, 545, 548, 547}, closed, core::Destination_Marker::Place},
        {20, 2, {546, 545, 548, 547}, closed, core::Destination_Marker::Park},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("activity " + std::to_string(c.activity));
        clear();
        game.Missions[4].Activity = static_cast<int16_t>(c.activity);
        game.Missions[4].Dest_X = 300;
        game.Missions[4].Dest_Y = 420;
        game.Alert_Tab = 2;
        Get_Unit(game, 4, 1);
        EXPECT_EQ(Unit_Tab(c.activity), c.tab);
        EXPECT_EQ(game.Alert_Tab, c.tab);
        EXPECT_EQ(h.recorder.of("show_alert_tab"), Calls{std::to_string(c.tab)});
        ASSERT_TRUE(shown().order_buttons);
        EXPECT_EQ(shown().order_buttons->faces, c.faces);
        EXPECT_EQ(shown().order_buttons->enabled, c.enabled);
        EXPECT_EQ(shown().order_buttons->intercept_visible, true) << "a night-fighter sortie";
        EXPECT_EQ(shown().order_buttons->city_order_visible, false);
        EXPECT_EQ(shown().destination, c.destination);
    }
}

TEST_F(UnitPanel, AWildeSauGruppeHasNoInterceptButtons) {
    gruppe(24, kTwinType).AC_Type[2] = kSingleType;
    Get_Unit(game, 24, 1);
    EXPECT_EQ(game.Missions[24].Mission_Type, 0) << "no sortie, no kind written";
    ASSERT_TRUE(shown().order_buttons);
    EXPECT_EQ(shown().order_buttons->intercept_visible, false);
    EXPECT_EQ(shown().order_buttons->city_order_visible, false);
}

TEST_F(UnitPanel, TheInterceptButtonShowsOnlyAtNight) {
    game.Game_State = core::kStatePlanning;
    Get_Unit(game, 6, 1);
    EXPECT_EQ(shown().order_buttons.value().intercept_visible, false);
}

TEST_F(UnitPanel, AGruppeOnTheGroundHasItsAirfieldMarkedByDayNotAtNight) {
    struct Case {
        int state;
        bool marked;
    };
    const Case cases[] = {{core::kStatePlanning, true}, {core::kStateNightRunning, false}};
    game.Targets[kAirfield].X = 500;
    game.Targets[kAirfield].Y = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        game.Game_State = static_cast<int16_t>(c.state);
        clear();
        Get_Unit(game, 7, 1);
        EXPECT_EQ(h.recorder.of("place_selection_markers").empty(), !c.marked);
        if (!c.marked) {
            EXPECT_FALSE(h.recorder.of("park_selection_markers").empty());
        }
    }
}

TEST_F(UnitPanel, RefusedUnitsChangeNothing) {
    struct Case {
        const char* name;
        int unit;
    };
    const Case cases[] = {{"no unit", 0}, {"past the last", 201}, {"the other side", kSquadron}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        Get_Unit(game, c.unit, 1);
        EXPECT_TRUE(h.recorder.unit_panels.empty());
        EXPECT_EQ(sounds(), std::vector<int>{101});
    }
}

TEST_F(UnitPanel, ASquadronIsNoSortie) {
    // Raid slot 31 is flying with an order; squadron 31 shown to the British player must neither
    // redraw the raid's icon (and send 111) nor take the Gruppe order buttons.
    game.Player_Side = core::kBritish;
    raid().Order = 1;
    Get_Unit(game, kSquadron, 1);
    EXPECT_TRUE(messages_of("111").empty());
    EXPECT_TRUE(h.recorder.of("set_mission_icon").empty());
    EXPECT_FALSE(shown().order_buttons);
    EXPECT_EQ(game.Missions[kSquadron].Mission_Type, 1) << "the raid keeps its type";
}

class UnitStepping : public testing_util::PanelRulesTest {};

TEST_F(UnitStepping, APatrollingGruppeSelectsTabOneAndNextWalksTheCommittedOnly) {
    rest_all();
    for (int unit : {5, 9, 12}) game.Units[unit].Status = core::kStatusCommitted;
    game.Missions[5].Activity = core::kActivityPatrolling;
    game.Missions[12].Activity = core::kActivityIntercepting;
    game.Units[9].Status = core::kStatusAlert;  // on the ground: tab 0
    game.Current_Unit = 5;
    Get_Unit(game, 5, 1);
    EXPECT_EQ(game.Alert_Tab, 1);

    Next_Unit(game);
    EXPECT_EQ(game.Current_Unit, 12);
    EXPECT_EQ(game.Last_Selected_Unit, 5);
    Next_Unit(game);
    EXPECT_EQ(game.Current_Unit, 5) << "wrapped past 200 to the first committed Gruppe";
    Previous_Unit(game);
    EXPECT_EQ(game.Current_Unit, 12) << "wrapped from 1 to 200 and down through the squadrons";
}

TEST_F(UnitStepping, TheOnlyGruppeOfItsTabComesBack) {
    rest_all();
    game.Units[8].Status = core::kStatusCommitted;
    game.Missions[8].Activity = core::kActivityPatrolling;
    game.Current_Unit = 8;
    game.Alert_Tab = 1;
    Next_Unit(game);
    EXPECT_EQ(game.Current_Unit, 8);
    EXPECT_EQ(h.recorder.unit_panels.size(), 1u);
}

TEST_F(UnitStepping, AnEmptyTabKeepsTheUnitShown) {
    rest_all();
    game.Units[8].Status = core::kStatusAlert;
    for (auto step : {&Next_Unit, &Previous_Unit}) {
        clear();
        game.Current_Unit = 8;
        game.Alert_Tab = 1;
        step(game);
        EXPECT_EQ(game.Current_Unit, 8) << "the orders still act on the Gruppe on display";
        EXPECT_TRUE(h.recorder.unit_panels.empty());
    }
}

TEST_F(UnitStepping, PreviousFromTheFirstGruppeWrapsToTheLast) {
    rest_all();
    game.Units[30].Status = core::kStatusAlert;
    game.Current_Unit = 1;
    game.Alert_Tab = 0;
    Previous_Unit(game);
    EXPECT_EQ(game.Current_Unit, 30);
}

TEST_F(UnitStepping, NothingInPlanningOrOutsideTheUnits) {
    struct Case {
        const char* name;
        int state, unit;
    };
    const Case cases[] = {{"planning", core::kStatePlanning, 5},
                          {"no unit", core::kStateNightRunning, 0},
                          {"past the units", core::kStateNightRunning, 201}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Game_State = static_cast<int16_t>(c.state);
        game.Current_Unit = static_cast<int16_t>(c.unit);
        Next_Unit(game);
        Previous_Unit(game);
        EXPECT_EQ(game.Current_Unit, c.unit);
        EXPECT_TRUE(h.recorder.unit_panels.empty());
    }
}

TEST_F(UnitStepping, TheUnitEditorStepsThroughEveryUnitOfTheSide) {
    game.Game_State = core::kStateUnitEditor;
    rest_all();
    game.Units[2].In_Use = 0;
    game.Current_Unit = 1;
    Next_Unit(game);
    EXPECT_EQ(game.Current_Unit, 3) << "no tab filter, only units in use";
}

TEST(UnitListLine, ColumnsBySide) {
    test_support::RulesHarness h;
    core::Game& game = h.game;
    game.Targets[12].Name = "Twenty Char Airfield";
    core::Unit& g = game.Units[1];
    g.Name = "Nachtjagdgruppe XIIa";
    g.Side = core::kGerman;
    g.Readiness = 85;
    const int ready[] = {8, 10, 10, 9}, repair[] = {1, 1, 2, 1};
    for (int k : core::kGroups) {
        g.AC_Ready[k] = static_cast<int16_t>(ready[k - 1]);
        g.AC_In_Repair[k] = static_cast<int16_t>(repair[k - 1]);
    }
    g.Morale = 90;
    g.Experience = -5;
    g.Aces = 3;
    g.Airfield = 12;
    g.Status = core::kStatusAlert;
    const std::string rating = core::Rating_Name(90);
    const std::string status = core::Status_Name(core::kStatusAlert);
    struct Case {
        const char* name;
        int side, airfield;
        std::array<int16_t, 4> types;
        std::string line;
    };
    const Case cases[] = {
        {"mixed types",
         core::kGerman,
         12,
         {38, 38, 23, 23},
         "Nachtjagdgruppe XI\t 85%\t 37 / 5\tMixed Types\t" + rating +
             "\t\t-5\t 3\tTwenty Char Airfie\t" + status},
        {"one type, no airfield",
         core::kGerman,
         0,
         {38, 38, 38, 38},
         "Nachtjagdgruppe XI\t 85%\t 37 / 5\t" + core::Aircraft_Name(38) + "\t" + rating +
             "\t\t-5\t 3\tNone\t\t" + status},
        {"British: first group's type",
         core::kBritish,
         12,
         {38, 38, 23, 23},
         "Nachtjagdgruppe XI\t 85%\t 37 / 5\t" + core::Aircraft_Name(38) + "\t" + rating +
             "\t\t-5\t 3\tEngland\t\t" + status},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Player_Side = static_cast<int16_t>(c.side);
        g.Airfield = static_cast<int16_t>(c.airfield);
        for (int k : core::kGroups) g.AC_Type[k] = c.types[k - 1];
        EXPECT_EQ(Get_UnitString(game, 1), c.line);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
