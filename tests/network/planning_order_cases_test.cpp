// The other player's orders repeated here: flak, units, airfields and aircraft, the raids as they
// are planned, the German sorties and the research results; each applied in range and refused
// whole, the game left byte for byte, for every record it names that this game cannot take.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "campaign/checks.h"
#include "case_fixture.h"
#include "core/game_messages.h"
#include "core/numbers.h"
#include "core/records.h"
#include "core/utilities.h"
#include "map/orders/raid_planner.h"
#include "panels/logic/unit_orders.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

class PlanningOrderCases : public CaseFixture {
protected:
    PlanningOrderCases() {
        // Raid 33 carries squadron 40 alone; squadron 41 stands by.
        core::Mission& raid = state().Missions[33];
        raid.Aircraft = 12;
        raid.Unit_Count = 1;
        state().Units[40].Assigned_Mission = 33;
        state().Units[40].AC_Ready[1] = 12;
        state().Units[41].Assigned_Mission = 0;
        state().Units[41].AC_Ready[1] = 9;
        state().Units[41].Status = core::kStatusAlert;
        state().Flak_Reserves = 3;
        // Raid 34 waits for squadron 42; Gruppe 4 flies its sortie.
        core::Mission& waiting = state().Missions[34];
        waiting = core::Mission{};
        waiting.Mission_Type = core::kMissionMainForce;
        waiting.Activity = 1;
        state().Units[42].Assigned_Mission = 0;
        state().Units[42].In_Use = 1;
        state().Units[42].AC_Ready[1] = 10;
        state().Units[4].In_Use = 1;
        state().Units[4].Assigned_Mission = 4;
        state().Missions[4].Activity = core::kActivityFlying;
    }

    // Gruppe 4 on Alert at its airfield, its sortie on the ground: a Gruppe that may take off.
    void gruppe_4_ready() {
        state().Units[4].Status = core::kStatusAlert;
        state().Units[4].Arrival_Turn = 1;
        state().Missions[4].Activity = core::kActivityFree;
    }
};

