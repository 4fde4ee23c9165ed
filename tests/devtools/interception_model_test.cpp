// The interception calculator's model: light and speed tables, the chance with its floor and
// its log report, the fixed-light chances, the firepower bands, and the printed analysis against
// its stored log; the calculator keeps its own defender whatever the shared loop counter holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "devtools/logic/interception_model.h"
#include "devtools_fixture.h"

namespace devtools::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

class InterceptionModelTest : public DevtoolsRulesTest {
protected:
    void SetUp() override {
        DevtoolsRulesTest::SetUp();
        calc.Boxes = {"9", "", "", "", "90", "90", "0", "0", "0", "0", "0"};
        calc.Moon_Value = kNoMoon;
        calc.Cloud_Level = kNoClouds;
        Set_Attacker(calc, 12);
        Set_Defender(calc, 1);
    }
    // A fighter (type 12) and a bomber (type 1) rebuilt for a case.
    void set_pair(int attacker_speed, int defender_speed, int radar = 0, int guns = 10) {
        game.Aircraft_Types[12].Speed = static_cast<int16_t>(attacker_speed);
        game.Aircraft_Types[12].EW = static_cast<int16_t>(radar);
        game.Aircraft_Types[12].Main_Guns = static_cast<int16_t>(guns);
        game.Aircraft_Types[1].Speed = static_cast<int16_t>(defender_speed);
    }
    Calculator calc;
};

