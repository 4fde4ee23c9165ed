// Loss accounting: each cause and result booked to the unit, the mission, the night and the
// campaign with its report; the take-back of a damaged aircraft destroyed later; lost aces; a
// unit wiped out; the last aircraft of a raid; the strength message on the host.
#include "simulation/losses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/game_messages.h"
#include "core/records.h"
#include "flight_fixture.h"
#include "simulation/air_combat.h"

namespace simulation {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::FlightTest;
using testing_util::kRaid;
using testing_util::kTwinEngineType;
using testing_util::kUnit;

constexpr int kLancaster = 4;
constexpr int kBeaufighter = 6;
// Squadrons of raid 33: the one hit and another.
constexpr int kSquadron = 120;
constexpr int kOtherSquadron = 121;
// A British night-fighter raid and its squadron.
constexpr int kFighterRaid = 34;
constexpr int kFighterSquadron = 130;
// Two more Gruppen in the air: one chasing raid 33, one chasing the night fighters.
constexpr int kChaser = 6;
constexpr int kOtherChaser = 7;

const std::string kAceFrame(46, '+');

class LossesTest : public FlightTest {
protected:
    // The texts of the messages of one type sent to the other computer.
    std::vector<std::string> sent_texts_of(const std::string& type) const {
        std::vector<std::string> texts;
        for (const testing_util::Sent& s : sent_of_type(type)) texts.push_back(s.second);
        return texts;
    }

    // Callable again inside a table: every record and tally starts afresh.
    void SetUp() override {
        game.Units.fill(core::Unit{});
        game.Missions.fill(core::Mission{});
        game.British_Destroyed.fill(0);
        game.British_Damaged.fill(0);
        game.German_Destroyed.fill(0);
        game.German_Damaged.fill(0);
        FlightTest::SetUp();
        game.Current_Week = 5;
        game.Aircraft_Types[kLancaster].Name = "Lancaster";
        game.Aircraft_Types[kBeaufighter].Name = "Beaufighter";
        game.Aircraft_Types[kTwinEngineType].Name = "Bf 110";

        core::Mission& c = flying_raid(core::kMissionMainForce, 400, 500, 700, 500);
        c.Aircraft = 20;
        squadron(kSquadron, "No. 61 Sqn", kLancaster, kRaid, 20);

        core::Mission& d = game.Missions[kFighterRaid];
        d.Side = core::kBritish;
        d.Mission_Type = core::kMissionNightfighter;
        d.Name = "D";
        d.Activity = core::kActivityFlying;
        d.Aircraft = 6;
        squadron(kFighterSquadron, "No. 141 Sqn", kBeaufighter, kFighterRaid, 6);

        core::Mission& s = flying_sortie(420, 510, 400, 500, core::kOrderIntercept);
        s.Name = "II./NJG 1";
        s.Target_Mission = kRaid;
        s.Aircraft = 18;
        game.Units[kUnit].Aces = 2;
    }

    core::Unit& squadron(int unit, const char* name, int type, int raid, int ready) {
        core::Unit& u = game.Units[unit];
        u.Name = name;
        u.Side = core::kBritish;
        u.In_Use = 1;
        u.Arrival_Turn = 1;
        u.Departure_Turn = 44;
        u.AC_Type[1] = static_cast<int16_t>(type);
        u.AC_Ready[1] = static_cast<int16_t>(ready);
        u.Assigned_Mission = static_cast<int16_t>(raid);
        u.Morale = 80;
        u.Experience = 70;
        return u;
    }

    // German unit `unit` flying slot `unit` at (x, y) after raid `target`.
    core::Mission& chaser(int unit, const char* name, float x, float y, int target) {
        core::Unit& u = game.Units[unit];
        u.Name = name;
        u.Side = core::kGerman;
        u.In_Use = 1;
        u.AC_Type[1] = kTwinEngineType;
        u.AC_Ready[1] = 6;
        u.Assigned_Mission = static_cast<int16_t>(unit);
        core::Mission& m = game.Missions[unit];
        m.Side = core::kGerman;
        m.Mission_Type = core::kMissionGermanNightfighter;
        m.Name = name;
        m.Activity = core::kActivityIntercepting;
        m.Order = core::kOrderIntercept;
        m.Target_Mission = static_cast<int16_t>(target);
        m.X = x;
        m.Y = y;
        m.Dest_X = 0;
        m.Dest_Y = 0;
        m.Aircraft = 6;
        return m;
    }