TEST_F(PlanningOrderCases, EachOrderIsAppliedInRange) {
    struct Case {
        const char* name;
        int mode;
        std::string text;
        std::function<void(core::GameState&)> expect;
    };
    const int city = 5;
    const int flak = state().Targets[city].Flak_Strength;
    const int flak_max = state().Targets[city].Flak_Max;
    const int16_t german_points = state().German_RD_Investment;
    // The directive's strength as this computer's rules work it out.
    const int directive_strength = campaign::Directive_Strength(game());
    const Case cases[] = {
        {"20 flak added", core::kModeClient, core::Flak_Added_Message(city),
         [&](core::GameState& s) {
             EXPECT_EQ(s.Targets[city].Flak_Strength, flak + 1);
             EXPECT_EQ(s.Targets[city].Flak_Max, flak_max + 1);
             EXPECT_EQ(s.Flak_Reserves, 2);
         }},
        {"21 flak removed", core::kModeClient, core::Flak_Removed_Message(city),
         [&](core::GameState& s) {
             EXPECT_EQ(s.Targets[city].Flak_Strength, flak);
             EXPECT_EQ(s.Targets[city].Flak_Max, flak_max + 1);
         }},
        {"23 status rest takes the squadron off its raid", core::kModeHost,
         core::Unit_Status_Message(40, core::kStatusRest),
         [](core::GameState& s) {
             EXPECT_EQ(s.Units[40].Status, core::kStatusRest);
             EXPECT_EQ(s.Units[40].Assigned_Mission, 0);
             EXPECT_EQ(s.Missions[33].Aircraft, 0);
             EXPECT_EQ(s.Missions[33].Unit_Count, 0);
         }},
        {"44 squadron 42 joins raid 34 alone", core::kModeHost,
         fields({"44", " 34", " 0", " 0", " 42"}),
         [](core::GameState& s) { EXPECT_EQ(s.Missions[34].Unit_Count, 1); }},
        {"23 alert takes it off too, and the raid it left empty is cleared", core::kModeHost,
         core::Unit_Status_Message(42, core::kStatusAlert),
         [](core::GameState& s) {
             EXPECT_EQ(s.Units[42].Status, core::kStatusAlert);
             EXPECT_EQ(s.Units[42].Assigned_Mission, 0);
             EXPECT_EQ(s.Missions[34].Mission_Type, 0);
             EXPECT_EQ(s.Missions[34].Unit_Count, 0);
             EXPECT_EQ(s.Missions[34].Aircraft, 0);
         }},
        {"23 a Gruppe lets go of its sortie slot, the sortie flies on", core::kModeClient,
         core::Unit_Status_Message(4, core::kStatusRest),
         [](core::GameState& s) {
             EXPECT_EQ(s.Units[4].Status, core::kStatusRest);
             EXPECT_EQ(s.Units[4].Assigned_Mission, 0);
             EXPECT_EQ(s.Missions[4].Activity, core::kActivityFlying);
         }},
        {"26 withdrawal, in the British computer's turn", core::kModeHost,
         core::Unit_Withdrawal_Message(43, state().Current_Week - 1),
         [](core::GameState& s) {
             EXPECT_EQ(s.Units[43].Departure_Turn, s.Current_Week - 1);
             EXPECT_FALSE(s.Withdrawal_Awaited);
         }},
        {"40 mission type", core::kModeHost, core::Mission_Type_Message(35, 1, "K"),
         [](core::GameState& s) {
             EXPECT_EQ(s.Missions[35].Mission_Type, 1);
             EXPECT_EQ(s.Missions[35].Name, "K");
             EXPECT_EQ(s.Missions[35].Aircraft, 0);
         }},
        {"41 target", core::kModeHost, core::Mission_Target_Message(35, 12),
         [](core::GameState& s) {
             EXPECT_EQ(s.Target_Index, 12);
             EXPECT_EQ(s.Missions[35].Target, 12);
         }},
        {"42 take-off", core::kModeHost, core::Mission_Takeoff_Message(35, 7),
         [](core::GameState& s) { EXPECT_EQ(s.Missions[35].Takeoff_Pulse, 7); }},
        {"43 waypoint 3", core::kModeHost, core::Route_Point_Message(35, 12, 300, 400),
         [](core::GameState& s) {
             EXPECT_EQ(s.Missions[35].Waypoint3_X, 300);
             EXPECT_EQ(s.Missions[35].Waypoint3_Y, 400);
         }},
        {"44 squadron joins and is committed", core::kModeHost, core::Unit_Assigned_Message(33, 41),
         [](core::GameState& s) {
             EXPECT_EQ(s.Units[41].Assigned_Mission, 33);
             EXPECT_EQ(s.Units[41].Status, core::kStatusCommitted);
             EXPECT_EQ(s.Missions[33].Aircraft, 9);
             EXPECT_EQ(s.Missions[33].Unit_Count, 1);
         }},
        {"45 squadron leaves, back on Alert", core::kModeHost, core::Unit_Removed_Message(33, 41),
         [](core::GameState& s) {
             EXPECT_EQ(s.Units[41].Assigned_Mission, 0);
             EXPECT_EQ(s.Units[41].Status, core::kStatusAlert);
             EXPECT_EQ(s.Missions[33].Aircraft, 0);
             EXPECT_EQ(s.Missions[33].Unit_Count, 0);
         }},
        {"46 cancelled", core::kModeHost, core::Mission_Cancelled_Message(35),
         [](core::GameState& s) {
             EXPECT_EQ(s.Missions[35].Activity, 0);
             EXPECT_EQ(s.Missions[35].Target, 0);
         }},
        {"47 directive, after a directive event", core::kModeHost,
         core::Directive_Set_Message(11, directive_strength),
         [directive_strength](core::GameState& s) {
             EXPECT_EQ(s.Directive_Target, 11);
             EXPECT_EQ(s.Required_Bombers, directive_strength);
             EXPECT_FALSE(s.Directive_Awaited);
         }},
        {"48 intelligence coup", core::kModeHost, core::Intel_Coup_Message(),
         [](core::GameState& s) { EXPECT_EQ(s.Intel_Coup, 1); }},
        {"49 on the host", core::kModeHost, core::British_CP_Message(17),
         [](core::GameState& s) { EXPECT_EQ(s.British_Command_Points, 17); }},
        {"70 research", core::kModeClient, core::Research_Result_Message(7, 4, 250),
         [](core::GameState& s) {
             EXPECT_EQ(s.Research_Level[7], 4);
             EXPECT_EQ(s.Research_Points[7], 250);
         }},
        {"70 another category changes nothing", core::kModeClient,
         core::Research_Result_Message(9, 4, 250), [](core::GameState&) {}},
        {"71 the British research points put in", core::kModeHost,
         core::Research_Investment_Message(core::kBritish, 2),
         [&](core::GameState& s) {
             EXPECT_EQ(s.British_RD_Investment, 2);
             EXPECT_EQ(s.German_RD_Investment, german_points);
         }},
    };
    state().Intel_Coup = 0;
    state().Directive_Awaited = true;
    state().Withdrawal_Awaited = true;
    state().Units[43].Arrival_Turn = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.mode == core::kModeHost)
            as_host();
        else
            as_client();
        const int kind = c.text.rfind("48", 0) == 0 ? core::kKindJournalled : core::kKindMessage;
        ASSERT_TRUE(receive(c.text, kind)) << log_lines().back();
        c.expect(state());
    }
}

