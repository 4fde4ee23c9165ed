// Air combat: the chance of one attack and its modifiers, the firepower bands, upward guns,
// return fire and the doctrine bonus, the losses an attack books, and Resolve_Hit.
#include "simulation/air_combat.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "core/game.h"
#include "flight_fixture.h"

namespace simulation {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::FlightTest;
using testing_util::kRaid;
using testing_util::kTwinEngineType;
using testing_util::kUnit;

constexpr int kSquadron = 120;
constexpr int kBomberType = 3;

auto fields_of(const Loss& l) {
    return std::tuple(l.losing_mission, l.losing_unit, l.losing_group, l.cause, l.result, l.victim,
                      l.winning_mission, l.winning_unit, l.winning_group, l.gun_mode, l.ace);
}

// Staffel 2 of II./NJG 1 (sortie 5, Bf 110G) attacks 49 Sqn's Lancasters of raid 33. With the
// fixture's numbers the chance is 9 (radar gap 0) + 0 (half moon) + 15 (10 faster) + 10 (radar)
// = 34, and crew quality 100 % leaves it so.
class AirCombatTest : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        game.Illumination = 50;
        game.Airborne_Radar_Gap = 0;
        game.Doctrine_Gap = 0;
        game.AI_Side = 0;
        game.war_diary().open_in_memory();

        core::Aircraft_Type& fighter = game.Aircraft_Types[kTwinEngineType];
        fighter.Name = "Bf 110G";
        fighter.Speed = 40;
        fighter.EW = 10;
        fighter.Main_Guns = 14;
        core::Aircraft_Type& bomber = game.Aircraft_Types[kBomberType];
        bomber.Name = "Lancaster";
        bomber.Speed = 30;

        core::Unit& unit = game.Units[kUnit];
        unit.Morale = 100;
        unit.Experience = 100;
        core::Mission& m = flying_sortie(100, 100, 100, 100, core::kOrderIntercept);
        m.Activity = core::kActivityAttacking;
        m.Target_Mission = kRaid;

        core::Unit& sqn = game.Units[kSquadron];
        sqn.Name = "49 Sqn";
        sqn.Side = core::kBritish;
        sqn.In_Use = 1;
        sqn.AC_Type[1] = kBomberType;
        sqn.AC_Ready[1] = 5;
        sqn.Assigned_Mission = kRaid;
        sqn.Morale = 100;
        sqn.Experience = 100;
        flying_raid(core::kMissionMainForce, 100, 100, 500, 100).Aircraft = 100;

        run.target_mission = kRaid;
        run.target_unit = kSquadron;
        run.target_group = 1;
        run.target_type = kBomberType;
        run.attacking_mission = kUnit;
        run.attacking_unit = kUnit;
        run.attacking_group = 2;
        run.attacker_number = 1;
        run.attacker_type = kTwinEngineType;
        run.mode = kAttackGermanNightfighter;
    }

    // A British night fighter of raid 33's squadron attacks the sortie's Staffel 2 instead.
    void british_attacker() {
        game.Units[kSquadron].AC_Type[1] = kTwinEngineType;
        run = Attack_Run{kUnit,     kUnit, 2, kTwinEngineType, kRaid,
                         kSquadron, 1,     1, kBomberType,     kAttackBritishNightfighter};
        game.Aircraft_Types[kBomberType].Speed = 40;
        game.Aircraft_Types[kBomberType].EW = 10;
        game.Aircraft_Types[kTwinEngineType].Speed = 30;
        game.RAF_NF_Attack_Base = 20;
    }

    core::Aircraft_Type& fighter() { return game.Aircraft_Types[kTwinEngineType]; }
    core::Aircraft_Type& bomber() { return game.Aircraft_Types[kBomberType]; }
    const std::vector<std::string>& diary() { return game.war_diary().lines(); }

    // These rolls and no others left over from an earlier case.
    void script(std::initializer_list<int> rolls) {
        int unused = 0;
        while (game.random().take_scripted_roll(unused)) {
        }
        game.random().script_rolls(rolls);
    }

    Attack_Run run;
};

