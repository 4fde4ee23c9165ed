// Research: the gaps of the paired categories, the success roll's targets and dice, and one
// side's resolution with its messages to the other computer and the limit on a side's lead.
#include "campaign/research.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "../support/recording_views.h"
#include "core/errors.h"
#include "core/game.h"
#include "core/send_message.h"

namespace campaign {
namespace {
namespace VARNMOOR_UNITY_ID {

using core::Game;

// A message text from its fields, each ended by the separator.
std::string fields(std::initializer_list<const char*> parts) {
    std::string text;
    for (const char* part : parts) text += std::string(part) + '\xA6';
    return text;
}

void set_levels(Game& game, const std::array<int, 8>& levels) {
    for (int category = 1; category <= 8; ++category) {
        game.Research_Level[category] = static_cast<int16_t>(levels[category - 1]);
    }
}

void set_gaps(Game& game, int ground, int airborne, int doctrine) {
    game.Ground_Radar_Gap = static_cast<int16_t>(ground);
    game.Airborne_Radar_Gap = static_cast<int16_t>(airborne);
    game.Doctrine_Gap = static_cast<int16_t>(doctrine);
}

TEST(UpdateTechDifference, GapsAreGermanLevelMinusBritishLevelOfEachPair) {
    const struct {
        const char* name;
        std::array<int, 8> levels;
        int ground, airborne, doctrine, total;
    } cases[] = {
        {"new campaign", {0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 0, 0},
        {"German leads", {0, 1, 2, 0, 2, 2, 5, 0}, 2, 1, 3, 6},
        {"British leads", {3, 2, 1, 0, 1, 0, 0, 0}, -2, -2, -1, -5},
        {"mixed leads cancel in the total", {1, 4, 0, 0, 3, 2, 0, 0}, 2, -2, 0, 0},
        // Bombing Accuracy and He 219 Production have no counterpart.
        {"unpaired categories count for nothing", {0, 0, 0, 7, 0, 0, 0, 3}, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        set_gaps(game, 9, 9, 9);
        game.Total_Tech_Gap = 9;
        set_levels(game, c.levels);
        Update_Tech_Difference(game);
        EXPECT_EQ(game.Ground_Radar_Gap, c.ground);
        EXPECT_EQ(game.Airborne_Radar_Gap, c.airborne);
        EXPECT_EQ(game.Doctrine_Gap, c.doctrine);
        EXPECT_EQ(game.Total_Tech_Gap, c.total);
    }
}

TEST(ResearchCategories, PairsAndReportedLevels) {
    const struct {
        int category, paired;
    } pairs[] = {{1, 5}, {2, 6}, {3, 7}, {4, 0}, {5, 1}, {6, 2}, {7, 3}, {8, 0}};
    for (const auto& c : pairs) {
        SCOPED_TRACE(c.category);
        EXPECT_EQ(Paired_Category(c.category), c.paired);
    }
    EXPECT_THROW(Paired_Category(0), core::IndexOutOfRange);
    EXPECT_THROW(Paired_Category(9), core::IndexOutOfRange);

    EXPECT_EQ(Research_Category(core::kBritish, 1), 1);
    EXPECT_EQ(Research_Category(core::kBritish, 4), 4);
    EXPECT_EQ(Research_Category(core::kGerman, 1), 5);
    EXPECT_EQ(Research_Category(core::kGerman, 4), 8);
    EXPECT_THROW(Research_Category(3, 1), core::IndexOutOfRange);
    EXPECT_THROW(Research_Category(core::kGerman, 5), core::IndexOutOfRange);

    // Each reported category reads its own position, whatever the current levels say.
    Game game;
    for (int position = 1; position <= 6; ++position) {
        game.Reported_Level[position] = static_cast<int16_t>(10 * position);
    }
    set_levels(game, {1, 1, 1, 1, 1, 1, 1, 1});
    for (std::size_t i = 0; i < core::kReportedCategories.size(); ++i) {
        SCOPED_TRACE(core::kReportedCategories[i]);
        EXPECT_EQ(Reported_Level_Of(game, core::kReportedCategories[i]),
                  10 * static_cast<int>(i + 1));
    }
    EXPECT_EQ(Reported_Level_Of(game, 4), 0);
    EXPECT_EQ(Reported_Level_Of(game, 8), 0);
}

// The highest roll that succeeds is the target: each case is rolled at its target and one above.
TEST(ResearchRoll, TargetsByInvestmentPointsAndTheSideBehind) {
    const struct {
        const char* name;
        int category, investment, points;
        int ground_gap, airborne_gap, doctrine_gap;
        int target;
    } cases[] = {
        {"d8, no points", 1, 2, 0, 0, 0, 0, 2},
        {"d8, points add in full", 1, 2, 4, 0, 0, 0, 6},
        {"d8, 6 points and 2 invested always succeed", 1, 2, 6, 0, 0, 0, 8},
        {"German d8, points add in full", 6, 1, 3, 0, 0, 0, 4},
        {"d12, 2 points add nothing", 4, 1, 2, 0, 0, 0, 1},
        {"d12, 3 points add 1", 4, 1, 3, 0, 0, 0, 2},
        {"d12, 4 points add 1", 8, 1, 4, 0, 0, 0, 2},
        {"d12, 5 points add 2", 4, 1, 5, 0, 0, 0, 3},
        {"d12, 6 points add 2", 8, 1, 6, 0, 0, 0, 3},
        {"d12, 7 points add 3", 4, 1, 7, 0, 0, 0, 4},
        {"d12, 40 points still add 3", 4, 2, 40, 0, 0, 0, 5},
        {"d12 categories get no bonus for a gap", 8, 1, 0, -3, -3, -3, 1},
        {"British behind in ground radar", 1, 1, 0, 2, 0, 0, 3},
        {"German ahead in ground radar", 5, 1, 0, 2, 0, 0, 1},
        {"German behind in ground radar", 5, 1, 0, -2, 0, 0, 3},
        {"British ahead in ground radar", 1, 1, 0, -2, 0, 0, 1},
        {"British behind in airborne radar", 2, 1, 1, 0, 3, 0, 5},
        {"German behind in doctrine", 7, 2, 0, 0, 0, -1, 3},
        {"another pair's gap does not count", 2, 1, 0, 2, -1, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::pair<int, bool> tries[] = {{c.target, true}, {c.target + 1, false}};
        for (const auto& [roll, succeeds] : tries) {
            SCOPED_TRACE(roll);
            Game game;
            set_gaps(game, c.ground_gap, c.airborne_gap, c.doctrine_gap);
            game.random().script_rolls({roll});
            EXPECT_EQ(Research_Roll(game, c.investment, c.category, c.points), succeeds);
            EXPECT_EQ(game.Dieroll, roll);
            EXPECT_EQ(game.random().scripted_rolls_left(), 0U);
        }
    }
}

TEST(ResearchRoll, NoInvestmentFailsWithoutRolling) {
    for (int category : {1, 4, 5, 8}) {
        SCOPED_TRACE(category);
        Game game;
        // A lead as large as it gets would pass any roll if the die were thrown.
        set_gaps(game, 5, 5, 5);
        game.Dieroll = 7;
        game.random().script_rolls({1});
        EXPECT_FALSE(Research_Roll(game, 0, category, 20));
        EXPECT_EQ(game.Dieroll, 7);
        EXPECT_EQ(game.random().scripted_rolls_left(), 1U);
    }
}

TEST(ResearchRoll, UnpairedCategoriesRollAD12TheOthersAD8) {
    const struct {
        int category, highest;
    } cases[] = {{1, 8}, {2, 8}, {3, 8}, {4, 12}, {5, 8}, {6, 8}, {7, 8}, {8, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        Game game;
        game.random().script_uniforms({0.999, 0.0});
        EXPECT_FALSE(Research_Roll(game, 1, c.category, 0));
        EXPECT_EQ(game.Dieroll, c.highest);
        EXPECT_TRUE(Research_Roll(game, 1, c.category, 0));
        EXPECT_EQ(game.Dieroll, 1);
    }
}

TEST(ResearchRoll, TheRollIsLoggedOnlyAgainstTheComputerBelowTestLevel1) {
    const struct {
        const char* name;
        int game_mode, test_level, investment;
        std::vector<std::string> lines;
    } cases[] = {
        {"against the computer at test level 0",
         core::kModeComputer,
         0,
         2,
         {"  R&D Dieroll =  3/ 4"}},
        {"at test level 1", core::kModeComputer, 1, 2, {}},
        {"in a network game", core::kModeHost, 0, 2, {}},
        {"no investment, no roll", core::kModeComputer, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        game.Game_Mode = static_cast<int16_t>(c.game_mode);
        game.Test_Level = static_cast<int16_t>(c.test_level);
        game.ai_log().open_in_memory();
        game.random().script_rolls({3});
        Research_Roll(game, c.investment, 2, 2);
        EXPECT_EQ(game.ai_log().lines(), c.lines);
    }
}

// A network host whose messages to the peer are recorded.
class GetResultsTest : public ::testing::Test {
protected:
    GetResultsTest() {
        game.Game_Mode = core::kModeHost;
        game.Test_Level = 2;
        peer.install(game);
    }

    std::vector<std::string> sent_texts() const {
        std::vector<std::string> texts;
        for (const auto& [kind, text] : peer.sent) {
            EXPECT_EQ(kind, core::kKindMessage);
            texts.push_back(text);
        }
        return texts;
    }

    Game game;
    test_support::RecordingViews peer;
};

TEST_F(GetResultsTest, EachCategoryIsRolledInTurnAndSentWithItsLevelAndPoints) {
    set_levels(game, {1, 0, 2, 3, 0, 0, 0, 0});
    game.Research_Points[1] = 4;
    game.Research_Points[2] = 1;
    game.Research_Points[3] = 3;
    game.Research_Points[4] = 2;
    // Ground Radar CM succeeds (target 1 + 4), Airborne Radar CM is not rolled, Doctrine fails
    // (target 2 + 3), Bombing Accuracy fails (target 1 on the d12 with 2 points).
    game.random().script_rolls({5, 6, 2});

    const ResearchOutcome outcome = Get_Results(game, core::kBritish, {1, 0, 2, 1});

    EXPECT_EQ(game.random().scripted_rolls_left(), 0U);
    EXPECT_EQ(game.Dieroll, 2);
    EXPECT_EQ(outcome.succeeded, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(outcome.levels, (std::array<int, 4>{2, 0, 2, 3}));
    EXPECT_TRUE(outcome.any_succeeded());
    EXPECT_EQ(outcome.results_text(), "Results:  Combat development was successful!");
    EXPECT_EQ(game.Research_Points[1], 0);
    EXPECT_EQ(game.Research_Points[2], 1);
    EXPECT_EQ(game.Research_Points[3], 5);
    EXPECT_EQ(game.Research_Points[4], 3);
    // The points the side put in this week go first, then each category's result.
    EXPECT_EQ(sent_texts(), (std::vector<std::string>{
                                fields({"71", " 1", " 0"}),
                                fields({"70", "1", " 2", " 0"}),
                                fields({"70", "2", " 0", " 1"}),
                                fields({"70", "3", " 2", " 5"}),
                                fields({"70", "4", " 3", " 3"}),
                            }));
}

TEST_F(GetResultsTest, FourUninvestedCategoriesFailAndAreStillSent) {
    set_levels(game, {0, 0, 0, 0, 2, 1, 0, 4});
    game.Research_Points[6] = 3;
    game.Dieroll = 5;
    game.random().script_rolls({1});

    const ResearchOutcome outcome = Get_Results(game, core::kGerman, {0, 0, 0, 0});

    EXPECT_EQ(game.Dieroll, 5);
    EXPECT_EQ(game.random().scripted_rolls_left(), 1U);
    EXPECT_FALSE(outcome.any_succeeded());
    EXPECT_EQ(outcome.results_text(), "Results:  Combat development failed!");
    EXPECT_EQ(outcome.levels, (std::array<int, 4>{2, 1, 0, 4}));
    EXPECT_EQ(sent_texts(), (std::vector<std::string>{
                                fields({"71", " 2", " 0"}),
                                fields({"70", "5", " 2", " 0"}),
                                fields({"70", "6", " 1", " 3"}),
                                fields({"70", "7", " 0", " 0"}),
                                fields({"70", "8", " 4", " 0"}),
                            }));
}

TEST_F(GetResultsTest, TheTurnsCountGoesToTheResolvingSideOnly) {
    for (int side : {core::kBritish, core::kGerman}) {
        SCOPED_TRACE(side);
        game.RD_Investment = 2;
        game.British_RD_Investment = 7;
        game.German_RD_Investment = 7;
        Get_Results(game, side, {0, 0, 0, 0});
        EXPECT_EQ(game.British_RD_Investment, side == core::kBritish ? 2 : 7);
        EXPECT_EQ(game.German_RD_Investment, side == core::kGerman ? 2 : 7);
        EXPECT_EQ(game.RD_Investment, 2);
    }
    EXPECT_THROW(Get_Results(game, 0, {0, 0, 0, 0}), core::IndexOutOfRange);
    EXPECT_THROW(Get_Results(game, 3, {0, 0, 0, 0}), core::IndexOutOfRange);
}

TEST_F(GetResultsTest, TheGapsWaitForTheNextUpdate) {
    set_levels(game, {0, 0, 0, 0, 1, 0, 0, 0});
    Update_Tech_Difference(game);
    game.random().script_rolls({1});
    Get_Results(game, core::kGerman, {2, 0, 0, 0});
    EXPECT_EQ(game.Research_Level[5], 2);
    EXPECT_EQ(game.Ground_Radar_Gap, 1);
    EXPECT_EQ(game.Total_Tech_Gap, 1);
    Update_Tech_Difference(game);
    EXPECT_EQ(game.Ground_Radar_Gap, 2);
}

// The lead limit runs before the messages: both computers must end with the same levels, so the
// messages carry the cut levels, and a cut category of the other side is sent too.
TEST_F(GetResultsTest, NoSideLeadsAPairByMoreThanThreeAndThePeerIsToldTheCutLevels) {
    const struct {
        const char* name;
        int side;
        std::array<int, 8> levels;
        std::array<int, 4> investments;
        std::vector<int> rolls;
        std::array<int, 8> levels_after;
        std::vector<std::string> sent;
    } cases[] = {
        {"British Ground Radar CM 6 against 2, British resolving",
         core::kBritish,
         {6, 0, 0, 0, 2, 0, 0, 0},
         {0, 0, 0, 0},
         {},
         {5, 0, 0, 0, 2, 0, 0, 0},
         {fields({"70", "1", " 5", " 0"}), fields({"70", "2", " 0", " 0"}),
          fields({"70", "3", " 0", " 0"}), fields({"70", "4", " 0", " 0"})}},
        {"British Ground Radar CM 6 against 2, German resolving",
         core::kGerman,
         {6, 0, 0, 0, 2, 0, 0, 0},
         {0, 0, 0, 0},
         {},
         {5, 0, 0, 0, 2, 0, 0, 0},
         {fields({"70", "5", " 2", " 0"}), fields({"70", "6", " 0", " 0"}),
          fields({"70", "7", " 0", " 0"}), fields({"70", "8", " 0", " 0"}),
          fields({"70", "1", " 5", " 0"})}},
        {"a success beyond the limit is cut back",
         core::kBritish,
         {0, 0, 4, 0, 0, 0, 1, 0},
         {0, 0, 2, 0},
         {1},
         {0, 0, 4, 0, 0, 0, 1, 0},
         {fields({"70", "1", " 0", " 0"}), fields({"70", "2", " 0", " 0"}),
          fields({"70", "3", " 4", " 0"}), fields({"70", "4", " 0", " 0"})}},
        {"German leads cut, British resolving",
         core::kBritish,
         {0, 1, 2, 0, 0, 6, 9, 0},
         {0, 0, 0, 0},
         {},
         {0, 1, 2, 0, 0, 4, 5, 0},
         {fields({"70", "1", " 0", " 0"}), fields({"70", "2", " 1", " 0"}),
          fields({"70", "3", " 2", " 0"}), fields({"70", "4", " 0", " 0"}),
          fields({"70", "6", " 4", " 0"}), fields({"70", "7", " 5", " 0"})}},
        {"a lead of exactly 3 stands, unpaired categories have no limit",
         core::kGerman,
         {0, 2, 0, 9, 3, 0, 0, 6},
         {0, 0, 0, 0},
         {},
         {0, 2, 0, 9, 3, 0, 0, 6},
         {fields({"70", "5", " 3", " 0"}), fields({"70", "6", " 0", " 0"}),
          fields({"70", "7", " 0", " 0"}), fields({"70", "8", " 6", " 0"})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        peer.sent.clear();
        set_levels(game, c.levels);
        game.Research_Points.fill(0);
        for (int roll : c.rolls) game.random().script_rolls({roll});

        const ResearchOutcome outcome = Get_Results(game, c.side, c.investments);

        std::array<int, 8> levels_after{};
        for (int category = 1; category <= 8; ++category) {
            levels_after[category - 1] = game.Research_Level[category];
        }
        EXPECT_EQ(levels_after, c.levels_after);
        const int first = c.side == core::kBritish ? 0 : 4;
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(outcome.levels[k], c.levels_after[first + k]);
        }
        std::vector<std::string> expected{
            fields({"71", c.side == core::kBritish ? " 1" : " 2", " 0"})};
        expected.insert(expected.end(), c.sent.begin(), c.sent.end());
        EXPECT_EQ(sent_texts(), expected);
    }
}

TEST_F(GetResultsTest, ACutSuccessStillCountsAsASuccess) {
    set_levels(game, {0, 0, 0, 0, 0, 0, 3, 0});
    game.Research_Points[7] = 4;
    game.random().script_rolls({1});
    const ResearchOutcome outcome = Get_Results(game, core::kGerman, {0, 0, 1, 0});
    EXPECT_EQ(outcome.succeeded, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(outcome.levels[2], 3);
    EXPECT_EQ(game.Research_Points[7], 0);
    EXPECT_EQ(outcome.results_text(), "Results:  Combat development was successful!");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace campaign
