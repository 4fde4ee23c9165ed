// British night-fighter escorts and day fighters: the escort reach and chance, the ammunition
// limit, the squadrons that engage, the German sorties an escort may pick and the one-in-three
// against an attacker, and no engagement once a report's wait replaced the game; the day
// fighters' distance from home, the plotted raid and their bands.
#include "simulation/escorts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/random.h"
#include "core/scenario_settings.h"
#include "flight_fixture.h"
#include "replacing_loop.h"
#include "simulation/air_combat.h"

namespace simulation {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::FlightTest;
using testing_util::kRaid;
using testing_util::kTwinEngineType;
using testing_util::kUnit;

constexpr int kSquadron = 120;
constexpr int kOtherSquadron = 121;
constexpr int kThirdSquadron = 122;
constexpr int kOtherSortie = 6;
constexpr int kMosquitoType = 30;
constexpr int kBomberType = 31;
constexpr int kHe219Type = 20;
constexpr float kRaidY = 300;
constexpr int kEngineSound = 39;
constexpr int kGunSound = 32;
// A draw of the engagement's sounds that plays neither.
constexpr int kQuiet = 5;
constexpr const char* kSpotted = "No. 141 Sqn has spotted the enemy and is now attacking!";

class EscortTest : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        game.NF_Ammo = 3;
        game.Aircraft_Types[kMosquitoType].Main_Guns = 4;
        game.Aircraft_Types[kBomberType].Main_Guns = 0;
        game.Aircraft_Types[kHe219Type].Base_Type = core::kHe219BaseType;
        // The raid stands on the x axis's origin, so a distance east of it is exact.
        flying_raid(core::kMissionNightfighter, 0, kRaidY, 0, kRaidY);
        squadron(kSquadron, "No. 141 Sqn", kMosquitoType);
    }

    core::Unit& squadron(int unit, const char* name, int type, int raid = kRaid) {
        core::Unit& u = game.Units[unit];
        u.Name = name;
        u.Side = core::kBritish;
        u.In_Use = 1;
        u.AC_Type[1] = static_cast<int16_t>(type);
        u.AC_Ready[1] = 6;
        u.Assigned_Mission = static_cast<int16_t>(raid);
        return u;
    }

    // German sortie `slot` (flown by unit `slot`) `east` map units east of the raid, sent
    // against it.
    core::Mission& german_sortie(int slot, float east, int activity) {
        core::Unit& u = game.Units[slot];
        u.Side = core::kGerman;
        u.In_Use = 1;
        u.AC_Type[1] = kTwinEngineType;
        u.AC_Type[2] = kTwinEngineType;
        u.AC_Ready[1] = 4;
        core::Mission& m = game.Missions[slot];
        m.Side = core::kGerman;
        m.Mission_Type = core::kMissionGermanNightfighter;
        m.Gruppe = static_cast<int16_t>(slot);
        m.Activity = static_cast<int16_t>(activity);
        m.X = east;
        m.Y = kRaidY;
        m.Target_Mission = kRaid;
        return m;
    }

    bool spotted() const {
        const std::vector<std::string> r = reports();
        return std::find(r.begin(), r.end(), kSpotted) != r.end();
    }

    int count_of(int sound) const {
        const std::vector<int> ids = sounds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), sound));
    }

    void reset() {
        sent.clear();
        game.Escort_Distance.clear();
        game.Units[kSquadron].Attacks_Made = 0;
        // Leave no scripted roll of a case for the next one.
        while (game.random().scripted_rolls_left() > 0) core::Roll_Apart(game, 1);
    }
};

// -- The escorts' reach and the engagement