struct ChanceCase {
    const char* name;
    std::function<void(core::Game&, Attack_Run&)> setup;
    int chance;
    int ace;
};

// Every modifier of the chance, from the fixture's 34.
TEST_F(AirCombatTest, ChanceOfAttackStacksEveryModifier) {
    const auto speed = [](int faster_by) {
        return [faster_by](core::Game& g, Attack_Run&) {
            g.Aircraft_Types[kTwinEngineType].Speed = static_cast<int16_t>(30 + faster_by);
        };
    };
    const auto moon = [](int illumination) {
        return [illumination](core::Game& g, Attack_Run&) {
            g.Illumination = static_cast<int16_t>(illumination);
        };
    };
    const auto target_activity = [](int activity) {
        return [activity](core::Game& g, Attack_Run&) {
            g.Missions[kRaid].Activity = static_cast<int16_t>(activity);
        };
    };
    const auto ace = [](int group, int number) {
        return [group, number](core::Game& g, Attack_Run& r) {
            g.Units[kUnit].Aces = 2;
            r.attacking_group = group;
            r.attacker_number = number;
        };
    };
    const auto radar_gap = [](int mode, int gap) {
        return [mode, gap](core::Game& g, Attack_Run& r) {
            r.mode = mode;
            g.Airborne_Radar_Gap = static_cast<int16_t>(gap);
        };
    };
    const auto raid_size = [](int aircraft) {
        return [aircraft](core::Game& g, Attack_Run&) {
            g.Missions[kRaid].Aircraft = static_cast<int16_t>(aircraft);
        };
    };
    const auto unchanged = [](core::Game&, Attack_Run&) {};
    const std::vector<ChanceCase> cases = {
        {"fixture", unchanged, 34, 0},
        // 9 + 0 - 10 - 5 = -6, clamped to 1; 70 % and 60 % of 1 round back to 1.
        {"-6 example",
         [](core::Game& g, Attack_Run&) {
             g.Aircraft_Types[kTwinEngineType].Speed = 30;
             g.Aircraft_Types[kTwinEngineType].EW = 0;
             g.Units[kUnit].Morale = 70;
             g.Units[kUnit].Experience = 60;
         },
         1, 0},
        // 40 % of 1 rounds to 0, raised back to 1.
        {"-6 example, crew rounding to 0",
         [](core::Game& g, Attack_Run&) {
             g.Aircraft_Types[kTwinEngineType].Speed = 30;
             g.Aircraft_Types[kTwinEngineType].EW = 0;
             g.Units[kUnit].Morale = 40;
         },
         1, 0},
        {"100, morale 90, experience 70",
         [](core::Game& g, Attack_Run&) {
             g.Aircraft_Types[kTwinEngineType].EW = 76;
             g.Units[kUnit].Morale = 90;
             g.Units[kUnit].Experience = 70;
         },
         63, 0},
        {"104 clamped to 100, morale 90, experience 70",
         [](core::Game& g, Attack_Run&) {
             g.Aircraft_Types[kTwinEngineType].EW = 80;
             g.Units[kUnit].Morale = 90;
             g.Units[kUnit].Experience = 70;
         },
         63, 0},
        // 50 % of 34 is 17; 50 % of 17 is 8.5, rounded to the even 8.
        {"crew rounding half to even",
         [](core::Game& g, Attack_Run&) {
             g.Units[kUnit].Morale = 50;
             g.Units[kUnit].Experience = 50;
         },
         8, 0},
        {"slower by 20", speed(-20), 9, 0},
        {"equal speed", speed(0), 9, 0},
        {"faster by 1", speed(1), 20, 0},
        {"faster by 2", speed(2), 20, 0},
        {"faster by 3", speed(3), 21, 0},
        {"faster by 4", speed(4), 22, 0},
        {"faster by 5", speed(5), 29, 0},
        {"faster by 6", speed(6), 30, 0},
        {"faster by 7", speed(7), 34, 0},
        {"faster by 30", speed(30), 34, 0},
        {"faster by 31", speed(31), 44, 0},
        {"moonlight 0", moon(0), 24, 0},
        {"moonlight 20", moon(20), 24, 0},
        {"moonlight 21", moon(21), 29, 0},
        {"moonlight 40", moon(40), 29, 0},
        {"moonlight 41", moon(41), 34, 0},
        {"moonlight 60", moon(60), 34, 0},
        {"moonlight 61", moon(61), 39, 0},
        {"moonlight 80", moon(80), 39, 0},
        {"moonlight 81", moon(81), 44, 0},
        {"target taking off", target_activity(core::kActivityTakingOff), 74, 0},
        {"target flying home", target_activity(core::kActivityFlyingHome), 74, 0},
        {"target landing", target_activity(core::kActivityLandingLast), 74, 0},
        {"target bombing", target_activity(core::kActivityBombing), 34, 0},
        {"target landed", target_activity(core::kActivityLanded), 34, 0},
        {"no airborne radar",
         [](core::Game& g, Attack_Run&) { g.Aircraft_Types[kTwinEngineType].EW = 0; }, 19, 0},
        {"first of 2 aces in group 1", ace(1, 1), 64, 1},
        {"second of 2 aces in group 1", ace(1, 2), 64, 2},
        {"third aircraft of group 1", ace(1, 3), 34, 0},
        {"first aircraft of group 2", ace(2, 1), 34, 0},
        {"radar gap -2", radar_gap(kAttackGermanNightfighter, -2), 28, 0},
        {"radar gap -1", radar_gap(kAttackGermanNightfighter, -1), 31, 0},
        {"radar gap 1", radar_gap(kAttackGermanNightfighter, 1), 37, 0},
        {"radar gap 2", radar_gap(kAttackGermanNightfighter, 2), 40, 0},
        {"radar gap 3", radar_gap(kAttackGermanNightfighter, 3), 25, 0},
        {"slots 24..30, any gap", radar_gap(kAttackGermanSingleSeater, 3), 85, 0},
        {"raid of 24", raid_size(24), 24, 0},
        {"raid of 25", raid_size(25), 34, 0},
        {"German bonuses",
         [](core::Game& g, Attack_Run&) {
             g.German_Attack_Bonus = 3;
             g.German_Intercept_Modifier = 2;
         },
         39, 0},
        {"key target 13",
         [](core::Game& g, Attack_Run&) {
             g.Key_Target_Bonus = 7;
             g.Missions[kRaid].Target = 13;
         },
         41, 0},
        {"target 14 is no key target",
         [](core::Game& g, Attack_Run&) {
             g.Key_Target_Bonus = 7;
             g.Missions[kRaid].Target = 14;
         },
         34, 0},
        {"computer flies the German side",
         [](core::Game& g, Attack_Run&) {
             g.AI_Fighter_Factor = 6;
             g.AI_Side = core::kGerman;
         },
         40, 0},
        {"computer flies both sides",
         [](core::Game& g, Attack_Run&) {
             g.AI_Fighter_Factor = 6;
             g.AI_Side = core::kBothSides;
         },
         40, 0},
        {"computer flies the British side",
         [](core::Game& g, Attack_Run&) {
             g.AI_Fighter_Factor = 6;
             g.AI_Side = core::kBritish;
         },
         34, 0},
        {"no upper limit after the crew",
         [](core::Game& g, Attack_Run&) {
             g.Aircraft_Types[kTwinEngineType].EW = 76;
             g.German_Attack_Bonus = 30;
         },
         130, 0},
        {"bonuses below 1", [](core::Game& g, Attack_Run&) { g.German_Attack_Bonus = -50; }, 1, 0},
    };
    const core::GameState saved = game.state();
    const Attack_Run fixture_run = run;
    for (const ChanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        game.state() = saved;
        run = fixture_run;
        c.setup(game, run);
        const Attack_Chance got = Chance_Of_Attack(game, run);
        EXPECT_EQ(got.chance, c.chance);
        EXPECT_EQ(got.ace, c.ace);
    }
}