    // A British aircraft of squadron 120 lost by raid 33.
    static Loss british_loss(int cause, int result) {
        Loss loss;
        loss.losing_mission = kRaid;
        loss.losing_unit = kSquadron;
        loss.losing_group = 1;
        loss.cause = cause;
        loss.result = result;
        if (cause == core::kCauseNightFighter) {
            loss.winning_mission = kUnit;
            loss.winning_unit = kUnit;
            loss.winning_group = 2;
        }
        return loss;
    }

    // A German aircraft of unit 5's group 1 lost by its sortie.
    static Loss german_loss(int cause, int result) {
        Loss loss;
        loss.losing_mission = kUnit;
        loss.losing_unit = kUnit;
        loss.losing_group = 1;
        loss.cause = cause;
        loss.result = result;
        if (cause == core::kCauseNightFighter) {
            loss.winning_mission = kFighterRaid;
            loss.winning_unit = kFighterSquadron;
            loss.winning_group = 1;
        } else if (cause == core::kCauseBomberFire) {
            loss.winning_mission = kRaid;
            loss.winning_unit = kSquadron;
            loss.winning_group = 1;
        }
        return loss;
    }

    const std::vector<std::string>& diary() { return game.war_diary().lines(); }
};

// The per-cause counters of every mission and the night's and campaign's tallies.
struct Counters {
    core::CauseArray<int16_t> british_destroyed, british_damaged, german_destroyed, german_damaged;
    std::vector<core::Mission> missions;