TEST_F(PlanningOrderCases, AnOrderThisGameCannotTakeIsRefusedWhole) {
    state().Units[150].In_Use = 0;
    state().Units[41].Assigned_Mission = 0;
    state().Targets[5].Flak_Strength = 0;
    state().Units[3].AC_Ready[1] = 5;
    game().Game_Mode = core::kModeClient;
    state().Flak_Reserves = 0;
    expect_refused({
        {"20 onto an airfield", core::Flak_Added_Message(70), "location 70 is no city"},
        {"20 with no reserve", core::Flak_Added_Message(6), "no flak in reserve"},
        {"21 with no flak", core::Flak_Removed_Message(5), "no flak to remove"},
        {"22 a unit of no side", core::Unit_Refit_Message(150), "unit 150 is of no side"},
        {"24 onto a city", core::Airfield_Assign_Message(3, 10), "location 10 is no airfield"},
        {"24 onto another Gruppe's airfield", core::Airfield_Assign_Message(3, 61),
         "airfield 61 holds unit 1"},
        {"25 group 5", fields({"25", " 3", " 5", " 0", " 1", " 50", " 50", " 1", " 2"}),
         "group 5 is none of 1..4"},
        {"25 beyond a group's limit",
         fields({"25", " 3", " 1", " 0", " 1", " 50", " 50", " 1", " 99"}), "more than 99"},
        {"53 a British slot", fields({"53", " 40"}), "unit 40 is British"},
    });
    // The night's orders, by night.
    at(core::NetworkMoment::Night);
    expect_refused({
        {"50 a British slot", fields({"50", " 33", " 300", " 300", " 0", " 4", " 2"}),
         "is no German sortie"},
        {"50 another unit's slot", fields({"50", " 4", " 300", " 300", " 0", " 5", " 2"}),
         "does not fly sortie 4"},
        {"50 a German target", core::Fighter_Sortie_Message(4, 300, 300, 7, 1),
         "target raid 7 is no British raid"},
        {"51 a German target", core::Intercept_Order_Message(4, 7),
         "target raid 7 is no British raid"},
    });
    at(core::NetworkMoment::Planning);
    as_host();
    state().Units[100].In_Use = 0;
    expect_refused({
        {"22 a unit not in use", core::Unit_Refit_Message(100), "unit 100 is not in use"},
        {"40 a German slot", core::Mission_Type_Message(12, 1, "K"), "is no British raid"},
        {"40 a German mission type", core::Mission_Type_Message(35, 15, "K"),
         "mission type 15 is no raid's"},
        {"43 a German slot", core::Route_Point_Message(5, 12, 300, 400), "is no British raid"},
        {"44 a unit not in use", core::Unit_Assigned_Message(33, 100), "unit 100 is not in use"},
        {"44 a unit already with the raid", core::Unit_Assigned_Message(33, 40),
         "already flies with the raid"},
        {"45 a unit not with the raid", core::Unit_Removed_Message(33, 41),
         "does not fly with the raid"},
    });
}