// A British night fighter against a German Staffel: RAF_NF_Attack_Base by the radar gap, none of
// the German bonuses, no small-raid penalty for a sortie. Its fixture chance is base + 25.
TEST_F(AirCombatTest, ChanceOfBritishNightfighter) {
    british_attacker();
    game.German_Attack_Bonus = 3;
    game.Missions[kUnit].Aircraft = 4;
    const struct {
        int gap, chance;
    } cases[] = {{-2, 50}, {-1, 48}, {0, 45}, {1, 42}, {2, 40}, {3, 25}, {-3, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        game.Airborne_Radar_Gap = static_cast<int16_t>(c.gap);
        EXPECT_EQ(Chance_Of_Attack(game, run).chance, c.chance);
    }
}

TEST(AirCombatBands, AttackBandsByFirepower) {
    const struct {
        int firepower, roll, band;
    } cases[] = {
        {1, 4, kHitKindDestroying},
        {2, 5, kHitKindDamaging},
        {2, 12, kHitKindDamaging},
        {1, 13, 0},
        {3, 6, kHitKindDestroying},
        {6, 7, kHitKindDamaging},
        {6, 18, kHitKindDamaging},
        {6, 19, 0},
        {7, 10, kHitKindDestroying},
        {8, 20, kHitKindDamaging},
        {8, 21, 0},
        {9, 11, kHitKindDestroying},
        {10, 22, kHitKindDamaging},
        {10, 23, 0},
        {11, 14, kHitKindDestroying},
        {12, 28, kHitKindDamaging},
        {12, 29, 0},
        {13, 16, kHitKindDestroying},
        {13, 17, kHitKindDamaging},
        {16, 32, kHitKindDamaging},
        {16, 33, 0},
        {17, 24, kHitKindDestroying},
        {20, 46, kHitKindDamaging},
        {20, 47, 0},
        {21, 32, kHitKindDestroying},
        {30, 70, kHitKindDamaging},
        {30, 71, 0},
        {0, 1, 0},
        {31, 1, 0},
        {-1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.firepower) + " rolls " + std::to_string(c.roll));
        EXPECT_EQ(Attack_Band(c.firepower, c.roll), c.band);
    }
}