TEST_F(EscortTest, ANightfighterRaidCatchesASortieWithinReachNineTimesInTen) {
    struct Case {
        float east;
        int roll;
        const char* distance;
        bool engages;
    };
    const Case cases[] = {
        {59.9f, 89, " 59.9", true}, {59.9f, 90, " 59.9", false}, {60, 1, " 60", false},
        {0, 89, " 0", true},        {-30, 1, " 30", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.east);
        SCOPED_TRACE(c.roll);
        reset();
        german_sortie(kUnit, c.east, core::kActivityLanding);
        game.random().script_rolls({c.roll, kQuiet, kQuiet});
        Escort_Attack(game, kRaid, kUnit);
        EXPECT_EQ(game.Escort_Distance, c.distance);
        EXPECT_EQ(spotted(), c.engages);
        if (c.engages) {
            EXPECT_EQ(reports().front(), kSpotted);
        } else {
            EXPECT_TRUE(reports().empty());
            EXPECT_TRUE(sounds().empty());
            EXPECT_EQ(game.random().scripted_rolls_left(), 2u) << "no engagement drawn";
        }
    }
}

TEST_F(EscortTest, ASquadronOutOfAmmunitionStillSoundsButNeverAttacks) {
    struct Case {
        int attacks_made;
        bool attacks;
    };
    for (const Case& c : {Case{0, true}, Case{2, true}, Case{3, false}, Case{4, false}}) {
        SCOPED_TRACE(c.attacks_made);
        reset();
        german_sortie(kUnit, 10, core::kActivityTakingOff);
        game.Units[kSquadron].Attacks_Made = static_cast<int16_t>(c.attacks_made);
        // The d100, the engines' sound, then the guns' sound of an attacking squadron.
        game.random().script_rolls({1, 2, 1});
        Escort_Attack(game, kRaid, kUnit);
        const std::vector<int> ids = sounds();
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(ids.front(), kEngineSound);
        EXPECT_EQ(spotted(), c.attacks);
        if (c.attacks) {
            ASSERT_GE(ids.size(), 2u);
            EXPECT_EQ(ids[1], kGunSound);
        } else {
            EXPECT_EQ(ids.size(), 1u);
            EXPECT_TRUE(reports().empty());
            EXPECT_EQ(game.random().scripted_rolls_left(), 1u) << "the guns' draw is not made";
        }
    }
}

TEST_F(EscortTest, TheEngagementSoundsComeOneTimeInFifteenAndOneTimeInFive) {
    struct Case {
        int engine_draw, gun_draw;
        std::vector<int> sounds;
    };
    const Case cases[] = {
        {2, 3, {kEngineSound}},
        {3, 2, {kGunSound}},
        {3, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engine_draw * 10 + c.gun_draw);
        reset();
        german_sortie(kUnit, 10, core::kActivityTakingOff);
        game.random().script_rolls({1, c.engine_draw, c.gun_draw});
        Escort_Attack(game, kRaid, kUnit);
        const std::vector<int> ids = sounds();
        ASSERT_GE(ids.size(), c.sounds.size());
        EXPECT_EQ(std::vector<int>(ids.begin(),
                                   ids.begin() + static_cast<std::ptrdiff_t>(c.sounds.size())),
                  c.sounds);
        EXPECT_EQ(reports().front(), kSpotted);
    }
}

TEST_F(EscortTest, OnlyTheRaidsSquadronsWithForwardGunsEngageInUnitOrder) {
    // Out of ammunition, an engaging squadron makes only its first draw: a 1 plays the engines.
    game.NF_Ammo = 0;
    squadron(kOtherSquadron, "No. 515 Sqn", kBomberType);
    squadron(kThirdSquadron, "No. 25 Sqn", kMosquitoType, kRaid + 1);
    squadron(kThirdSquadron + 1, "No. 239 Sqn", kMosquitoType);
    german_sortie(kUnit, 10, core::kActivityLanding);
    game.random().script_rolls({1, 1, 1, 1, 1});
    Escort_Attack(game, kRaid, kUnit);
    EXPECT_EQ(count_of(kEngineSound), 2) << "units 120 and 123";
    EXPECT_EQ(game.random().scripted_rolls_left(), 2u);
}

// -- The escorts' search

