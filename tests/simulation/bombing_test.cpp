// Bombing: the load a raid carries by range and crew, the tonnage steps by raid type, the city
// and airfield tables, morale after the die, the firestorm, the tallies, and what is told to the
// other computer and to the map.
#include "simulation/bombing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/random.h"
#include "flight_fixture.h"

namespace simulation {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::FlightTest;
using testing_util::kRaid;
using testing_util::kUnit;

constexpr int kCity = 11;
constexpr int kSquadron = 120;
constexpr int kOtherSquadron = 121;
constexpr int kPathfinderSquadron = 94;
// A heavy bomber: 5 tons up to 20 pulses, 2 tons at 40.
constexpr int kHeavy = 20;
// A type that carries no bombs, for squadrons that must not change the tonnage.
constexpr int kUnarmed = 21;
constexpr int kOneTonType = 5;
constexpr const char* kSeparator = "++++++++++++++++++++++++++++++++++++++++++++++";

class BombingTest : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        // No scripted roll left over from the case before.
        while (game.random().scripted_rolls_left() > 0) core::Roll_Apart(game, 1);
        game.war_diary().open_in_memory();
        game.Low_Clouds = core::kClear;
        game.Bombing_Weather = 100;
        game.Research_Level[4] = 4;  // accuracy factor 1
        game.Main_Force_Bombing_Modifier = 0;
        game.British_Bombing_Modifier = 0;
        game.Victory_Level = 0;
        game.Current_Week = 1;
        core::Aircraft_Type& heavy = game.Aircraft_Types[kHeavy];
        heavy.Max_Range = 40;
        heavy.Full_Load_Range = 20;
        heavy.Max_Bomb_Load = 5;
        heavy.Min_Bomb_Load = 2;
        game.Aircraft_Types[kOneTonType] = heavy;
        game.Aircraft_Types[kUnarmed] = heavy;
        game.Aircraft_Types[kUnarmed].Max_Bomb_Load = 0;
        game.Aircraft_Types[kUnarmed].Min_Bomb_Load = 0;

        core::Mission& m = flying_raid(core::kMissionMainForce, 900, 900, 900, 900);
        m.Target = kCity;
        m.Fuel = 10;
        m.Aircraft = 20;
        core::Target& city = game.Targets[kCity];
        city.Name = "Hamburg";
        city.Kind = core::kKindCity;
        city.X = 900;
        city.Y = 900;
        city.Size_Acres = 8000;
        city.Intact_Acres = 8000;
        city.Status = 0;
    }

    // A British squadron of the raid: `aircraft` ready of `type`, crews at 100 %.
    core::Unit& squadron(int unit, int aircraft, int type = kHeavy) {
        core::Unit& u = game.Units[unit];
        u.Name = "No. 61 Sqn";
        u.Side = core::kBritish;
        u.In_Use = 1;
        u.Departure_Turn = 99;
        u.AC_Type[1] = static_cast<int16_t>(type);
        u.AC_Ready[1] = static_cast<int16_t>(aircraft);
        u.AC_Damaged[1] = 0;
        u.Experience = 100;
        u.Morale = 100;
        u.Assigned_Mission = kRaid;
        return u;
    }

    // The lines of the war diary, posts and diary entries alike.
    const std::vector<std::string>& diary() { return game.war_diary().lines(); }
    bool reported(const std::string& line) const {
        const std::vector<std::string> r = reports();
        return std::find(r.begin(), r.end(), line) != r.end();
    }
};

