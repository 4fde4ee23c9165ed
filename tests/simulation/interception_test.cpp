// Radar contact and the attack run: the contact test's distance, doctrine bands, single-engine
// rule, jamming, ground radar and airfield with their reports; the attack run's reports, the
// candidate squadrons, the speed test and what the German side learns of a raid.
#include "simulation/interception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/event_loop.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/text.h"
#include "flight_fixture.h"
#include "replacing_loop.h"

namespace simulation {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::FlightTest;
using testing_util::kAirfield;
using testing_util::kRaid;
using testing_util::kSingleEngineType;
using testing_util::kTwinEngineType;
using testing_util::kUnit;

constexpr int kSquadron = 120;
constexpr int kOtherSquadron = 121;
constexpr int kBomberSquadron = 110;
constexpr int kBomberType = 4;
constexpr int kFastType = 5;
constexpr int kJammerType = 20;
constexpr int kUnarmedType = 11;
// A British Nightfighter raid and its squadron.
constexpr int kEscortRaid = 34;
constexpr int kEscortSquadron = 130;

constexpr const char* kControlProblems = "German fighter control problems prevent interception.";
constexpr const char* kSuperiorControl =
    "Superior German fighter control methods ensure interception.";
constexpr const char* kAirborneJamming = "Airborne jamming prevents interception.";
constexpr const char* kBeyondRange = "Raid is beyond range of ground radar.";
constexpr const char* kRadarJammed = "Jamming of German ground radar prevents interception.";
constexpr const char* kAirfieldDamage = "Damage to fighter airfield disrupts interception.";

using Texts = std::vector<std::string>;

class InterceptionTest : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        // The turn log traces the chances below test level 1.
        game.Test_Level = 0;
        game.turn_log().open_in_memory();
        define_type(kTwinEngineType, "Bf 110 G-4", 30, 4);
        define_type(kSingleEngineType, "Fw 190 A-5", 35, 6);
        define_type(kBomberType, "Lancaster III", 25, 0);
        define_type(kFastType, "Mosquito II NF", 40, 8);
        define_type(kJammerType, "Jammer", 20, 0);
        game.Aircraft_Types[kJammerType].Category = 9;
        define_type(kUnarmedType, "Unarmed", 50, 0);

        // Unit 5's sortie 40 map units from raid 33, which is identified, fully plotted and
        // flying; the home airfield whole; the doctrines level.
        flying_sortie(500, 500, 500, 500, core::kOrderIntercept);
        core::Mission& r = flying_raid(core::kMissionMainForce, 540, 500, 0, 500);
        r.Identified = 1;
        r.Radar_Quality = 100;
        r.Heading = 270;
        game.Targets[kAirfield].Status = 100;
        game.Doctrine_Gap = 0;
    }

    // Unit 5's sortie intercepting raid 33, as the pulse has it when it attacks.
    core::Mission& chasing_sortie() {
        core::Mission& m = sortie();
        m.Activity = core::kActivityIntercepting;
        m.Target_Mission = kRaid;
        return m;
    }

    void define_type(int code, const char* name, int speed, int main_guns) {
        core::Aircraft_Type& t = game.Aircraft_Types[code];
        t.Name = name;
        t.Speed = static_cast<int16_t>(speed);
        t.Main_Guns = static_cast<int16_t>(main_guns);
    }

    // A British squadron of `ready` aircraft of `type` (and `damaged` more) flying with `raid`.
    core::Unit& squadron(int unit, int type, int ready, int damaged = 0, int raid = kRaid) {
        core::Unit& u = game.Units[unit];
        u.Name = "No. " + std::to_string(unit) + " Sqn";
        u.Side = core::kBritish;
        u.In_Use = 1;
        u.AC_Type[1] = static_cast<int16_t>(type);
        u.AC_Ready[1] = static_cast<int16_t>(ready);
        u.AC_Damaged[1] = static_cast<int16_t>(damaged);
        u.Assigned_Mission = static_cast<int16_t>(raid);
        return u;
    }

    // Unit 5 with `ready` aircraft of `type` in its first Staffel and none in the others.
    void staffel(int type, int ready) {
        core::Unit& u = game.Units[kUnit];
        for (int b : core::kGroups) {
            u.AC_Type[b] = 0;
            u.AC_Ready[b] = 0;
        }
        u.AC_Type[1] = static_cast<int16_t>(type);
        u.AC_Ready[1] = static_cast<int16_t>(ready);
    }

    // Scripts exactly these rolls, dropping any a case before left unused.
    void script(std::initializer_list<int> rolls) {
        int unused = 0;
        while (game.random().take_scripted_roll(unused)) {
        }
        game.random().script_rolls(rolls);
    }

    bool contact(std::initializer_list<int> rolls) {
        script(rolls);
        return Interception_Check1(game, kUnit, kRaid);
    }

    // The chances the contact test traced after each of its five steps.
    Texts traced_chances() {
        Texts found;
        for (const std::string& line : game.turn_log().lines()) {
            if (line.rfind("   PosContact ", 0) == 0) found.push_back(line);
        }
        return found;
    }

    Texts diary() const { return field_of("260", 2); }

    int count_of(const Texts& texts, const std::string& text) const {
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }
};

