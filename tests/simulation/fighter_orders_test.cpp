// The night-fighter orders: new sorties by order code, redirects of sorties in the air, the
// messages 50 and 52, the engine sounds, interceptions, and orders refused to a Gruppe without an
// airfield or that may not fly.
#include "panels/logic/fighter_orders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/names.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "flight_fixture.h"

namespace simulation {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::FlightTest;
using testing_util::kAirfieldX;
using testing_util::kAirfieldY;
using testing_util::kRaid;
using testing_util::kUnit;
using Fields = std::vector<std::vector<std::string>>;

class FighterOrdersTest : public FlightTest {};

TEST_F(FighterOrdersTest, AnOrderToNoGermanUnitDoesNothing) {
    const core::GameState before = game;
    for (int unit : {0, 31}) {
        SCOPED_TRACE(unit);
        panels::Order_Fighter_Mission(game, unit, unit, 300, 420, panels::kOrderCodePatrol);
    }
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(game.Missions == before.Missions);
    EXPECT_TRUE(game.Units == before.Units);
}

// The sortie's kind, fuel and icons follow the Gruppe's aircraft, whatever button gave the order,
// so that the other computer, which learns only the point, builds the same sortie.
TEST_F(FighterOrdersTest, APointOrderLaunchesANewSortieByTheGruppesAircraft) {
    struct Case {
        const char* name;
        int code;
        bool single_engine_staffel;
        int type;
        const char* bitmaps;
    };
    // Group 1 flies a twin-engine type of range 20; group 2 the same, or a single-engine type.
    const Case cases[] = {
        {"a patrol of twin-engine aircraft", panels::kOrderCodePatrol, false,
         core::kMissionGermanNightfighter, "5 123 122"},
        {"a patrol with a single-engine Staffel", panels::kOrderCodePatrol, true,
         core::kMissionWildeSau, "5 125 124"},
        {"a Wilde Sau order", panels::kOrderCodeSingleEngine, true, core::kMissionWildeSau,
         "5 125 124"},
    };
    const int twin_type = game.Units[kUnit].AC_Type[2];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        views.calls.clear();
        game.Units[kUnit].AC_Type[2] = static_cast<int16_t>(
            c.single_engine_staffel ? testing_util::kSingleEngineType : twin_type);
        const int fuel = c.type == core::kMissionWildeSau
                             ? game.Aircraft_Types[game.Units[kUnit].AC_Type[1]].Max_Range
                             : core::CInt(core::Unit_Range(game, kUnit));
        game.Units[kUnit].Total_Sorties = 100;
        sortie() = core::Mission{};
        panels::Order_Fighter_Mission(game, kUnit, 0, 300, 420, c.code);

        EXPECT_EQ(messages_of("50"), (Fields{{" 5", " 300", " 420", " 0", " 5", "2"}}));
        const core::Mission& m = sortie();
        EXPECT_EQ(m.Activity, core::kActivityOrdered);
        EXPECT_EQ(m.X, kAirfieldX);
        EXPECT_EQ(m.Y, kAirfieldY);
        EXPECT_EQ(m.Name, "II./NJG 1");
        EXPECT_EQ(m.Aircraft, 18);
        EXPECT_EQ(m.Side, core::kGerman);
        EXPECT_EQ(m.Mission_Type, c.type);
        EXPECT_EQ(m.Takeoff_Pulse, 21);
        EXPECT_EQ(m.Dest_X, 300);
        EXPECT_EQ(m.Dest_Y, 420);
        EXPECT_EQ(m.Target_Mission, 0);
        EXPECT_EQ(m.Speed, 270);
        EXPECT_EQ(m.Order, core::kOrderPatrol);
        EXPECT_EQ(m.Gruppe, kUnit);
        EXPECT_EQ(m.Fuel, fuel);
        const core::Unit& u = game.Units[kUnit];
        EXPECT_EQ(u.Assigned_Mission, kUnit);
        EXPECT_EQ(u.Total_Sorties, 118);
        EXPECT_EQ(u.Status, core::kStatusCommitted);
        EXPECT_EQ(views.of("set_mission_bitmaps"), std::vector<std::string>{c.bitmaps});
    }
}

TEST_F(FighterOrdersTest, ASortieHomewardOrLandedGetsANewSortieFromItsAirfield) {
    for (int activity : {int{core::kActivityFlyingHome}, int{core::kActivityLanded}, 30}) {
        SCOPED_TRACE(activity);
        sent.clear();
        flying_sortie(100, 100, 50, 50, core::kOrderReturn).Activity =
            static_cast<int16_t>(activity);
        panels::Order_Fighter_Mission(game, kUnit, 0, 300, 420, panels::kOrderCodePatrol);
        EXPECT_EQ(messages_of("50").size(), 1U);
        EXPECT_EQ(sortie().Activity, core::kActivityOrdered);
        EXPECT_EQ(sortie().X, kAirfieldX);
    }
}

