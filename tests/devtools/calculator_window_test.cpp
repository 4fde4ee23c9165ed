// The interception calculator's window: its opening state, the choosers writing into their
// boxes, a click emptying a box, "Calculate Results" and "Print Analysis" followed by a
// calculation of the pair the lists show.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../support/window_picture.h"
#include "core/numbers.h"
#include "devtools/frm_i_calculator.h"
#include "devtools_fixture.h"
#include "platform/ui/application.h"

namespace devtools::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

class CalculatorWindowTest : public DevtoolsWindowTest {
protected:
    frmICalculator& open() {
        frmICalculator* window = Open_Interception_Calculator(game);
        EXPECT_NE(window, nullptr);
        run_for(50);
        return *window;
    }
    std::string name_of(int type) const { return game.Aircraft_Types[type].Name.trimmed(); }
};

TEST_F(CalculatorWindowTest, OpensOnTypeTwelveAgainstTypeOneWithoutClouds) {
    frmICalculator& w = open();
    EXPECT_EQ(w.calculator().Attacker_Type, 12);
    EXPECT_EQ(w.calculator().Defender_Type, 1);
    EXPECT_EQ(w.cboPlane[frmICalculator::kAttackerList].Text(), name_of(12));
    EXPECT_EQ(w.cboPlane[frmICalculator::kDefenderList].Text(), name_of(1));
    EXPECT_EQ(w.cboPlane[frmICalculator::kAttackerList].ListCount(), kLastListedType);
    Calculator pair;
    Set_Attacker(pair, 12);
    Set_Defender(pair, 1);
    EXPECT_EQ(w.txt1[kRowSpeed].Text(), core::Str(SpeedD(game, pair)));
    EXPECT_EQ(w.txt1[kRowRadar].Text(), core::Str(game.Aircraft_Types[12].EW));
    // The chooser, the box and the model agree: no moon, no clouds.
    EXPECT_EQ(w.cboPlane[frmICalculator::kCloudList].Text(), "No Clouds");
    EXPECT_EQ(w.calculator().Cloud_Level, kNoClouds);
    EXPECT_EQ(w.txt1[kRowIllumination].Text(), "-5");
    EXPECT_EQ(w.txt1[kRowAirToAir].Text(), "9");
    EXPECT_EQ(w.txt1[kRowMorale].Text(), "90");
    EXPECT_EQ(w.Label6.Caption(), "0%");
    EXPECT_EQ(w.Label7.Caption(), "0%");
    EXPECT_EQ(w.Caption(), "QRV Interception Calculator");
    EXPECT_TRUE(w.TopMost());
    test_support::Window_Picture(app, w, "devtools-calculator");
}

TEST_F(CalculatorWindowTest, ChoosersWriteTheirValuesIntoTheirRows) {
    game.AI_Fighter_Factor = 7;
    frmICalculator& w = open();
    struct Case {
        int list, item, row;
        std::string text;
    };
    const Case cases[] = {{frmICalculator::kSmallRaidList, 1, kRowSmallRaid, "-15"},
                          {frmICalculator::kTechList, 4, kRowAirToAir, "15"},
                          {frmICalculator::kTechList, 0, kRowAirToAir, "3"},
                          {frmICalculator::kAceList, 1, kRowAce, "30"},
                          {frmICalculator::kHandicapList, 1, kRowHandicap, "-5"},
                          {frmICalculator::kAIFighterList, 1, kRowAIFighter, "7"},
                          {frmICalculator::kMoonList, 2, kRowIllumination, " 10"},
                          {frmICalculator::kCloudList, 3, kRowIllumination, " 5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("list " + std::to_string(c.list) + " item " + std::to_string(c.item));
        w.cboPlane[c.list].ListIndex(c.item);
        EXPECT_EQ(w.txt1[c.row].Text(), c.text);
    }
    w.cboPlane[frmICalculator::kDefenderList].ListIndex(4);
    EXPECT_EQ(w.calculator().Defender_Type, 5);
}

TEST_F(CalculatorWindowTest, AClickEmptiesAFactorBox) {
    frmICalculator& w = open();
    click(w.txt1[kRowMorale]);
    EXPECT_EQ(w.txt1[kRowMorale].Text(), "");
}

TEST_F(CalculatorWindowTest, CalculateResultsShowsTheChanceAndItsKillShare) {
    frmICalculator& w = open();
    const std::size_t from = game.program_log().lines().size();
    click(w.Command1);
    const std::vector<std::string> report = log_since(from);
    ASSERT_EQ(report.size(), 11u);
    EXPECT_EQ(report[1], name_of(12) + " vs. " + name_of(1));
    const std::string chance = report[10].substr(4);
    EXPECT_EQ(w.Label6.Caption(), chance);
    Calculator check = w.calculator();
    PHitKill(game, check);
    const double shown = core::Val(chance);
    EXPECT_EQ(w.Label7.Caption(), core::Format(check.Kill_Chance * shown, "##.#") + "% / " +
                                      core::Format(check.Damaged_Chance * shown, "##.#") + "%");
}

// Numbers far beyond any factor, typed into every box, give a chance and its shares as numbers:
// the boxes are held to the 16-bit range, so the sums and products stay finite.
TEST_F(CalculatorWindowTest, HugeNumbersInTheBoxesGiveFiniteResults) {
    frmICalculator& w = open();
    const std::string typed[] = {"1e39", std::string(40, '9'), "-1e39", "1e999",
                                 "-" + std::string(40, '9')};
    for (const std::string& text : typed) {
        SCOPED_TRACE(text);
        for (int k = 0; k < kFactorRows; ++k) w.txt1[k].Text(text);
        click(w.Command1);
        for (const std::string& caption : {w.Label6.Caption(), w.Label7.Caption()}) {
            EXPECT_EQ(caption.find("INF"), std::string::npos) << caption;
            EXPECT_EQ(caption.find("NAN"), std::string::npos) << caption;
            EXPECT_TRUE(std::isfinite(core::Val(caption))) << caption;
        }
        EXPECT_GE(core::Val(w.Label6.Caption()), 1.0);
        const std::size_t from = game.program_log().lines().size();
        click(w.Command2);
        const std::vector<std::string> printed = log_since(from);
        EXPECT_GE(printed.size(), 244u);
        for (const std::string& line : printed) {
            EXPECT_EQ(line.find("INF"), std::string::npos) << line;
            EXPECT_EQ(line.find("NAN"), std::string::npos) << line;
        }
    }
}

TEST_F(CalculatorWindowTest, AfterPrintingTheListsPairIsRated) {
    frmICalculator& w = open();
    w.cboPlane[frmICalculator::kAttackerList].ListIndex(19);
    w.cboPlane[frmICalculator::kDefenderList].ListIndex(3);
    game.Target_Index = 55;
    std::size_t from = game.program_log().lines().size();
    click(w.Command2);
    EXPECT_EQ(log_since(from).size(), 244u);
    from = game.program_log().lines().size();
    click(w.Command1);
    EXPECT_EQ(log_since(from)[1], name_of(20) + " vs. " + name_of(4));
    EXPECT_EQ(game.Target_Index, 55) << "the calculator leaves the shared counter alone";
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace devtools::testing
