// Landing: the accident chances of German Gruppen and British squadrons, the accidents of ready
// and damaged aircraft with the aces' protection, the rolls a group makes, and a raid's damaged
// aircraft counted afresh.
#include "simulation/landing.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/random.h"
#include "core/records.h"
#include "flight_fixture.h"

namespace simulation {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::FlightTest;
using testing_util::kAirfield;
using testing_util::kRaid;
using testing_util::kTwinEngineType;
using testing_util::kUnit;

constexpr int kLancaster = 4;
constexpr int kSingleSeaterUnit = 24;
// Squadrons of raid 33, and one of another raid.
constexpr int kSquadron = 120;
constexpr int kOtherSquadron = 121;
constexpr int kElsewhere = 122;
constexpr int kOtherRaid = 34;
constexpr int kLandingSound = 7;

const std::string kGermanDamaged = "II./NJG 1 Bf 110 crashes during landing and is damaged!";
const std::string kGermanDestroyed = "II./NJG 1 Bf 110 crashes during landing and is destroyed!";
const std::string kBritishDamaged = "No. 61 Sqn Lancaster crashes during landing and is damaged!";
const std::string kBritishDestroyed =
    "No. 61 Sqn Lancaster crashes during landing and is destroyed!";

class LandingTest : public FlightTest {
protected:
    // Callable again inside a table: every record, tally and message starts afresh.
    void SetUp() override {
        game.Units.fill(core::Unit{});
        game.Missions.fill(core::Mission{});
        game.British_Destroyed.fill(0);
        game.British_Damaged.fill(0);
        game.German_Destroyed.fill(0);
        game.German_Damaged.fill(0);
        sent.clear();
        int unused_roll = 0;
        while (game.random().take_scripted_roll(unused_roll)) {
        }
        FlightTest::SetUp();
        game.Current_Week = 5;
        game.Landing_Conditions = "Very Good";
        game.Aircraft_Types[kLancaster].Name = "Lancaster";
        game.Aircraft_Types[kTwinEngineType].Name = "Bf 110";
        game.Targets[kAirfield].Status = 96;
        game.Units[kUnit].Experience = 70;
    }

    // Unit `unit`'s sortie coming down with these ready and damaged aircraft in groups 1..4.
    core::Mission& landing_sortie(int unit, std::vector<int> ready, std::vector<int> damaged = {}) {
        core::Unit& u = game.Units[unit];
        if (unit != kUnit) {
            u.Name = "II./NJG 1";
            u.Side = core::kGerman;
            u.In_Use = 1;
            u.Airfield = kAirfield;
            u.Experience = 70;
            u.Morale = 70;
        }
        ready.resize(4);
        damaged.resize(4);
        int total = 0;
        for (int g : core::kGroups) {
            const auto i = static_cast<std::size_t>(g - 1);
            u.AC_Type[g] = kTwinEngineType;
            u.AC_Ready[g] = static_cast<int16_t>(ready[i]);
            u.AC_Damaged[g] = static_cast<int16_t>(damaged[i]);
            total += ready[i] + damaged[i];
        }
        u.Assigned_Mission = static_cast<int16_t>(unit);
        u.Status = core::kStatusReturning;
        core::Mission& m = game.Missions[unit];
        m.Side = core::kGerman;
        m.Mission_Type = core::kMissionGermanNightfighter;
        m.Name = "II./NJG 1";
        m.Activity = core::kActivityLanded;
        m.Aircraft = static_cast<int16_t>(total);
        return m;
    }

    core::Unit& squadron(int unit, const char* name, int raid, int ready, int damaged) {
        core::Unit& u = game.Units[unit];
        u.Name = name;
        u.Side = core::kBritish;
        u.In_Use = 1;
        u.Arrival_Turn = 1;
        u.Departure_Turn = 44;
        u.AC_Type[1] = kLancaster;
        u.AC_Ready[1] = static_cast<int16_t>(ready);
        u.AC_Damaged[1] = static_cast<int16_t>(damaged);
        u.Assigned_Mission = static_cast<int16_t>(raid);
        u.Morale = 80;
        u.Experience = 70;
        u.Attacks_Made = 4;
        return u;
    }