TEST(AirCombatBands, ReturnFireBandsOnlyForClasses4_6_8) {
    const struct {
        int guns, roll, band;
    } cases[] = {
        {4, 4, kHitKindDestroying},
        {4, 5, kHitKindDamaging},
        {4, 12, kHitKindDamaging},
        {4, 13, 0},
        {6, 5, kHitKindDestroying},
        {6, 6, kHitKindDamaging},
        {6, 18, kHitKindDamaging},
        {6, 19, 0},
        {8, 7, kHitKindDestroying},
        {8, 8, kHitKindDamaging},
        {8, 25, kHitKindDamaging},
        {8, 26, 0},
        {5, 1, 0},
        {10, 1, 0},
        {2, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.guns) + " rolls " + std::to_string(c.roll));
        EXPECT_EQ(Return_Fire_Band(c.guns, c.roll), c.band);
    }
}

// Firepower class 14 (bands 1..16 and 17..32) against a group of 5 serviceable Lancasters: the
// loss booked carries the victim drawn, the attacker and its forward guns.
TEST_F(AirCombatTest, AttackBandDecidesTheLossBooked) {
    const struct {
        int roll;
        int result;
    } cases[] = {{1, kHitDestroyed}, {16, kHitDestroyed}, {17, kHitDamaged}, {32, kHitDamaged}};
    const core::GameState saved = game.state();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roll);
        game.state() = saved;
        // d20 sound, victim 3, attack 34, band, Resolve_Hit's d10.
        script({10, 3, 34, c.roll, 7});
        const Attack_Outcome out = Resolve_Attack(game, run);
        ASSERT_TRUE(out.attack_loss.has_value());
        EXPECT_EQ(fields_of(*out.attack_loss),
                  std::tuple(kRaid, kSquadron, 1, 2, c.result, 3, kUnit, kUnit, 2, 1, 0));
        EXPECT_EQ(game.Nachtjagd_Attacks, 1);
        EXPECT_FALSE(out.return_fire);
    }
}