TEST_F(BombingTest, LoadFallsWithRangeAndIsNeverBelowNothing) {
    struct Case {
        const char* name;
        int fuel;
        int type;
        int aircraft;
        int tons;
    };
    const Case cases[] = {
        {"inside the full-load range", 10, kHeavy, 1, 5},
        {"at the full-load range", 20, kHeavy, 1, 5},
        {"half way: 3.5 tons rounds to even", 30, kHeavy, 1, 4},
        {"half way, two aircraft", 30, kHeavy, 2, 7},
        {"at the maximum range", 40, kHeavy, 1, 2},
        {"beyond the maximum range carries nothing", 80, kHeavy, 3, 0},
        {"the one-ton bomber near", 5, kOneTonType, 3, 3},
        {"the one-ton bomber far", 200, kOneTonType, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        raid().Fuel = static_cast<int16_t>(c.fuel);
        squadron(kSquadron, c.aircraft, c.type);
        EXPECT_EQ(Raid_Bomb_Load(game, kRaid, 1), c.tons);
        EXPECT_EQ(Raid_Bomb_Load(game, kRaid, 3), 0) << "no such mode";
    }
}

TEST_F(BombingTest, ASquadronBeyondItsRangeDoesNotCancelTheOthersBombs) {
    squadron(kSquadron, 10);
    core::Aircraft_Type& short_legs = game.Aircraft_Types[kUnarmed];
    short_legs = game.Aircraft_Types[kHeavy];
    short_legs.Max_Range = 12;
    short_legs.Full_Load_Range = 2;  // at 10 pulses: 3 x 0.2 + 2 = 2.6 tons
    squadron(kOtherSquadron, 10, kUnarmed);
    EXPECT_EQ(Raid_Bomb_Load(game, kRaid, 1), 50 + 26);

    raid().Fuel = 30;  // 18 pulses beyond its range the short-legged type would carry -3.4 tons
    EXPECT_EQ(Raid_Bomb_Load(game, kRaid, 1), 35);
}

TEST_F(BombingTest, EqualRangesCarryTheFullLoadUpToThemAndNothingBeyond) {
    game.Aircraft_Types[kHeavy].Max_Range = 20;
    squadron(kSquadron, 2);
    for (const auto& [fuel, tons] : {std::pair{20, 10}, std::pair{21, 0}}) {
        SCOPED_TRACE(fuel);
        raid().Fuel = static_cast<int16_t>(fuel);
        EXPECT_EQ(Raid_Bomb_Load(game, kRaid, 1), tons);
    }
}

TEST_F(BombingTest, DeliveredLoadCountsDamagedAircraftWeightedByCrews) {
    game.Aircraft_Types[kHeavy].Max_Bomb_Load = 2;
    core::Unit& u = squadron(kSquadron, 6);
    u.AC_Damaged[1] = 4;
    u.Experience = 50;
    u.Morale = 80;
    EXPECT_EQ(Raid_Bomb_Load(game, kRaid, 1), 12) << "planned: the ready aircraft only";
    EXPECT_EQ(Raid_Bomb_Load(game, kRaid, 2), 8);
}

TEST_F(BombingTest, ARaidWithoutTargetWritesNothing) {
    squadron(kSquadron, 20);
    raid().Target = 0;
    Bombing_Results(game, kRaid);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(diary().empty());
}

TEST_F(BombingTest, UnderOneTonOnlySaysNoBombsWereDropped) {
    squadron(kSquadron, 0);
    game.random().script_rolls({6});
    Bombing_Results(game, kRaid);

    EXPECT_EQ(reports(), (std::vector<std::string>{"Bombers attack Hamburg!",
                                                   "Destroyed Bombers:  0", "Damaged Bombers:  0",
                                                   "Bombs Dropped: ", "   Total: 0 tons"}));
    ASSERT_FALSE(diary().empty());
    EXPECT_EQ(diary().front(), kSeparator);
    EXPECT_EQ(diary().back(), "No bombs were dropped!");
    EXPECT_EQ(game.random().scripted_rolls_left(), 1U) << "no die";
    EXPECT_TRUE(field_of("242", 1).empty());
    EXPECT_TRUE(views.of("show_bombing").empty());
    EXPECT_EQ(game.Targets[kCity].Intact_Acres, 8000);
    EXPECT_EQ(raid().Has_Bombed, 0);
}

TEST_F(BombingTest, TonnageStepsByRaidType) {
    struct Case {
        const char* name;
        int type;
        int aircraft_left;  // Mission.Aircraft
        std::vector<std::string> steps;
    };
    // 20 aircraft of 5 tons; 2 destroyed and 2 damaged; effectiveness +10 %, difficulty -10 %,
    // weather 90 %, accuracy level 3.
    const Case cases[] = {
        {"Main Force",
         core::kMissionMainForce,
         20,
         {"   Adjusted for Squadron Effectiveness:  110 tons", "   Adjusted for Creep:  88 tons",
          "   Adjusted for Game Difficulty Level:  79 tons", "   Adjusted for Weather:  71 tons",
          "   Adjusted for Accuracy:  67 tons", "   Adjusted for Pathfinders:  67 tons ",
          "   Die Roll:  3"}},
        {"Main Force with no aircraft left skips the creep",
         core::kMissionMainForce,
         0,
         {"   Adjusted for Squadron Effectiveness:  110 tons",
          "   Adjusted for Game Difficulty Level:  99 tons", "   Adjusted for Weather:  89 tons",
          "   Adjusted for Accuracy:  84 tons", "   Adjusted for Pathfinders:  84 tons ",
          "   Die Roll:  3"}},
        {"Spoof",
         core::kMissionSpoof,
         20,
         {"   Adjusted for Squadron Effectiveness:  100 tons", "   Adjusted for Weather:  90 tons",
          "   Die Roll:  3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        sent.clear();
        squadron(kSquadron, 20);
        core::Mission& m = raid();
        m.Mission_Type = static_cast<int16_t>(c.type);
        m.Aircraft = static_cast<int16_t>(c.aircraft_left);
        m.British_Destroyed[core::kCauseFlak] = 2;
        m.British_Damaged[core::kCauseFlak] = 1;
        m.British_Damaged[core::kCauseDayFighter] = 1;
        game.Main_Force_Bombing_Modifier = 10;
        game.British_Bombing_Modifier = -10;
        game.Bombing_Weather = 90;
        game.Research_Level[4] = 3;
        game.Main_Force_Roll_Total = game.Main_Force_Roll_Count = 0;
        game.Other_Raid_Roll_Total = game.Other_Raid_Roll_Count = 0;
        game.random().script_rolls({3});

        Bombing_Results(game, kRaid);

        const std::vector<std::string> r = reports();
        ASSERT_GE(r.size(), 5 + c.steps.size());
        EXPECT_EQ(r[1], "Destroyed Bombers:  2");
        EXPECT_EQ(r[2], "Damaged Bombers:  2");
        EXPECT_EQ(r[4], "   Total: 100 tons");
        EXPECT_EQ(std::vector<std::string>(r.begin() + 5, r.begin() + 5 + c.steps.size()), c.steps);
        const bool main_force = c.type == core::kMissionMainForce;
        EXPECT_EQ(game.Main_Force_Roll_Count, main_force ? 1 : 0);
        EXPECT_EQ(game.Other_Raid_Roll_Count, main_force ? 0 : 1);
        EXPECT_EQ(main_force ? game.Main_Force_Roll_Total : game.Other_Raid_Roll_Total, 3);
        EXPECT_EQ(game.Dieroll, 3);
    }
}

TEST_F(BombingTest, AccuracyAndPathfinderFactorsTruncateTheSingleFloatProduct) {
    struct Case {
        const char* name;
        int accuracy_level;
        int pathfinders;
        int tons;
    };
    const Case cases[] = {
        {"accuracy 3", 3, 0, 94},         {"pathfinders 12", 4, 12, 100},
        {"pathfinders 13", 4, 13, 104},   {"pathfinders 49", 4, 49, 120},
        {"accuracy above 8", 12, 0, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        squadron(kSquadron, 20);
        // Unarmed pathfinders: they mark the target without adding to the tonnage.
        core::Unit& pf = squadron(kPathfinderSquadron, c.pathfinders - c.pathfinders / 2, kUnarmed);
        pf.AC_Damaged[1] = static_cast<int16_t>(c.pathfinders / 2);
        raid().British_Destroyed = {};
        raid().British_Damaged = {};
        game.Research_Level[4] = static_cast<int16_t>(c.accuracy_level);
        game.random().script_rolls({3});
        Bombing_Results(game, kRaid);
        ASSERT_FALSE(diary().empty());
        EXPECT_TRUE(std::find(diary().begin(), diary().end(),
                              "   Final Adjusted Number of Bombs: " + core::Str(c.tons)) !=
                    diary().end());
        game.war_diary().open_in_memory();
    }
}

TEST_F(BombingTest, TableRowsMeetAtTheirBounds) {
    struct Case {
        const char* name;
        bool city;
        int tons;
        int roll;
        int damage;
    };
    const Case cases[] = {
        {"city 50", true, 50, 6, 12},
        {"city 51", true, 51, 6, 25},
        {"city 3000", true, 3000, 1, 400},
        {"city 9999", true, 9999, 6, 1120},
        {"city above 9999", true, 10000, 6, 1120},
        {"city 0 tons", true, 0, 6, 0},
        {"airfield 32", false, 32, 2, 3},
        {"airfield 33", false, 33, 2, 7},
        {"airfield 97 and more", false, 30000, 6, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.city ? City_Bomb_Damage(c.tons, c.roll) : Airfield_Bomb_Damage(c.tons, c.roll),
                  c.damage);
    }
}

TEST_F(BombingTest, ACityBombedUpdatesTheLocationTheRaidAndTheMaps) {
    squadron(kSquadron, 20);  // 100 tons: 51..100 row
    raid().Target = 3;
    game.Targets[3] = game.Targets[kCity];
    game.Area_Destroyed = 7;
    game.random().script_rolls({4});
    Bombing_Results(game, kRaid);

    const core::Target& t = game.Targets[3];
    EXPECT_EQ(t.Intact_Acres, 8000 - 15);
    EXPECT_EQ(t.Status, 1) << "any loss shows as at least 1 %";
    EXPECT_EQ(game.Area_Destroyed, 7 + 15);
    EXPECT_EQ(game.Target3_Acres, 15);
    EXPECT_EQ(raid().Bomb_Damage, 15);
    EXPECT_EQ(raid().Has_Bombed, 1);
    EXPECT_EQ(raid().Identified, 1);
    EXPECT_EQ(raid().Perceived_Target, 3);
    EXPECT_EQ(raid().Confidence, 100);
    EXPECT_EQ(raid().Perceived_Type, core::kMissionMainForce);
    EXPECT_TRUE(reported("   Bomb Damage to City:  15 acres destroyed!"));
    EXPECT_EQ(diary().back(), kSeparator);
    EXPECT_EQ(messages_of("242"), (std::vector<std::vector<std::string>>{{" 3"}}));
    EXPECT_EQ(messages_of("130"),
              (std::vector<std::vector<std::string>>{{" 3", " 7985", " 1", " 33", " 15"}}));
    EXPECT_EQ(views.of("show_bombing"), (std::vector<std::string>{"900 900"}));
    ASSERT_FALSE(views.location_marks.empty());
    EXPECT_EQ(views.location_marks.back().large_icon, "\\icons\\city5.bmp");
    EXPECT_EQ(views.location_marks.back().small_icon, "\\icons\\smallcity5.bmp");
}

TEST_F(BombingTest, TheClientSendsNoResult) {
    game.Game_Mode = core::kModeClient;
    squadron(kSquadron, 20);
    game.random().script_rolls({4});
    Bombing_Results(game, kRaid);
    EXPECT_EQ(game.Targets[kCity].Intact_Acres, 8000 - 15);
    EXPECT_TRUE(field_of("130", 1).empty());
}

TEST_F(BombingTest, TheDieMovesTheRaidsMorale) {
    struct Case {
        int roll;
        int morale_before;
        int morale_after;
        const char* line;
    };
    const Case cases[] = {
        {1, 50, 65, "   Poor bombing reduces RAF aircrew morale by 5%!"},
        {1, 90, 85, "   Poor bombing reduces RAF aircrew morale by 5%!"},
        {6, 98, 100, "   Accurate bombing raises RAF aircrew morale by 5%!"},
        {3, 70, 70, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll * 1000 + c.morale_before);
        SetUp();
        sent.clear();
        squadron(kSquadron, 20).Morale = static_cast<int16_t>(c.morale_before);
        game.random().script_rolls({c.roll});
        Bombing_Results(game, kRaid);
        EXPECT_EQ(game.Units[kSquadron].Morale, c.morale_after);
        if (c.line) {
            EXPECT_TRUE(reported(c.line));
        }
    }
}

TEST_F(BombingTest, AFirestormNeedsMoreIntactAcresThanItsThreshold) {
    struct Case {
        const char* name;
        int heavy_aircraft;  // 5 tons each, 4 delivered by crews at morale 80
        int intact;
        int victory_level;
        bool fire_die;
        int destroyed;
    };
    const Case cases[] = {
        {"exactly 500 intact", 750, 500, 0, false, 500},
        {"501 intact: 1120 x 2 cut to the intact area", 750, 501, 0, true, 501},
        {"a large city burns", 750, 8000, 0, true, 2240},
        {"630 acres reach the threshold of 500", 325, 8000, 0, true, 1260},
        {"630 acres fall short of 650 late in the war", 325, 8000, 5, false, 630},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        sent.clear();
        squadron(kSquadron, c.heavy_aircraft).Morale = 80;
        raid().Aircraft = static_cast<int16_t>(c.heavy_aircraft);
        raid().Mission_Type = core::kMissionSpoof;
        game.Targets[kCity].Intact_Acres = static_cast<int16_t>(c.intact);
        game.Victory_Level = static_cast<int16_t>(c.victory_level);
        game.Main_Force_Roll_Total = game.Main_Force_Roll_Count = 0;
        game.Units[kUnit].Morale = 70;
        game.Units[kUnit].Departure_Turn = 99;
        game.Area_Destroyed = 0;
        game.random().script_rolls({6, 6});

        Bombing_Results(game, kRaid);

        EXPECT_EQ(game.random().scripted_rolls_left(), c.fire_die ? 0U : 1U);
        EXPECT_EQ(game.Main_Force_Roll_Count, c.fire_die ? 1 : 0) << "the fire die is Main Force's";
        EXPECT_EQ(game.Main_Force_Roll_Total, c.fire_die ? 6 : 0);
        EXPECT_EQ(raid().Bomb_Damage, c.destroyed);
        EXPECT_EQ(game.Area_Destroyed, c.destroyed);
        EXPECT_EQ(game.Targets[kCity].Intact_Acres, c.intact - c.destroyed);
        EXPECT_EQ(reported("   Bombing creates a Firestorm in Hamburg"), c.fire_die);
        EXPECT_EQ(reported("   Firestorm raises Luftwaffe aircrew morale by 10%!"), c.fire_die);
        EXPECT_EQ(game.Units[kSquadron].Morale, c.fire_die ? 90 : 85) << "5 for the die of 6";
        EXPECT_EQ(game.Units[kUnit].Morale, c.fire_die ? 80 : 70);
    }
}

TEST_F(BombingTest, LowCloudWorsensTheAirfieldDieAfterItIsPosted) {
    struct Case {
        int low_clouds;
        int roll;
        int used;
    };
    const Case cases[] = {{core::kOvercast, 2, 1},
                          {core::kOvercast, 3, 1},
                          {core::kBroken, 3, 2},
                          {core::kClear, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.low_clouds) + " " + std::to_string(c.roll));
        SetUp();
        sent.clear();
        squadron(kSquadron, 4);  // 20 tons: the first row
        raid().Mission_Type = core::kMissionIntruder;
        raid().Target = testing_util::kAirfield;
        game.Targets[testing_util::kAirfield].Status = 60;
        game.Targets[testing_util::kAirfield].Intact_Acres = 0;
        game.Area_Destroyed = 0;
        game.Low_Clouds = static_cast<int16_t>(c.low_clouds);
        game.random().script_rolls({c.roll});

        Bombing_Results(game, kRaid);

        EXPECT_TRUE(reported("   Die Roll: " + core::Str(c.roll)));
        EXPECT_EQ(game.Dieroll, c.used);
        const int damage = Airfield_Bomb_Damage(20, c.used);
        EXPECT_EQ(game.Targets[testing_util::kAirfield].Status, 60 - damage);
        EXPECT_TRUE(reported("   Bomb Damage: " + core::Str(damage) + "% destroyed!"));
        EXPECT_EQ(game.Area_Destroyed, 0);
        ASSERT_FALSE(views.location_marks.empty());
        EXPECT_EQ(views.location_marks.back().large_icon, "\\icons\\airfield4.ico");
        EXPECT_EQ(views.location_marks.back().small_icon, "\\icons\\airfield4.ico");
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace simulation
