// The research window's rules without a window: its openings by the side's count of the turn,
// raising and reducing, completing and cancelling, the close box, the rows a side's lead or its
// He 219 setting locks, and what a completion shows.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "../support/recording_views.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "panels/logic/research_window.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using core::Game;

// A British player on a network host, so that the window's messages to the other computer and
// what it tells the main window are recorded.
class ResearchWindow : public ::testing::Test {
protected:
    ResearchWindow() {
        game.Game_Mode = core::kModeHost;
        game.Test_Level = 2;
        game.Player_Side = core::kBritish;
        game.British_Command_Points = 10;
        game.German_Command_Points = 10;
        views.install(game);
    }

    std::vector<std::string> sent() const {
        std::vector<std::string> texts;
        for (const auto& [kind, text] : views.sent) texts.push_back(text);
        return texts;
    }

    // Enabled arrows as "L4" (reduce 4) and "M5" (raise 5), in index order.
    static std::vector<std::string> open_arrows(const Research_Window_Model& m) {
        std::vector<std::string> open;
        for (int i = 0; i < kResearchArrows; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (m.Less[k].Enabled) open.push_back("L" + std::to_string(i));
            if (m.More[k].Enabled) open.push_back("M" + std::to_string(i));
            EXPECT_EQ(m.Less[k].Face, m.Less[k].Enabled ? kReduceFace : kReduceDisabledFace);
            EXPECT_EQ(m.More[k].Face, m.More[k].Enabled ? kRaiseFace : kRaiseDisabledFace);
        }
        return open;
    }

    Game game;
    test_support::RecordingViews views;
};

const std::vector<std::string> kAllRaiseArrows = {"M0", "M1", "M2", "M3", "M4", "M5", "M6", "M7"};