TEST_F(EscortTest, NoSortieToPickMeansNoRoll) {
    struct Case {
        const char* name;
        int activity;
        int target_mission;
        int type;
        int group1, group2;
    };
    const Case cases[] = {
        {"sent against another raid", core::kActivityIntercepting, kRaid + 1,
         core::kMissionGermanNightfighter, kTwinEngineType, kTwinEngineType},
        {"landed", core::kActivityLanded, kRaid, core::kMissionGermanNightfighter, kTwinEngineType,
         kTwinEngineType},
        {"not yet off", core::kActivityFree, kRaid, core::kMissionGermanNightfighter,
         kTwinEngineType, kTwinEngineType},
        {"not a night-fighter sortie", core::kActivityFlying, kRaid, core::kMissionMainForce,
         kTwinEngineType, kTwinEngineType},
        {"He 219 in group 1", core::kActivityIntercepting, kRaid, core::kMissionGermanNightfighter,
         kHe219Type, kTwinEngineType},
        {"He 219 in group 2", core::kActivityAttacking, kRaid, core::kMissionWildeSau,
         kTwinEngineType, kHe219Type},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        core::Mission& m = german_sortie(kUnit, 10, c.activity);
        m.Target_Mission = static_cast<int16_t>(c.target_mission);
        m.Mission_Type = static_cast<int16_t>(c.type);
        game.Units[kUnit].AC_Type[1] = static_cast<int16_t>(c.group1);
        game.Units[kUnit].AC_Type[2] = static_cast<int16_t>(c.group2);
        game.Dieroll = 77;
        game.random().script_rolls({1, 1, 1});
        Escort_Search(game, kRaid);
        EXPECT_EQ(game.random().scripted_rolls_left(), 3u);
        EXPECT_EQ(game.Dieroll, 77);
        EXPECT_TRUE(sent.empty());
        EXPECT_TRUE(game.Escort_Distance.empty());
    }
}