TEST_F(PlanningOrderCases, AnAirfieldAssignmentFreesTheOldAirfield) {
    game().Game_Mode = core::kModeClient;
    ASSERT_EQ(state().Units[3].Airfield, 63);
    state().Targets[95].Based_Unit = 0;
    ASSERT_TRUE(receive(core::Airfield_Assign_Message(3, 95)));
    EXPECT_EQ(state().Units[3].Airfield, 95);
    EXPECT_EQ(state().Targets[95].Based_Unit, 3);
    EXPECT_EQ(state().Targets[63].Based_Unit, 0);

    ASSERT_TRUE(receive(core::Airfield_Leave_Message(3)));
    EXPECT_EQ(state().Units[3].Airfield, 0);
    EXPECT_EQ(state().Targets[95].Based_Unit, 0);

    // A Gruppe without an airfield leaves none; an unknown sub-code only refreshes the icons.
    const std::string before = saved();
    views().calls.clear();
    ASSERT_TRUE(receive(core::Airfield_Leave_Message(3)));
    ASSERT_TRUE(receive(fields({"24", " 7", " 3", " 95"})));
    EXPECT_TRUE(saved() == before);
    EXPECT_FALSE(views().calls.empty()) << "the airfield icons were not refreshed";
}

TEST_F(PlanningOrderCases, ReEquipmentWithTypeZeroKeepsTheTypeAndAddsAircraft) {
    game().Game_Mode = core::kModeClient;
    core::Unit& unit = state().Units[3];
    unit.AC_Type[2] = 25;
    unit.AC_Ready[2] = 4;
    unit.AC_In_Repair[2] = 1;
    // Five aircraft the computer delivers bring the crews five points nearer 70.
    unit.Experience = 55;
    unit.Morale = 65;
    ASSERT_TRUE(receive(fields({"25", " 3", " 2", " 0", " 1", " 60", " 70", " 0", " 5"})))
        << log_lines().back();
    EXPECT_EQ(unit.AC_Type[2], 25);
    EXPECT_EQ(unit.AC_Ready[2], 9);
    EXPECT_EQ(unit.Experience, 60);
    EXPECT_EQ(unit.Morale, 70);
    int total = 0;
    for (int g : core::kGroups) total += unit.AC_Ready[g] + unit.AC_In_Repair[g];
    EXPECT_EQ(unit.Total_Aircraft, total);

    // A new type empties the group before the aircraft arrive; the crews convert unchanged.
    ASSERT_TRUE(receive(fields({"25", " 3", " 2", " 30", " 1", " 60", " 70", " 1", " 6"})))
        << log_lines().back();
    EXPECT_EQ(unit.AC_Type[2], 30);
    EXPECT_EQ(unit.AC_Ready[2], 6);
    EXPECT_EQ(unit.AC_In_Repair[2], 0);
}

