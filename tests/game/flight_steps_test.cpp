// The flight steps of a pulse: British take-off, assembly and the result records; the ground
// radar's reach, chances and first detection; the computer's turn; German take-off; the search's
// raids, contact reports and refuelling; the flak over the target and a raid with no aircraft
// left there; raids under attack; and a game replaced during a report's wait.
#include "game/flight_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../simulation/flight_fixture.h"
#include "../simulation/replacing_loop.h"
#include "core/event_loop.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "game/mission_movement.h"

namespace simulation {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::FlightTest;
using testing_util::kAirfield;
using testing_util::kAirfieldX;
using testing_util::kAirfieldY;
using testing_util::kRaid;
using testing_util::kUnit;

constexpr int kSquadron = 120;
constexpr int kOtherSquadron = 121;
constexpr int kRadarSite = 10;
constexpr float kSiteX = 1000;
constexpr float kSiteY = 500;
constexpr int kCity = 11;

class FlightStepsTest : public FlightTest {
protected:
    // Raid 33, "C", of `type` waiting on the ground to take off at `pulse`, with its route's first
    // point east of the home point.
    core::Mission& planned_raid(int type, int pulse) {
        core::Mission& m = raid();
        m.Side = core::kBritish;
        m.Mission_Type = static_cast<int16_t>(type);
        m.Name = "C";
        m.Activity = core::kActivityOrdered;
        m.Takeoff_Pulse = static_cast<int16_t>(pulse);
        m.Speed = 170;
        m.Target = kCity;
        m.Waypoint1_X = 600;
        m.Waypoint1_Y = 556;
        return m;
    }

    // A British squadron of `ready` aircraft assigned to raid 33.
    core::Unit& squadron(int unit, int ready) {
        core::Unit& u = game.Units[unit];
        u.Side = core::kBritish;
        u.In_Use = 1;
        u.AC_Ready[1] = static_cast<int16_t>(ready);
        u.Assigned_Mission = simulation::testing_util::kRaid;
        return u;
    }

    // The radar site at (kSiteX, kSiteY) and raid 33 of `type` flying `distance` west of it.
    core::Mission& raid_near_site(int type, int aircraft, float distance) {
        core::Target& site = game.Targets[kRadarSite];
        site.Kind = core::kKindRadarSite;
        site.X = kSiteX;
        site.Y = kSiteY;
        core::Mission& m = flying_raid(type, kSiteX - distance, kSiteY, 0, kSiteY);
        m.Aircraft = static_cast<int16_t>(aircraft);
        return m;
    }