TEST_F(InterceptionModelTest, LightFactorForEachMoonAndCloudCover) {
    struct Case {
        int moon, cloud, light, factor;
    };
    const Case cases[] = {{-1, 1, 30, -5}, {-1, 2, 20, -10}, {-1, 3, 10, -10}, {-1, 4, 0, -10},
                          {3, 1, 70, 5},   {3, 2, 60, 0},    {3, 3, 50, 0},    {3, 4, 40, -5},
                          {6, 1, 100, 10}, {6, 2, 90, 10},   {6, 3, 80, 5},    {6, 4, 70, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE("moon " + std::to_string(c.moon) + " cloud " + std::to_string(c.cloud));
        calc.Moon_Value = static_cast<int16_t>(c.moon);
        calc.Cloud_Level = static_cast<int16_t>(c.cloud);
        EXPECT_EQ(Get_LightF(calc), c.factor);
        EXPECT_EQ(calc.Light_Level, c.light);
    }
}

TEST_F(InterceptionModelTest, SpeedFactorByTheFightersLead) {
    const std::pair<int, int> cases[] = {{-1, -10}, {0, -10}, {1, 1},  {2, 1},   {3, 2},   {4, 3},
                                         {5, 10},   {6, 11},  {7, 15}, {30, 15}, {31, -10}};
    for (const auto& [lead, factor] : cases) {
        SCOPED_TRACE("lead " + std::to_string(lead));
        set_pair(20 + lead, 20);
        EXPECT_EQ(SpeedD(game, calc), factor);
    }
}

TEST(FactorBoxTest, ABoxHoldsItsLeadingNumberWithinSixteenBits) {
    const struct {
        std::string text;
        float want;
    } cases[] = {
        {"45.25", 45.25f},     {"-5", -5.0f},       {"", 0.0f},
        {"abc", 0.0f},         {"12a", 12.0f},      {"1e39", 32767.0f},
        {"-1e39", -32768.0f},  {"1e999", 32767.0f}, {std::string(40, '9'), 32767.0f},
        {"32767.5", 32767.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(Factor_Box_Number(c.text), c.want) << c.text;
}

TEST_F(InterceptionModelTest, AnEmptyMoraleBoxGivesTheFloorOfOne) {
    set_pair(30, 20, 5);
    calc.Boxes[kRowMorale] = "";
    EXPECT_EQ(IP(game, calc), 1.0f);
    EXPECT_EQ(calc.Morale_Fraction, 0.0f);
    calc.Boxes[kRowMorale] = "90";
    calc.Boxes[kRowAirToAir] = "-200";
    EXPECT_EQ(IPOK(game, calc), 1.0f) << "a negative sum is floored too";
}

TEST_F(InterceptionModelTest, FixedLightChancesRiseByTenTimesMoraleTimesExperience) {
    set_pair(30, 20, 5);
    calc.Boxes[kRowMorale] = "80";
    calc.Boxes[kRowExperience] = "70";
    const std::size_t before = game.program_log().lines().size();
    const float bad = IPBad(game, calc);
    const float ok = IPOK(game, calc);
    const float best = IPBest(game, calc);
    EXPECT_NEAR(ok - bad, 10 * 0.8 * 0.7, 1e-4);
    EXPECT_NEAR(best - ok, 10 * 0.8 * 0.7, 1e-4);
    EXPECT_EQ(calc.Illumination_Factor, 10.0f) << "the field keeps the last fixed light";
    EXPECT_EQ(game.program_log().lines().size(), before) << "the fixed-light chances log nothing";
}

TEST_F(InterceptionModelTest, FirepowerBandsAndTheirEdges) {
    struct Case {
        int guns;
        float kill, damaged;
    };
    const Case cases[] = {{1, .04f, .08f},  {2, .04f, .08f},  {3, .06f, .12f},  {6, .06f, .12f},
                          {7, .08f, .16f},  {8, .08f, .16f},  {9, .11f, .22f},  {10, .11f, .22f},
                          {11, .14f, .28f}, {12, .14f, .28f}, {13, .16f, .32f}, {16, .16f, .32f},
                          {17, .24f, .46f}, {20, .24f, .46f}, {21, .32f, .38f}, {30, .32f, .38f},
                          {0, 0, 0},        {31, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("class " + std::to_string(c.guns));
        set_pair(30, 20, 0, c.guns);
        // An unarmed attacker right after an armed one: nothing of the earlier chances is kept.
        calc.Kill_Chance = 0.5f;
        calc.Damaged_Chance = 0.5f;
        PHitKill(game, calc);
        EXPECT_FLOAT_EQ(calc.Kill_Chance, c.kill);
        EXPECT_FLOAT_EQ(calc.Damaged_Chance, c.damaged);
    }
}

TEST_F(InterceptionModelTest, TheReportOfOneCalculation) {
    // Half moon under broken cloud (light 0), no radar (-5), a fighter 5 faster (+10).
    calc.Moon_Value = kHalfMoon;
    calc.Cloud_Level = 3;
    set_pair(25, 20, 0);
    calc.Boxes[kRowAirToAir] = "45.25";
    calc.Boxes[kRowMorale] = "100";
    calc.Boxes[kRowExperience] = "100";
    calc.Boxes[kRowSmallRaid] = "-5";
    calc.Boxes[kRowAce] = "0";
    const std::string attacker = game.Aircraft_Types[12].Name.trimmed();
    const std::string defender = game.Aircraft_Types[1].Name.trimmed();

    std::size_t from = game.program_log().lines().size();
    EXPECT_FLOAT_EQ(IP(game, calc), 45.25f);
    const std::vector<std::string> expected = {"-------------------------------",
                                               attacker + " vs. " + defender,
                                               "Air-to-Air:  45.25",
                                               "Illumination:  0",
                                               "Speed:  10",
                                               "EW: -5",
                                               "Morale:  1",
                                               "Experience:  1",
                                               "Small Raid: -5",
                                               "Ace Factor:  0",
                                               "IP: 45.3"};
    EXPECT_EQ(log_since(from), expected);

    calc.Boxes[kRowAirToAir] = "50";
    calc.Boxes[kRowMorale] = "90";
    from = game.program_log().lines().size();
    IP(game, calc);
    const std::vector<std::string> second = log_since(from);
    ASSERT_EQ(second.size(), 11u);
    EXPECT_EQ(second[6], "Morale:  .9");
    EXPECT_EQ(second[10], "IP: 45.");
}

TEST_F(InterceptionModelTest, ChancesAreShownToOneDecimalWithoutLeadingZeros) {
    EXPECT_EQ(Interception_Row("Bf 110G-4", 0.5f, 45.0f, 45.25f),
              std::vector<std::string>{"   Bf 110G-4       .5%   45.%  45.3%"});
}

TEST_F(InterceptionModelTest, ARowWhoseNameReachesColumnTwentyGoesOnBelow) {
    struct Case {
        int length;
        std::vector<std::string> lines;
    };
    const std::string values = "10.%  20.%  30.%";
    const Case cases[] = {
        {16, {"   " + std::string(16, 'N') + values}},
        {17, {"   " + std::string(17, 'N'), std::string(19, ' ') + values}},
        {22, {"   " + std::string(22, 'N'), std::string(19, ' ') + values}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length + 3) + " characters before the column");
        EXPECT_EQ(
            Interception_Row(std::string(static_cast<std::size_t>(c.length), 'N'), 10, 20, 30),
            c.lines);
    }
}

TEST_F(InterceptionModelTest, CalculateResultsMultipliesByTheChanceAsShown) {
    // A chance of 45.26 is shown as 45.3: the kill chance is 4 % of 45.3, not of 45.26.
    calc.Moon_Value = kHalfMoon;
    calc.Cloud_Level = 3;
    set_pair(25, 20, 0, 1);
    calc.Boxes = {"45.26", "", "", "", "100", "100", "-5", "0", "0", "0", "0"};
    const Calculation_Result result = Calculate_Results(game, calc);
    EXPECT_EQ(result.chance, "45.3");
    EXPECT_FLOAT_EQ(calc.Kill_Chance, 0.04f * 45.3f);
    EXPECT_EQ(result.kill_and_damaged, "1.8% / 3.6%");
}

TEST_F(InterceptionModelTest, TheDefenderIsTheCalculatorsOwn) {
    Set_Defender(calc, 3);
    // A loop over the locations leaves the shared counter past the last one.
    game.Target_Index = 101;
    const std::size_t from = game.program_log().lines().size();
    IP(game, calc);
    EXPECT_EQ(log_since(from)[1], game.Aircraft_Types[12].Name.trimmed() + " vs. " +
                                      game.Aircraft_Types[3].Name.trimmed());
    EXPECT_EQ(game.Target_Index, 101) << "the calculator does not write the shared counter";
    EXPECT_FALSE(Set_Defender(calc, 101));
    EXPECT_FALSE(Set_Attacker(calc, 53));
    EXPECT_EQ(calc.Defender_Type, 3);
}

TEST_F(InterceptionModelTest, PrintAnalysisMatchesTheStoredLogAndKeepsTheListedPair) {
    Set_Attacker(calc, 20);
    Set_Defender(calc, 4);
    calc.Boxes[kRowMorale] = "80";
    const std::size_t from = game.program_log().lines().size();
    const std::vector<std::string> lines = Print_Analysis(game, calc);
    EXPECT_EQ(lines.size(), 244u);
    EXPECT_EQ(log_since(from), lines) << "every line goes to the program log, nothing else";
    EXPECT_EQ(calc.Attacker_Type, 20);
    EXPECT_EQ(calc.Defender_Type, 4);

    const std::string path = std::string(VARNMOOR_TEST_DATA) + "/devtools/print_analysis.txt";
    std::ostringstream written;
    for (const std::string& line : lines) written << line << '\n';
    if (const char* update = std::getenv("VARNMOOR_UPDATE_SNAPSHOTS"); update && *update == '1') {
        std::ofstream(path, std::ios::binary) << written.str();
    }
    std::ifstream stored(path, std::ios::binary);
    ASSERT_TRUE(stored) << path;
    std::ostringstream expected;
    expected << stored.rdbuf();
    EXPECT_EQ(written.str(), expected.str());
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace devtools::testing