// Re-equipping sets a unit's crews as its sender did, from the crews the unit has here: the
// replacement order's aircraft, its first aircraft of a new type, the computer's conversion and
// its delivery are taken; crews that none of them would leave are refused whole.
TEST_F(PlanningOrderCases, ReEquippingSetsTheCrewsOnlyAsItsSendersDo) {
    using Sender = core::Equipment_Sender;
    const int squadron = 41, gruppe = 3;
    struct Case {
        const char* name;
        int unit;
        int experience, morale;  // before
        core::Equipment_Change change;
        Sender sender;
        std::string refusal;  // empty when taken
    };
    const auto change = [](int unit, int group, int new_type, int experience, int morale,
                           int returned, int count) {
        return core::Equipment_Change{unit,       group,  new_type, 1,
                                      experience, morale, returned, count};
    };
    const Case cases[] = {
        {"one aircraft of the replacement order, the crews a point nearer 70", squadron, 42, 14,
         change(squadron, 1, 0, 43, 15, 0, 1), Sender::Order_Panel, ""},
        {"the first aircraft of a new type retrains the squadron first", squadron, 80, 75,
         change(squadron, 1, 3, 66, 75, 4, 1), Sender::Order_Panel, ""},
        {"the computer's conversion costs a Gruppe's crews 10 above 65", gruppe, 80, 40,
         change(gruppe, 2, 30, 70, 40, 10, 4), Sender::Computer_Upgrade, ""},
        {"three aircraft the computer delivers, three points nearer 70", gruppe, 75, 60,
         change(gruppe, 2, 0, 72, 63, 0, 3), Sender::Computer_Delivery, ""},
        {"crews of 100 and 100", squadron, 42, 14, change(squadron, 1, 0, 100, 100, 0, 1),
         Sender::Order_Panel,
         "experience and morale 100/100, where re-equipping the unit sets 43/15"},
        {"three delivered aircraft with the crews of one", gruppe, 75, 60,
         change(gruppe, 2, 0, 74, 61, 0, 3), Sender::Computer_Delivery,
         "experience and morale 74/61, where re-equipping the unit sets 72/63"},
        {"a conversion that keeps a Gruppe's crews whole", gruppe, 80, 40,
         change(gruppe, 2, 30, 80, 40, 10, 4), Sender::Computer_Upgrade,
         "experience and morale 80/40, where re-equipping the unit sets 70/40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each player re-equips his own units.
        if (state().Units[c.unit].Side == core::kBritish) {
            as_host();
        } else {
            as_client();
        }
        state().Units[c.unit].Experience = static_cast<int16_t>(c.experience);
        state().Units[c.unit].Morale = static_cast<int16_t>(c.morale);
        const std::string text = core::Unit_Equipment_Message(c.change, c.sender);
        if (!c.refusal.empty()) {
            expect_refused({{c.name, text, c.refusal}});
            continue;
        }
        ASSERT_TRUE(receive(text)) << log_lines().back();
        EXPECT_EQ(state().Units[c.unit].Experience, c.change.experience);
        EXPECT_EQ(state().Units[c.unit].Morale, c.change.morale);
    }
}

// By night the German player launches only a Gruppe that may fly and whose sortie is on the
// ground, and sends on only a sortie that is out and not yet on its way home.
TEST_F(PlanningOrderCases, OnlyAGruppeThatMayFlyTakesOffOrIsSentOn) {
    as_client();
    at(core::NetworkMoment::Night);
    const std::string launch = core::Fighter_Sortie_Message(4, 300, 300, 0, core::kOrderPatrol);
    const std::string not_out = "the sortie of Gruppe 4 is not out, or on its way home already";
    struct Case {
        const char* name;
        std::function<void(core::GameState&)> set;
        std::string text;
        std::string reason;
    };
    const Case cases[] = {
        {"50 a Gruppe on Rest", [](core::GameState& s) { s.Units[4].Status = core::kStatusRest; },
         launch, "Gruppe 4 (Rest) may not fly"},
        {"50 a Gruppe in training",
         [](core::GameState& s) { s.Units[4].Status = core::kStatusTraining; }, launch,
         "Gruppe 4 (Training) may not fly"},
        {"50 a Gruppe recovering",
         [](core::GameState& s) { s.Units[4].Status = core::kStatusRecovery; }, launch,
         "Gruppe 4 (Recovery) may not fly"},
        {"50 a Gruppe not yet in service", [](core::GameState& s) { s.Units[4].Arrival_Turn = 12; },
         launch, "Gruppe 4 is not in service this week"},
        {"50 a sortie in the air launched again",
         [](core::GameState& s) { s.Missions[4].Activity = core::kActivityIntercepting; }, launch,
         "the sortie of Gruppe 4 is out already"},
        {"51 a sortie on the ground", [](core::GameState&) {}, core::Intercept_Order_Message(4, 35),
         not_out},
        {"52 a sortie on its way home",
         [](core::GameState& s) { s.Missions[4].Activity = core::kActivityFlyingHome; },
         core::Fighter_Move_Message(4, 300, 300), not_out},
        {"53 a sortie on the ground sent home", [](core::GameState&) {},
         core::Return_To_Base_Message(4), not_out},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gruppe_4_ready();
        c.set(state());
        expect_refused({{c.name, c.text, c.reason}});
    }
    // The same Gruppe, ready, takes off; its sortie out is sent on and home.
    gruppe_4_ready();
    ASSERT_TRUE(receive(launch)) << log_lines().back();
    for (const std::string& text :
         {core::Intercept_Order_Message(4, 35), core::Fighter_Move_Message(4, 300, 300),
          core::Return_To_Base_Message(4)}) {
        ASSERT_TRUE(receive(text)) << log_lines().back();
    }
}

// A raid's count is what its squadrons had ready as they joined; aircraft delivered to one of
// them since are not in it. However the British player takes them off again (one by one in the
// planner, the raid cancelled, a squadron stood down), this computer takes every squadron off as
// the sender did, and both keep the raid and the squadrons alike.
TEST_F(PlanningOrderCases, SquadronsLeaveARaidWhoseCountTheirDeliveriesOutgrew) {
    const struct {
        const char* name;
        std::function<void(core::Game&)> order;
    } cases[] = {
        {"taken off in the planner",
         [](core::Game& g) {
             map::Remove_Squadron(g, 33, 40);
             map::Remove_Squadron(g, 33, 41);
         }},
        {"the raid cancelled", [](core::Game& g) { map::Cancel_Raid(g, 33); }},
        {"stood down",
         [](core::Game& g) {
             for (int unit : {40, 41}) {
                 g.Units[unit].Status = core::kStatusRest;
                 panels::Change_Alert(g, unit);
             }
         }},
    };
    as_host();
    // Squadrons 40 and 41 alone fly with raid 33.
    for (int unit : core::kUnits) {
        if (state().Units[unit].Assigned_Mission == 33) state().Units[unit].Assigned_Mission = 0;
    }
    state().Units[40].Assigned_Mission = 33;
    core::Mission& raid = state().Missions[33];
    raid.Aircraft = 21;
    raid.Unit_Count = 2;
    state().Units[41].Assigned_Mission = 33;
    state().Units[41].Status = core::kStatusCommitted;
    // Four aircraft delivered to squadron 40 after it joined with 12.
    state().Units[40].AC_Ready[1] = 16;
    const core::GameState start = state();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::HarnessOptions options;
        options.record_views = true;
        options.tag = "sender";
        test_support::RulesHarness sender(options);
        sender.game.state() = start;
        state() = start;
        sender.game.Game_Mode = core::kModeClient;
        sender.game.Player_Side = core::kBritish;
        c.order(sender.game);
        for (const auto& [kind, text] : sender.recorder.sent) {
            ASSERT_TRUE(receive(text, kind)) << log_lines().back();
        }
        for (int unit : {40, 41}) {
            SCOPED_TRACE(unit);
            EXPECT_EQ(state().Units[unit].Assigned_Mission, 0);
            EXPECT_EQ(state().Units[unit].Status, sender.game.Units[unit].Status);
        }
        EXPECT_GE(sender.game.Missions[33].Aircraft, 0);
        EXPECT_EQ(raid.Aircraft, sender.game.Missions[33].Aircraft);
        EXPECT_EQ(raid.Unit_Count, sender.game.Missions[33].Unit_Count);
    }
}