// A band roll of 33 does nothing: no hit is resolved and the diary tells of the attack.
TEST_F(AirCombatTest, MissedBandWritesTheAttackToTheDiary) {
    script({10, 3, 34, 33, 7});
    const Attack_Outcome out = Resolve_Attack(game, run);
    EXPECT_TRUE(out.in_position);
    EXPECT_EQ(out.band, 0);
    EXPECT_FALSE(out.attack_loss.has_value());
    EXPECT_EQ(game.random().scripted_rolls_left(), 1U);
    const std::vector<std::string> expected = {
        "     Bf 110G attempts to attack Lancaster from 49 Sqn",
        "           % Chance of Attack:  34   Result:  34",
        "           Attack fails!",
    };
    EXPECT_EQ(diary(), expected);
}

// Above the chance the attack fails at once: no firepower roll, no attack counted.
TEST_F(AirCombatTest, RollAboveChanceFails) {
    game.Test_Level = 0;
    game.turn_log().open_in_memory();
    script({10, 3, 35, 1});
    const Attack_Outcome out = Resolve_Attack(game, run);
    EXPECT_FALSE(out.in_position);
    EXPECT_EQ(game.Nachtjagd_Attacks, 0);
    EXPECT_EQ(game.random().scripted_rolls_left(), 1U);
    const std::vector<std::string> diary_lines = {
        "     Bf 110G attempts to attack Lancaster from 49 Sqn",
        "           % Chance of Attack:  34   Result:  35",
    };
    EXPECT_EQ(diary(), diary_lines);
    const std::vector<std::string> log_lines = {
        "************ Interception Check 3 **************",
        "   Nightfighter fails to intercept target!",
    };
    EXPECT_EQ(game.turn_log().lines(), log_lines);
}

// Sounds on the d20; a victim is drawn only for a target's group 1.
TEST_F(AirCombatTest, SoundAndVictimDraw) {
    const struct {
        int d20;
        std::vector<int> sounds;
    } cases[] = {{1, {12}}, {2, {12}}, {3, {19}}, {4, {19}}, {5, {}}, {20, {}}};
    const core::GameState saved = game.state();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d20);
        game.state() = saved;
        sent.clear();
        script({c.d20, 2, 99});
        EXPECT_EQ(Resolve_Attack(game, run).victim, 2);
        EXPECT_EQ(sounds(), c.sounds);
    }

    game.state() = saved;
    game.Units[kSquadron].AC_Type[2] = kBomberType;
    game.Units[kSquadron].AC_Ready[2] = 4;
    run.target_group = 2;
    script({10, 34, 99});
    const Attack_Outcome out = Resolve_Attack(game, run);
    EXPECT_EQ(out.victim, 0);
    EXPECT_EQ(out.roll, 34);
    EXPECT_EQ(game.random().scripted_rolls_left(), 0U);
}

// Upward guns (class 3 + 5 = 8: bands 1..10, 11..20) on a d10 of 1..4; forward guns class 1
// (bands 1..4, 5..12) otherwise. The Lancaster fires back (class 4) only at forward guns.
TEST_F(AirCombatTest, UpwardGunsAndTheReturnFireTheyAvoid) {
    fighter().Main_Guns = 1;
    fighter().Oblique_Guns = 3;
    bomber().Defensive_Guns = 4;
    const struct {
        int d10, band_roll;
        int gun_mode, firepower, band;
        bool return_fire;
    } cases[] = {
        {1, 99, kGunsUpward, 8, 0, false},
        {4, 99, kGunsUpward, 8, 0, false},
        {4, 15, kGunsUpward, 8, kHitKindDamaging, false},
        {5, 15, kGunsForward, 1, 0, true},
        {10, 99, kGunsForward, 1, 0, true},
    };
    const core::GameState saved = game.state();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.d10) + " then " + std::to_string(c.band_roll));
        game.state() = saved;
        // d20, victim, attack, upward guns, band, Resolve_Hit's d10 or the return fire's d100.
        script({10, 1, 1, c.d10, c.band_roll, 50});
        const Attack_Outcome out = Resolve_Attack(game, run);
        EXPECT_EQ(out.gun_mode, c.gun_mode);
        EXPECT_EQ(out.firepower, c.firepower);
        EXPECT_EQ(out.band, c.band);
        EXPECT_EQ(out.return_fire, c.return_fire);
        if (out.attack_loss) {
            EXPECT_EQ(out.attack_loss->gun_mode, kGunsUpward);
        }
    }

    // A type without upward guns draws no d10.
    game.state() = saved;
    fighter().Oblique_Guns = 0;
    script({10, 1, 1, 4, 50});
    const Attack_Outcome out = Resolve_Attack(game, run);
    EXPECT_EQ(out.gun_mode, kGunsForward);
    EXPECT_EQ(out.band, kHitKindDestroying);
}