TEST_F(FighterOrdersTest, APointOrderRedirectsASortieOrderedOrInTheAir) {
    struct Case {
        const char* name;
        int activity;
        int order;
        int code;
        int activity_after;
        int order_after;
        bool wilde_sau = false;
    };
    const Case cases[] = {
        // An intercepting sortie sent to a point patrols there; it must not chase a raid it
        // dropped. The other computer, told only the point, does the same.
        {"patrol to an interceptor", core::kActivityIntercepting, core::kOrderIntercept,
         panels::kOrderCodePatrol, core::kActivityFlying, core::kOrderPatrol},
        {"patrol to one waiting for take-off", core::kActivityOrdered, core::kOrderPatrol,
         panels::kOrderCodePatrol, core::kActivityFlying, core::kOrderPatrol},
        {"single-engine order to an interceptor", core::kActivityIntercepting,
         core::kOrderIntercept, panels::kOrderCodeSingleEngine, core::kActivityFlying,
         core::kOrderPatrol},
        // A Wilde Sau sortie goes on as it was, whatever the order's button.
        {"patrol to a Wilde Sau sortie", core::kActivityPatrolling, core::kOrderPatrol,
         panels::kOrderCodePatrol, core::kActivityPatrolling, core::kOrderPatrol, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        core::Mission& m = flying_sortie(500, 500, 700, 300, c.order);
        m.Activity = static_cast<int16_t>(c.activity);
        if (c.wilde_sau) m.Mission_Type = core::kMissionWildeSau;
        m.Target_Mission = kRaid;
        m.Speed = 100;
        panels::Order_Fighter_Mission(game, kUnit, 0, 300, 420, c.code);
        EXPECT_EQ(messages_of("52"), (Fields{{" 5", " 300", " 420"}}));
        EXPECT_TRUE(messages_of("50").empty());
        EXPECT_EQ(m.Activity, c.activity_after);
        EXPECT_EQ(m.Order, c.order_after);
        EXPECT_EQ(m.Target_Mission, 0);
        EXPECT_EQ(m.Dest_X, 300);
        EXPECT_EQ(m.Dest_Y, 420);
        EXPECT_EQ(m.Speed, 270);
        EXPECT_EQ(m.X, 500) << "still where it was";
        EXPECT_EQ(sounds(), std::vector<int>{22});
    }
}

TEST_F(FighterOrdersTest, AnotherCodeChangesNoRecordButIsStillHeard) {
    const core::GameState before = game;
    panels::Order_Fighter_Mission(game, kUnit, 0, 300, 420, 7);
    EXPECT_TRUE(game.Missions == before.Missions);
    EXPECT_TRUE(messages_of("50").empty());
    EXPECT_EQ(sounds(), std::vector<int>{22});
}

TEST_F(FighterOrdersTest, TheComputersOrdersMakeNoEngineSound) {
    game.AI_Side = core::kGerman;
    game.Player_Side = core::kBritish;
    panels::Order_Fighter_Mission(game, kUnit, 0, 300, 420, panels::kOrderCodePatrol);
    EXPECT_EQ(messages_of("50").size(), 1U);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(FighterOrdersTest, InterceptorsTakeOffAfreshAgainstTheRaid) {
    game.Pending_Action = 16;
    game.Units[kUnit].Total_Sorties = 3;
    flying_raid(core::kMissionMainForce, 640, 300, 200, 556);
    flying_sortie(500, 500, 700, 300, core::kOrderPatrol);
    panels::Commit_Interceptors(game, kUnit, kRaid);

    EXPECT_EQ(game.Pending_Action, 0);
    EXPECT_EQ(views.of("set_cursor"), std::vector<std::string>{"1"});
    EXPECT_EQ(messages_of("50"), (Fields{{" 5", " 640", " 300", " 33", " 5", "1"}}));
    const core::Mission& m = sortie();
    EXPECT_EQ(m.Activity, core::kActivityOrdered);
    EXPECT_EQ(m.Name, "II./NJG 1") << "the name trimmed";
    EXPECT_EQ(m.X, kAirfieldX);
    EXPECT_EQ(m.Y, kAirfieldY);
    EXPECT_EQ(m.Side, core::kGerman);
    EXPECT_EQ(m.Mission_Type, core::kMissionGermanNightfighter);
    EXPECT_EQ(m.Target_Mission, kRaid);
    EXPECT_EQ(m.Takeoff_Pulse, 21);
    EXPECT_EQ(m.Dest_X, 640);
    EXPECT_EQ(m.Dest_Y, 300);
    EXPECT_EQ(m.Aircraft, 18);
    EXPECT_EQ(m.Speed, 270);
    EXPECT_EQ(m.Gruppe, kUnit);
    EXPECT_EQ(m.Order, core::kOrderIntercept);
    EXPECT_EQ(m.Fuel, testing_util::kTwinEngineRange);
    EXPECT_EQ(game.Units[kUnit].Total_Sorties, 21);
    EXPECT_EQ(game.Units[kUnit].Status, core::kStatusCommitted);
    EXPECT_EQ(views.of("set_mission_bitmaps"), std::vector<std::string>{"5 123 122"});
    EXPECT_TRUE(sounds().empty());
}

// The German player's intercept order shows in the Gruppe panel as it is given, from the ground
// as in the air, as a point order does; the computer's orders leave the panel alone.
TEST_F(FighterOrdersTest, AnInterceptOrderShowsInTheGruppePanelAtOnce) {
    struct Case {
        const char* name;
        bool airborne;
        int ai_side;
        int player_side;
        bool shown;
    };
    const Case cases[] = {
        {"from the ground", false, 0, core::kGerman, true},
        {"in the air", true, 0, core::kGerman, true},
        {"the computer's, from the ground", false, core::kGerman, core::kBritish, false},
        {"the computer's, in the air", true, core::kGerman, core::kBritish, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.AI_Side = static_cast<int16_t>(c.ai_side);
        game.Player_Side = static_cast<int16_t>(c.player_side);
        game.Current_Unit = kUnit;
        sortie() = core::Mission{};
        game.Units[kUnit].Status = core::kStatusAlert;
        game.Units[kUnit].Assigned_Mission = 0;
        if (c.airborne) flying_sortie(500, 500, 700, 300, core::kOrderPatrol);
        flying_raid(core::kMissionMainForce, 640, 300, 200, 556);
        views.unit_panels.clear();
        EXPECT_NE(panels::Order_Gruppe_Intercept(game, kUnit, kRaid),
                  panels::Intercept_Result::No_Order);
        if (!c.shown) {
            EXPECT_TRUE(views.unit_panels.empty());
            continue;
        }
        ASSERT_FALSE(views.unit_panels.empty()) << "the panel waits for the next pulse";
        const core::Unit_Panel_Display& panel = views.unit_panels.back();
        EXPECT_EQ(panel.lblStatus, "Status: " + core::Status_Name(core::kStatusCommitted));
        EXPECT_EQ(panel.lblMission, "Raid: C");
    }
}

TEST_F(FighterOrdersTest, AGruppeWithoutAnAirfieldIsRefusedANewSortie) {
    struct Case {
        const char* name;
        int ai_side;
        bool heard;
    };
    const Case cases[] = {{"the player's order", 0, true},
                          {"the computer's order", core::kGerman, false},
                          {"the computer playing both sides", core::kBothSides, false}};
    game.Units[kUnit].Airfield = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        game.AI_Side = static_cast<int16_t>(c.ai_side);
        const core::GameState before = game;
        EXPECT_NO_THROW(
            panels::Order_Fighter_Mission(game, kUnit, 0, 300, 420, panels::kOrderCodePatrol));
        EXPECT_NO_THROW(panels::Order_Fighter_Mission(game, kUnit, 0, 300, 420,
                                                      panels::kOrderCodeSingleEngine));
        flying_raid(core::kMissionMainForce, 640, 300, 200, 556);
        EXPECT_NO_THROW(panels::Commit_Interceptors(game, kUnit, kRaid));
        EXPECT_TRUE(messages_of("50").empty());
        EXPECT_TRUE(game.Missions[kUnit] == before.Missions[kUnit]);
        EXPECT_TRUE(game.Units[kUnit] == before.Units[kUnit]);
        const std::vector<int> heard = {101, 101, 101};
        EXPECT_EQ(sounds(), c.heard ? heard : std::vector<int>{});
    }
}

// A Gruppe training, resting or recovering, or out of service this week, takes no sortie either:
// the night's lists and unit tabs leave it out.
TEST_F(FighterOrdersTest, AGruppeThatMayNotFlyIsRefusedANewSortie) {
    struct Case {
        const char* name;
        int status;
        int arrival;
    };
    const Case cases[] = {{"in training", core::kStatusTraining, 1},
                          {"on rest", core::kStatusRest, 1},
                          {"recovering", core::kStatusRecovery, 1},
                          {"not yet in service", core::kStatusAlert, game.Current_Week + 1}};
    flying_raid(core::kMissionMainForce, 640, 300, 200, 556);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        game.Units[kUnit].Status = static_cast<int16_t>(c.status);
        game.Units[kUnit].Arrival_Turn = static_cast<int16_t>(c.arrival);
        const core::GameState before = game;
        panels::Order_Fighter_Mission(game, kUnit, 0, 300, 420, panels::kOrderCodePatrol);
        panels::Order_Fighter_Mission(game, kUnit, 0, 300, 420, panels::kOrderCodeSingleEngine);
        panels::Commit_Interceptors(game, kUnit, kRaid);
        EXPECT_TRUE(messages_of("50").empty());
        EXPECT_TRUE(game.Missions[kUnit] == before.Missions[kUnit]);
        EXPECT_TRUE(game.Units[kUnit] == before.Units[kUnit]);
        EXPECT_EQ(sounds(), (std::vector<int>{101, 101, 101}));
    }
}

TEST_F(FighterOrdersTest, AGruppeWithoutAnAirfieldFlyingAnywayCanBeRedirected) {
    game.Units[kUnit].Airfield = 0;
    flying_sortie(500, 500, 700, 300, core::kOrderPatrol);
    panels::Order_Fighter_Mission(game, kUnit, 0, 300, 420, panels::kOrderCodePatrol);
    EXPECT_EQ(messages_of("52").size(), 1U);
    EXPECT_EQ(sortie().Dest_X, 300);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace simulation
