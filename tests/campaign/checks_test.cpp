// The checks of the British plan as planning ends: the bombing directive against the planned Main
// Force, the morale check of weeks 2, 6, ..., 42 and the week tests.
#include "campaign/checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../support/recording_views.h"
#include "../support/rules_harness.h"
#include "core/game.h"
#include "core/random.h"
#include "core/records.h"
#include "core/send_message.h"

namespace campaign {
namespace {
namespace VARNMOOR_UNITY_ID {

constexpr int kBerlin = 31;
const std::string kSep = "\xA6";

test_support::HarnessOptions check_options() {
    test_support::HarnessOptions options = test_support::no_data_folder();
    options.record_views = true;
    options.scripted_answers = true;
    return options;
}

// Week 6 against the computer, the British player planning; Berlin is location 31.
class PlanCheckTest : public ::testing::Test, protected test_support::RulesHarness {
protected:
    PlanCheckTest() : RulesHarness(check_options()) {}

    void SetUp() override {
        game.Game_Mode = core::kModeComputer;
        game.Player_Side = core::kBritish;
        game.AI_Side = core::kGerman;
        game.Current_Week = 6;
        game.Test_Level = 2;
        game.Targets[kBerlin].Name = "Berlin";
    }

    // A planned raid in `slot` of `type` against `target` with `aircraft` aircraft.
    void plan(int slot, int type, int target, int aircraft) {
        core::Mission& raid = game.Missions[slot];
        raid.Mission_Type = static_cast<int16_t>(type);
        raid.Target = static_cast<int16_t>(target);
        raid.Aircraft = static_cast<int16_t>(aircraft);
    }

    // British squadrons in service from unit 31 on holding `ready` ready bombers in all, 24 a
    // squadron and the rest in the last.
    void ready_bombers(int ready) {
        for (int unit = 31; ready > 0; ++unit) {
            core::Unit& squadron = game.Units[unit];
            squadron.Side = core::kBritish;
            squadron.In_Use = 1;
            squadron.Arrival_Turn = 1;
            squadron.Departure_Turn = 44;
            squadron.AC_Ready[1] = static_cast<int16_t>(std::min(ready, 24));
            ready -= squadron.AC_Ready[1];
        }
    }