    static Counters of(const core::Game& game) {
        Counters c{game.British_Destroyed,
                   game.British_Damaged,
                   game.German_Destroyed,
                   game.German_Damaged,
                   {}};
        for (int slot : core::kMissionSlots) c.missions.push_back(game.Missions[slot]);
        return c;
    }
    core::Mission& mission(int slot) { return missions[static_cast<std::size_t>(slot - 1)]; }
};

void expect_counters_equal(Counters& expected, const core::Game& game) {
    EXPECT_EQ(game.British_Destroyed, expected.british_destroyed);
    EXPECT_EQ(game.British_Damaged, expected.british_damaged);
    EXPECT_EQ(game.German_Destroyed, expected.german_destroyed);
    EXPECT_EQ(game.German_Damaged, expected.german_damaged);
    for (int slot : core::kMissionSlots) {
        SCOPED_TRACE("mission " + std::to_string(slot));
        const core::Mission& m = game.Missions[slot];
        const core::Mission& e = expected.mission(slot);
        EXPECT_EQ(m.British_Destroyed_Total, e.British_Destroyed_Total);
        EXPECT_EQ(m.British_Destroyed, e.British_Destroyed);
        EXPECT_EQ(m.British_Damaged, e.British_Damaged);
        EXPECT_EQ(m.German_Destroyed, e.German_Destroyed);
        EXPECT_EQ(m.German_Damaged, e.German_Damaged);
    }
}

TEST_F(LossesTest, EachCauseAndResultIsBookedToItsCountersWithItsReport) {
    const struct {
        const char* name;
        bool british;
        int cause;
        int result;
        int booked_mission;
        std::optional<std::string> report;
    } cases[] = {
        {"flak kill", true, core::kCauseFlak, kHitDestroyed, kRaid, std::nullopt},
        {"flak damage", true, core::kCauseFlak, kHitDamaged, kRaid, std::nullopt},
        {"night-fighter kill", true, core::kCauseNightFighter, kHitDestroyed, kRaid,
         "           Bf 110 destroys a Lancaster from No. 61 Sqn"},
        {"night-fighter damage", true, core::kCauseNightFighter, kHitDamaged, kRaid,
         "           Bf 110 damages a Lancaster from No. 61 Sqn"},
        {"landing crash", true, core::kCauseLanding, kHitDestroyed, kRaid,
         "No. 61 Sqn Lancaster crashes during landing and is destroyed!"},
        {"landing damage", true, core::kCauseLanding, kHitDamaged, kRaid,
         "No. 61 Sqn Lancaster crashes during landing and is damaged!"},
        {"day-fighter kill", true, core::kCauseDayFighter, kHitDestroyed, kRaid,
         "Day fighter destroys a Lancaster from No. 61 Sqn"},
        {"day-fighter damage", true, core::kCauseDayFighter, kHitDamaged, kRaid,
         "Day fighter damages a Lancaster from No. 61 Sqn"},
        // German losses go to the mission of the fight: the British night fighter, the raid
        // whose gunners fired, or the sortie itself.
        {"British night fighter's kill", false, core::kCauseNightFighter, kHitDestroyed,
         kFighterRaid, "           Beaufighter destroys a Bf 110 from II./NJG 1"},
        {"British night fighter's damage", false, core::kCauseNightFighter, kHitDamaged,
         kFighterRaid, "           Beaufighter damages a Bf 110 from II./NJG 1"},
        {"gunners' kill", false, core::kCauseBomberFire, kHitDestroyed, kRaid,
         "           Lancaster destroys a Bf 110 from II./NJG 1!"},
        {"gunners' damage", false, core::kCauseBomberFire, kHitDamaged, kRaid,
         "           Lancaster damages a Bf 110 from II./NJG 1!"},
        {"German landing crash", false, core::kCauseLanding, kHitDestroyed, kUnit,
         "II./NJG 1 Bf 110 crashes during landing and is destroyed!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        sent.clear();
        // Earlier bookings, which the loss must leave alone.
        game.British_Destroyed[c.cause] = 2;
        game.German_Damaged[c.cause] = 3;
        game.Missions[kRaid].British_Damaged[core::kCauseFlak] = 1;
        game.British_Losses = 100;
        game.German_Losses = 50;
        game.British_Losses_Today = 4;
        game.German_Losses_Today = 3;

        const Loss loss =
            c.british ? british_loss(c.cause, c.result) : german_loss(c.cause, c.result);
        const bool destroyed = c.result == kHitDestroyed;
        Counters expected = Counters::of(game);
        const core::Unit loser_before = game.Units[loss.losing_unit];
        const int16_t aircraft_before = game.Missions[loss.losing_mission].Aircraft;

        Assess_Loss(game, loss);

        core::Mission& booked = expected.mission(c.booked_mission);
        if (c.british) {
            ++(destroyed ? expected.british_destroyed : expected.british_damaged)[c.cause];
            ++(destroyed ? booked.British_Destroyed : booked.British_Damaged)[c.cause];
            if (destroyed) ++booked.British_Destroyed_Total;
        } else {
            ++(destroyed ? expected.german_destroyed : expected.german_damaged)[c.cause];
            ++(destroyed ? booked.German_Destroyed : booked.German_Damaged)[c.cause];
        }
        expect_counters_equal(expected, game);

        const core::Unit& loser = game.Units[loss.losing_unit];
        EXPECT_EQ(loser.AC_Ready[1], loser_before.AC_Ready[1] - 1);
        EXPECT_EQ(loser.AC_Damaged[1], loser_before.AC_Damaged[1] + (destroyed ? 0 : 1));
        EXPECT_EQ(loser.Night_Losses, destroyed ? 1 : 0);
        EXPECT_EQ(loser.Total_Losses, destroyed ? 1.0F : 0.0F);
        const int morale_loss = destroyed ? (c.british ? 5 : 2) : 0;
        const int experience_loss = destroyed ? (c.british ? 2 : 1) : 0;
        EXPECT_EQ(loser.Morale, loser_before.Morale - morale_loss);
        EXPECT_EQ(loser.Experience, loser_before.Experience - experience_loss);
        EXPECT_EQ(loser.Readiness, loser.Morale * loser.Experience / 100);
        EXPECT_EQ(game.Missions[loss.losing_mission].Aircraft,
                  aircraft_before - (destroyed ? 1 : 0));

        const int british_lost = destroyed && c.british ? 1 : 0;
        const int german_lost = destroyed && !c.british ? 1 : 0;
        EXPECT_EQ(game.British_Losses, 100 + british_lost);
        EXPECT_EQ(game.British_Losses_Today, 4 + british_lost);
        EXPECT_EQ(game.German_Losses, 50 + german_lost);
        EXPECT_EQ(game.German_Losses_Today, 3 + german_lost);

        const bool air_fight =
            c.cause == core::kCauseNightFighter || c.cause == core::kCauseBomberFire;
        if (air_fight) {
            const core::Unit& winner = game.Units[loss.winning_unit];
            EXPECT_EQ(winner.Night_Kills, destroyed ? 1 : 0);
            EXPECT_EQ(winner.Total_Kills, destroyed ? 1 : 0);
        }

        std::vector<std::string> expected_reports;
        if (c.report) expected_reports.push_back(*c.report);
        EXPECT_EQ(reports(), expected_reports);
    }
}

TEST_F(LossesTest, NightFighterReportsNameTheAceAndTheUpwardGuns) {
    const struct {
        const char* name;
        int result;
        int gun_mode;
        int ace;
        std::string report;
    } cases[] = {
        {"upward guns", kHitDestroyed, 2, 0,
         "           Bf 110 destroys a Lancaster from No. 61 Sqn using schr\xE4ge musik!"},
        {"forward guns", kHitDestroyed, 1, 0,
         "           Bf 110 destroys a Lancaster from No. 61 Sqn"},
        {"gun mode 0", kHitDamaged, 0, 0, "           Bf 110 damages a Lancaster from No. 61 Sqn"},
        {"an ace's kill", kHitDestroyed, 1, 1,
         "           An ace shoots down a Lancaster from No. 61 Sqn"},
        {"an ace's kill with upward guns", kHitDestroyed, 2, 1,
         "           An ace shoots down a Lancaster from No. 61 Sqn using schr\xE4ge musik!"},
        {"an ace's damage", kHitDamaged, 2, 3,
         "           An ace damages a Lancaster from No. 61 Sqn using schr\xE4ge musik!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        Loss loss = british_loss(core::kCauseNightFighter, c.result);
        loss.gun_mode = c.gun_mode;
        loss.ace = c.ace;
        Assess_Loss(game, loss);
        EXPECT_EQ(reports(), std::vector<std::string>{c.report});
    }
}

// The turn log gets every report once more at test levels, except a night fighter's kill.
TEST_F(LossesTest, TurnLogRepeatsEveryReportButANightFightersKill) {
    game.Test_Level = 0;
    game.turn_log().open_in_memory();
    Assess_Loss(game, british_loss(core::kCauseNightFighter, kHitDestroyed));
    Assess_Loss(game, british_loss(core::kCauseNightFighter, kHitDamaged));
    Assess_Loss(game, british_loss(core::kCauseDayFighter, kHitDestroyed));
    const std::string kill = "           Bf 110 destroys a Lancaster from No. 61 Sqn";
    const std::string damage = "           Bf 110 damages a Lancaster from No. 61 Sqn";
    const std::string day = "Day fighter destroys a Lancaster from No. 61 Sqn";
    EXPECT_EQ(game.turn_log().lines(), (std::vector<std::string>{kill, damage, damage, day, day}));
}

TEST_F(LossesTest, SoundsOfABomberHitAreRolledByCause) {
    const struct {
        const char* name;
        int cause;
        int result;
        std::initializer_list<int> rolls;
        std::vector<int> sounds;
    } cases[] = {
        // A British kill rolls a d5 for its sound, then a d100 for its clip.
        {"night fighter's kill, d5 of 1", core::kCauseNightFighter, kHitDestroyed, {1, 50}, {21}},
        {"night fighter's kill, d5 of 2", core::kCauseNightFighter, kHitDestroyed, {2, 50}, {}},
        {"day fighter's kill, d5 of 1", core::kCauseDayFighter, kHitDestroyed, {1, 50}, {21}},
        {"flak kill, d5 of 1", core::kCauseFlak, kHitDestroyed, {1, 50}, {}},
        // A night fighter's damage rolls a d100 for one of two sounds.
        {"damage, d100 of 3", core::kCauseNightFighter, kHitDamaged, {3}, {24}},
        {"damage, d100 of 4", core::kCauseNightFighter, kHitDamaged, {4}, {25}},
        {"damage, d100 of 6", core::kCauseNightFighter, kHitDamaged, {6}, {25}},
        {"damage, d100 of 7", core::kCauseNightFighter, kHitDamaged, {7}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        game.random().script_rolls(c.rolls);
        Assess_Loss(game, british_loss(c.cause, c.result));
        EXPECT_EQ(game.random().scripted_rolls_left(), 0U) << "every scripted roll is used";
        EXPECT_EQ(sounds(), c.sounds);
    }
}

// A damaged aircraft destroyed later: the damaged booking is taken back only from a counter of
// the mission that holds one, with the night's or campaign's counter of that cause, and nothing
// goes below 0 (a raid with no damaged aircraft of its own used to go negative).
TEST_F(LossesTest, DamagedAircraftDestroyedLaterTakesBackOnlyABookingThatExists) {
    struct Booked {
        int raid_fighter, raid_other, tally_fighter, tally_other;
    };
    const struct {
        const char* name;
        bool british;
        int target_mission;
        Booked before;
        Booked after;
    } cases[] = {
        // British raid: night fighter's damage first, else flak's.
        {"raid with no damaged booking", true, 0, {0, 0, 3, 2}, {0, 0, 3, 2}},
        {"raid with a night fighter's damage", true, 0, {1, 2, 1, 2}, {0, 2, 0, 2}},
        {"raid with only flak damage", true, 0, {0, 2, 4, 2}, {0, 1, 4, 1}},
        {"night's counter already 0", true, 0, {1, 0, 0, 0}, {0, 0, 0, 0}},
        // German side: the target raid's night fighter's damage first, else its gunners'.
        {"target raid with no damaged booking", false, kRaid, {0, 0, 5, 5}, {0, 0, 5, 5}},
        {"target raid with a night fighter's damage", false, kRaid, {2, 1, 5, 5}, {1, 1, 4, 5}},
        {"target raid with only gunners' damage", false, kRaid, {0, 1, 5, 5}, {0, 0, 5, 4}},
        {"sortie with no target raid", false, 0, {1, 1, 5, 5}, {1, 1, 5, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        core::Mission& raid = game.Missions[kRaid];
        const int other = c.british ? core::kCauseFlak : core::kCauseBomberFire;
        auto& raid_damaged = c.british ? raid.British_Damaged : raid.German_Damaged;
        auto& tally = c.british ? game.British_Damaged : game.German_Damaged;
        raid_damaged[core::kCauseNightFighter] = static_cast<int16_t>(c.before.raid_fighter);
        raid_damaged[other] = static_cast<int16_t>(c.before.raid_other);
        tally[core::kCauseNightFighter] = static_cast<int16_t>(c.before.tally_fighter);
        tally[other] = static_cast<int16_t>(c.before.tally_other);
        sortie().Target_Mission = static_cast<int16_t>(c.target_mission);

        // Landing losses are booked apart from the counters taken back.
        Loss loss = c.british ? british_loss(core::kCauseLanding, kHitDamagedDestroyed)
                              : german_loss(core::kCauseLanding, kHitDamagedDestroyed);
        core::Unit& loser = game.Units[loss.losing_unit];
        loser.AC_Damaged[1] = 2;
        const int16_t ready = loser.AC_Ready[1];
        Assess_Loss(game, loss);

        EXPECT_EQ(raid_damaged[core::kCauseNightFighter], c.after.raid_fighter);
        EXPECT_EQ(raid_damaged[other], c.after.raid_other);
        EXPECT_EQ(tally[core::kCauseNightFighter], c.after.tally_fighter);
        EXPECT_EQ(tally[other], c.after.tally_other);
        // The aircraft itself: one damaged fewer, destroyed and booked as such.
        EXPECT_EQ(loser.AC_Damaged[1], 1);
        EXPECT_EQ(loser.AC_Ready[1], ready);
        EXPECT_EQ(loser.Night_Losses, 1);
        const auto& destroyed = c.british ? game.British_Destroyed : game.German_Destroyed;
        EXPECT_EQ(destroyed[core::kCauseLanding], 1);
    }
}

TEST_F(LossesTest, AnAceIsLostOnlyWithAGermanGroupOneAircraftNamedAmongTheAces) {
    const struct {
        const char* name;
        bool german;
        int group;
        int result;
        int victim;
        bool ace_lost;
    } cases[] = {
        {"first aircraft", true, 1, kHitDestroyed, 1, true},
        {"last of the aces", true, 1, kHitDamagedDestroyed, 2, true},
        {"after the aces", true, 1, kHitDestroyed, 3, false},
        {"no victim named", true, 1, kHitDestroyed, 0, false},
        {"another Staffel", true, 2, kHitDestroyed, 1, false},
        {"only damaged", true, 1, kHitDamaged, 1, false},
        {"British squadron", false, 1, kHitDestroyed, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        game.war_diary().open_in_memory();
        game.Units[kSquadron].Aces = 2;
        Loss loss = c.german ? german_loss(core::kCauseLanding, c.result)
                             : british_loss(core::kCauseLanding, c.result);
        loss.losing_group = c.group;
        loss.victim = c.victim;
        game.Units[loss.losing_unit].AC_Damaged[c.group] = 1;
        Assess_Loss(game, loss);

        EXPECT_EQ(game.Units[loss.losing_unit].Aces, c.ace_lost ? 1 : 2);
        const std::vector<std::string>& lines = diary();
        ASSERT_FALSE(lines.empty());
        std::vector<std::string> ace_lines;
        if (c.ace_lost) {
            ace_lines = {kAceFrame, "           II./NJG 1 ace has been killed!", kAceFrame};
        }
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), ace_lines)
            << "the ace's lines follow the loss's report";
    }
}

TEST_F(LossesTest, AUnitWithNoAircraftInTheAirIsRebuilt) {
    const struct {
        const char* name;
        bool german;
        int damaged_elsewhere;  // AC_Damaged of group 2 for the Gruppe, of group 1 for a squadron
        bool wiped_out;
    } cases[] = {
        {"squadron's last aircraft", false, 0, true},
        {"squadron keeping a damaged aircraft", false, 1, false},
        {"Gruppe's last aircraft", true, 0, true},
        {"Gruppe keeping a damaged aircraft in another Staffel", true, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        sent.clear();
        // A second squadron keeps raid 33 flying; the Gruppe's sortie keeps one more aircraft.
        squadron(kOtherSquadron, "No. 62 Sqn", kLancaster, kRaid, 10);
        Loss loss = c.german ? german_loss(core::kCauseBomberFire, kHitDestroyed)
                             : british_loss(core::kCauseFlak, kHitDestroyed);
        core::Unit& u = game.Units[loss.losing_unit];
        u.AC_Ready[1] = 1;
        u.AC_Ready[2] = 0;
        u.AC_In_Repair[1] = 4;
        u.AC_Damaged[c.german ? 2 : 1] = static_cast<int16_t>(c.damaged_elsewhere);
        u.Night_Losses = 2;
        game.Missions[loss.losing_mission].Aircraft = 2;

        Assess_Loss(game, loss);

        const std::string name = c.german ? "II./NJG 1" : "No. 61 Sqn";
        const std::string wiped = "All " + name + " planes have been destroyed!";
        std::vector<std::string> reported = reports();
        const bool posted = !reported.empty() && reported.back() == wiped;
        EXPECT_EQ(posted, c.wiped_out);
        if (c.wiped_out) {
            EXPECT_EQ(u.Assigned_Mission, 0);
            EXPECT_EQ(u.Total_Aircraft, 0);
            EXPECT_EQ(u.AC_Ready[1] + u.AC_Damaged[1] + u.AC_Damaged[2], 0);
            EXPECT_EQ(u.Readiness, 53);
            EXPECT_EQ(u.Status, core::kStatusRecovery);
            EXPECT_EQ(u.Experience, 75);
            EXPECT_EQ(u.Morale, 70);
        } else {
            EXPECT_EQ(u.Assigned_Mission, loss.losing_mission);
            EXPECT_EQ(u.Total_Aircraft, 4) << "the aircraft in repair";
        }
        EXPECT_EQ(u.Night_Losses, 3) << "the loss itself stays booked";
        // The mission still has an aircraft: its strength goes to the client.
        EXPECT_EQ(game.Missions[loss.losing_mission].Aircraft, 1);
        EXPECT_EQ(messages_of("112").size(), 1U);
    }
}

TEST_F(LossesTest, TheHostAloneSendsTheStrengthOfAMissionStillFlying) {
    const struct {
        const char* name;
        int mode;
        bool british;
        std::string message;
    } cases[] = {
        {"host, raid", core::kModeHost, true, "112\xA6 33\xA6 19\xA6"},
        {"host, sortie", core::kModeHost, false, "112\xA6 5\xA6 17\xA6"},
        {"client", core::kModeClient, true, ""},
        {"against the computer", core::kModeComputer, true, ""},
        {"by e-mail", core::kModeEmail, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        sent.clear();
        game.Game_Mode = static_cast<int16_t>(c.mode);
        Assess_Loss(game, c.british ? british_loss(core::kCauseFlak, kHitDestroyed)
                                    : german_loss(core::kCauseLanding, kHitDestroyed));
        const std::vector<testing_util::Sent> strength = sent_of_type("112");
        if (c.message.empty()) {
            EXPECT_TRUE(strength.empty());
        } else {
            ASSERT_EQ(strength.size(), 1U);
            EXPECT_EQ(strength[0], testing_util::Sent(core::kKindMessage, c.message));
            EXPECT_EQ(game.Net_Message, c.message);
        }
    }
}

// Raid 33's last aircraft shot down by flak on the host; squadron 121 flies with it but has
// nothing left in the air, and two Gruppen chase it while a third chases another raid.
class LastAircraftTest : public LossesTest {
protected:
    void SetUp() override {
        LossesTest::SetUp();
        game.war_diary().open_in_memory();
        raid().Aircraft = 1;
        raid().Result_Index = 1;
        game.Raid_Result_Count = 1;
        game.Raid_Results.resize(2);
        game.Raid_Results[1].Aircraft = 20;
        game.Units[kSquadron].AC_Ready[1] = 1;
        core::Unit& other = squadron(kOtherSquadron, "No. 62 Sqn", kLancaster, kRaid, 0);
        other.AC_In_Repair[1] = 5;
        chaser(kChaser, "III./NJG 1", 300, 450, kRaid);
        chaser(kOtherChaser, "I./NJG 3", 500, 470, kFighterRaid);
        views.calls.clear();
    }
};

TEST_F(LastAircraftTest, TheRaidIsReportedItsSquadronsRebuiltAndItsChasersPatrol) {
    Assess_Loss(game, british_loss(core::kCauseFlak, kHitDestroyed));

    EXPECT_EQ(reports(), (std::vector<std::string>{
                             "All No. 61 Sqn planes have been destroyed!",
                             "Raid C has been destroyed!",
                             "All planes from No. 62 Sqn in this raid have been destroyed!",
                             "II./NJG 1 is now patrolling!",
                             "III./NJG 1 is now patrolling!",
                         }));
    // The raid report is written before the raid is reported destroyed.
    const std::vector<std::string>& lines = diary();
    const auto header = std::find(lines.begin(), lines.end(),
                                  std::string(30, '*') + "Raid C" + std::string(30, '*'));
    const auto destroyed = std::find(lines.begin(), lines.end(), "Raid C has been destroyed!");
    ASSERT_NE(header, lines.end());
    EXPECT_LT(header, destroyed);
    EXPECT_EQ(game.Raid_Results[1].British_Destroyed, 1);

    for (int unit : {kSquadron, kOtherSquadron}) {
        SCOPED_TRACE("squadron " + std::to_string(unit));
        const core::Unit& u = game.Units[unit];
        EXPECT_EQ(u.Assigned_Mission, 0);
        EXPECT_EQ(u.Status, core::kStatusRecovery);
        EXPECT_EQ(u.Morale, 70);
        EXPECT_EQ(u.Experience, 75);
        EXPECT_EQ(u.Readiness, 53);
        EXPECT_EQ(u.Total_Aircraft, 0);
    }
    EXPECT_EQ(game.Units[kOtherSquadron].AC_In_Repair[1], 5) << "aircraft at home stay there";

    for (int slot : {kUnit, kChaser}) {
        SCOPED_TRACE("sortie " + std::to_string(slot));
        const core::Mission& m = game.Missions[slot];
        EXPECT_EQ(m.Target_Mission, 0);
        EXPECT_EQ(m.Activity, core::kActivityPatrolling);
        EXPECT_EQ(m.Order, core::kOrderPatrol);
        EXPECT_EQ(m.Dest_X, m.X);
        EXPECT_EQ(m.Dest_Y, m.Y);
    }
    EXPECT_EQ(game.Missions[kOtherChaser].Target_Mission, kFighterRaid);
    EXPECT_EQ(game.Missions[kOtherChaser].Activity, core::kActivityIntercepting);

    EXPECT_EQ(raid().Activity, core::kActivityLanded);
    EXPECT_EQ(raid().Aircraft, 0);
    EXPECT_EQ(views.of("park_mission_markers"), std::vector<std::string>{"33"});
    // The client is told the raid has no aircraft left.
    EXPECT_EQ(sent_texts_of("112"),
              std::vector<std::string>{core::Mission_Strength_Message(33, 0)});
}

// Only aircraft in the air keep an empty raid going: ready or damaged ones of group 1.
TEST_F(LastAircraftTest, ARaidWhoseSquadronsStillFlyIsNotDestroyed) {
    const struct {
        const char* name;
        int ready, damaged;
    } cases[] = {
        {"a damaged aircraft", 0, 1},
        {"a ready aircraft", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        sent.clear();
        core::Unit& other = game.Units[kOtherSquadron];
        other.AC_Ready[1] = static_cast<int16_t>(c.ready);
        other.AC_Damaged[1] = static_cast<int16_t>(c.damaged);
        const std::size_t diary_before = diary().size();

        Assess_Loss(game, british_loss(core::kCauseFlak, kHitDestroyed));

        EXPECT_EQ(reports(),
                  std::vector<std::string>{"All No. 61 Sqn planes have been destroyed!"});
        EXPECT_EQ(diary().size(), diary_before + 1) << "no raid report";
        EXPECT_EQ(raid().Activity, core::kActivityFlying);
        EXPECT_EQ(raid().Aircraft, 0);
        EXPECT_EQ(other.Assigned_Mission, kRaid);
        EXPECT_EQ(game.Missions[kUnit].Target_Mission, kRaid);
        EXPECT_EQ(sent_texts_of("112"),
                  std::vector<std::string>{core::Mission_Strength_Message(kRaid, 0)});
    }
}

TEST_F(LossesTest, ASortieWithNoAircraftLeftIsFinished) {
    sortie().Aircraft = 1;
    views.calls.clear();
    Assess_Loss(game, german_loss(core::kCauseNightFighter, kHitDestroyed));
    EXPECT_EQ(reports(), (std::vector<std::string>{
                             "           Beaufighter destroys a Bf 110 from II./NJG 1",
                             "All II./NJG 1 planes have been destroyed!",
                         }));
    EXPECT_EQ(sortie().Activity, core::kActivityLanded);
    EXPECT_EQ(sortie().Aircraft, 0);
    EXPECT_EQ(views.of("park_mission_markers"), std::vector<std::string>{"5"});
    EXPECT_EQ(sent_texts_of("112"), std::vector<std::string>{core::Mission_Strength_Message(5, 0)});
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace simulation