TEST_F(ResearchWindow, TheOpeningFollowsTheSidesCountOfTheTurn) {
    struct Case {
        int count;
        bool investing;
        std::vector<std::string> open;
    };
    const Case cases[] = {
        {0, true, kAllRaiseArrows},
        {1, true, kAllRaiseArrows},
        {2, false, {}},
        {3, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        game.British_RD_Investment = static_cast<int16_t>(c.count);
        Research_Window_Model m(game);
        EXPECT_EQ(game.RD_Investment, c.count);
        EXPECT_EQ(m.Complete_Visible, c.investing);
        EXPECT_EQ(m.Cancel_Visible, c.investing);
        EXPECT_EQ(m.Exit_Visible, !c.investing);
        EXPECT_FALSE(m.Results_Visible);
        EXPECT_TRUE(m.Label2_Visible);
        EXPECT_EQ(m.Label2, "Command Points:  10");
        EXPECT_EQ(open_arrows(m), c.open);
        EXPECT_FALSE(m.RD_Completed);
    }
}

TEST_F(ResearchWindow, TheOpeningShowsOwnLevelsAndTheOtherSidesReportedLevels) {
    for (int category = 1; category <= 8; ++category) {
        game.Research_Level[category] = static_cast<int16_t>(category);
    }
    // Positions 1..6 hold categories 1, 2, 3, 5, 6, 7 as of the last turn change.
    for (int p = 1; p <= 6; ++p) game.Reported_Level[p] = static_cast<int16_t>(20 + p);

    Research_Window_Model british(game);
    EXPECT_EQ(british.Values.at(41).Caption, " 1");
    EXPECT_EQ(british.Values.at(44).Caption, " 4");
    EXPECT_EQ(british.Values.at(41).Ink, Value_Ink::Highlight);
    EXPECT_EQ(british.Values.at(14).Caption, " 8");
    EXPECT_EQ(british.Values.at(31).Caption, " 24");
    EXPECT_EQ(british.Values.at(33).Caption, " 26");
    EXPECT_EQ(british.Values.count(34), 0U);
    EXPECT_EQ(british.Values.at(51).Caption, " 0");

    game.Player_Side = core::kGerman;
    Research_Window_Model german(game);
    EXPECT_EQ(german.Values.at(1).Caption, " 21");
    EXPECT_EQ(german.Values.at(3).Caption, " 23");
    EXPECT_EQ(german.Values.count(4), 0U);
    EXPECT_EQ(german.Values.at(11).Caption, " 5");
}

TEST_F(ResearchWindow, RaisingSpendsAPointAndTwoCloseEveryRaiseArrow) {
    Research_Window_Model m(game);
    m.Raise(5);  // British slot 2
    EXPECT_EQ(game.British_Command_Points, 9);
    EXPECT_EQ(game.RD_Investment, 1);
    EXPECT_EQ(m.investment(2), 1);
    EXPECT_EQ(m.Values.at(52).Caption, " 1");
    EXPECT_EQ(m.Label2, "Command Points:  9");
    EXPECT_EQ(views.of("set_command_points_caption").back(), " Command Points:  9");
    // The reduce arrows of the slot holding a point, in both panels.
    EXPECT_EQ(open_arrows(m), (std::vector<std::string>{"M0", "L1", "M1", "M2", "M3", "M4", "L5",
                                                        "M5", "M6", "M7"}));

    m.Raise(7);
    EXPECT_EQ(game.RD_Investment, 2);
    EXPECT_EQ(open_arrows(m), (std::vector<std::string>{"L1", "L3", "L5", "L7"}));

    m.Reduce(5);
    EXPECT_EQ(game.British_Command_Points, 9);
    EXPECT_EQ(game.RD_Investment, 1);
    EXPECT_EQ(m.investment(2), 0);
    EXPECT_EQ(m.Values.at(52).Caption, " 0");
    // A reduce arrow of a slot without a point changes nothing.
    m.Reduce(6);
    EXPECT_EQ(game.British_Command_Points, 9);
    EXPECT_EQ(game.RD_Investment, 1);
}

TEST_F(ResearchWindow, ARaiseWithoutPointsChangesNothing) {
    game.British_Command_Points = 0;
    Research_Window_Model m(game);
    m.Raise(4);
    EXPECT_EQ(game.British_Command_Points, 0);
    EXPECT_EQ(game.RD_Investment, 0);
    EXPECT_EQ(m.investment(1), 0);
    EXPECT_EQ(open_arrows(m), kAllRaiseArrows);
    EXPECT_TRUE(views.of("set_command_points_caption").empty());
}

TEST_F(ResearchWindow, ACompletionWithNothingInvestedFailsAndLeavesTheCountForLater) {
    game.British_RD_Investment = 1;
    Research_Window_Model m(game);
    m.Complete();
    EXPECT_EQ(m.Results, "Results:  Combat development failed!");
    EXPECT_FALSE(m.Results_Succeeded);
    EXPECT_TRUE(m.Results_Visible);
    EXPECT_FALSE(m.Label2_Visible);
    EXPECT_EQ(m.Shape1_Left, 12);
    EXPECT_EQ(m.Shape1_Width, 321);
    EXPECT_TRUE(m.Exit_Visible);
    EXPECT_FALSE(m.Complete_Visible);
    EXPECT_TRUE(open_arrows(m).empty());
    EXPECT_TRUE(m.RD_Completed);
    EXPECT_EQ(game.RD_Investment, 4);
    EXPECT_EQ(game.British_RD_Investment, 1);
    // The points put in this week, then each of the four categories goes to the other computer,
    // uninvested too.
    EXPECT_EQ(sent(),
              (std::vector<std::string>{
                  core::Research_Investment_Message(core::kBritish, 1),
                  core::Research_Result_Message(1, 0, 0), core::Research_Result_Message(2, 0, 0),
                  core::Research_Result_Message(3, 0, 0), core::Research_Result_Message(4, 0, 0)}));
    m.Exit();
    EXPECT_TRUE(m.Closed);

    // The window opens for investing again.
    Research_Window_Model again(game);
    EXPECT_TRUE(again.Complete_Visible);
    EXPECT_EQ(game.RD_Investment, 1);
}

TEST_F(ResearchWindow, OneMorePointAfterAOnePointCompletion) {
    Research_Window_Model first(game);
    first.Raise(4);
    game.random().script_rolls({8});
    first.Complete();
    EXPECT_EQ(game.British_RD_Investment, 1);
    EXPECT_EQ(game.British_Command_Points, 9);

    Research_Window_Model second(game);
    EXPECT_TRUE(second.Complete_Visible);
    second.Raise(6);
    EXPECT_EQ(game.RD_Investment, 2);
    EXPECT_EQ(open_arrows(second), (std::vector<std::string>{"L2", "L6"}));
    game.random().script_rolls({8});
    second.Complete();
    EXPECT_EQ(game.British_RD_Investment, 2);

    Research_Window_Model third(game);
    EXPECT_FALSE(third.Complete_Visible);
    EXPECT_TRUE(third.Exit_Visible);
    EXPECT_TRUE(open_arrows(third).empty());
}

// The points a completion spends are the side's own order: the other computer of a network
// game is told the points left, after the results; against the computer nobody is.
TEST_F(ResearchWindow, ACompletionTellsTheOtherComputerThePointsLeft) {
    for (const int16_t mode : {core::kModeHost, core::kModeClient, core::kModeComputer}) {
        SCOPED_TRACE(mode);
        views.sent.clear();
        game.Game_Mode = mode;
        game.British_Command_Points = 10;
        game.British_RD_Investment = 0;
        Research_Window_Model m(game);
        m.Raise(4);
        m.Raise(4);
        game.random().script_rolls({8});
        m.Complete();
        EXPECT_EQ(game.British_Command_Points, 8);
        const std::vector<std::string> told = sent();
        if (mode == core::kModeComputer) {
            EXPECT_TRUE(told.empty());
        } else {
            ASSERT_FALSE(told.empty());
            EXPECT_EQ(told.back(), core::Command_Points_Message(core::kBritish, 8));
        }
    }
}

TEST_F(ResearchWindow, TheCloseBoxRefundsThePointsAndKeepsTheCount) {
    game.British_RD_Investment = 0;
    Research_Window_Model m(game);
    m.Raise(4);
    m.Raise(4);
    EXPECT_EQ(game.British_Command_Points, 8);
    m.Close_Box();
    EXPECT_TRUE(m.Closed);
    EXPECT_EQ(game.British_Command_Points, 10);
    EXPECT_EQ(game.British_RD_Investment, 0);
    EXPECT_EQ(game.RD_Investment, 0);
    EXPECT_EQ(views.of("set_command_points_caption").back(), " Command Points:  10");
    EXPECT_TRUE(sent().empty());
}

TEST_F(ResearchWindow, TheCloseBoxAfterACompletionOnlyCloses) {
    Research_Window_Model m(game);
    m.Raise(4);
    game.random().script_rolls({8});
    m.Complete();
    m.Close_Box();
    EXPECT_TRUE(m.Closed);
    EXPECT_EQ(game.British_Command_Points, 9);
    EXPECT_EQ(game.British_RD_Investment, 1);
}

TEST_F(ResearchWindow, ALeadOfThreeLocksTheRow) {
    struct Case {
        int side;
        int ground_gap;
        bool row_open;
    };
    // The gap is the German level less the British one.
    const Case cases[] = {
        {core::kBritish, -3, false},
        {core::kBritish, -2, true},
        {core::kGerman, 3, false},
        {core::kGerman, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side * 10 + c.ground_gap);
        Game g;
        g.Player_Side = static_cast<int16_t>(c.side);
        g.British_Command_Points = 5;
        g.German_Command_Points = 5;
        if (c.ground_gap > 0) g.Research_Level[5] = static_cast<int16_t>(c.ground_gap);
        if (c.ground_gap < 0) g.Research_Level[1] = static_cast<int16_t>(-c.ground_gap);
        Research_Window_Model m(g);
        EXPECT_EQ(g.Ground_Radar_Gap, c.ground_gap);
        const std::size_t arrow = c.side == core::kBritish ? 4 : 0;
        EXPECT_EQ(m.More[arrow].Enabled, c.row_open);
        EXPECT_EQ(m.More[arrow + 1].Enabled, true);
    }
}

TEST_F(ResearchWindow, TheUnpairedRowsStopAtTheirTopLevel) {
    struct Case {
        int side, level, he219_setting;
        bool row_open;
    };
    const Case cases[] = {
        {core::kBritish, 3, 0, true}, {core::kBritish, 4, 0, false}, {core::kGerman, 3, 0, true},
        {core::kGerman, 4, 0, false}, {core::kGerman, 3, 1, false},  {core::kGerman, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + " " + std::to_string(c.level) + " " +
                     std::to_string(c.he219_setting));
        Game g;
        g.Player_Side = static_cast<int16_t>(c.side);
        g.He219_Availability = static_cast<int16_t>(c.he219_setting);
        g.Research_Level[c.side == core::kBritish ? 4 : 8] = static_cast<int16_t>(c.level);
        Research_Window_Model m(g);
        const std::size_t arrow = c.side == core::kBritish ? 7 : 3;
        EXPECT_EQ(m.More[arrow].Enabled, c.row_open);
        EXPECT_EQ(m.Less[arrow].Face, kReduceDisabledFace);
        EXPECT_EQ(m.More[arrow].Face, c.row_open ? kRaiseFace : kRaiseDisabledFace);
    }
}

TEST_F(ResearchWindow, SuccessesShowTheirNewLevelsInYellow) {
    game.Player_Side = core::kGerman;
    // German Ground Radar 2 against Ground Radar CM 0: a success leads by 3, which stands.
    game.Research_Level[5] = 2;
    game.Research_Level[7] = 0;
    Research_Window_Model m(game);
    m.Raise(0);
    m.Raise(2);
    game.random().script_rolls({1, 1});
    m.Complete();
    EXPECT_EQ(m.Values.at(11).Caption, " 3");
    EXPECT_EQ(m.Values.at(11).Ink, Value_Ink::Yellow);
    EXPECT_EQ(m.Values.at(13).Caption, " 1");
    EXPECT_EQ(m.Values.at(12).Ink, Value_Ink::Highlight);
    EXPECT_EQ(m.Results, "Results:  Combat development was successful!");
    EXPECT_TRUE(m.Results_Succeeded);
    EXPECT_EQ(game.German_RD_Investment, 2);
}

TEST_F(ResearchWindow, TheLabelShowsTheLevelTheLeadLimitLeaves) {
    // Ground Radar CM 3 against Ground Radar 1: a lead of 2 leaves the row open.
    game.Research_Level[1] = 3;
    game.Research_Level[5] = 1;
    Research_Window_Model m(game);
    m.Raise(4);
    // While the window is open the other computer's state arrives with Ground Radar at 0, so the
    // success (to 4) is cut back to 3.
    game.Research_Level[5] = 0;
    game.random().script_rolls({1});
    m.Complete();
    EXPECT_EQ(game.Research_Level[1], 3);
    EXPECT_EQ(m.Values.at(41).Caption, " 3");
    EXPECT_EQ(m.Values.at(41).Ink, Value_Ink::Yellow);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
