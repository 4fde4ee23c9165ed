// The forces' recovery after the night: write-offs, status effects, the loss band and kills, the
// maintenance report, new aces and their notice, the German maintenance benefit, the diary lines
// with their side fields and the host's unit messages.
#include "simulation/recovery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "../support/recording_views.h"
#include "../support/rules_harness.h"
#include "campaign/war_diary.h"
#include "core/game.h"
#include "core/records.h"
#include "core/send_message.h"
#include "core/text.h"

namespace simulation {
namespace {
namespace VARNMOOR_UNITY_ID {

constexpr int kGruppe = 5;
constexpr int kSquadron = 120;
constexpr int kLancaster = 4;
constexpr int kMosquito = 7;

test_support::HarnessOptions recovery_options() {
    test_support::HarnessOptions options = test_support::no_data_folder();
    options.record_views = true;
    options.scripted_answers = true;
    return options;
}

// A game against the computer in week 5, the German player, the diary open.
class RecoveryTest : public ::testing::Test, protected test_support::RulesHarness {
protected:
    RecoveryTest() : RulesHarness(recovery_options()) {}

    void SetUp() override { reset(); }

    // Callable again inside a table: no units, no tallies, an empty diary and journal.
    void reset() {
        game.Units.fill(core::Unit{});
        game.Game_Mode = core::kModeComputer;
        game.Player_Side = core::kGerman;
        game.AI_Side = core::kBritish;
        game.Current_Week = 5;
        game.British_Losses_Today = 0;
        game.German_Losses = 0;
        game.German_Losses_Today = 0;
        recorder.sent.clear();
        scripted.asked.clear();
        scripted.side_notices.clear();
        campaign::Open_War_Diary(game);
        if (!game.program_log().is_open()) game.program_log().open_in_memory();
    }

    // A unit in service with `ready` aircraft in each group, morale 50 and experience 50, with
    // ten sorties to date.
    core::Unit& unit(int number, int side, const char* name, int type, int ready, int status) {
        core::Unit& u = game.Units[number];
        u.Name = name;
        u.Side = static_cast<int16_t>(side);
        u.In_Use = 1;
        u.Arrival_Turn = 1;
        u.Departure_Turn = 44;
        for (int group : core::kGroups) {
            u.AC_Type[group] = static_cast<int16_t>(type);
            u.AC_Ready[group] = static_cast<int16_t>(ready);
        }
        u.Total_Aircraft = static_cast<int16_t>(4 * ready);
        u.Morale = 50;
        u.Experience = 50;
        u.Total_Sorties = 10;
        u.Status = static_cast<int16_t>(status);
        return u;
    }

    core::Unit& gruppe(int status = core::kStatusAlert) {
        return unit(kGruppe, core::kGerman, "II./NJG 1", 2, 10, status);
    }

    void rolls(std::initializer_list<int> values) { game.random().script_rolls(values); }

    // The diary's lines after its header and empty line.
    std::vector<std::string> diary_lines() {
        const std::vector<std::string>& lines = game.war_diary().lines();
        return {lines.begin() + std::min<std::ptrdiff_t>(2, std::ssize(lines)), lines.end()};
    }