TEST_F(EscortTest, TheSearchPicksAmongTheSortiesSentAgainstTheRaidInSlotOrder) {
    game.NF_Ammo = 0;
    struct Case {
        const char* name;
        bool first_flies_he219;
        int pick;
        const char* distance;
    };
    const Case cases[] = {
        {"first of two", false, 1, " 10"},
        {"second of two", false, 2, " 30"},
        {"the He 219 sortie is never on the list", true, 1, " 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        german_sortie(kUnit, 10, core::kActivityIntercepting);
        german_sortie(kOtherSortie, -30, core::kActivityIntercepting);
        game.Units[kUnit].AC_Type[1] =
            static_cast<int16_t>(c.first_flies_he219 ? kHe219Type : kTwinEngineType);
        game.random().script_rolls({c.pick, 50, 1});
        Escort_Search(game, kRaid);
        EXPECT_EQ(game.Escort_Distance, c.distance);
        EXPECT_EQ(count_of(kEngineSound), 1);
    }
}

TEST_F(EscortTest, TheSearchEngagesBySortieDistanceOrOneTimeInThreeAgainstAnAttacker) {
    game.NF_Ammo = 0;
    struct Case {
        const char* name;
        int activity;
        float east;
        int draw;
        const char* distance;
        bool engages;
    };
    const Case cases[] = {
        {"attacker far off, 1", core::kActivityAttacking, 500, 1, "", true},
        {"attacker far off, 2", core::kActivityAttacking, 500, 2, "", false},
        {"attacker close by, 3", core::kActivityAttacking, 5, 3, "", false},
        {"interceptor at 59.9, 89", core::kActivityIntercepting, 59.9f, 89, " 59.9", true},
        {"interceptor at 59.9, 90", core::kActivityIntercepting, 59.9f, 90, " 59.9", false},
        {"interceptor at 60, 1", core::kActivityIntercepting, 60, 1, " 60", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        german_sortie(kUnit, c.east, c.activity);
        game.random().script_rolls({1, c.draw, 1});
        Escort_Search(game, kRaid);
        EXPECT_EQ(game.Escort_Distance, c.distance);
        EXPECT_EQ(count_of(kEngineSound), c.engages ? 1 : 0);
        EXPECT_EQ(game.random().scripted_rolls_left(), c.engages ? 0u : 1u);
    }
}

TEST_F(EscortTest, EverySquadronWithForwardGunsRollsItsOwnPick) {
    game.NF_Ammo = 0;
    squadron(kOtherSquadron, "No. 515 Sqn", kBomberType);
    squadron(kThirdSquadron, "No. 239 Sqn", kMosquitoType);
    german_sortie(kUnit, 10, core::kActivityIntercepting);
    german_sortie(kOtherSortie, 80, core::kActivityIntercepting);
    // Unit 120 picks the near sortie and engages; unit 122 the far one and does not.
    game.random().script_rolls({1, 50, 1, 2, 50});
    Escort_Search(game, kRaid);
    EXPECT_EQ(count_of(kEngineSound), 1);
    EXPECT_EQ(game.Escort_Distance, " 80");
    EXPECT_EQ(game.Dieroll, 50);
    EXPECT_EQ(game.random().scripted_rolls_left(), 0u);
}

TEST(EscortReplacedGame, NoSquadronEngagesAfterAWaitThatReplacedTheGame) {
    testing_util::GameReplacingLoop loop;
    core::GameConfig config;
    config.event_loop = &loop;
    core::Game game(config);
    loop.game = &game;
    game.Game_Speed = 1000;  // reports wait at this speed
    game.NF_Ammo = 3;
    game.Aircraft_Types[kMosquitoType].Main_Guns = 4;
    for (int unit : {kSquadron, kOtherSquadron}) {
        game.Units[unit].Assigned_Mission = kRaid;
        game.Units[unit].AC_Type[1] = kMosquitoType;
    }
    game.Missions[kUnit].X = 10;
    // The d100, then each squadron's two quiet draws before its report.
    game.random().script_rolls({1, kQuiet, kQuiet, kQuiet, kQuiet});
    Escort_Attack(game, kRaid, kUnit);
    EXPECT_EQ(loop.turns, 1) << "the second squadron did not report";
    EXPECT_EQ(game.random().scripted_rolls_left(), 2u) << "nor draw its sounds";
}

// -- Day fighters

class DayFighterTest : public EscortTest {
protected:
    void SetUp() override {
        EscortTest::SetUp();
        core::Mission& m = flying_raid(core::kMissionMainForce, 0, 0, 0, 0);
        m.Plotted = 1;
        squadron(kSquadron, "No. 35 Sqn", kBomberType);
        squadron(kOtherSquadron, "No. 7 Sqn", kBomberType);
        squadron(kThirdSquadron, "No. 83 Sqn", kBomberType, kRaid + 1);
    }
};

TEST_F(DayFighterTest, OnlyAPlottedRaidFarFromHomeIsAttackedButEveryOneIsIdentified) {
    struct Case {
        const char* name;
        float east;
        int plotted;
        int side;
        int rolls;
    };
    const Case cases[] = {
        {"181 from home", 181, 1, core::kBritish, 2},
        {"180.6 rounds to 181", 180.6f, 1, core::kBritish, 2},
        {"180 from home", 180, 1, core::kBritish, 0},
        {"180.5 rounds to 180", 180.5f, 1, core::kBritish, 0},
        {"far off but unplotted", 400, 0, core::kBritish, 0},
        {"far off, a German slot", 400, 1, core::kGerman, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        core::Mission& m = raid();
        m.X = game.UK_Base_X + c.east;
        m.Y = game.UK_Base_Y;
        m.Plotted = static_cast<int16_t>(c.plotted);
        m.Side = static_cast<int16_t>(c.side);
        m.Identified = 0;
        game.Dieroll = 0;
        game.random().script_rolls({50, 60, 70});
        Day_Fighter_Attacks(game, kRaid);
        EXPECT_EQ(m.Identified, 1);
        EXPECT_EQ(3 - static_cast<int>(game.random().scripted_rolls_left()), c.rolls);
        EXPECT_EQ(game.Dieroll, c.rolls == 0 ? 0 : 60) << "one d100 per squadron";
        EXPECT_TRUE(reports().empty()) << "misses report nothing";
    }
}

TEST(DayFighterBands, TheSquadronsD100DestroysOrDamages) {
    struct Case {
        int roll;
        int hit;
    };
    for (const Case& c :
         {Case{1, kHitKindDestroying}, Case{12, kHitKindDestroying}, Case{13, kHitKindDamaging},
          Case{24, kHitKindDamaging}, Case{25, 0}, Case{100, 0}}) {
        SCOPED_TRACE(c.roll);
        EXPECT_EQ(Day_Fighter_Hit_Kind(c.roll), c.hit);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace simulation
