// The movement of the night's flights: British raids along their routes (overshooting a point,
// the target's sounds and bombing, the Intruder patrol, landing), German sorties (reaching a
// point, chasing, British airspace, landing, fuel), the chase course and the attack aspects.
#include "simulation/movement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "campaign/raid_report.h"
#include "campaign/war_diary.h"
#include "core/errors.h"
#include "core/text.h"
#include "flight_fixture.h"
#include "game/mission_movement.h"

namespace simulation {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::FlightTest;
using testing_util::kAirfieldX;
using testing_util::kAirfieldY;
using testing_util::kRaid;
using testing_util::kUnit;

constexpr float kLine = 556;

class MovementTest : public FlightTest {
protected:
    // Raid 33 on a route due east along y = 556, its points at these x positions.
    core::Mission& raid_on_route(int type, std::vector<float> xs) {
        core::Mission& m = flying_raid(type, 0, kLine, 0, kLine);
        float* points[] = {&m.Waypoint1_X, &m.Waypoint2_X, &m.Waypoint3_X, &m.Target_X,
                           &m.Waypoint4_X, &m.Waypoint5_X, &m.Waypoint6_X};
        for (std::size_t i = 0; i < xs.size(); ++i) *points[i] = xs[i];
        m.Waypoint1_Y = m.Waypoint2_Y = m.Waypoint3_Y = m.Target_Y = kLine;
        m.Waypoint4_Y = m.Waypoint5_Y = m.Waypoint6_Y = kLine;
        return m;
    }
};

TEST_F(MovementTest, ARaidStepsItsPulseDistanceTowardItsDestinationInRoundedOffsets) {
    core::Mission& m = flying_raid(core::kMissionMainForce, 100, 100, 200, 200);
    game::Move_Raid(game, kRaid);
    // 68 of the rounded 141 units, each offset 68 / 141 x 100 rounded.
    EXPECT_EQ(m.X, 148);
    EXPECT_EQ(m.Y, 148);
    EXPECT_EQ(m.Route_Leg, 0);
    EXPECT_EQ(m.Pulses_Flown, 1);
    EXPECT_EQ(m.Heading, 134) << "placed on the maps with its heading";
}

TEST_F(MovementTest, ARaidReachingAPointGoesOnWithTheDistanceToSpare) {
    struct Case {
        const char* name;
        float start_x;
        std::vector<float> route;
        float x_after_one, x_after_two;
        int leg_after_one, leg_after_two;
    };
    const Case cases[] = {
        // Exactly one pulse distance away: reached, nothing to spare.
        {"exactly 68 away", 300, {368, 468, 568, 900}, 368, 436, 1, 1},
        // 10 short of waypoint 1 with a next leg of 40: 58 along it, past waypoint 2; the next
        // pulse places it on waypoint 2 and goes on 50 toward waypoint 3.
        {"overshoot", 358, {368, 408, 608, 900}, 426, 458, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::Mission& m = raid_on_route(core::kMissionMainForce, c.route);
        m.X = c.start_x;
        m.Dest_X = c.route[0];
        m.Route_Leg = 0;
        game::Move_Raid(game, kRaid);
        EXPECT_EQ(m.X, c.x_after_one);
        EXPECT_EQ(m.Y, kLine);
        EXPECT_EQ(m.Route_Leg, c.leg_after_one);
        game::Move_Raid(game, kRaid);
        EXPECT_EQ(m.X, c.x_after_two);
        EXPECT_EQ(m.Route_Leg, c.leg_after_two);
    }
}

TEST_F(MovementTest, ARaidReachingItsTargetPlaysItsSoundAndBombs) {
    struct Case {
        int type;
        int roll;
        std::optional<int> sound;
        int activity;
    };
    const Case cases[] = {
        {core::kMissionMainForce, 1, 27, core::kActivityBombing},
        {core::kMissionMainForce, 2, 27, core::kActivityBombing},
        {core::kMissionMainForce, 3, 28, core::kActivityBombing},
        {core::kMissionMainForce, 5, 30, core::kActivityBombing},
        {core::kMissionMainForce, 8, 33, core::kActivityBombing},
        {core::kMissionMainForce, 9, 34, core::kActivityBombing},
        {core::kMissionSpoof, 3, 27, core::kActivityBombing},
        {core::kMissionSpoof, 4, 28, core::kActivityBombing},
        {core::kMissionSpoof, 7, 34, core::kActivityBombing},
        {core::kMissionIntruder, 1, 38, core::kActivityBombing},
        {core::kMissionPathfinder, 10, std::nullopt, core::kActivityBombing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " roll " + std::to_string(c.roll));
        sent.clear();
        core::Mission& m = raid_on_route(c.type, {100, 200, 300, 400, 450, 500, 550});
        m.X = 380;
        m.Dest_X = 400;
        m.Route_Leg = 3;
        views.calls.clear();
        game.random().script_rolls({c.roll});
        game::Move_Raid(game, kRaid);
        EXPECT_EQ(game.Dieroll, c.roll);
        EXPECT_EQ(sounds(), c.sound ? std::vector<int>{*c.sound} : std::vector<int>{});
        EXPECT_EQ(m.Activity, c.activity);
        EXPECT_EQ(m.Route_Leg, 4);
        // Over the target it stops on the point and is not redrawn.
        EXPECT_EQ(m.X, 400);
        EXPECT_EQ(m.Dest_X, 450);
        EXPECT_TRUE(views.of("place_mission_marker").empty());
    }
}

TEST_F(MovementTest, ANightfighterRaidPatrolsOverItsTargetUntilItsPatrolTimeIsSpent) {
    core::Mission& m = raid_on_route(core::kMissionNightfighter, {100, 200, 300, 400, 450, 500});
    m.X = 350;
    m.Dest_X = 400;
    m.Route_Leg = 3;
    m.Patrol_Time = 1;
    game.random().script_rolls({4});
    game::Move_Raid(game, kRaid);
    EXPECT_EQ(reports(), std::vector<std::string>{"Intruder patrols!...."});
    EXPECT_EQ(m.Activity, core::kActivityPatrolling);
    EXPECT_EQ(m.Order, core::kOrderPatrol);
    EXPECT_EQ(m.Route_Leg, 3);
    EXPECT_EQ(m.X, 400);
    EXPECT_EQ(m.Dest_X, 400);
    EXPECT_TRUE(sounds().empty());

    Check_Fuel(game, kRaid);
    EXPECT_EQ(m.Activity, core::kActivityPatrolling) << "patrol time left";

    m.Patrol_Time = 0;
    Check_Fuel(game, kRaid);
    EXPECT_EQ(reports().back(), "C is low on fuel and returns to base!");
    EXPECT_EQ(m.Activity, core::kActivityFlying);
    EXPECT_EQ(m.Order, core::kOrderReturn);
    EXPECT_EQ(m.Route_Leg, 4);
    EXPECT_EQ(m.Dest_X, 450);
}

TEST_F(MovementTest, ARaidHomeFromItsLastLegLandsAndItsUnitsGain) {
    for (int side : {core::kBritish, core::kGerman}) {
        SCOPED_TRACE("player side " + std::to_string(side));
        sent.clear();
        game.Player_Side = static_cast<int16_t>(side);
        core::Mission& m = flying_raid(core::kMissionMainForce, 190, kLine, 208, kLine);
        m.Route_Leg = 7;
        m.Order = core::kOrderReturn;
        core::Unit& squadron = game.Units[40];
        squadron = core::Unit{};
        squadron.Assigned_Mission = kRaid;
        squadron.Experience = 50;
        squadron.Morale = 80;
        views.calls.clear();
        game::Move_Raid(game, kRaid);
        EXPECT_EQ(sounds(), std::vector<int>{7});
        EXPECT_EQ(reports(), std::vector<std::string>{side == core::kBritish ? "Raid C has landed!"
                                                                             : "Raid has landed!"});
        EXPECT_EQ(m.Activity, 0);
        EXPECT_EQ(m.Order, 0);
        EXPECT_EQ(m.Mission_Type, 0);
        EXPECT_EQ(squadron.Experience, 51);
        EXPECT_EQ(squadron.Morale, 81);
        EXPECT_EQ(views.of("park_mission_markers"), std::vector<std::string>{"33"});
    }
}

TEST_F(MovementTest, ASortieReachingItsPointPatrolsThereAndOneReachingHomeLandsAPulseLater) {
    core::Mission& m = flying_sortie(500, 500, 560, 500, core::kOrderPatrol);
    game::Move_Raid(game, kUnit);
    EXPECT_EQ(m.X, 560);
    EXPECT_EQ(m.Activity, core::kActivityPatrolling);

    flying_sortie(kAirfieldX, kAirfieldY - 100, kAirfieldX, kAirfieldY, core::kOrderReturn);
    m.Activity = core::kActivityFlyingHome;
    game::Move_Raid(game, kUnit);
    EXPECT_EQ(m.Y, kAirfieldY);
    EXPECT_EQ(m.Activity, core::kActivityLandingLast) << "17, 18 and 19 in the pulse of arrival";
    EXPECT_TRUE(sounds().empty());
    game::Move_Raid(game, kUnit);
    EXPECT_EQ(m.Activity, core::kActivityLanded);
    EXPECT_EQ(m.Order, core::kOrderNone);
    EXPECT_EQ(sounds(), std::vector<int>{7});
    EXPECT_EQ(game.Units[kUnit].Experience, 61);
    EXPECT_EQ(game.Units[kUnit].Morale, 71);
}

TEST_F(MovementTest, ASortieEndingAPulseInsideBritishAirspaceGivesUp) {
    struct Case {
        float x;
        bool gives_up;
    };
    // Measured from (40, 555) after the pulse, rounded: 319 gives up, 320 does not.
    const Case cases[] = {{359, true}, {359.4F, true}, {359.6F, false}, {360, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        core::Mission& m = flying_sortie(c.x, 555, c.x, 555, core::kOrderIntercept);
        m.Target_Mission = kRaid;
        raid().Plotted = 0;
        game::Move_Raid(game, kUnit);
        EXPECT_EQ(m.Activity == core::kActivityFlyingHome, c.gives_up);
        EXPECT_EQ(m.Order == core::kOrderReturn, c.gives_up);
        EXPECT_EQ(m.Target_Mission == 0, c.gives_up);
        EXPECT_EQ(game.Units[kUnit].Status == core::kStatusReturning, c.gives_up);
        if (c.gives_up) {
            EXPECT_EQ(m.Dest_X, kAirfieldX);
            EXPECT_EQ(m.Dest_Y, kAirfieldY);
        }
    }
}

// What a flight's end writes to the war diary, and the units' limits after their gains.
TEST_F(MovementTest, LandingsAndTurnsForHomeGoToTheWarDiaryAndKeepTheUnitsInTheirLimits) {
    campaign::Open_War_Diary(game);
    const std::string unit_name = core::Trim(game.Units[kUnit].Name.view());
    const auto diary_since = [this](size_t from) {
        const auto& lines = game.war_diary().lines();
        return std::vector<std::string>(lines.begin() + static_cast<long>(from), lines.end());
    };

    core::Mission& sortie = flying_sortie(359, 555, 359, 555, core::kOrderIntercept);
    size_t from = game.war_diary().lines().size();
    game::Move_Raid(game, kUnit);
    EXPECT_EQ(
        diary_since(from),
        std::vector<std::string>{unit_name + " has reached British airspace and abandons raid."});

    flying_sortie(kAirfieldX, kAirfieldY, kAirfieldX, kAirfieldY, core::kOrderReturn);
    sortie.Activity = core::kActivityLandingLast;
    game.Units[kUnit].AC_Ready[1] = 14;  // more than a Staffel holds
    from = game.war_diary().lines().size();
    game::Move_Raid(game, kUnit);
    EXPECT_EQ(diary_since(from), std::vector<std::string>{unit_name + " has landed."});
    EXPECT_EQ(game.Units[kUnit].AC_Ready[1], 12);

    core::Mission& m = flying_raid(core::kMissionMainForce, 190, kLine, 208, kLine);
    m.Route_Leg = 7;
    m.Order = core::kOrderReturn;
    const std::vector<std::string> report = campaign::Raid_Report_Lines(game.state(), kRaid);
    from = game.war_diary().lines().size();
    game::Move_Raid(game, kRaid);
    const std::vector<std::string> written = diary_since(from);
    // The landing's report line, then the raid's report.
    ASSERT_EQ(written.size(), report.size() + 1);
    EXPECT_EQ(written.front(), "Raid C has landed!");
    EXPECT_EQ(std::vector<std::string>(written.begin() + 1, written.end()), report);
}

// A raid whose last aircraft crashes on landing has one end: it is destroyed, with one raid
// report in the War Diary, and it neither lands nor gains anything afterwards.
TEST_F(MovementTest, ARaidWhoseLastAircraftCrashesOnLandingIsDestroyedOnce) {
    campaign::Open_War_Diary(game);
    game.Player_Side = core::kBritish;
    game.Landing_Conditions = "Good";
    core::Mission& m = flying_raid(core::kMissionMainForce, 190, kLine, 208, kLine);
    m.Route_Leg = 7;
    m.Order = core::kOrderReturn;
    m.Activity = core::kActivityFlyingHome;
    m.Aircraft = 1;
    core::Unit& squadron = game.Units[40];
    squadron = core::Unit{};
    squadron.Name = "No. 61 Sqn";
    squadron.Side = core::kBritish;
    squadron.In_Use = 1;
    squadron.AC_Type[1] = testing_util::kTwinEngineType;
    squadron.AC_Ready[1] = 1;
    squadron.Assigned_Mission = kRaid;
    squadron.Experience = 70;
    // The accident on a 5 of its 5 per mille, the two-sided die's 1 destroying it, then the loss.
    game.random().script_rolls({5, 1, 7, 5});
    const std::vector<std::string> report = campaign::Raid_Report_Lines(game.state(), kRaid);
    const std::size_t from = game.war_diary().lines().size();

    game::Move_Raid(game, kRaid);

    const std::vector<std::string> posted = reports();
    EXPECT_EQ(std::count(posted.begin(), posted.end(), "Raid C has been destroyed!"), 1);
    EXPECT_EQ(std::count(posted.begin(), posted.end(), "Raid C has landed!"), 0);
    const std::vector<std::string>& diary = game.war_diary().lines();
    ASSERT_GT(report.size(), 1U);
    EXPECT_EQ(std::count(diary.begin() + static_cast<long>(from), diary.end(), report[1]), 1)
        << "one raid report";
    EXPECT_EQ(m.Activity, core::kActivityLanded) << "left on the ground as a raid lost in the air";
    EXPECT_EQ(m.Aircraft, 0);
}

TEST_F(MovementTest, ASortieWhoseRaidIsNotPlottedKeepsItsCourseAndSaysSo) {
    core::Mission& m = flying_sortie(500, 500, 700, 500, core::kOrderIntercept);
    m.Target_Mission = kRaid;
    flying_raid(core::kMissionMainForce, 900, 500, 1000, 500).Plotted = 0;
    game::Move_Raid(game, kUnit);
    game::Move_Raid(game, kUnit);
    EXPECT_EQ(reports(), (std::vector<std::string>{"II./NJG 1 cannot locate Raid!",
                                                   "II./NJG 1 cannot locate Raid!"}));
    EXPECT_EQ(m.Dest_X, 700);
    EXPECT_EQ(m.X, 700) << "two pulses of 108 cover the 200 to its destination";
}

TEST_F(MovementTest, ASortieThatLostItsRaidPatrolsARandomPointAndStaysOnIt) {
    core::Mission& m = flying_sortie(400, 873, 400, 873, core::kOrderIntercept);
    m.Target_Mission = 0;
    game.random().script_uniforms({0.5, 0.1});
    game::Move_Raid(game, kUnit);
    EXPECT_EQ(m.Dest_X, 265);
    EXPECT_EQ(m.Dest_Y, 873);
    EXPECT_EQ(m.Order, core::kOrderPatrol) << "the patrol order is not lost on the next pulse";
    EXPECT_EQ(messages_of("52"), (std::vector<std::vector<std::string>>{{" 5", " 265", " 873"}}));

    game::Move_Raid(game, kUnit);
    game::Move_Raid(game, kUnit);
    EXPECT_EQ(m.Dest_X, 265);
    EXPECT_EQ(m.Dest_Y, 873);
    EXPECT_EQ(m.X, 265);
    EXPECT_EQ(m.Activity, core::kActivityPatrolling);
    EXPECT_EQ(messages_of("52").size(), 1U) << "no new point is drawn";
}

TEST_F(MovementTest, ASortieTurnsForHomeWhenItsFuelCoversOnlyTheWayHome) {
    struct Case {
        int fuel;
        int roll;
        bool turns;
        bool sound;
    };
    // 200 units from its airfield at speed 270: Int(200 / 108) + 1 = 2 pulses home.
    const Case cases[] = {{4, 3, true, false}, {4, 2, true, true}, {5, 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("fuel " + std::to_string(c.fuel) + " roll " + std::to_string(c.roll));
        sent.clear();
        core::Mission& m =
            flying_sortie(kAirfieldX, kAirfieldY - 200, 900, 100, core::kOrderIntercept);
        m.Fuel = static_cast<int16_t>(c.fuel);
        m.Target_Mission = kRaid;
        if (c.roll > 0) game.random().script_rolls({c.roll});
        Check_Fuel(game, kUnit);
        EXPECT_EQ(m.Activity == core::kActivityFlyingHome, c.turns);
        EXPECT_EQ(m.Order == core::kOrderReturn, c.turns);
        EXPECT_EQ(m.Target_Mission == 0, c.turns);
        EXPECT_EQ(m.Dest_X == kAirfieldX && m.Dest_Y == kAirfieldY, c.turns);
        EXPECT_EQ(game.Units[kUnit].Status == core::kStatusReturning, c.turns);
        EXPECT_EQ(reports(), c.turns ? std::vector<std::string>{"II./NJG 1 is low on fuel and "
                                                                "turns back to base!"}
                                     : std::vector<std::string>{});
        EXPECT_EQ(sounds(), c.sound ? std::vector<int>{37} : std::vector<int>{});
    }
}

TEST_F(MovementTest, TheShownUnitsFuelIsShownInMinutes) {
    flying_sortie(kAirfieldX, kAirfieldY - 200, 900, 100, core::kOrderPatrol).Fuel = 14;
    Check_Fuel(game, kUnit);
    EXPECT_TRUE(views.of("set_fuel_caption").empty());
    game.Current_Unit = kUnit;
    Check_Fuel(game, kUnit);
    EXPECT_EQ(views.of("set_fuel_caption"), std::vector<std::string>{"Fuel:  140 min"});
}

TEST_F(MovementTest, AnUnbasedSortieAirborneCountsItsHomeAsWhereItIs) {
    game.Units[kUnit].Airfield = 0;
    core::Mission& m = flying_sortie(600, 400, 900, 100, core::kOrderIntercept);
    m.Fuel = 3;
    game.random().script_rolls({6});
    ASSERT_NO_THROW(Check_Fuel(game, kUnit));
    // One pulse home from where it is, with 3 pulses of fuel: it turns back there.
    EXPECT_EQ(m.Activity, core::kActivityFlyingHome);
    EXPECT_EQ(m.Dest_X, 600);
    EXPECT_EQ(m.Dest_Y, 400);
    EXPECT_EQ(Home_Airfield_Status(game, kUnit), 100);
    game.Units[kUnit].Airfield = testing_util::kAirfield;
    EXPECT_EQ(Home_Airfield_Status(game, kUnit), 60);
}

TEST(AttackAspect, TheDifferenceOfTheHeadingsGivesTheAspect) {
    struct Case {
        int heading, other;
        std::optional<int16_t> aspect;
    };
    const Case cases[] = {
        {10, 340, 2}, {10, 341, 1}, {200, 200, 3}, {0, 360, 3},   {0, 30, 1},
        {0, 31, 2},   {0, 150, 2},  {0, 151, 3},   {0, 215, 3},   {0, 216, 2},
        {0, 330, 2},  {0, 331, 1},  {359, 0, 1},   {400, 100, 2}, {0, 361, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.heading) + " and " + std::to_string(c.other));
        EXPECT_EQ(Attack_Aspect(c.heading, c.other), c.aspect);
        EXPECT_EQ(Attack_Aspect(c.other, c.heading), c.aspect);
    }
}

TEST_F(MovementTest, AChasingFighterAimsAtTheRaidOrWhereItWillBe) {
    struct Case {
        const char* name;
        float x, y;
        int heading;
        int activity;
        int raid_heading;
        float dest_x, dest_y;
    };
    // The raid at (500, 500) flies east, 68 a pulse; the fighter covers 108.
    const Case cases[] = {
        {"within one pulse", 500, 600, 0, core::kActivityIntercepting, 90, 500, 500},
        {"beside the raid: its predicted point", 500, 800, 0, core::kActivityIntercepting, 90, 636,
         500},
        {"from astern", 500, 800, 90, core::kActivityIntercepting, 90, 500, 500},
        {"nearly astern", 500, 800, 80, core::kActivityIntercepting, 90, 500, 500},
        {"attacking", 500, 800, 0, core::kActivityAttacking, 90, 500, 500},
        {"within 50 more of the two-pulse point", 560, 630, 0, core::kActivityIntercepting, 90, 500,
         500},
        {"no aspect: course kept", 500, 800, 0, core::kActivityIntercepting, 400, 111, 222},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::Mission& f = flying_sortie(c.x, c.y, 111, 222, core::kOrderIntercept);
        f.Heading = static_cast<int16_t>(c.heading);
        f.Activity = static_cast<int16_t>(c.activity);
        flying_raid(core::kMissionMainForce, 500, 500, 900, 500).Heading =
            static_cast<int16_t>(c.raid_heading);
        Intercept_Course(game, kUnit, kRaid);
        EXPECT_NEAR(f.Dest_X, c.dest_x, 0.01);
        EXPECT_NEAR(f.Dest_Y, c.dest_y, 0.01);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace simulation