TEST_F(PlanningOrderCases, CommandPointsReachOnlyTheHost) {
    game().Game_Mode = core::kModeComputer;
    const std::string before = saved();
    ASSERT_TRUE(receive(core::British_CP_Message(17)));
    EXPECT_TRUE(saved() == before);
}

TEST_F(PlanningOrderCases, ASortieAimedAtTheShownRaidRefreshesTheRaidPanelForTheGermanOnly) {
    // What the case does on a computer of either side: outside a network game no side's
    // ownership is asked (in one, only the British player receives the German orders).
    game().Game_Mode = core::kModeComputer;
    for (int side : {core::kGerman, core::kBritish}) {
        SCOPED_TRACE(side);
        state().Player_Side = static_cast<int16_t>(side);
        state().Current_Mission = 33;
        gruppe_4_ready();
        state().Missions[4].Target_Mission = 33;
        state().Units[4].In_Use = 1;
        views().calls.clear();
        ASSERT_TRUE(receive(core::Fighter_Sortie_Message(4, 300, 310, 35, core::kOrderIntercept)));
        const core::Mission& sortie = state().Missions[4];
        EXPECT_EQ(sortie.Target_Mission, 35);
        EXPECT_EQ(sortie.Activity, 1);
        EXPECT_EQ(sortie.Side, core::kGerman);
        EXPECT_EQ(sortie.Name, "I./NJG 4");
        EXPECT_EQ(state().Units[4].Status, core::kStatusCommitted);
        EXPECT_EQ(state().Units[4].Assigned_Mission, 4);
        EXPECT_EQ(views().of("show_raid_panel").empty(), side == core::kBritish);
        EXPECT_EQ(views().of("set_mission_bitmaps"), (std::vector<std::string>{"4 123 122"}));
    }
}