    int count_of(const std::vector<int>& ids, int id) const {
        int n = 0;
        for (int x : ids) n += x == id ? 1 : 0;
        return n;
    }
};

// -- Step 1: British raids

TEST_F(FlightStepsTest, ARaidWithNoAircraftLandsAtOnceAndStillTakesOffAtItsPulse) {
    core::Mission& m = planned_raid(core::kMissionMainForce, 22);
    m.Aircraft = 0;

    game.Current_Pulse = 20;
    ASSERT_TRUE(game::Step_British_Raids(game));
    EXPECT_EQ(m.Activity, core::kActivityLanded) << "landed before its take-off pulse";

    game.Current_Pulse = 22;
    ASSERT_TRUE(game::Step_British_Raids(game));
    EXPECT_EQ(m.Activity, core::kActivityTakingOff) << "takes off all the same";
    EXPECT_EQ(m.Aircraft, 0);
    ASSERT_EQ(game.Raid_Result_Count, 1);
    ASSERT_EQ(game.Raid_Results.size(), 2u);
    EXPECT_EQ(game.Raid_Results[1].Mission, simulation::testing_util::kRaid);
    EXPECT_EQ(game.Raid_Results[1].Aircraft, 0);
    EXPECT_EQ(m.Result_Index, 1);

    game.Current_Pulse = 23;
    ASSERT_TRUE(game::Step_British_Raids(game));
    EXPECT_EQ(m.Activity, core::kActivityLanded) << "back on the ground the next pulse";
}

TEST_F(FlightStepsTest, TakeOffPlacesTheRaidHomeCountsTheSquadronsAndOpensAResultRecord) {
    core::Mission& m = planned_raid(core::kMissionNightfighter, 20);
    m.Aircraft = 5;
    m.Identified = 1;
    m.Radar_Quality = 50;
    m.Radar_Alerted = 1;
    m.Intercept_Checks = 3;
    m.X = 0;  // an unplaced slot stands at the map origin
    m.Y = 0;
    core::Unit& first = squadron(kSquadron, 12);
    first.Total_Sorties = 40;
    first.Attacks_Made = 2;
    squadron(kOtherSquadron, 8);
    game.Units[122] = game.Units[kOtherSquadron];
    game.Units[122].Assigned_Mission = 34;  // another raid's squadron
    game.Current_Week = 7;
    game.British_Sorties = 100;
    // A record of an earlier raid of the night is kept.
    game.Raid_Result_Count = 1;
    game.Raid_Results.resize(2);
    game.Raid_Results[1].Mission = 31;
    game.Raid_Results[1].Aircraft = 30;

    ASSERT_TRUE(game::Step_British_Raids(game));

    EXPECT_EQ(m.Activity, core::kActivityTakingOff);
    EXPECT_EQ(m.Aircraft, 20);
    EXPECT_EQ(m.Patrol_Time, 12) << "a Nightfighter raid patrols twelve pulses";
    EXPECT_EQ(m.Identified, 0);
    EXPECT_EQ(m.Radar_Quality, 0);
    EXPECT_EQ(m.Radar_Alerted, 0);
    EXPECT_EQ(m.Intercept_Checks, 0);
    EXPECT_FLOAT_EQ(m.X, 208) << "on the British home point";
    EXPECT_FLOAT_EQ(m.Y, 556);
    EXPECT_EQ(first.Total_Sorties, 52);
    EXPECT_EQ(first.Attacks_Made, 0);
    EXPECT_EQ(game.Units[kOtherSquadron].Total_Sorties, 8);
    EXPECT_EQ(game.Units[122].Total_Sorties, 0) << "not this raid's squadron";
    EXPECT_EQ(game.British_Sorties, 120);

    ASSERT_EQ(game.Raid_Result_Count, 2);
    ASSERT_EQ(game.Raid_Results.size(), 3u);
    EXPECT_EQ(game.Raid_Results[1].Aircraft, 30) << "the earlier record kept";
    EXPECT_EQ(m.Result_Index, 2);
    core::Raid_Result expected;
    expected.Mission = simulation::testing_util::kRaid;
    expected.Week = 7;
    expected.Mission_Type = core::kMissionNightfighter;
    expected.Target = kCity;
    expected.Aircraft = 20;
    EXPECT_EQ(game.Raid_Results[2], expected);
}

// The count planned and the count that takes off part when a squadron was refitted or
// reinforced after the planning: the host tells the client the count that flies.
TEST_F(FlightStepsTest, TheHostTellsTheClientARaidsCountWhenItDiffersAtTakeOff) {
    struct Case {
        const char* name;
        int16_t mode;
        int planned;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"the host, a count changed since planning",
         core::kModeHost,
         15,
         {core::Mission_Strength_Message(simulation::testing_util::kRaid, 12)}},
        {"the host, the count planned", core::kModeHost, 12, {}},
        {"against the computer, nobody to tell", core::kModeComputer, 15, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        game.Game_Mode = c.mode;
        core::Mission& m = planned_raid(core::kMissionMainForce, 20);
        m.Aircraft = static_cast<int16_t>(c.planned);
        squadron(kSquadron, 12);
        game.Raid_Result_Count = 0;
        game.Raid_Results.assign(1, core::Raid_Result{});

        ASSERT_TRUE(game::Step_British_Raids(game));

        EXPECT_EQ(m.Aircraft, 12);
        std::vector<std::string> told;
        for (const auto& s : sent_of_type("112")) told.push_back(s.second);
        EXPECT_EQ(told, c.told);
    }
}

TEST_F(FlightStepsTest, TheRecordCountIsLoggedBelowTestLevelOne) {
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        game.Test_Level = static_cast<int16_t>(level);
        game.program_log().open_in_memory();
        game.Raid_Result_Count = 0;
        planned_raid(core::kMissionMainForce, 20);
        ASSERT_TRUE(game::Step_British_Raids(game));
        std::vector<std::string> lines;
        for (const std::string& line : game.program_log().lines()) {
            if (line.rfind("MDatat", 0) == 0) lines.push_back(line);
        }
        const std::vector<std::string> expected =
            level < 1 ? std::vector<std::string>{"MDatatPoints:  1"} : std::vector<std::string>{};
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(FlightStepsTest, TakeOffSoundsAndTheExtraEngineNoteOnATenSidedRollOfThreeOrLess) {
    struct Case {
        int roll;
        std::vector<int> sounds;
    };
    for (const Case& c :
         {Case{1, {40, 8, 7}}, Case{3, {40, 8, 7}}, Case{4, {8, 7}}, Case{10, {8, 7}}}) {
        SCOPED_TRACE(c.roll);
        sent.clear();
        game.Dieroll = 0;
        planned_raid(core::kMissionPathfinder, 20);
        game.random().script_rolls({c.roll});
        ASSERT_TRUE(game::Step_British_Raids(game));
        EXPECT_EQ(sounds(), c.sounds);
        EXPECT_EQ(game.Dieroll, 0) << "the roll is not stored";
    }
}

TEST_F(FlightStepsTest, ARaidAssemblesForThreePulsesAfterItsTakeOffAndMovesOnTheFourth) {
    core::Mission& m = planned_raid(core::kMissionMainForce, 20);
    squadron(kSquadron, 10);
    struct Pulse {
        int pulse;
        int activity;
        bool at_home;
    };
    for (const Pulse& p : {Pulse{20, 2, false}, Pulse{21, 3, true}, Pulse{22, 4, true},
                           Pulse{23, 5, true}, Pulse{24, 6, false}, Pulse{25, 6, false}}) {
        SCOPED_TRACE(p.pulse);
        game.Current_Pulse = static_cast<int16_t>(p.pulse);
        ASSERT_TRUE(game::Step_British_Raids(game));
        EXPECT_EQ(m.Activity, p.activity);
        if (p.at_home) {
            EXPECT_EQ(m.X, game.UK_Base_X);
            EXPECT_EQ(m.Y, game.UK_Base_Y);
            EXPECT_EQ(m.Dest_X, m.Waypoint1_X);
            EXPECT_EQ(m.Pulses_Flown, 0);
        }
    }
    EXPECT_GT(m.X, game.UK_Base_X) << "on its way to the first point";
    EXPECT_EQ(m.Pulses_Flown, 2);
}

TEST_F(FlightStepsTest, APatrollingNightfighterRaidCountsDownItsPatrol) {
    core::Mission& m = flying_raid(core::kMissionNightfighter, 700, 500, 700, 500);
    m.Aircraft = 6;
    m.Activity = core::kActivityPatrolling;
    m.Patrol_Time = 5;
    m.Pulses_Flown = 3;
    ASSERT_TRUE(game::Step_British_Raids(game));
    EXPECT_EQ(m.Patrol_Time, 4);
    EXPECT_EQ(m.Pulses_Flown, 4);
    EXPECT_EQ(m.X, 700) << "patrols where it stands";
}

TEST_F(FlightStepsTest, ARaidOnTheGroundHasItsIconsParked) {
    planned_raid(core::kMissionMainForce, 30).Aircraft = 10;
    ASSERT_TRUE(game::Step_British_Raids(game));
    EXPECT_EQ(views.of("park_mission_markers"), std::vector<std::string>{"33"});
}

// -- Step 2: ground radar

TEST_F(FlightStepsTest, EachGapSetsTheReachOfTheSitesAndTheDetectionChance) {
    struct Case {
        int gap;
        int reach;
        int chance;
    };
    for (const Case& c : {Case{-2, 550, 80}, Case{-1, 600, 85}, Case{0, 650, 90}, Case{1, 700, 95},
                          Case{2, 750, 99}}) {
        for (int beyond : {0, 1}) {
            SCOPED_TRACE(std::to_string(c.gap) + (beyond ? " beyond reach" : " at reach"));
            game.Ground_Radar_Gap = static_cast<int16_t>(c.gap);
            core::Mission& m =
                raid_near_site(core::kMissionMainForce, 40, static_cast<float>(c.reach + beyond));
            m.Radar_Quality = 0;
            m.Plotted = 0;
            ASSERT_TRUE(game::Step_Ground_Radar(game));
            EXPECT_EQ(game.Radar_Detection_Chance, c.chance);
            EXPECT_EQ(m.Plotted, beyond ? 0 : 1);
            EXPECT_EQ(m.Radar_Quality, beyond ? 0 : c.chance);
        }
    }
}

TEST_F(FlightStepsTest, AGapOutsideTheTableDetectsNothingAndKeepsTheLastChance) {
    game.Ground_Radar_Gap = 3;
    game.Radar_Detection_Chance = 85;
    core::Mission& m = raid_near_site(core::kMissionMainForce, 40, 0);
    ASSERT_TRUE(game::Step_Ground_Radar(game));
    EXPECT_EQ(m.Plotted, 0);
    EXPECT_EQ(game.Radar_Detection_Chance, 85);
}

TEST_F(FlightStepsTest, TheChanceOfDetectionByRaidTypeAndSize) {
    struct Case {
        const char* name;
        int type;
        int aircraft;
        int roll;
        bool plotted;
        int quality;
    };
    const Case cases[] = {
        {"main force on any roll", core::kMissionMainForce, 40, 100, true, 90},
        {"spoof on any roll", core::kMissionSpoof, 5, 100, true, 90},
        {"intruder of 20 below 30", core::kMissionIntruder, 20, 29, true, 30},
        {"intruder of 20 at 30", core::kMissionIntruder, 20, 30, false, 30},
        {"intruder of 24 at 30", core::kMissionIntruder, 24, 30, false, 30},
        {"intruder of 25 below 70", core::kMissionIntruder, 25, 69, true, 70},
        {"intruder of 25 at 70", core::kMissionIntruder, 25, 70, false, 70},
        {"nightfighter on 4", core::kMissionNightfighter, 10, 4, true, 5},
        {"nightfighter on 5", core::kMissionNightfighter, 10, 5, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Ground_Radar_Gap = 0;
        core::Mission& m = raid_near_site(c.type, c.aircraft, 640);
        m.Radar_Alerted = 1;
        m.Plotted = 0;
        game.random().script_rolls({c.roll});
        ASSERT_TRUE(game::Step_Ground_Radar(game));
        EXPECT_EQ(m.Plotted, c.plotted ? 1 : 0);
        EXPECT_EQ(m.Radar_Quality, c.quality);
        EXPECT_EQ(game.random().scripted_rolls_left(), 0u) << "one roll, also for a main force";
    }
}

TEST_F(FlightStepsTest, AFailedRollAtTheFirstSiteInReachIsNotTriedAgainAtAnother) {
    game.Ground_Radar_Gap = 0;
    core::Mission& m = raid_near_site(core::kMissionIntruder, 20, 600);
    m.Radar_Alerted = 1;
    // A second site, later in the list, with the raid right above it.
    core::Target& second = game.Targets[kRadarSite + 5];
    second.Kind = core::kKindRadarSite;
    second.X = m.X;
    second.Y = m.Y;
    // A site earlier in the list that is out of reach is skipped.
    core::Target& far = game.Targets[kRadarSite - 5];
    far.Kind = core::kKindRadarSite;
    far.X = 5000;
    far.Y = 5000;
    game.random().script_rolls({50, 1});
    ASSERT_TRUE(game::Step_Ground_Radar(game));
    EXPECT_EQ(m.Plotted, 0);
    EXPECT_EQ(game.random().scripted_rolls_left(), 1u) << "one roll for the raid";
}

TEST_F(FlightStepsTest, ARaidSeenLastPulseAndOutOfReachKeepsRadarQualityFifty) {
    game.Ground_Radar_Gap = 0;
    core::Mission& m = raid_near_site(core::kMissionMainForce, 40, 900);
    m.Plotted = 1;
    m.Radar_Quality = 90;
    ASSERT_TRUE(game::Step_Ground_Radar(game));
    EXPECT_EQ(m.Plotted, 0);
    EXPECT_EQ(m.Radar_Quality, 50);
    ASSERT_TRUE(game::Step_Ground_Radar(game));
    EXPECT_EQ(m.Radar_Quality, 50) << "kept while unseen";
}

TEST_F(FlightStepsTest, EmptyRaidSlotsAreNeverDetectedBySiteNearTheOrigin) {
    game.Ground_Radar_Gap = 2;
    core::Target& site = game.Targets[kRadarSite];
    site.Kind = core::kKindRadarSite;
    site.X = 10;
    site.Y = 10;
    // An empty slot seen in the last pulse is cleared as any other.
    game.Missions[40].Plotted = 1;
    ASSERT_TRUE(game::Step_Ground_Radar(game));
    for (int slot : core::kBritishRaids) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(game.Missions[slot].Plotted, 0);
        EXPECT_EQ(game.Missions[slot].Radar_Alerted, 0);
    }
    EXPECT_EQ(game.Missions[40].Radar_Quality, 50);
    EXPECT_EQ(count_of(sounds(), 18), 0);
    EXPECT_EQ(sent_of_type("110").size(), core::kBritishRaids.size()) << "every slot placed";
}

TEST_F(FlightStepsTest, TheFirstDetectionAlertsTheGermanSideOnce) {
    struct Case {
        const char* name;
        int ai_side;
        int alert_sounds;
    };
    for (const Case& c : {Case{"players", 0, 1}, Case{"computer British", core::kBritish, 1},
                          Case{"computer German", core::kGerman, 0}}) {
        SCOPED_TRACE(c.name);
        sent.clear();
        game.AI_Side = static_cast<int16_t>(c.ai_side);
        game.AI_Patrol_Pulse = 26;
        game.Ground_Radar_Gap = 0;
        core::Mission& m = raid_near_site(core::kMissionMainForce, 40, 100);
        m.Radar_Alerted = 0;
        ASSERT_TRUE(game::Step_Ground_Radar(game));
        ASSERT_EQ(m.Plotted, 1);
        EXPECT_EQ(m.Radar_Alerted, 1);
        EXPECT_EQ(game.AI_Patrol_Pulse, 0) << "the scheduled patrols stop";
        ASSERT_TRUE(game::Step_Ground_Radar(game));
        EXPECT_EQ(count_of(sounds(), 18), c.alert_sounds) << "only at the first detection";
    }
}

TEST_F(FlightStepsTest, ARaidThatHasBombedIsIdentified) {
    core::Mission& m = flying_raid(core::kMissionMainForce, 0, 0, 0, 0);
    m.Has_Bombed = 1;
    ASSERT_TRUE(game::Step_Ground_Radar(game));
    EXPECT_EQ(m.Identified, 1);
}

// -- Step 3: the computer's night fighters

TEST_F(FlightStepsTest, TheComputerCommandsItsFightersUnderTheHourglass) {
    struct Case {
        int ai_side;
        std::vector<std::string> cursors;
    };
    for (const Case& c : {Case{0, {}}, Case{core::kBritish, {}}, Case{core::kGerman, {"2", "1"}},
                          Case{core::kBothSides, {"2", "1"}}}) {
        SCOPED_TRACE(c.ai_side);
        views.calls.clear();
        game.AI_Side = static_cast<int16_t>(c.ai_side);
        ASSERT_TRUE(game::Step_Computer_Fighters(game));
        EXPECT_EQ(views.of("set_cursor"), c.cursors);
    }
}

// -- Step 4: German sorties

TEST_F(FlightStepsTest, ASortieTakesOffFromItsAirfieldAndFliesTheNextPulse) {
    core::Mission& m = flying_sortie(100, 100, 900, 700, core::kOrderPatrol);
    m.Activity = core::kActivityOrdered;
    m.Takeoff_Pulse = 20;
    m.Fuel = 20;

    ASSERT_TRUE(game::Step_German_Sorties(game));
    EXPECT_EQ(m.Activity, core::kActivityTakingOff);
    EXPECT_EQ(m.X, simulation::testing_util::kAirfieldX);
    EXPECT_EQ(m.Y, simulation::testing_util::kAirfieldY);
    EXPECT_EQ(m.Fuel, 19);
    EXPECT_EQ(count_of(sounds(), 7), 1);
    EXPECT_EQ(views.of("park_mission_markers"), std::vector<std::string>{"5"})
        << "parked while on the ground";

    game.Current_Pulse = 21;
    ASSERT_TRUE(game::Step_German_Sorties(game));
    EXPECT_EQ(m.Activity, core::kActivityFlying);
    EXPECT_EQ(m.Fuel, 18);
    EXPECT_GT(m.X, simulation::testing_util::kAirfieldX) << "moved toward its destination";
}

TEST_F(FlightStepsTest, AGruppeWithoutAnAirfieldTakesOffWhereItStands) {
    game.Units[simulation::testing_util::kUnit].Airfield = 0;
    core::Mission& m = flying_sortie(321, 456, 900, 700, core::kOrderPatrol);
    m.Activity = core::kActivityOrdered;
    m.Takeoff_Pulse = 20;
    ASSERT_TRUE(game::Step_German_Sorties(game));
    EXPECT_EQ(m.Activity, core::kActivityTakingOff);
    EXPECT_EQ(m.X, 321);
    EXPECT_EQ(m.Y, 456);
}

// -- Step 7: contact and refuelling

TEST_F(FlightStepsTest, ASortieWhoseRaidHasLandedReportsNoContactEveryPulse) {
    core::Mission& m = flying_sortie(500, 500, 500, 500, core::kOrderIntercept);
    m.Activity = core::kActivityIntercepting;
    m.Target_Mission = simulation::testing_util::kRaid;
    flying_raid(core::kMissionMainForce, 200, 556, 200, 556).Activity = core::kActivityLanded;
    for (int pulse = 0; pulse < 3; ++pulse) ASSERT_TRUE(game::Step_Contact(game));
    const std::string report = "II./NJG 1 cannot make contact with Raid C";
    EXPECT_EQ(reports(), (std::vector<std::string>{report, report, report}));
    EXPECT_EQ(m.Activity, core::kActivityIntercepting) << "its orders stand";
}

// The computer in command of the German night fighters keeps them off raids it takes for a fake
// main force, a spoof, an intruder or a night fighter; players' searches take every raid.
TEST_F(FlightStepsTest, TheComputerSearchesOnlyRaidsItTakesForAMainForceOrPathfinders) {
    for (int ai_side : {0, core::kBritish, core::kGerman, core::kBothSides}) {
        for (int perceived : {0, 1, 2, 3, 5, 6, 10}) {
            SCOPED_TRACE(std::to_string(ai_side) + " perceived " + std::to_string(perceived));
            game.AI_Side = static_cast<int16_t>(ai_side);
            raid().Perceived_Type = static_cast<int16_t>(perceived);
            const bool computer = ai_side == core::kGerman || ai_side == core::kBothSides;
            const bool ignored = computer && perceived >= 2 && perceived <= 5;
            EXPECT_EQ(game::Ignored_By_Computer(game, simulation::testing_util::kRaid), ignored);
        }
    }
}

TEST_F(FlightStepsTest, AnInterceptingSortieWithoutARaidDoesNothing) {
    core::Mission& m = flying_sortie(500, 500, 500, 500, core::kOrderIntercept);
    m.Activity = core::kActivityAttacking;
    m.Target_Mission = 0;
    ASSERT_TRUE(game::Step_Contact(game));
    EXPECT_TRUE(reports().empty());
}

TEST(FlightStepsTurnaround, ByAirfieldStateAndReadiness) {
    struct Case {
        int status;
        int readiness;
        int pulses;
    };
    const Case cases[] = {
        {0, 0, 30},  {49, 50, 30},  {50, 51, 18}, {69, 70, 18},  {70, 71, 12}, {89, 85, 12},
        {90, 86, 6}, {100, 100, 6}, {40, 45, 30}, {60, 100, 14}, {-1, -1, 6},  {100, 0, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + std::to_string(c.readiness));
        EXPECT_EQ(game::Turnaround_Pulses(c.status, c.readiness), c.pulses);
    }
}

TEST_F(FlightStepsTest, ALandedGruppeRefuelsUntilItsTurnaroundIsDoneOrTheLastPulse) {
    struct Case {
        const char* name;
        int airfield;
        int status;
        int readiness;
        int turnaround;
        int freed_at;
    };
    const Case cases[] = {
        {"30 pulses cut to the last phase", simulation::testing_util::kAirfield, 40, 45, 30, 45},
        {"6 pulses", simulation::testing_util::kAirfield, 95, 90, 6, 27},
        {"unbased counts a whole field", 0, 10, 80, 8, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::Unit& unit = game.Units[simulation::testing_util::kUnit];
        unit.Airfield = static_cast<int16_t>(c.airfield);
        unit.Readiness = static_cast<int16_t>(c.readiness);
        game.Targets[simulation::testing_util::kAirfield].Status = static_cast<int16_t>(c.status);
        core::Mission& m =
            flying_sortie(simulation::testing_util::kAirfieldX,
                          simulation::testing_util::kAirfieldY, 0, 0, core::kOrderNone);
        m.Activity = core::kActivityLanded;
        m.Target_Mission = simulation::testing_util::kRaid;

        ASSERT_TRUE(game::Step_Contact(game));
        EXPECT_EQ(m.Activity, 21);
        EXPECT_EQ(m.Turnaround, c.turnaround);
        EXPECT_EQ(m.Target_Mission, 0);
        EXPECT_EQ(unit.Status, core::kStatusReadying);

        int activity = 21;
        while (activity < c.freed_at - 1) {
            ASSERT_TRUE(game::Step_Contact(game));
            ++activity;
            ASSERT_EQ(m.Activity, activity) << "still refuelling";
        }
        ASSERT_TRUE(game::Step_Contact(game));
        EXPECT_EQ(m.Mission_Type, 0) << "the slot is freed";
        EXPECT_EQ(m.Activity, 0);
        EXPECT_EQ(unit.Status, core::kStatusAlert);
        EXPECT_EQ(unit.Assigned_Mission, 0);
    }
}

// A Gruppe wiped out in the air was rebuilt into Recovery; its refuelling keeps it there, so
// that it does not start the next week on Alert.
TEST_F(FlightStepsTest, AGruppeInRecoveryRefuelsWithoutLeavingIt) {
    core::Unit& unit = game.Units[simulation::testing_util::kUnit];
    game.Targets[simulation::testing_util::kAirfield].Status = 95;
    unit.Readiness = 90;
    core::Mission& m = flying_sortie(simulation::testing_util::kAirfieldX,
                                     simulation::testing_util::kAirfieldY, 0, 0, core::kOrderNone);
    m.Activity = core::kActivityLanded;
    unit.Status = core::kStatusRecovery;

    // Six pulses of turnaround after the first of refuelling.
    for (int pulse = 0; pulse < 7; ++pulse) {
        ASSERT_TRUE(game::Step_Contact(game));
        EXPECT_EQ(unit.Status, core::kStatusRecovery);
    }
    EXPECT_EQ(m.Mission_Type, 0) << "the slot is freed all the same";
}

// -- Step 8: over the target

TEST_F(FlightStepsTest, ARaidOverItsTargetMeetsItsFlakThenFliesOn) {
    struct Case {
        const char* name;
        int type;
        int kind;
        int flak;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {"city with flak",
         core::kMissionMainForce,
         core::kKindCity,
         5,
         {"Raid C encounters flak over Essen"}},
        {"city without flak", core::kMissionMainForce, core::kKindCity, 0, {}},
        {"intruder over an airfield",
         core::kMissionIntruder,
         core::kKindAirfield,
         0,
         {"Raid C encounters light flak over Essen"}},
        {"intruder over a defended airfield",
         core::kMissionIntruder,
         core::kKindAirfield,
         3,
         {"Raid C encounters flak over Essen", "Raid C encounters light flak over Essen"}},
        {"main force over an airfield", core::kMissionMainForce, core::kKindAirfield, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        core::Target& t = game.Targets[kCity];
        t.Name = "Essen";
        t.Kind = static_cast<int16_t>(c.kind);
        t.Flak_Strength = static_cast<int16_t>(c.flak);
        core::Mission& m = flying_raid(c.type, 800, 400, 800, 400);
        m.Target = kCity;
        m.Aircraft = 20;
        m.Activity = core::kActivityBombing;
        ASSERT_TRUE(game::Step_Daylight_And_Target(game));
        // The flak's reports, then the bombing's.
        const std::vector<std::string> all = reports();
        const auto bombing = std::find(all.begin(), all.end(), "Bombers attack Essen!");
        EXPECT_NE(bombing, all.end()) << "the raid bombs after the flak";
        EXPECT_EQ(std::vector<std::string>(all.begin(), bombing), c.reports);
        EXPECT_EQ(m.Activity, core::kActivityFlying);
    }
}

// A raid whose last aircraft fell to the flak over its target (or earlier in the pulse) is gone:
// it meets no light flak, does not bomb and is not sent on along its route.
TEST_F(FlightStepsTest, ARaidWithoutAircraftOverItsTargetTakesNoLightFlakAndDoesNotBomb) {
    struct Case {
        const char* name;
        int type;
        int kind;
        int flak;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {"intruder over a defended airfield",
         core::kMissionIntruder,
         core::kKindAirfield,
         3,
         {"Raid C encounters flak over Essen"}},
        {"intruder over an airfield without flak",
         core::kMissionIntruder,
         core::kKindAirfield,
         0,
         {}},
        {"main force over a city",
         core::kMissionMainForce,
         core::kKindCity,
         5,
         {"Raid C encounters flak over Essen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        core::Target& t = game.Targets[kCity];
        t.Name = "Essen";
        t.Kind = static_cast<int16_t>(c.kind);
        t.Flak_Strength = static_cast<int16_t>(c.flak);
        core::Mission& m = flying_raid(c.type, 800, 400, 800, 400);
        m.Target = kCity;
        m.Aircraft = 0;
        m.Activity = core::kActivityBombing;
        ASSERT_TRUE(game::Step_Daylight_And_Target(game));
        EXPECT_EQ(reports(), c.reports);
        EXPECT_EQ(m.Activity, core::kActivityBombing) << "not sent on";
        EXPECT_TRUE(sent_of_type("110").empty()) << "not placed after a bombing";
    }
}

// -- Steps 5 and 9: attackers and raids under attack

TEST_F(FlightStepsTest, ARaidIsPlottedWhileASortieIsAttackingIt) {
    struct Case {
        int activity;
        int plotted;
    };
    for (const Case& c : {Case{core::kActivityAttacking, 1}, Case{core::kActivityIntercepting, 0},
                          Case{core::kActivityPatrolling, 0}}) {
        SCOPED_TRACE(c.activity);
        core::Mission& r = flying_raid(core::kMissionMainForce, 0, 0, 0, 0);
        r.Plotted = 0;
        r.Attackers = 2;
        core::Mission& s = flying_sortie(0, 0, 0, 0, core::kOrderIntercept);
        s.Activity = static_cast<int16_t>(c.activity);
        s.Target_Mission = simulation::testing_util::kRaid;
        game::Step_British_Flights(game);
        EXPECT_EQ(r.Attackers, 0) << "the attackers are counted afresh each pulse";
        game::Step_Under_Attack(game);
        EXPECT_EQ(r.Plotted, c.plotted);
    }
}

// The slots whose icons are raised on the maps, in order.
class RaisingView : public core::MainWindowView {
public:
    void raise_mission_markers(int slot) override { raised.push_back(slot); }
    std::vector<int> raised;
};

TEST_F(FlightStepsTest, PlottedBritishFlightsAreRaisedOnTheMaps) {
    RaisingView view;
    game.views().install(static_cast<core::MainWindowView&>(view));
    game.Missions[31] = core::Mission{};
    game.Missions[31].Side = core::kBritish;
    game.Missions[31].Plotted = 1;
    game.Missions[32].Side = core::kBritish;
    game.Missions[32].Plotted = 0;
    game.Missions[simulation::testing_util::kUnit].Side =
        core::kGerman;  // a German sortie is never raised here
    game.Missions[simulation::testing_util::kUnit].Plotted = 1;
    game.Missions[44].Side = core::kBritish;
    game.Missions[44].Plotted = 1;
    game::Step_British_Flights(game);
    EXPECT_EQ(view.raised, (std::vector<int>{31, 44}));
    game.views().remove(static_cast<core::MainWindowView&>(view));
}

// -- A game replaced during a report's wait

TEST(FlightStepsReplacedGame, TheStepsStopAtTheFirstWaitThatReplacedTheGame) {
    testing_util::GameReplacingLoop loop;
    core::GameConfig config;
    config.event_loop = &loop;
    core::Game game(config);
    loop.game = &game;
    game.Game_Speed = 1000;  // reports wait at this speed
    game.Current_Pulse = 20;
    // Two sorties chasing a raid that has landed: each would report and wait.
    for (int slot : {3, 4}) {
        core::Mission& s = game.Missions[slot];
        s.Side = core::kGerman;
        s.Mission_Type = core::kMissionGermanNightfighter;
        s.Activity = core::kActivityIntercepting;
        s.Target_Mission = 40;
    }
    game.Missions[40].Side = core::kBritish;
    game.Missions[40].Mission_Type = core::kMissionMainForce;
    game.Missions[40].Activity = core::kActivityLanded;
    // A raid over its target, which the later step would send on.
    core::Mission& over = game.Missions[41];
    over.Side = core::kBritish;
    over.Mission_Type = core::kMissionMainForce;
    over.Aircraft = 10;
    over.Activity = core::kActivityBombing;

    EXPECT_FALSE(game::Flight_Steps(game));
    EXPECT_EQ(loop.turns, 1) << "the second report was not posted";
    EXPECT_EQ(over.Activity, core::kActivityBombing) << "the later steps did not run";
}

// A flight's report or clip may wait; a game replaced in that wait hears no more of the one the
// step began with: nothing after the wait is written into it.
TEST(FlightStepsReplacedGame, AReportOrClipThatReplacedTheGameEndsTheFlightsTurn) {
    constexpr int kHomeRaid = 41;
    constexpr int kSortie = 3;
    constexpr int kLostRaid = 40;
    constexpr int kSquadronHome = 130;
    struct Case {
        const char* name;
        std::function<void(core::Game&)> set_up;
        // Runs the flight's turn; true when it told its caller that it stopped (the movement
        // tells nothing).
        std::function<bool(core::Game&)> run;
        std::function<void(const core::Game&)> check;
    };
    const Case cases[] = {
        {"a raid home reports its landing",
         [](core::Game& game) {
             core::Mission& m = game.Missions[kHomeRaid];
             m.Side = core::kBritish;
             m.Mission_Type = core::kMissionMainForce;
             m.Name = "K";
             m.Activity = core::kActivityFlyingHome;
             m.Route_Leg = 7;
             m.Speed = 170;
             m.X = game.UK_Base_X + 30;
             m.Y = game.UK_Base_Y;
             m.Dest_X = game.UK_Base_X;
             m.Dest_Y = game.UK_Base_Y;
             core::Unit& squadron = game.Units[kSquadronHome];
             squadron.Side = core::kBritish;
             squadron.In_Use = 1;
             squadron.AC_Ready[1] = 10;
             squadron.Experience = 70;
             squadron.Assigned_Mission = kHomeRaid;
         },
         [](core::Game& game) {
             game::Move_Raid(game, kHomeRaid);
             return true;
         },
         [](const core::Game& game) {
             EXPECT_EQ(game.Missions[kHomeRaid].Mission_Type, core::kMissionMainForce);
             EXPECT_EQ(game.Units[kSquadronHome].Experience, 70);
         }},
        {"an intruder reports its patrol over the target",
         [](core::Game& game) {
             core::Mission& m = game.Missions[kHomeRaid];
             m.Side = core::kBritish;
             m.Mission_Type = core::kMissionNightfighter;
             m.Name = "N";
             m.Activity = core::kActivityFlying;
             m.Order = core::kOrderNone;
             m.Route_Leg = 3;  // the leg that reaches the target
             m.Speed = 400;
             m.X = 600;
             m.Y = 500;
             m.Dest_X = 610;
             m.Dest_Y = 500;
         },
         [](core::Game& game) {
             game::Move_Raid(game, kHomeRaid);
             return true;
         },
         [](const core::Game& game) {
             const core::Mission& m = game.Missions[kHomeRaid];
             EXPECT_EQ(m.Activity, core::kActivityFlying);
             EXPECT_EQ(m.Order, core::kOrderNone);
         }},
        {"a sortie that cannot locate its raid",
         [](core::Game& game) {
             core::Mission& s = game.Missions[kSortie];
             s.Side = core::kGerman;
             s.Mission_Type = core::kMissionGermanNightfighter;
             s.Activity = core::kActivityIntercepting;
             s.Order = core::kOrderIntercept;
             s.Target_Mission = kLostRaid;
             s.Speed = 270;
             s.X = 500;
             s.Y = 500;
             s.Dest_X = 900;
             s.Dest_Y = 500;
             game.Missions[kLostRaid].Plotted = 0;
         },
         [](core::Game& game) {
             game::Move_Raid(game, kSortie);
             return true;
         },
         [](const core::Game& game) { EXPECT_FLOAT_EQ(game.Missions[kSortie].X, 500); }},
        {"the controllers' clip of a raid's first detection",
         [](core::Game& game) {
             game.Player_Side = core::kGerman;
             core::Target& site = game.Targets[kRadarSite];
             site.Kind = core::kKindRadarSite;
             site.X = kSiteX;
             site.Y = kSiteY;
             core::Mission& m = game.Missions[kHomeRaid];
             m.Side = core::kBritish;
             m.Mission_Type = core::kMissionMainForce;
             m.Activity = core::kActivityFlying;
             m.X = kSiteX - 100;
             m.Y = kSiteY;
         },
         [](core::Game& game) { return !game::Step_Ground_Radar(game); },
         [](const core::Game& game) { EXPECT_EQ(game.Missions[kHomeRaid].Radar_Alerted, 0); }},
        {"the clip of a Gruppe taking off",
         [](core::Game& game) {
             game.Player_Side = core::kGerman;
             core::Mission& s = game.Missions[kSortie];
             s.Side = core::kGerman;
             s.Mission_Type = core::kMissionGermanNightfighter;
             s.Gruppe = kSortie;
             s.Activity = core::kActivityOrdered;
             s.Takeoff_Pulse = 20;
             s.Fuel = 12;
         },
         [](core::Game& game) { return !game::Step_German_Sorties(game); },
         [](const core::Game& game) { EXPECT_EQ(game.Missions[kSortie].Fuel, 12); }},
        {"the radar clip of a raid leaving its assembly",
         [](core::Game& game) {
             game.Player_Side = core::kGerman;
             core::Mission& m = game.Missions[kHomeRaid];
             m.Side = core::kBritish;
             m.Mission_Type = core::kMissionMainForce;
             m.Aircraft = 10;
             m.Activity = core::kActivityAssemblingLast;
             m.Speed = 170;
             m.X = 300;
             m.Y = 500;
             m.Dest_X = 900;
             m.Dest_Y = 500;
         },
         [](core::Game& game) { return !game::Step_British_Raids(game); },
         [](const core::Game& game) { EXPECT_FLOAT_EQ(game.Missions[kHomeRaid].X, 300); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_util::GameReplacingLoop loop;
        core::GameConfig config;
        config.event_loop = &loop;
        core::Game game(config);
        game.Game_Speed = 1000;  // reports wait at this speed, and clips play
        game.Play_Game_Videos = true;
        game.Player_Side = core::kBritish;
        game.Current_Pulse = 20;
        game.UK_Base_X = 208;
        game.UK_Base_Y = 556;
        game.Landing_Conditions = "Very Good";
        c.set_up(game);
        loop.game = &game;

        EXPECT_TRUE(c.run(game)) << "the step went on past the replaced game";
        EXPECT_EQ(loop.turns, 1) << "nothing waited again after the game was replaced";
        c.check(game);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace simulation