    std::vector<std::pair<int32_t, std::string>>& sent() { return recorder.sent; }
};

TEST_F(PlanCheckTest, DirectiveNeedsTheRequiredMainForceAgainstTheCity) {
    const struct {
        const char* name;
        std::vector<std::tuple<int, int, int>> raids;  // type, target, aircraft
        int failed;
    } cases[] = {
        {"exactly the required bombers",
         {{core::kMissionMainForce, kBerlin, 120}, {core::kMissionMainForce, kBerlin, 80}},
         0},
        {"one fewer",
         {{core::kMissionMainForce, kBerlin, 120}, {core::kMissionMainForce, kBerlin, 79}},
         1},
        {"a Spoof against the city does not count",
         {{core::kMissionMainForce, kBerlin, 150}, {core::kMissionSpoof, kBerlin, 50}},
         1},
        {"an Intruder against the city does not count",
         {{core::kMissionMainForce, kBerlin, 190}, {core::kMissionIntruder, kBerlin, 24}},
         1},
        {"a Main Force elsewhere does not count",
         {{core::kMissionMainForce, kBerlin, 100}, {core::kMissionMainForce, 7, 300}},
         1},
        {"no raid at all", {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int slot : core::kBritishRaids) plan(slot, 0, 0, 0);
        int slot = 31;
        for (const auto& [type, target, aircraft] : c.raids) plan(slot++, type, target, aircraft);
        game.Directive_Target = kBerlin;
        game.Required_Bombers = 200;
        game.Directive_Failed = c.failed == 0 ? 1 : 0;
        scripted.asked.clear();

        IsPemberwick_Happy(game);

        EXPECT_EQ(game.Directive_Failed, c.failed);
        const std::vector<std::string> warnings =
            c.failed ? std::vector<std::string>{"WARNING: You are not sending enough planes to "
                                                "Berlin tonight!"}
                     : std::vector<std::string>{};
        EXPECT_EQ(scripted.asked, warnings);
    }
    // The warning is a plain notice with the game's title.
    EXPECT_EQ(game.Answer_Buttons, "OK");
    EXPECT_EQ(game.Answer_Title, "  Varnmoor");
}

TEST_F(PlanCheckTest, OnlyTheBritishPlayerIsWarnedAndTheComputerNeverFails) {
    const struct {
        const char* name;
        int player_side;
        int ai_side;
        bool warned;
        int failed;
    } cases[] = {
        {"British player", core::kBritish, core::kGerman, true, 1},
        {"German player, British computer", core::kGerman, core::kBritish, false, 0},
        {"computer on both sides", core::kBritish, core::kBothSides, true, 0},
        {"German player of a two-player game", core::kGerman, 0, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Player_Side = static_cast<int16_t>(c.player_side);
        game.AI_Side = static_cast<int16_t>(c.ai_side);
        plan(31, core::kMissionMainForce, kBerlin, 10);
        game.Directive_Target = kBerlin;
        game.Required_Bombers = 200;
        scripted.asked.clear();

        IsPemberwick_Happy(game);

        EXPECT_EQ(game.Directive_Failed, c.failed);
        EXPECT_EQ(scripted.asked.size(), c.warned ? 1U : 0U);
    }
}

// Leaving planning judges the plan on the computer that leaves and sends nothing: in a network
// game the plans are final only when both players have finished, and the host, which runs the
// night, judges then and tells the client.
TEST_F(PlanCheckTest, OnlyTheHostSendsItsJudgementAsTheNightBegins) {
    const struct {
        const char* name;
        int mode;
        int directive;
        std::vector<std::pair<int32_t, std::string>> sent;
    } cases[] = {
        {"host", core::kModeHost, kBerlin, {{core::kKindMessage, "151" + kSep + " 0" + kSep}}},
        {"client", core::kModeClient, kBerlin, {}},
        {"against the computer", core::kModeComputer, kBerlin, {}},
        {"by e-mail", core::kModeEmail, kBerlin, {}},
        // With no directive nothing happens at all, not even the message.
        {"no directive on the host", core::kModeHost, 0, {}},
    };
    // Not a week of the morale check.
    game.Current_Week = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Game_Mode = static_cast<int16_t>(c.mode);
        game.Directive_Target = static_cast<int16_t>(c.directive);
        game.Required_Bombers = 200;
        game.Directive_Failed = 1;
        sent().clear();
        scripted.asked.clear();

        IsPemberwick_Happy(game);
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(scripted.asked.size(), c.directive > 0 ? 1U : 0U);

        // The British raids grew after the host left planning: its judgement as the night begins
        // is the one that counts, without a second warning.
        game.Directive_Failed = 1;
        plan(32, core::kMissionMainForce, kBerlin, 250);
        Judge_British_Plan(game);
        plan(32, 0, 0, 0);
        EXPECT_EQ(scripted.asked.size(), c.directive > 0 ? 1U : 0U);
        EXPECT_EQ(sent(), c.sent);
        EXPECT_EQ(game.Directive_Failed, c.sent.empty() ? 1 : 0);
    }
}

TEST_F(PlanCheckTest, MoraleCheckFailsAStrongWinningForceThatHoldsBack) {
    const struct {
        const char* name;
        int ready;
        int main_force;
        int level;
        int roll;
        int result;
        int required;
    } cases[] = {
        {"700 ready, 340 sent, level 4, roll 1", 700, 340, 4, 1, 1, 350},
        {"700 ready, 340 sent, level 4, roll 3", 700, 340, 4, 3, 1, 350},
        {"700 ready, 340 sent, level 4, roll 4", 700, 340, 4, 4, 0, 350},
        {"700 ready, 340 sent, a draw, roll 1", 700, 340, 3, 1, 1, 350},
        {"700 ready, 340 sent, level 2, roll 1", 700, 340, 2, 1, 0, 350},
        {"700 ready, 350 sent, level 4, roll 1", 700, 350, 4, 1, 0, 350},
        {"600 ready, level 4, roll 1", 600, 200, 4, 1, 0, 300},
        {"603 ready, level 4, roll 1", 603, 200, 4, 1, 1, 301},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int unit : core::kBritishUnits) game.Units[unit] = core::Unit{};
        ready_bombers(c.ready);
        // The Main Force counts whatever its target.
        plan(31, core::kMissionMainForce, kBerlin, c.main_force / 2);
        plan(32, core::kMissionMainForce, 7, c.main_force - c.main_force / 2);
        plan(33, core::kMissionSpoof, 7, 200);
        game.Victory_Level = static_cast<int16_t>(c.level);
        game.random().script_rolls({c.roll});

        EXPECT_EQ(Check_MoralFibre(game), c.result);
        EXPECT_EQ(game.Required_Bombers, c.required);
        EXPECT_EQ(game.Dieroll, c.roll);
    }
}

TEST_F(PlanCheckTest, DirectiveStrengthCountsOnlySquadronsInService) {
    ready_bombers(96);                    // units 31..34
    game.Units[32].Departure_Turn = 5;    // gone before week 6
    game.Units[33].Arrival_Turn = 7;      // not yet arrived
    game.Units[34].Side = core::kGerman;  // not British
    game.Units[35] = game.Units[31];
    game.Units[35].In_Use = 0;  // not in use
    game.Units[35].AC_Ready[1] = 24;
    game.Units[31].AC_Ready[1] = 23;
    game.Units[31].AC_Ready[2] = 20;  // only group 1 counts
    EXPECT_EQ(Directive_Strength(game), 11);
}

TEST(WeekTests, SecondAndFourthWeeksOfEachCycle) {
    const struct {
        int week;
        bool second;
        bool fourth;
    } cases[] = {
        {1, false, false}, {2, true, false},   {3, false, false},  {4, false, true},
        {6, true, false},  {38, true, false},  {40, false, true},  {42, true, false},
        {44, false, true}, {45, false, false}, {46, false, false}, {48, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.week);
        core::GameState state;
        state.Current_Week = static_cast<int16_t>(c.week);
        EXPECT_EQ(Is_Second_Week(state), c.second);
        EXPECT_EQ(Is_Fourth_Week(state), c.fourth);
    }
}

TEST_F(PlanCheckTest, LeavingPlanningRunsTheMoraleCheckOnlyInItsWeeks) {
    ready_bombers(700);
    plan(31, core::kMissionMainForce, kBerlin, 100);
    game.Directive_Target = kBerlin;
    game.Required_Bombers = 100;
    game.Victory_Level = 4;
    game.Game_Mode = core::kModeHost;

    const struct {
        int week;
        int morale;
        std::vector<std::string> sent;
    } cases[] = {
        {3, 0, {"151" + kSep + " 0" + kSep}},
        {42, 1, {"151" + kSep + " 0" + kSep, "150" + kSep + " 1" + kSep}},
        {44, 0, {"151" + kSep + " 0" + kSep}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.week);
        game.Current_Week = static_cast<int16_t>(c.week);
        game.Morale_Check_Result = 0;
        game.Required_Bombers = 100;
        game.Dieroll = 0;
        sent().clear();
        if (c.week == 42) game.random().script_rolls({1});

        Check_British_Plan(game);

        EXPECT_EQ(game.Morale_Check_Result, c.morale);
        EXPECT_TRUE(sent().empty());
        // Outside the morale weeks the die is not rolled and the requirement stays.
        EXPECT_EQ(game.Dieroll, c.week == 42 ? 1 : 0);
        EXPECT_EQ(game.Required_Bombers, c.week == 42 ? 350 : 100);

        // The host judges again as the night begins and tells the client both results.
        game.Morale_Check_Result = 0;
        game.Required_Bombers = 100;
        if (c.week == 42) game.random().script_rolls({1});
        Judge_British_Plan(game);
        EXPECT_EQ(game.Morale_Check_Result, c.morale);
        std::vector<std::string> texts;
        for (const auto& [kind, text] : sent()) {
            EXPECT_EQ(kind, core::kKindMessage);
            texts.push_back(text);
        }
        EXPECT_EQ(texts, c.sent);
    }
}

// Leaving planning against the British computer judges no plan yet: the computer has made none,
// and its plan is checked after its planning turn.
TEST_F(PlanCheckTest, LeavingPlanningAgainstTheBritishComputerRollsNoMoraleCheck) {
    for (int ai : {core::kBritish, core::kBothSides}) {
        SCOPED_TRACE(ai);
        ready_bombers(700);
        game.Player_Side = core::kGerman;
        game.AI_Side = static_cast<int16_t>(ai);
        game.Victory_Level = 4;
        game.Current_Week = 42;
        game.Morale_Check_Result = 0;
        game.Dieroll = 0;
        game.random().script_rolls({1});

        Check_British_Plan(game);

        EXPECT_EQ(game.Morale_Check_Result, 0);
        EXPECT_EQ(game.Dieroll, 0);
        EXPECT_EQ(game.random().scripted_rolls_left(), 1U);
        int unused = 0;
        game.random().take_scripted_roll(unused);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace campaign