// A destroyed band ends the attack even when the group had nothing left to hit; a damaged band
// that hits nothing draws the return fire.
TEST_F(AirCombatTest, DestroyedBandSilencesTheBomberEvenWithoutAHit) {
    fighter().Main_Guns = 1;
    bomber().Defensive_Guns = 4;
    game.Units[kSquadron].AC_Ready[1] = 0;
    const struct {
        int band_roll;
        std::vector<std::string> tail;
    } cases[] = {
        {1, {"           Attack fails!"}},
        {5,
         {"           Attack fails!", "           Air crew returns fire!",
          "           Air crew misses nightfighter!"}},
    };
    const core::GameState saved = game.state();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.band_roll);
        game.state() = saved;
        game.war_diary().open_in_memory();
        // d20, victim, attack, band, Resolve_Hit's d10, the return fire's d100.
        script({10, 1, 1, c.band_roll, 7, 50});
        const Attack_Outcome out = Resolve_Attack(game, run);
        EXPECT_FALSE(out.attack_loss.has_value());
        const std::vector<std::string> tail(diary().begin() + 2, diary().end());
        EXPECT_EQ(tail, c.tail);
    }
}

// Return-fire classes 5 and 10 have no band: the crew fires and always misses.
TEST_F(AirCombatTest, ReturnFireClasses5And10AlwaysMiss) {
    const core::GameState saved = game.state();
    for (int guns : {5, 10}) {
        SCOPED_TRACE(guns);
        game.state() = saved;
        game.war_diary().open_in_memory();
        bomber().Defensive_Guns = static_cast<int16_t>(guns);
        // d20, victim, attack, band 99, return fire 1, a d10 Resolve_Hit never takes.
        script({10, 1, 1, 99, 1, 7});
        const Attack_Outcome out = Resolve_Attack(game, run);
        EXPECT_TRUE(out.return_fire);
        EXPECT_EQ(out.return_band, 0);
        EXPECT_FALSE(out.return_loss.has_value());
        EXPECT_EQ(game.random().scripted_rolls_left(), 1U);
        const std::vector<std::string> tail(diary().begin() + 2, diary().end());
        const std::vector<std::string> expected = {"           Attack fails!",
                                                   "           Air crew returns fire!",
                                                   "           Air crew misses nightfighter!"};
        EXPECT_EQ(tail, expected);
    }
}

// A return-fire roll of 2 against class 4 (1..4 destroyed, 5..12 damaged): the doctrine gap adds
// 2 or 3, and gap 2 makes it a damage. The loss falls on the attacking Staffel, the attacker's
// number as its victim.
TEST_F(AirCombatTest, DoctrineGapRaisesTheReturnFireRoll) {
    bomber().Defensive_Guns = 4;
    const struct {
        int gap, roll, band, result;
    } cases[] = {
        {0, 2, kHitKindDestroying, kHitDestroyed},
        {1, 4, kHitKindDestroying, kHitDestroyed},
        {2, 5, kHitKindDamaging, kHitDamaged},
        {-1, 2, kHitKindDestroying, kHitDestroyed},
    };
    run.attacker_number = 4;
    const core::GameState saved = game.state();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        game.state() = saved;
        game.Doctrine_Gap = static_cast<int16_t>(c.gap);
        // d20, victim 5, attack, band 99, return fire 2, Resolve_Hit's d10.
        script({10, 5, 1, 99, 2, 7});
        const Attack_Outcome out = Resolve_Attack(game, run);
        EXPECT_EQ(out.return_roll, c.roll);
        EXPECT_EQ(out.return_band, c.band);
        ASSERT_TRUE(out.return_loss.has_value());
        EXPECT_EQ(fields_of(*out.return_loss),
                  std::tuple(kUnit, kUnit, 2, 3, c.result, 4, kRaid, kSquadron, 1, 1, 0));
    }
}