    // Raid 33 home with squadron 120 alone.
    core::Unit& landing_raid(int ready, int damaged) {
        core::Mission& m = flying_raid(core::kMissionMainForce, 208, 556, 208, 556);
        m.Activity = core::kActivityFlyingHome;
        m.Aircraft = static_cast<int16_t>(ready + damaged);
        return squadron(kSquadron, "No. 61 Sqn", kRaid, ready, damaged);
    }

    void script(std::initializer_list<int> rolls) { game.random().script_rolls(rolls); }
    std::size_t rolls_left() { return game.random().scripted_rolls_left(); }
};

TEST_F(LandingTest, GermanChanceFollowsWeatherUnitAirfieldAndExperience) {
    const struct {
        const char* name;
        int unit;
        const char* conditions;
        bool based;
        int airfield_status;
        int experience;
        int chance;
    } cases[] = {
        {"intact field, average crews", kUnit, "Very Good", true, 96, 70, 30},
        {"field at 95 %", kUnit, "Very Good", true, 95, 70, 60},
        {"single-seaters, intact field", kSingleSeaterUnit, "Very Good", true, 96, 70, 90},
        {"single-seaters, field at 95 %", kSingleSeaterUnit, "Very Good", true, 95, 70, 180},
        {"last single-seater unit", 30, "Very Good", true, 96, 70, 90},
        {"last unit before them", 23, "Very Good", true, 96, 70, 30},
        {"Good", kUnit, "Good", true, 100, 70, 60},
        {"Poor", kUnit, "Poor", true, 100, 70, 90},
        {"Very Poor", kUnit, "Very Poor", true, 100, 70, 120},
        {"field at 86 %", kUnit, "Very Good", true, 86, 70, 60},
        {"field at 85 %", kUnit, "Very Good", true, 85, 70, 120},
        {"field at 71 %", kUnit, "Very Good", true, 71, 70, 120},
        {"field at 70 %", kUnit, "Very Good", true, 70, 70, 180},
        {"field at 0 %", kUnit, "Very Good", true, 0, 70, 180},
        {"green at 65", kUnit, "Very Good", true, 96, 65, 60},
        {"average at 66", kUnit, "Very Good", true, 96, 66, 30},
        {"average at 85", kUnit, "Very Good", true, 96, 85, 30},
        {"veteran at 86", kUnit, "Very Good", true, 96, 86, 15},
        {"veteran single-seaters", kSingleSeaterUnit, "Very Good", true, 96, 90, 45},
        {"4320 held at 1000", kSingleSeaterUnit, "Very Poor", true, 70, 50, 1000},
        {"no home field: as an intact one", kUnit, "Very Good", false, 0, 70, 30},
        {"no home field, green single-seaters", kSingleSeaterUnit, "Very Poor", false, 0, 50, 720},
        {"unknown weather held at 1", kUnit, "Fair", true, 96, 70, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Landing_Conditions = c.conditions;
        game.Targets[kAirfield].Status = static_cast<int16_t>(c.airfield_status);
        core::Unit& u = game.Units[c.unit];
        u.Airfield = c.based ? static_cast<int16_t>(kAirfield) : int16_t{0};
        u.Experience = static_cast<int16_t>(c.experience);
        EXPECT_EQ(German_Landing_Chance(game, c.unit), c.chance);
    }
}

TEST_F(LandingTest, BritishChanceFollowsWeatherAndExperience) {
    const struct {
        const char* conditions;
        int experience;
        int chance;
    } cases[] = {
        {"Very Good", 59, 6}, {"Very Good", 60, 3}, {"Very Good", 75, 3},  {"Very Good", 76, 2},
        {"Good", 0, 10},      {"Good", 70, 5},      {"Good", 80, 2},       {"Poor", 50, 12},
        {"Poor", 70, 6},      {"Poor", 80, 3},      {"Very Poor", 50, 14}, {"Very Poor", 70, 7},
        {"Very Poor", 80, 4}, {"", 80, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.conditions) + " at " + std::to_string(c.experience));
        game.Landing_Conditions = c.conditions;
        squadron(kSquadron, "No. 61 Sqn", kRaid, 1, 0).Experience =
            static_cast<int16_t>(c.experience);
        EXPECT_EQ(British_Landing_Chance(game, kSquadron), c.chance);
    }
}

// A roll equal to the chance is an accident, one above it is not; a 2 on the three-sided die
// damages the aircraft.
TEST_F(LandingTest, GermanAircraftCrashesOnARollUpToItsChance) {
    const struct {
        const char* name;
        int airfield_status;
        bool based;
        int roll;
        bool accident;
    } cases[] = {
        {"30 at 96 %", 96, true, 30, true},
        {"31 at 96 %", 96, true, 31, false},
        {"60 at 95 %", 95, true, 60, true},
        {"61 at 95 %", 95, true, 61, false},
        {"30 with no home field", 0, false, 30, true},
        {"31 with no home field", 0, false, 31, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        game.Targets[kAirfield].Status = static_cast<int16_t>(c.airfield_status);
        if (!c.based) game.Units[kUnit].Airfield = 0;
        landing_sortie(kUnit, {1});
        if (c.accident) {
            script({c.roll, 2, 7});
        } else {
            script({c.roll});
        }
        Land_Raid(game, kUnit);
        EXPECT_EQ(rolls_left(), 0U);
        const core::Unit& u = game.Units[kUnit];
        EXPECT_EQ(u.AC_Ready[1], c.accident ? 0 : 1);
        EXPECT_EQ(u.AC_Damaged[1], c.accident ? 1 : 0);
        EXPECT_EQ(game.German_Damaged[core::kCauseLanding], c.accident ? 1 : 0);
        EXPECT_EQ(game.Missions[kUnit].German_Damaged[core::kCauseLanding], c.accident ? 1 : 0);
        EXPECT_EQ(reports(), c.accident ? std::vector<std::string>{kGermanDamaged}
                                        : std::vector<std::string>{});
        EXPECT_EQ(sounds().front(), kLandingSound);
    }
}

// Green single-seaters in "Very Poor" weather on a wrecked field would have 4320 per mille: held
// at 1000, even a roll of 1000 crashes, and the damaged aircraft with no serviceable one left
// beside it is lost.
TEST_F(LandingTest, ChanceHeldAtOneThousandCrashesEveryAircraft) {
    game.Landing_Conditions = "Very Poor";
    game.Targets[kAirfield].Status = 70;
    landing_sortie(kSingleSeaterUnit, {1, 1});
    game.Units[kSingleSeaterUnit].Experience = 50;
    // Group 1: its ready aircraft damaged, then lost as a damaged one; group 2 the same.
    script({1000, 2, 9, 1000, 9, 1000, 3, 9, 1000, 9});
    Land_Raid(game, kSingleSeaterUnit);
    EXPECT_EQ(rolls_left(), 0U);
    EXPECT_EQ(game.German_Destroyed[core::kCauseLanding], 2);
    const std::vector<std::string> r = reports();
    ASSERT_GE(r.size(), 4U);
    EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 4),
              (std::vector<std::string>{kGermanDamaged, kGermanDestroyed, kGermanDamaged,
                                        kGermanDestroyed}));
}