// The sortie the sender built (Launch_Sortie) is built here alike: from the unit's airfield, at
// the sender's speed, its kind and fuel by the Gruppe's aircraft, its sorties counted.
TEST_F(PlanningOrderCases, ASortieIsBuiltAsTheSenderBuiltIt) {
    game().Game_Mode = core::kModeClient;
    at(core::NetworkMoment::Night);
    core::Unit& unit = state().Units[4];
    unit.In_Use = 1;
    const core::Target& airfield = state().Targets[unit.Airfield];
    const int sorties = unit.Total_Sorties;
    int ready = 0;
    for (int g : core::kGroups) ready += unit.AC_Ready[g];
    const struct {
        const char* name;
        int category;
        int kind;
        int fuel;
        std::vector<std::string> icons;
    } cases[] = {
        {"twin-engine aircraft fly a night-fighter sortie",
         2,
         core::kMissionGermanNightfighter,
         core::CInt(core::Unit_Range(game(), 4)),
         {"4 123 122"}},
        {"single-engine aircraft fly Wilde Sau",
         1,
         core::kMissionWildeSau,
         state().Aircraft_Types[unit.AC_Type[1]].Max_Range,
         {"4 125 124"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int g : core::kGroups) state().Aircraft_Types[unit.AC_Type[g]].Category = 2;
        state().Aircraft_Types[unit.AC_Type[1]].Category = static_cast<int16_t>(c.category);
        unit.Total_Sorties = static_cast<int16_t>(sorties);
        gruppe_4_ready();
        views().calls.clear();
        ASSERT_TRUE(receive(core::Fighter_Sortie_Message(4, 300.4F, 310.6F, 0, core::kOrderPatrol)))
            << log_lines().back();
        const core::Mission& sortie = state().Missions[4];
        EXPECT_EQ(sortie.Mission_Type, c.kind);
        EXPECT_EQ(sortie.Speed, 270);
        EXPECT_EQ(sortie.X, airfield.X);
        EXPECT_EQ(sortie.Y, airfield.Y);
        EXPECT_EQ(sortie.Dest_X, 300);
        EXPECT_EQ(sortie.Dest_Y, 311);
        EXPECT_EQ(sortie.Order, core::kOrderPatrol);
        EXPECT_EQ(sortie.Aircraft, ready);
        EXPECT_EQ(sortie.Fuel, c.fuel);
        EXPECT_EQ(unit.Total_Sorties, sorties + ready);
        EXPECT_EQ(views().of("set_mission_bitmaps"), c.icons);
    }
}

TEST_F(PlanningOrderCases, TheSortiesOrders) {
    as_client();
    at(core::NetworkMoment::Night);
    state().Missions[35].X = 250;
    state().Missions[35].Y = 260;
    ASSERT_TRUE(receive(core::Intercept_Order_Message(4, 35)));
    EXPECT_EQ(state().Missions[4].Target_Mission, 35);
    EXPECT_EQ(state().Missions[4].Dest_X, 250);
    EXPECT_EQ(state().Missions[4].Order, core::kOrderIntercept);
    EXPECT_EQ(state().Missions[4].Activity, core::kActivityIntercepting);

    // Sent to a point, a night-fighter sortie patrols there, as on the sender.
    state().Missions[4].Mission_Type = core::kMissionGermanNightfighter;
    ASSERT_TRUE(receive(core::Fighter_Move_Message(4, 100, 120)));
    EXPECT_EQ(state().Missions[4].Target_Mission, 0);
    EXPECT_EQ(state().Missions[4].Activity, 6);
    EXPECT_EQ(state().Missions[4].Speed, 270);
    EXPECT_EQ(state().Missions[4].Order, core::kOrderPatrol);

    // Home to its airfield, or, without one, where it is.
    ASSERT_TRUE(receive(fields({"53", " 4"})));
    EXPECT_EQ(state().Missions[4].Dest_X, state().Targets[64].X);
    EXPECT_EQ(state().Missions[4].Activity, 17);
    EXPECT_EQ(state().Units[4].Status, core::kStatusReturning);
    state().Units[4].Airfield = 0;
    state().Targets[64].Based_Unit = 0;
    state().Missions[4].Activity = core::kActivityFlying;
    ASSERT_TRUE(receive(fields({"53", " 4"})));
    EXPECT_EQ(state().Missions[4].Dest_X, state().Missions[4].X);
    EXPECT_EQ(state().Missions[4].Dest_Y, state().Missions[4].Y);
}

// The sender's orders leave its side's command points; the other computer holds the same.
TEST_F(PlanningOrderCases, TheOtherSidesCommandPoints) {
    game().Game_Mode = core::kModeHost;
    state().Player_Side = core::kGerman;
    ASSERT_TRUE(receive(core::Command_Points_Message(core::kBritish, 6)));
    EXPECT_EQ(state().British_Command_Points, 6);
    game().Game_Mode = core::kModeClient;
    state().Player_Side = core::kBritish;
    ASSERT_TRUE(receive(core::Command_Points_Message(core::kGerman, 4)));
    EXPECT_EQ(state().German_Command_Points, 4);
    // Nobody sets another player's points.
    state().British_Command_Points = 9;
    expect_refused({{"side 0", core::Command_Points_Message(0, 4), "side 0 has no command points"},
                    {"the receiver's own side", core::Command_Points_Message(core::kBritish, 30),
                     "an order of the British side"}});
    EXPECT_EQ(state().British_Command_Points, 9);
}

// What a player's computer keeps for its side beyond the orders themselves: the research points
// put in this week and the German re-equipping strategy. Side 0 does no research.
TEST_F(PlanningOrderCases, TheOtherSidesResearchPointsAndReequippingStrategy) {
    game().Game_Mode = core::kModeClient;
    state().Player_Side = core::kBritish;
    ASSERT_TRUE(receive(core::Research_Investment_Message(core::kGerman, 1)));
    EXPECT_EQ(state().German_RD_Investment, 1);
    ASSERT_TRUE(receive(core::Gruppe_Strategy_Message(2)));
    EXPECT_EQ(state().AI_Gruppe_Strategy, 2);
    expect_refused({{"side 0", core::Research_Investment_Message(0, 1), "side 0 does no research"},
                    {"a strategy of none of the two", fields({"29", " 3"}), "outside 0..2"}});
    EXPECT_EQ(state().German_RD_Investment, 1);
    EXPECT_EQ(state().AI_Gruppe_Strategy, 2);
}

TEST_F(PlanningOrderCases, RoutePointsArriveInWholeMapUnits) {
    as_host();
    ASSERT_TRUE(receive(fields({"43", " 10", " 412.5", " 413.5", " 35"})));
    EXPECT_EQ(state().Missions[35].Waypoint1_X, 412);
    EXPECT_EQ(state().Missions[35].Waypoint1_Y, 414);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