    bool diary_has(const std::string& line) {
        const std::vector<std::string> lines = diary_lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::vector<std::string> sent_of_kind(int32_t kind) {
        std::vector<std::string> texts;
        for (const auto& [k, text] : recorder.sent) {
            if (k == kind) texts.push_back(text);
        }
        return texts;
    }
};

TEST_F(RecoveryTest, StatusLossesAndKillsMoveMoraleAndExperience) {
    const struct {
        const char* name;
        int status;
        int morale, experience;
        int night_losses, sorties, ready;
        int kills;
        int want_morale, want_experience, want_status;
        const char* morale_line;
        const char* experience_line;
    } cases[] = {
        {"alert, no losses", core::kStatusAlert, 50, 50, 0, 10, 10, 0, 47, 50, core::kStatusAlert,
         "     Morale Lost:  3 points", "     Experience: No change"},
        {"resting at 85", core::kStatusRest, 85, 50, 0, 10, 10, 0, 88, 50, core::kStatusRest,
         "     Morale Gained:  3 points", "     Experience: No change"},
        {"training at 80", core::kStatusTraining, 50, 80, 0, 10, 10, 0, 48, 90,
         core::kStatusTraining, "     Morale Lost:  2 points",
         "     Experience Gained:  10 points"},
        {"recovery forgets the losses", core::kStatusRecovery, 50, 50, 5, 10, 10, 0, 48, 50,
         core::kStatusRest, "     Morale Lost:  2 points", "     Experience: No change"},
        {"no aircraft left", core::kStatusTraining, 50, 90, 3, 10, 0, 0, 48, 90,
         core::kStatusTraining, "     Morale Lost:  2 points", "     Experience: No change"},
        {"no sorties", core::kStatusTraining, 50, 90, 3, 0, 10, 0, 48, 90, core::kStatusTraining,
         "     Morale Lost:  2 points", "     Experience: No change"},
        {"2.5 % rounds to 2", core::kStatusTraining, 50, 90, 1, 40, 10, 0, 48, 90,
         core::kStatusTraining, "     Morale Lost:  2 points", "     Experience: No change"},
        {"5.5 % rounds to 6", core::kStatusTraining, 50, 90, 11, 200, 10, 0, 45, 90,
         core::kStatusTraining, "     Morale Lost:  5 points", "     Experience: No change"},
        {"10 %", core::kStatusTraining, 50, 90, 1, 10, 10, 0, 45, 90, core::kStatusTraining,
         "     Morale Lost:  5 points", "     Experience: No change"},
        {"20 %", core::kStatusTraining, 50, 90, 2, 10, 10, 0, 42, 90, core::kStatusTraining,
         "     Morale Lost:  8 points", "     Experience: No change"},
        {"30 %", core::kStatusTraining, 50, 90, 3, 10, 10, 0, 35, 90, core::kStatusTraining,
         "     Morale Lost:  15 points", "     Experience: No change"},
        {"three kills", core::kStatusTraining, 50, 90, 0, 10, 10, 3, 51, 93, core::kStatusTraining,
         "     Morale Gained:  1 points", "     Experience Gained:  3 points"},
        {"kills beyond 100 are capped after the report", core::kStatusTraining, 99, 99, 0, 10, 10,
         4, 100, 100, core::kStatusTraining, "     Morale Gained:  2 points",
         "     Experience Gained:  4 points"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        core::Unit& u =
            unit(kSquadron, core::kBritish, "No. 61 Sqn", kLancaster, c.ready, c.status);
        u.Morale = static_cast<int16_t>(c.morale);
        u.Experience = static_cast<int16_t>(c.experience);
        u.Night_Losses = static_cast<int16_t>(c.night_losses);
        u.Total_Sorties = static_cast<int16_t>(c.sorties);
        u.Night_Kills = static_cast<int16_t>(c.kills);
        game.Player_Side = core::kBritish;
        if (c.status == core::kStatusRest) rolls({4, 4, 4, 4});

        Force_Recovery(game);

        EXPECT_EQ(u.Morale, c.want_morale);
        EXPECT_EQ(u.Experience, c.want_experience);
        EXPECT_EQ(u.Status, c.want_status);
        EXPECT_EQ(u.Night_Losses, 0);
        EXPECT_EQ(u.Night_Kills, 0);
        const std::vector<std::string> expected = {
            "No. 61 Sqn", "     Maintenance Report: No change", c.morale_line, c.experience_line};
        const std::vector<std::string> lines = diary_lines();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), expected);
        EXPECT_EQ(game.random().scripted_rolls_left(), 0u);
    }
}

TEST_F(RecoveryTest, TheMaintenanceBalanceIsReportedWithItsWords) {
    const struct {
        const char* name;
        int status;
        int in_repair;
        std::initializer_list<int> rolls;
        const char* line;
        int want_ready_1;
    } cases[] = {
        {"three out, one back",
         core::kStatusCommitted,
         0,
         {3, 0, 0, 0, 1, 0, 0, 0},
         "     Maintenance Report:  2 x aircraft need maintenance",
         8},
        {"one out",
         core::kStatusReturning,
         0,
         {1, 0, 0, 0, 0, 0, 0, 0},
         "     Maintenance Report:  1 x aircraft needs maintenance",
         9},
        {"none out, none back",
         core::kStatusReadying,
         0,
         {0, 0, 0, 0, 0, 0, 0, 0},
         "     Maintenance Report: No change",
         10},
        {"three out, none back",
         core::kStatusCommitted,
         0,
         {3, 0, 0, 0, 0, 0, 0, 0},
         "     Maintenance Report:  3 x aircraft need maintenance",
         7},
        {"rest returns one",
         core::kStatusRest,
         1,
         {4, 4, 4, 4},
         "     Maintenance Report:  1 x aircraft was repaired",
         11},
        {"rest returns what is asked",
         core::kStatusRest,
         6,
         {5, 4, 4, 4},
         "     Maintenance Report:  5 x aircraft were repaired",
         15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        core::Unit& u = gruppe(c.status);
        u.AC_In_Repair[1] = static_cast<int16_t>(c.in_repair);
        game.random().script_rolls(c.rolls);

        Force_Recovery(game);

        EXPECT_TRUE(diary_has(c.line));
        EXPECT_EQ(u.AC_Ready[1], std::min(c.want_ready_1, 12));
        EXPECT_EQ(game.random().scripted_rolls_left(), 0u);
        if (c.status != core::kStatusRest) {
            EXPECT_EQ(u.Status, core::kStatusAlert);
        }
    }
}

TEST_F(RecoveryTest, DamagedAircraftAreWrittenOffOrGoIntoRepair) {
    const struct {
        const char* name;
        int side;
        int damaged;
        int roll;
        int written_off;
    } cases[] = {
        {"Staffel, 1 damaged, roll 2", core::kGerman, 1, 2, 1},
        {"Staffel, 1 damaged, roll 0", core::kGerman, 1, 0, 0},
        {"Staffel, 3 damaged, roll 1", core::kGerman, 3, 1, 1},
        {"squadron, roll 1", core::kBritish, 2, 1, 1},
        {"squadron, roll 2", core::kBritish, 2, 2, 0},
        {"squadron, roll 3", core::kBritish, 2, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        const int number = c.side == core::kGerman ? kGruppe : kSquadron;
        core::Unit& u = unit(number, c.side, "Unit", kLancaster, 5, core::kStatusTraining);
        u.AC_Damaged[1] = static_cast<int16_t>(c.damaged);
        game.Player_Side = static_cast<int16_t>(c.side);
        rolls({c.roll});

        Force_Recovery(game);

        EXPECT_EQ(u.AC_Damaged[1], 0);
        EXPECT_EQ(u.AC_In_Repair[1], c.damaged - c.written_off);
        EXPECT_EQ(u.Total_Aircraft, 20 + c.damaged - c.written_off);
        const bool german = c.side == core::kGerman;
        EXPECT_EQ(game.German_Losses, german ? c.written_off : 0);
        EXPECT_EQ(game.German_Losses_Today, german ? c.written_off : 0);
        EXPECT_EQ(game.British_Losses_Today, german ? 0 : c.written_off);
        EXPECT_EQ(diary_has("     Maintenance Losses:  1 x badly damaged aircraft will never fly "
                            "again"),
                  c.written_off == 1);
        EXPECT_EQ(game.random().scripted_rolls_left(), 0u);
    }
}

TEST_F(RecoveryTest, FightersWithMoreThanFourKillsMayGainAnAce) {
    const struct {
        const char* name;
        int side;
        int type;
        int kills;
        std::initializer_list<int> rolls;
        int aces;
    } cases[] = {
        {"Gruppe, 5 kills, roll 4", core::kGerman, 2, 5, {4}, 1},
        {"Gruppe, 5 kills, roll 5", core::kGerman, 2, 5, {5}, 0},
        {"Gruppe, 4 kills, no roll", core::kGerman, 2, 4, {}, 0},
        {"bomber squadron, 9 kills", core::kBritish, kLancaster, 9, {}, 0},
        {"night-fighter squadron, 5 kills, roll 1", core::kBritish, kMosquito, 5, {1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        core::Unit& u = unit(c.side == core::kGerman ? kGruppe : kSquadron, c.side, "Unit", c.type,
                             5, core::kStatusTraining);
        u.Night_Kills = static_cast<int16_t>(c.kills);
        game.random().script_rolls(c.rolls);

        Force_Recovery(game);

        EXPECT_EQ(u.Aces, c.aces);
        EXPECT_EQ(game.random().scripted_rolls_left(), 0u);
    }
}

TEST_F(RecoveryTest, TheNewAceNoticeIsForThePlayersOwnUnitsAndNotWhenTheComputerPlaysBoth) {
    const struct {
        const char* name;
        int player_side;
        int ai_side;
        bool notice;
    } cases[] = {
        {"German player", core::kGerman, core::kBritish, true},
        {"British player", core::kBritish, core::kGerman, false},
        {"computer plays both", core::kGerman, core::kBothSides, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        game.Player_Side = static_cast<int16_t>(c.player_side);
        game.AI_Side = static_cast<int16_t>(c.ai_side);
        game.Answer_Style = 0;
        gruppe().Night_Kills = 6;
        rolls({1});

        Force_Recovery(game);

        EXPECT_EQ(game.Units[kGruppe].Aces, 1);
        EXPECT_TRUE(scripted.asked.empty()) << "the notice box, not a question";
        if (c.notice) {
            ASSERT_EQ(scripted.side_notices.size(), 1u);
            EXPECT_EQ(scripted.side_notices[0].text, " A new ace joins the ranks of II./NJG 1");
            EXPECT_EQ(scripted.side_notices[0].style, core::kGerman);
            EXPECT_EQ(scripted.side_notices[0].title, "  Varnmoor");
        } else {
            EXPECT_TRUE(scripted.side_notices.empty());
        }
    }
}

TEST_F(RecoveryTest, AfterTheMaintenanceBenefitNoGermanAircraftIsWrittenOff) {
    core::Unit& g = gruppe(core::kStatusTraining);
    g.Morale = 80;
    g.AC_Damaged[1] = 3;
    g.AC_Damaged[2] = 1;
    core::Unit& s =
        unit(kSquadron, core::kBritish, "No. 61 Sqn", kLancaster, 5, core::kStatusTraining);
    s.Morale = 80;
    s.AC_Damaged[1] = 1;
    game.Test_Level = 0;
    rolls({4, 4, 4, 4});

    Maint_Benefit(game);

    EXPECT_EQ(g.Morale, 90);
    EXPECT_EQ(g.AC_Ready[1], 12);  // 10 + 3 back in service, held to the Staffel's 12
    EXPECT_EQ(g.AC_Ready[2], 11);
    EXPECT_EQ(g.AC_Damaged[1], 0);
    EXPECT_EQ(s.Morale, 80);
    EXPECT_EQ(s.AC_Damaged[1], 1);
    ASSERT_FALSE(game.program_log().lines().empty());
    EXPECT_EQ(game.program_log().lines().back(),
              "@@@@@@@@@@@@@ Luftwaffe Maint Benefit:  4 aircraft have been repaired!");

    rolls({2});  // the squadron's write-off roll; the Gruppe rolls none
    Force_Recovery(game);

    EXPECT_EQ(game.German_Losses, 0);
    EXPECT_EQ(game.random().scripted_rolls_left(), 0u);
}

TEST_F(RecoveryTest, ReportLinesCarryTheirSideAndOnlyThePlayersGoToTheDiary) {
    gruppe(core::kStatusTraining);
    unit(kSquadron, core::kBritish, "No. 61\xA6Sqn  ", kLancaster, 5, core::kStatusTraining);

    Force_Recovery(game);

    const std::string sep(core::kFieldSeparatorText);
    const std::vector<std::string> journal(game.Replay_List.end() - 10, game.Replay_List.end());
    EXPECT_EQ(journal[0], "260" + sep + "0" + sep + sep);
    EXPECT_EQ(journal[1],
              "260" + sep + "0" + sep + "************ Force Recovery Phase **************" + sep);
    EXPECT_EQ(journal[2], "260" + sep + " 2" + sep + "II./NJG 1" + sep);
    EXPECT_EQ(journal[6], "260" + sep + " 1" + sep + "No. 61" +
                              std::string(1, core::kSeparatorStandIn) + "Sqn" + sep);
    EXPECT_EQ(journal[7], "260" + sep + " 1" + sep + "     Maintenance Report: No change" + sep);

    EXPECT_TRUE(diary_has("II./NJG 1"));
    EXPECT_FALSE(diary_has("No. 61\xA6Sqn"));
    EXPECT_EQ(diary_lines()[0], "");
    EXPECT_EQ(diary_lines()[1], "************ Force Recovery Phase **************");
}

TEST_F(RecoveryTest, TheHostSendsEachUnitsNewState) {
    game.Game_Mode = core::kModeHost;
    core::Unit& g = gruppe(core::kStatusTraining);
    g.Night_Kills = 5;
    g.Aces = 2;
    g.Total_Kills = 40;
    g.Total_Losses = 2.5F;
    g.Readiness = 75;
    rolls({2});

    Force_Recovery(game);

    const std::string sep(core::kFieldSeparatorText);
    const std::vector<std::string> sent = sent_of_kind(core::kKindMessage);
    const std::vector<std::string> expected = {
        "123" + sep + " 5" + sep + " 3" + sep,
        "120" + sep + " 5" + sep + " 10" + sep + " 0" + sep + " 10" + sep + " 0" + sep + " 10" +
            sep + " 0" + sep + " 10" + sep + " 0" + sep,
        "121" + sep + " 5" + sep + " 70" + sep + " 53" + sep + " 3" + sep + " 40" + sep + " 2.5" +
            sep + " 10" + sep + " 40" + sep + " 75" + sep + " 1" + sep,
        "122" + sep + " 5" + sep,
    };
    EXPECT_EQ(sent, expected);
}

TEST_F(RecoveryTest, AStepThatOverflowsIsSkippedAndTheRecoveryGoesOn) {
    core::Unit& g = gruppe(core::kStatusTraining);
    g.Night_Kills = 32767;
    g.Experience = 90;
    core::Unit& s =
        unit(kSquadron, core::kBritish, "No. 61 Sqn", kLancaster, 5, core::kStatusAlert);
    rolls({20});  // the Gruppe's ace roll

    Force_Recovery(game);

    EXPECT_EQ(g.Night_Kills, 0);
    EXPECT_EQ(g.Morale, 48);
    EXPECT_EQ(s.Morale, 47);
    const std::vector<std::string>& log = game.program_log().lines();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("ERROR") != std::string::npos;
    }));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace simulation