// A British night fighter in position is no German attack, and a German sortie's crews never
// return fire, whatever their type's guns.
TEST_F(AirCombatTest, BritishNightfighterDrawsNoReturnFire) {
    british_attacker();
    game.Aircraft_Types[kTwinEngineType].Defensive_Guns = 4;
    script({10, 1, 99, 50});
    const Attack_Outcome out = Resolve_Attack(game, run);
    EXPECT_TRUE(out.in_position);
    EXPECT_EQ(out.victim, 0);
    EXPECT_FALSE(out.return_fire);
    EXPECT_EQ(game.Nachtjagd_Attacks, 0);
    EXPECT_EQ(game.random().scripted_rolls_left(), 1U);
}

// An ace's attack books the ace with its loss.
TEST_F(AirCombatTest, AceNumberGoesWithTheLoss) {
    game.Units[kUnit].Aces = 1;
    run.attacking_group = 1;
    script({10, 2, 1, 20, 7});
    Interception_Check3(game, run);
    EXPECT_EQ(game.Nachtjagd_Attacks, 1);
    script({10, 2, 1, 20, 7});
    const Attack_Outcome out = Resolve_Attack(game, run);
    ASSERT_TRUE(out.attack_loss.has_value());
    EXPECT_EQ(out.attack_loss->ace, 1);
    EXPECT_EQ(out.attack_loss->winning_group, 1);
}

// What a hit does to a group by its serviceable and damaged aircraft; the d10 is rolled on every
// call and decides only between the two when both are there.
TEST_F(AirCombatTest, ResolveHitByTheGroupsCounts) {
    const struct {
        const char* name;
        int group, ready, damaged, kind, d10;
        Hit_Result result;
    } cases[] = {
        {"0/3 damaging", 1, 0, 3, kHitKindDamaging, 1, kHitDamagedDestroyed},
        {"0/3 destroying", 1, 0, 3, kHitKindDestroying, 9, kHitDamagedDestroyed},
        {"empty damaging", 1, 0, 0, kHitKindDamaging, 1, kHitNone},
        {"empty destroying", 1, 0, 0, kHitKindDestroying, 1, kHitNone},
        {"2/0 damaging", 1, 2, 0, kHitKindDamaging, 1, kHitDamaged},
        {"2/3 damaging", 1, 2, 3, kHitKindDamaging, 1, kHitDamaged},
        {"2/0 destroying", 1, 2, 0, kHitKindDestroying, 1, kHitDestroyed},
        {"2/3 destroying, d10 5", 1, 2, 3, kHitKindDestroying, 5, kHitDamagedDestroyed},
        {"2/3 destroying, d10 6", 1, 2, 3, kHitKindDestroying, 6, kHitDestroyed},
        {"group 4", 4, 2, 0, kHitKindDestroying, 1, kHitDestroyed},
        {"group 0", 0, 2, 3, kHitKindDestroying, 1, kHitNone},
        {"group 5", 5, 2, 3, kHitKindDamaging, 1, kHitNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::Unit& sqn = game.Units[kSquadron];
        if (core::kGroups.contains(c.group)) {
            sqn.AC_Ready[c.group] = static_cast<int16_t>(c.ready);
            sqn.AC_Damaged[c.group] = static_cast<int16_t>(c.damaged);
        }
        const core::Unit before = sqn;
        script({c.d10});
        EXPECT_EQ(Resolve_Hit(game, kSquadron, c.group, c.kind), c.result);
        EXPECT_EQ(game.random().scripted_rolls_left(), 0U);
        EXPECT_EQ(game.Dieroll, c.d10);
        EXPECT_EQ(game.Units[kSquadron], before);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace simulation