// ---- The contact test

TEST_F(InterceptionTest, ContactReachesUpTo59MapUnitsRounded) {
    struct Case {
        float distance;
        bool counted;
    };
    // 59.5 rounds to the even 60, 58.5 to 58.
    const Case cases[] = {{59, true}, {58.5f, true}, {59.5f, false}, {60, false}, {200, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        raid().X = 500 + c.distance;
        raid().Intercept_Checks = 0;
        EXPECT_EQ(contact({1, 15}), c.counted);
        EXPECT_EQ(raid().Intercept_Checks, c.counted ? 1 : 0);
    }
}

TEST_F(InterceptionTest, ASortieCommittedToAnotherRaidNeverMakesContact) {
    sortie().Target_Mission = 40;
    EXPECT_FALSE(contact({1, 15}));
    EXPECT_EQ(raid().Intercept_Checks, 0);
    EXPECT_TRUE(reports().empty());
    sortie().Target_Mission = kRaid;
    EXPECT_TRUE(contact({1, 15}));
    EXPECT_EQ(raid().Intercept_Checks, 1);
}

TEST_F(InterceptionTest, DoctrineBandsSetTheChanceAndTheReport) {
    struct Case {
        int gap;
        int identified;
        int roll;
        bool contact;
        const char* report;  // nullptr: none
    };
    const Case cases[] = {
        {-2, 1, 80, true, nullptr},
        {-2, 1, 81, false, kControlProblems},
        {-2, 1, 90, false, kControlProblems},
        {-2, 1, 91, false, nullptr},
        {-1, 1, 85, true, nullptr},
        {-1, 1, 86, false, kControlProblems},
        {-1, 1, 90, false, kControlProblems},
        {-1, 1, 91, false, nullptr},
        {0, 1, 90, true, nullptr},
        {0, 1, 91, false, nullptr},
        {1, 1, 90, true, nullptr},
        {1, 1, 91, true, kSuperiorControl},
        {1, 1, 95, true, kSuperiorControl},
        {1, 1, 96, false, nullptr},
        {2, 1, 1, true, kSuperiorControl},
        {2, 1, 100, true, kSuperiorControl},
        // Superior control that the unidentified raid's 20 points undo reports nothing.
        {2, 0, 80, true, kSuperiorControl},
        {2, 0, 81, false, nullptr},
        {3, 1, 70, true, nullptr},
        {3, 1, 71, false, nullptr},
        {-3, 1, 71, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("gap " + std::to_string(c.gap) + " roll " + std::to_string(c.roll));
        sent.clear();
        game.Doctrine_Gap = static_cast<int16_t>(c.gap);
        raid().Identified = static_cast<int16_t>(c.identified);
        EXPECT_EQ(contact({c.roll, 15}), c.contact);
        EXPECT_EQ(reports(), c.report ? Texts{c.report} : Texts{});
    }
}

TEST_F(InterceptionTest, ASingleEngineSortieReachesOnlyItsOwnRaidOrABombingOne) {
    struct Case {
        const char* name;
        int target_mission;
        int activity;
        int identified;
        int gap;
        int roll;
        bool contact;
        const char* report;
    };
    const Case cases[] = {
        {"its own raid at any roll", kRaid, core::kActivityFlying, 1, 0, 100, true, nullptr},
        {"a bombing raid", 0, core::kActivityBombing, 1, 0, 99, true, nullptr},
        {"another raid, silently", 0, core::kActivityFlying, 1, 0, 1, false, nullptr},
        {"another raid, control problems", 0, core::kActivityFlying, 1, -2, 85, false,
         kControlProblems},
        {"its own raid unidentified", kRaid, core::kActivityFlying, 0, 0, 81, false, nullptr},
    };
    staffel(kSingleEngineType, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        sortie().Target_Mission = static_cast<int16_t>(c.target_mission);
        raid().Activity = static_cast<int16_t>(c.activity);
        raid().Identified = static_cast<int16_t>(c.identified);
        game.Doctrine_Gap = static_cast<int16_t>(c.gap);
        EXPECT_EQ(contact({c.roll, 15}), c.contact);
        EXPECT_EQ(reports(), c.report ? Texts{c.report} : Texts{});
    }
}

TEST_F(InterceptionTest, TheFirstJammingSquadronThatDrawsCountsAtMostFive) {
    struct Case {
        const char* name;
        int first_ready;
        int first_draw, second_draw;  // 1 in 2 each; 0: not drawn
        int chance;                   // after jamming
    };
    const Case cases[] = {
        {"the first draws: 5 of its 8", 8, 1, 0, 85},
        {"the second draws: its 3", 8, 2, 1, 87},
        {"neither draws", 8, 2, 2, 90},
        {"the first has none ready", 0, 1, 1, 87},
    };
    // A squadron of bombers ahead of them draws nothing.
    squadron(kBomberSquadron, kBomberType, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        squadron(kSquadron, kJammerType, c.first_ready);
        squadron(kOtherSquadron, kJammerType, 3);
        for (const int roll : {c.chance, c.chance + 1}) {
            SCOPED_TRACE(roll);
            game.turn_log().open_in_memory();
            sent.clear();
            if (c.second_draw == 0) {
                script({roll, c.first_draw, 15});
            } else {
                script({roll, c.first_draw, c.second_draw, 15});
            }
            const bool made = Interception_Check1(game, kUnit, kRaid);
            const Texts chances = traced_chances();
            ASSERT_EQ(chances.size(), 5U);
            EXPECT_EQ(chances[2], "   PosContact 3: " + core::Str(c.chance));
            EXPECT_EQ(made, roll <= c.chance);
            // Failing above 90 is the plain failure, reported by nothing.
            const bool jammed = roll > c.chance && roll <= 90;
            EXPECT_EQ(reports(), jammed ? Texts{kAirborneJamming} : Texts{});
        }
    }
}

TEST_F(InterceptionTest, GroundRadarQualityScalesTheChanceAndNamesTheFailure) {
    struct Case {
        int quality;
        int roll;
        bool contact;
        const char* report;
    };
    const Case cases[] = {
        {50, 45, true, nullptr},       {50, 46, false, kBeyondRange}, {80, 72, true, nullptr},
        {80, 73, false, kRadarJammed}, {85, 76, true, nullptr},  // 76.5 rounds to the even 76
        {85, 77, false, kRadarJammed}, {90, 81, true, nullptr},       {90, 82, false, nullptr},
        {100, 90, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("quality " + std::to_string(c.quality) + " roll " + std::to_string(c.roll));
        sent.clear();
        raid().Radar_Quality = static_cast<int16_t>(c.quality);
        EXPECT_EQ(contact({c.roll, 15}), c.contact);
        EXPECT_EQ(reports(), c.report ? Texts{c.report} : Texts{});
    }
    // An earlier reason keeps the radar's report away.
    sent.clear();
    raid().Radar_Quality = 50;
    raid().Identified = 0;
    EXPECT_FALSE(contact({71, 15}));
    EXPECT_TRUE(reports().empty());
}

TEST_F(InterceptionTest, TheHomeAirfieldsStateScalesTheChance) {
    struct Case {
        const char* name;
        int airfield;
        int status;
        int identified;
        int roll;
        bool contact;
        const char* report;
    };
    const Case cases[] = {
        {"at 0 % even roll 1 fails", kAirfield, 0, 1, 1, false, kAirfieldDamage},
        {"at 0 % an earlier reason", kAirfield, 0, 0, 71, false, nullptr},
        {"at 50 %", kAirfield, 50, 1, 45, true, nullptr},
        {"at 50 % failing", kAirfield, 50, 1, 46, false, kAirfieldDamage},
        {"unbased counts 100 %", 0, 0, 1, 90, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        game.Units[kUnit].Airfield = static_cast<int16_t>(c.airfield);
        game.Targets[kAirfield].Status = static_cast<int16_t>(c.status);
        raid().Identified = static_cast<int16_t>(c.identified);
        EXPECT_EQ(contact({c.roll, 15}), c.contact);
        EXPECT_EQ(reports(), c.report ? Texts{c.report} : Texts{});
    }
}

TEST_F(InterceptionTest, TheTraceFollowsTheChanceStepByStep) {
    game.Doctrine_Gap = 1;
    raid().Identified = 0;
    raid().Radar_Quality = 50;
    game.Targets[kAirfield].Status = 60;
    squadron(kSquadron, kJammerType, 4);
    EXPECT_FALSE(contact({40, 1, 15}));
    EXPECT_EQ(traced_chances(),
              (Texts{"   PosContact 1:  95 //Dieroll:  40", "   PosContact 2:  75",
                     "   PosContact 3:  71", "   PosContact 4:  36", "   PosContact 5:  22"}));
    const Texts& lines = game.turn_log().lines();
    EXPECT_EQ(lines.front(), "**************** Interception Check 1...");
    EXPECT_EQ(count_of(lines, "BEYOND RANGE..."), 1);
    EXPECT_EQ(reports(), Texts{kBeyondRange});
}

TEST_F(InterceptionTest, AContactCallPlaysItsSoundOnOneOrTwo) {
    // At the fast speed no clip is shown and no clip's sound rolls after the call.
    game.Game_Speed = 200;
    for (const int call : {1, 2, 3, 15}) {
        SCOPED_TRACE(call);
        sent.clear();
        EXPECT_TRUE(contact({1, call}));
        const std::vector<int> played = sounds();
        EXPECT_EQ(std::count(played.begin(), played.end(), 9), call <= 2 ? 1 : 0);
        EXPECT_EQ(game.Dieroll, call) << "the call's roll is the die roll";
    }
}

// ---- The attack run

TEST_F(InterceptionTest, AStaffelOfFourReportsOnceAndAttacksFourTimes) {
    staffel(kTwinEngineType, 4);
    // A Staffel without forward guns does not attack.
    game.Units[kUnit].AC_Type[2] = kUnarmedType;
    game.Units[kUnit].AC_Ready[2] = 6;
    squadron(kSquadron, kBomberType, 20);
    chasing_sortie().Fuel = 20;

    Interception_Check2(game, kRaid, kUnit, kUnit);

    const Texts posted = reports();
    ASSERT_GE(posted.size(), 2U);
    EXPECT_EQ(posted[0], "II./NJG 1 attacks Raid C");
    // The type's name keeps its blanks to its full 20 characters.
    EXPECT_EQ(posted[1], "1. Staffel attacks with  4 x Bf 110 G-4" + std::string(10, ' '));
    int attack_reports = 0;
    for (const std::string& text : posted) {
        attack_reports += text.find("attacks with") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(attack_reports, 1);
    EXPECT_EQ(game.Nachtjagd_Interceptions, 4);
    EXPECT_EQ(sortie().Fuel, 19);
    EXPECT_EQ(sortie().Heading, 270) << "the sortie takes the raid's heading";
    EXPECT_EQ(sortie().Activity, core::kActivityAttacking);
    EXPECT_EQ(raid().Identified, 1);
    EXPECT_EQ(raid().Contact_Count, 0);
}

TEST_F(InterceptionTest, OnlyNightFightersOfSlots1To23StillChasingTurnToAttacking) {
    struct Case {
        const char* name;
        int slot;
        int activity;
        int after;
    };
    const Case cases[] = {
        {"intercepting", 23, core::kActivityIntercepting, core::kActivityAttacking},
        {"attacking", kUnit, core::kActivityAttacking, core::kActivityAttacking},
        {"single-seaters", 24, core::kActivityIntercepting, core::kActivityIntercepting},
        // A sortie whose chase a loss has ended stays as the loss left it.
        {"sent patrolling", kUnit, core::kActivityPatrolling, core::kActivityPatrolling},
        {"landed without aircraft", kUnit, core::kActivityLanded, core::kActivityLanded},
    };
    squadron(kSquadron, kBomberType, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        game.Nachtjagd_Interceptions = 0;
        raid().Identified = 0;
        core::Mission& m = game.Missions[c.slot];
        m = chasing_sortie();
        m.Activity = static_cast<int16_t>(c.activity);
        core::Unit& u = game.Units[c.slot];
        u.Name = "Gruppe " + std::to_string(c.slot);
        u.Side = core::kGerman;
        u.AC_Type = {};
        u.AC_Ready = {};
        u.AC_Type[1] = kSingleEngineType;
        u.AC_Ready[1] = 2;

        Interception_Check2(game, kRaid, c.slot, c.slot);

        EXPECT_EQ(reports().at(0), "Gruppe " + std::to_string(c.slot) + " attacks Raid C");
        EXPECT_EQ(game.Nachtjagd_Interceptions, 2);
        EXPECT_EQ(raid().Identified, 1);
        EXPECT_EQ(m.Activity, c.after);
    }
}

TEST_F(InterceptionTest, AnAttackerSlowerThanItsTargetCatchesItOnlyTakingOffOrGoingHome) {
    struct Case {
        int activity;
        bool caught;
    };
    const Case cases[] = {
        {core::kActivityTakingOff, true}, {core::kActivityFlying, false},
        {core::kActivityBombing, false},  {core::kActivityFlyingHome, true},
        {core::kActivityLanding, true},   {core::kActivityLandingLast, true},
    };
    staffel(kTwinEngineType, 1);
    squadron(kSquadron, kFastType, 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activity);
        sent.clear();
        raid().Activity = static_cast<int16_t>(c.activity);
        raid().Identified = 0;
        raid().Contact_Count = 0;
        chasing_sortie();

        Interception_Check2(game, kRaid, kUnit, kUnit);

        EXPECT_EQ(raid().Identified, c.caught ? 1 : 0);
        EXPECT_EQ(raid().Contact_Count, c.caught ? 0 : 1);
        EXPECT_EQ(sortie().Activity,
                  c.caught ? core::kActivityAttacking : core::kActivityIntercepting);
        EXPECT_EQ(count_of(diary(), "     Bf 110 G-4 fails to intercept the faster Mosquito II NF"),
                  c.caught ? 0 : 1);
    }
    // Equal speeds go in.
    sent.clear();
    raid().Activity = core::kActivityFlying;
    raid().Contact_Count = 0;
    game.Aircraft_Types[kFastType].Speed = 30;
    Interception_Check2(game, kRaid, kUnit, kUnit);
    EXPECT_EQ(raid().Contact_Count, 0);
    EXPECT_EQ(sortie().Activity, core::kActivityAttacking);
}

TEST_F(InterceptionTest, EverySpeedFailureCountsAndTheTwentiethReportsMosquitos) {
    struct Case {
        int count_before;
        int attackers;
        const char* report;  // nullptr: none
    };
    const Case cases[] = {
        {18, 2, "RAID C HAS MOSQUITOS!"},
        {20, 1, nullptr},
        {39, 1, "RAID C HAS NUMEROUS MOSQUITOS!"},
        {59, 1, "RAID C HAS MANY MOSQUITOS!"},
        {79, 1, "RAID C HAS MANY MOSQUITOS!"},
        {99, 1, "RAID C HAS MANY MOSQUITOS!"},
        {100, 3, nullptr},
    };
    squadron(kSquadron, kFastType, 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count_before);
        sent.clear();
        raid().Identified = 0;
        staffel(kTwinEngineType, c.attackers);
        raid().Contact_Count = static_cast<int16_t>(c.count_before);

        Interception_Check2(game, kRaid, kUnit, kUnit);

        EXPECT_EQ(raid().Contact_Count, c.count_before + c.attackers);
        Texts expected{"II./NJG 1 attacks Raid C", "1. Staffel attacks with " +
                                                       core::Str(c.attackers) + " x Bf 110 G-4" +
                                                       std::string(10, ' ')};
        if (c.report) expected.emplace_back(c.report);
        EXPECT_EQ(reports(), expected);
        EXPECT_EQ(raid().Identified, 0) << "a failed attack identifies nothing";
    }
}

TEST_F(InterceptionTest, ARaidWithoutSquadronsStillDrawsAndFindsNoAircraft) {
    staffel(kTwinEngineType, 1);
    chasing_sortie();
    raid().Identified = 0;
    game.Dieroll = 99;

    Interception_Check2(game, kRaid, kUnit, kUnit);

    EXPECT_EQ(game.Dieroll, 1) << "the draw over an empty list is made";
    EXPECT_EQ(game.Nachtjagd_Interceptions, 1);
    EXPECT_EQ(diary(), Texts{"     Bf 110 G-4 fails to intercept " +
                             core::Trim(game.Aircraft_Types[0].Name.view())});
    EXPECT_EQ(raid().Identified, 0);
    EXPECT_EQ(sortie().Activity, core::kActivityIntercepting);
    EXPECT_EQ(count_of(game.turn_log().lines(), "   Target Sqdn has no planes!"), 1);
}

TEST_F(InterceptionTest, TheCandidateListHoldsEverySquadronOfTheRaid) {
    // All 170 British squadrons fly with the raid; only the last has aircraft, one has damaged
    // ones only.
    for (int unit : core::kBritishUnits) squadron(unit, kBomberType, 0);
    game.Units[200].AC_Ready[1] = 5;
    game.Units[190].AC_Damaged[1] = 2;
    staffel(kTwinEngineType, 1);
    struct Case {
        int roll;
        bool found;
    };
    const Case cases[] = {{170, true}, {160, true}, {151, false}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        sent.clear();
        raid().Identified = 0;
        script({c.roll});

        Interception_Check2(game, kRaid, kUnit, kUnit);

        EXPECT_EQ(raid().Identified, c.found ? 1 : 0);
        EXPECT_EQ(count_of(diary(), "     Bf 110 G-4 fails to intercept Lancaster III"),
                  c.found ? 0 : 1);
    }
}

// A British Nightfighter raid, "D", whose squadron of `ready` Mosquitos attacks unit 5's sortie.
class EscortInterceptionTest : public InterceptionTest {
protected:
    void SetUp() override {
        InterceptionTest::SetUp();
        core::Mission& escort = game.Missions[kEscortRaid];
        escort.Side = core::kBritish;
        escort.Mission_Type = core::kMissionNightfighter;
        escort.Name = "D";
        escort.Activity = core::kActivityFlying;
        sortie().Name = "II./NJG 1";
        squadron(kEscortSquadron, kFastType, 1, 0, kEscortRaid);
    }
    core::Mission& escort() { return game.Missions[kEscortRaid]; }
};

TEST_F(EscortInterceptionTest, EachAttackTellsTheGermanSideWhatTheRaidCarries) {
    struct Case {
        int count_before;
        const char* report;  // nullptr: none
    };
    const Case cases[] = {
        {0, "RAID D CONTAINS NIGHTFIGHTERS!"},
        {1, nullptr},
        {39, "RAID D HAS NUMEROUS NIGHFIGHTERS!"},
        {59, "RAID D HAS MANY NIGHTFIGHTERS!"},
        {79, "RAID D HAS MANY NIGHTFIGHTERS!"},
        {99, "RAID D HAS MANY NIGHTFIGHTERS!"},
        {60, nullptr},
    };
    // A raid of no aircraft has no size class, so the re-judging at 60, 80 and 100 leaves its
    // perceived type alone.
    escort().Aircraft = 0;
    escort().Perceived_Type = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count_before);
        sent.clear();
        escort().Contact_Count = static_cast<int16_t>(c.count_before);
        game.Units[kEscortSquadron].Attacks_Made = 0;
        script({1});  // the sortie's first Staffel

        Interception_Check2(game, kUnit, kEscortRaid, kEscortSquadron);

        EXPECT_EQ(escort().Contact_Count, c.count_before + 1);
        EXPECT_EQ(game.Units[kEscortSquadron].Attacks_Made, 1);
        const Texts posted = reports();
        ASSERT_GE(posted.size(), 2U);
        EXPECT_EQ(posted[0], "No. 130 Sqn attacks II./NJG 1");
        EXPECT_EQ(posted[1], "No. 130 Sqn attacks with  1 x Mosquito II NF" + std::string(6, ' '));
        Texts learnt;
        for (const std::string& text : posted) {
            if (text.rfind("RAID D", 0) == 0) learnt.push_back(text);
        }
        EXPECT_EQ(learnt, c.report ? Texts{c.report} : Texts{});
        EXPECT_EQ(game.Nachtjagd_Interceptions, 0) << "only German attackers count";
        EXPECT_EQ(escort().Perceived_Type, 5);
        EXPECT_EQ(sortie().Identified, 1);
    }
}

TEST_F(EscortInterceptionTest, TheSortiesStaffelIsDrawnUntilOneHasAType) {
    core::Unit& u = game.Units[kUnit];
    staffel(0, 0);
    u.AC_Type[2] = kTwinEngineType;
    u.AC_Ready[2] = 3;
    u.AC_Type[3] = kTwinEngineType;  // no aircraft left

    struct Case {
        const char* name;
        std::vector<int> draws;
        bool attacked;
    };
    const Case cases[] = {
        {"empty Staffeln drawn again", {1, 4, 2}, true},
        {"a Staffel with its type but no aircraft", {1, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        game.Units[kEscortSquadron].Attacks_Made = 0;
        script({});
        for (int draw : c.draws) game.random().script_rolls({draw});
        Interception_Check2(game, kUnit, kEscortRaid, kEscortSquadron);
        EXPECT_EQ(game.Units[kEscortSquadron].Attacks_Made, c.attacked ? 1 : 0);
        EXPECT_EQ(count_of(diary(), "     Mosquito II NF fails to intercept Bf 110 G-4"),
                  c.attacked ? 0 : 1);
    }

    // No Staffel with a type: 100 draws, then no aircraft.
    sent.clear();
    staffel(0, 0);
    script({});
    for (int draw = 0; draw < 100; ++draw) game.random().script_rolls({1 + draw % 4});
    game.random().script_rolls({4});
    Interception_Check2(game, kUnit, kEscortRaid, kEscortSquadron);
    EXPECT_EQ(game.random().scripted_rolls_left(), 1U);
    EXPECT_EQ(diary(), Texts{"     Mosquito II NF fails to intercept " +
                             core::Trim(game.Aircraft_Types[0].Name.view())});
}

TEST_F(EscortInterceptionTest, ASlowerBritishAttackerLeavesTheCountsAlone) {
    game.Aircraft_Types[kFastType].Speed = 20;
    script({1});
    Interception_Check2(game, kUnit, kEscortRaid, kEscortSquadron);
    EXPECT_EQ(escort().Contact_Count, 0);
    EXPECT_EQ(game.Units[kEscortSquadron].Attacks_Made, 0);
    EXPECT_EQ(diary(), Texts{"     Mosquito II NF fails to intercept the faster Bf 110 G-4"});
}

TEST(InterceptionReplacedGame, TheAttackStopsAtTheFirstReportThatReplacedTheGame) {
    testing_util::GameReplacingLoop loop;
    core::GameConfig config;
    config.event_loop = &loop;
    core::Game game(config);
    loop.game = &game;
    game.Game_Speed = 1000;  // reports wait at this speed
    core::Mission& sortie = game.Missions[kUnit];
    sortie.Side = core::kGerman;
    sortie.Fuel = 10;
    game.Missions[kRaid].Side = core::kBritish;
    game.Aircraft_Types[kTwinEngineType].Main_Guns = 4;
    game.Units[kUnit].AC_Type[1] = kTwinEngineType;
    game.Units[kUnit].AC_Ready[1] = 4;

    Interception_Check2(game, kRaid, kUnit, kUnit);

    EXPECT_EQ(sortie.Fuel, 10);
    EXPECT_EQ(game.Nachtjagd_Interceptions, 0);
}

// Replaces the game at the first wait once a report beginning with `head` has been posted.
class ReplacingAtReport : public core::EventLoop {
public:
    explicit ReplacingAtReport(std::string head) : m_head(std::move(head)) {}
    void do_events() override {
        if (game == nullptr || game->Last_Message_Line < 1) return;
        const std::string& text = game->Message_Lines[game->Last_Message_Line].Text;
        if (!replaced && text.find(":  " + m_head) != std::string::npos) {
            replaced = true;
            game->next_game_generation();
        }
    }
    int64_t now_ms() const override { return m_now; }
    void wait_ms(int ms) override { m_now += ms; }

    core::Game* game = nullptr;
    bool replaced = false;

private:
    std::string m_head;
    int64_t m_now = 0;
};

// The German side's judgement of a raid after many night-fighter contacts is reported first; a
// game replaced during that report keeps the perceived type its own raid had.
TEST(InterceptionReplacedGame, TheJudgementOfARaidIsNotWrittenIntoAReplacedGame) {
    ReplacingAtReport loop("FIGHTER COMMAND BELIEVES");
    core::GameConfig config;
    config.event_loop = &loop;
    core::Game game(config);
    loop.game = &game;
    game.Game_Speed = 1000;  // reports wait at this speed
    game.Aircraft_Types[kTwinEngineType].Name = "Bf 110 G-4";
    game.Aircraft_Types[kTwinEngineType].Speed = 30;
    game.Aircraft_Types[kFastType].Name = "Mosquito II NF";
    game.Aircraft_Types[kFastType].Speed = 40;
    game.Aircraft_Types[kFastType].Main_Guns = 8;
    core::Unit& gruppe = game.Units[kUnit];
    gruppe.Name = "II./NJG 1";
    gruppe.Side = core::kGerman;
    gruppe.In_Use = 1;
    for (int b : core::kGroups) {
        gruppe.AC_Type[b] = kTwinEngineType;
        gruppe.AC_Ready[b] = 4;
    }
    core::Mission& sortie = game.Missions[kUnit];
    sortie.Side = core::kGerman;
    sortie.Name = "II./NJG 1";
    sortie.Activity = core::kActivityFlying;
    core::Mission& escort = game.Missions[kEscortRaid];
    escort.Side = core::kBritish;
    escort.Mission_Type = core::kMissionNightfighter;
    escort.Name = "D";
    escort.Activity = core::kActivityFlying;
    escort.Aircraft = 4;  // a small raid: judged not, or maybe, the main force
    escort.Contact_Count = 59;
    escort.Perceived_Type = 5;
    core::Unit& squadron = game.Units[kEscortSquadron];
    squadron.Name = "No. 130 Sqn";
    squadron.Side = core::kBritish;
    squadron.In_Use = 1;
    squadron.AC_Type[1] = kFastType;
    squadron.AC_Ready[1] = 1;
    squadron.Assigned_Mission = kEscortRaid;

    Interception_Check2(game, kUnit, kEscortRaid, kEscortSquadron);

    ASSERT_TRUE(loop.replaced) << "the judgement was reported";
    EXPECT_EQ(escort.Perceived_Type, 5);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace simulation