// Group 1's first Unit.Aces accidents only damage, whatever the three-sided die shows; later
// ones and other groups' follow the die. Each row rolls 1 (accident), 1 (destroying) and a d10
// of 6 (a serviceable aircraft is the one destroyed) for each of group 1's three aircraft, then
// 1000 (no accident) for each damaged aircraft of group 1 and for group 2's one.
TEST_F(LandingTest, AcesProtectTheFirstAccidentsOfGroupOne) {
    const struct {
        int aces;
        int ready, damaged;
        std::vector<std::string> reports;
    } cases[] = {
        {0, 0, 0, {kGermanDestroyed, kGermanDestroyed, kGermanDestroyed}},
        {2, 0, 2, {kGermanDamaged, kGermanDamaged, kGermanDestroyed}},
        {3, 0, 3, {kGermanDamaged, kGermanDamaged, kGermanDamaged}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("aces " + std::to_string(c.aces));
        SetUp();
        landing_sortie(kUnit, {3, 1});
        game.Units[kUnit].Aces = static_cast<int16_t>(c.aces);
        script({1, 1, 6, 1, 1, 6, 1, 1, 6});
        for (int k = 0; k < c.damaged + 1; ++k) script({1000});
        Land_Raid(game, kUnit);
        EXPECT_EQ(rolls_left(), 0U);
        const core::Unit& u = game.Units[kUnit];
        EXPECT_EQ(u.AC_Ready[1], c.ready);
        EXPECT_EQ(u.AC_Damaged[1], c.damaged);
        EXPECT_EQ(u.AC_Ready[2], 1);
        EXPECT_EQ(u.Aces, c.aces);
        EXPECT_EQ(reports(), c.reports);
    }
}

TEST_F(LandingTest, AcesDoNotProtectTheOtherGroups) {
    landing_sortie(kUnit, {1, 2});
    game.Units[kUnit].Aces = 2;
    script({1000, 1, 1, 5, 1000});
    Land_Raid(game, kUnit);
    EXPECT_EQ(rolls_left(), 0U);
    EXPECT_EQ(game.Units[kUnit].AC_Ready[2], 1);
    EXPECT_EQ(reports(), std::vector<std::string>{kGermanDestroyed});
}

// A group rolls once for each aircraft it held when its step began and only while it has one:
// a group that loses its last aircraft rolls no more, an empty group rolls nothing.
TEST_F(LandingTest, GroupWithNoAircraftLeftRollsNoMore) {
    const struct {
        const char* name;
        std::vector<int> ready, damaged;
        std::vector<int> rolls;
        std::size_t unused;
    } cases[] = {
        {"empty groups roll nothing", {0, 0, 1}, {}, {1000, 77}, 1},
        {"the last ready aircraft destroyed", {1}, {}, {1, 1, 4, 77}, 1},
        {"the last damaged aircraft lost", {0}, {1}, {1, 4, 77}, 1},
        {"two ready destroyed, then the other group", {2, 1}, {}, {1, 1, 4, 1, 1, 4, 1000, 77}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        landing_sortie(kUnit, c.ready, c.damaged);
        for (int roll : c.rolls) script({roll});
        Land_Raid(game, kUnit);
        EXPECT_EQ(rolls_left(), c.unused);
    }
}

// The damaging hit of a damaged aircraft's accident falls on a serviceable one while the group
// has one; with none left the damaged aircraft is lost. No three-sided die is rolled.
TEST_F(LandingTest, DamagedAircraftAccidentHitsAServiceableOneFirst) {
    const struct {
        const char* name;
        int ready, damaged;
        std::vector<int> rolls;
        int ready_after, damaged_after;
        std::string report;
    } cases[] = {
        {"a serviceable one damaged", 1, 1, {1000, 1, 3, 1000}, 0, 2, kGermanDamaged},
        {"the damaged one lost", 0, 1, {1, 3, 1000}, 0, 0, kGermanDestroyed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        landing_sortie(kUnit, {c.ready, 1}, {c.damaged});
        for (int roll : c.rolls) script({roll});
        Land_Raid(game, kUnit);
        EXPECT_EQ(rolls_left(), 0U);
        EXPECT_EQ(game.Units[kUnit].AC_Ready[1], c.ready_after);
        EXPECT_EQ(game.Units[kUnit].AC_Damaged[1], c.damaged_after);
        EXPECT_EQ(reports(), std::vector<std::string>{c.report});
    }
}

// A veteran squadron in "Good" weather has 2 per mille, as in "Very Good"; a 2 on the
// two-sided die damages, a 1 destroys (the kill die of a lost bomber follows the d10).
TEST_F(LandingTest, BritishSquadronCrashesOnARollUpToItsChance) {
    const struct {
        const char* name;
        const char* conditions;
        int experience;
        std::vector<int> rolls;
        int ready, damaged;
        std::vector<std::string> reports;
    } cases[] = {
        {"veteran in Good, 2 damages", "Good", 80, {2, 2, 7, 1000, 1000}, 1, 1, {kBritishDamaged}},
        {"veteran in Good, 3 misses", "Good", 80, {3, 1000}, 2, 0, {}},
        {"veteran in Very Good, 2",
         "Very Good",
         80,
         {2, 2, 7, 1000, 1000},
         1,
         1,
         {kBritishDamaged}},
        {"average in Good, 5 destroys", "Good", 70, {5, 1, 7, 5, 1000}, 1, 0, {kBritishDestroyed}},
        {"average in Good, 6 misses", "Good", 70, {6, 1000}, 2, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        game.Landing_Conditions = c.conditions;
        landing_raid(2, 0).Experience = static_cast<int16_t>(c.experience);
        for (int roll : c.rolls) script({roll});
        Land_Raid(game, kRaid);
        EXPECT_EQ(rolls_left(), 0U);
        const core::Unit& u = game.Units[kSquadron];
        EXPECT_EQ(u.AC_Ready[1], c.ready);
        EXPECT_EQ(u.AC_Damaged[1], c.damaged);
        EXPECT_EQ(reports(), c.reports);
        const bool destroyed = c.ready + c.damaged < 2;
        EXPECT_EQ(game.British_Destroyed[core::kCauseLanding], destroyed ? 1 : 0);
        EXPECT_EQ(game.Missions[kRaid].British_Destroyed_Total, destroyed ? 1 : 0);
        EXPECT_EQ(game.Missions[kRaid].British_Damaged[core::kCauseLanding], c.damaged);
    }
}

// After the landing the raid's damaged total is what its squadrons hold, the combat's and the
// landing's, whatever it held before; other raids' squadrons do not count. Every squadron of
// the raid is ready to attack again. The program log lists the squadrons with damaged aircraft.
TEST_F(LandingTest, RaidDamagedTotalIsCountedAfresh) {
    const struct {
        const char* name;
        int first_damaged;
        std::vector<int> rolls;
        int total;
        std::vector<std::string> log;
    } cases[] = {
        {"one damaged in combat, one on landing",
         1,
         {1, 2, 3, 1000, 1000, 1000, 1000, 1000, 1000},
         2,
         {"***********TALLY DAMAGED BOMBERS***************", "No. 61 Sqn -- Damaged: 2"}},
        {"none damaged",
         0,
         {1000, 1000, 1000, 1000, 1000},
         0,
         {"***********TALLY DAMAGED BOMBERS***************"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        core::Mission& m = flying_raid(core::kMissionMainForce, 208, 556, 208, 556);
        m.Aircraft = static_cast<int16_t>(5 + c.first_damaged);
        m.British_Damaged_Total = 9;
        squadron(kSquadron, "No. 61 Sqn        ", kRaid, 2, c.first_damaged);
        squadron(kOtherSquadron, "No. 44 Sqn", kRaid, 3, 0);
        squadron(kElsewhere, "No. 9 Sqn", kOtherRaid, 2, 5);
        game.Test_Level = 0;
        for (int roll : c.rolls) script({roll});
        const std::size_t log_before = game.program_log().lines().size();
        Land_Raid(game, kRaid);
        EXPECT_EQ(rolls_left(), 0U);
        EXPECT_EQ(m.British_Damaged_Total, c.total);
        EXPECT_EQ(game.Units[kSquadron].Attacks_Made, 0);
        EXPECT_EQ(game.Units[kOtherSquadron].Attacks_Made, 0);
        EXPECT_EQ(game.Units[kElsewhere].Attacks_Made, 4);
        // The host's trace of the messages it sends is left out.
        std::vector<std::string> log;
        const std::vector<std::string>& lines = game.program_log().lines();
        for (std::size_t i = log_before; i < lines.size(); ++i) {
            if (lines[i].rfind("Sent Msg: ", 0) != 0) log.push_back(lines[i]);
        }
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(LandingTest, TallyIsNotLoggedFromTestLevelOne) {
    landing_raid(1, 1);
    game.Test_Level = 1;
    const std::size_t log_before = game.program_log().lines().size();
    script({1000, 1000});
    Land_Raid(game, kRaid);
    EXPECT_EQ(game.Missions[kRaid].British_Damaged_Total, 1);
    EXPECT_EQ(game.program_log().lines().size(), log_before);
}

// A slot with no side only plays the landing sound.
TEST_F(LandingTest, FreeSlotOnlyPlaysTheSound) {
    game.Missions[kRaid].British_Damaged_Total = 3;
    squadron(kSquadron, "No. 61 Sqn", kRaid, 2, 0);
    script({1});
    Land_Raid(game, kRaid);
    EXPECT_EQ(rolls_left(), 1U);
    EXPECT_EQ(sounds(), std::vector<int>{kLandingSound});
    EXPECT_EQ(game.Missions[kRaid].British_Damaged_Total, 3);
    EXPECT_EQ(game.Units[kSquadron].Attacks_Made, 4);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace simulation
