// The campaign's score: victory points from the weighted acres, penalties and bonus, the loss-rate
// adjustment around its pivot of 4 %, the level bands and the points beyond 16 bits.
#include "campaign/victory.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "../support/fixture_night.h"
#include "../support/rules_harness.h"
#include "campaign/new_aircraft.h"
#include "core/game.h"
#include "core/save_game.h"
#include "game/load_game.h"

namespace campaign {
namespace {
namespace VARNMOOR_UNITY_ID {

// A campaign in `week` with `area` acres destroyed (nothing else weighted) and `rate` % losses.
core::GameState campaign_at(int week, int area, float rate) {
    core::GameState state;
    state.Current_Week = static_cast<int16_t>(week);
    state.Area_Destroyed = area;
    state.British_Loss_Rate = rate;
    return state;
}

TEST(VictoryPoints, LossRateAdjustsThePointsAroundThePivot) {
    // 1000 acres are 100 points before the adjustment. The rates are held as singles: 3.9 is
    // 3.9000001 and 5.2 is 5.1999998, which decides the whole part of the products.
    const struct {
        const char* name;
        int week;
        float rate;
        int points;
    } cases[] = {
        {"week 1, 5.2: the whole rate is lost", 1, 5.2F, 95},
        {"week 1, 3.2: Int(0.8) gains nothing", 1, 3.2F, 100},
        {"week 1, 0: four points", 1, 0.0F, 104},
        {"week 1, exactly 4", 1, 4.0F, 100},
        {"week 11, exactly 4: no adjustment", 11, 4.0F, 100},
        {"week 11, 3.0: + 20", 11, 3.0F, 120},
        {"week 11, 3.9 as a single: 0.999999 gives nothing", 11, 3.9F, 100},
        {"week 11, 5.2 as a single: 11.999998 loses 22", 11, 5.2F, 78},
        {"week 21, 3.0: + 40", 21, 3.0F, 140},
        {"week 21, 5.5: - 60", 21, 5.5F, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Victory_Points_Of(campaign_at(c.week, 1000, c.rate)), c.points);
    }
}

TEST(VictoryPoints, SpecialLocationsWeighMoreAndTenthsRoundHalfToEven) {
    const struct {
        const char* name;
        int target3;
        int area;
        int target31;
        int acres_f;
        int penalty;
        int bonus;
        int points;
    } cases[] = {
        {"12.5 rounds to 12", 0, 125, 0, 0, 0, 0, 12},
        {"13.5 rounds to 14", 0, 135, 0, 0, 0, 0, 14},
        // Location 3 counts again, 31 twice more, AcresF half again.
        {"weighted: (100 + 1000 + 2 x 50 + 0.5 x 30) / 10 = 121.5", 100, 1000, 50, 30, 0, 0, 122},
        {"penalty points come off", 0, 1000, 0, 0, 15, 0, 85},
        {"German bonus points come off", 0, 1000, 0, 0, 0, 30, 70},
        {"a negative bonus adds nothing", 0, 1000, 0, 0, 0, -30, 100},
        {"below 0 is held at 0", 0, 1000, 0, 0, 60, 60, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::GameState state = campaign_at(11, c.area, 4.0F);
        state.Target3_Acres = c.target3;
        state.Target31_Acres = c.target31;
        state.AcresF = c.acres_f;
        state.Penalty_Points = static_cast<int16_t>(c.penalty);
        state.German_Bonus_Points = static_cast<int16_t>(c.bonus);
        EXPECT_EQ(Victory_Points_Of(state), c.points);
    }
}

TEST(VictoryPoints, TotalsBeyondSixteenBitsAreWorkedOutAndHeldAtTheMost) {
    const struct {
        const char* name;
        int area;
        int target31;
        float rate;
        int points;
    } cases[] = {
        // 40000 points do not fit the record: the campaign keeps 32767 and goes on.
        {"40000 held at 32767", 400000, 0, 4.0F, 32767},
        // 32800 before the adjustment is beyond 16 bits; the loss of 40 brings it back.
        {"32800 less 40", 328000, 0, 6.0F, 32760},
        // Three times the largest total would wrap in 32 bits and turn negative.
        {"acre totals beyond 32 bits", 2147483647, 2147483647, 4.0F, 32767},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::GameState state = campaign_at(11, c.area, c.rate);
        state.Target31_Acres = c.target31;
        EXPECT_EQ(Victory_Points_Of(state), c.points);
    }
}

TEST(VictoryStatus, AnOverflowingTotalIsStoredClampedWithItsLevel) {
    core::Game game;
    game.Current_Week = 11;
    game.Area_Destroyed = 400000;
    game.British_Loss_Rate = 4.0F;
    ASSERT_NO_THROW(Victory_Status(game));
    EXPECT_EQ(game.Victory_Points, 32767);
    EXPECT_EQ(game.Victory_Level, 6);
}

TEST(VictoryLevel, EveryBoundBelongsToTheLowerLevel) {
    const struct {
        double ratio;
        int previous;
        int level;
    } cases[] = {
        {-2000, 5, 0},
        {0, 5, 0},
        {22, 5, 0},
        {22.5, 0, 1},
        {26, 0, 1},
        {26.01, 0, 2},
        {30, 0, 2},
        {30.5, 0, 3},
        {32, 0, 3},
        {32.01, 0, 4},
        {36, 0, 4},
        {36.5, 0, 5},
        {40, 0, 5},
        {40.01, 0, 6},
        {8000, 0, 6},
        // Outside the table the level stays, never below 0.
        {8000.5, 2, 2},
        {-2000.5, 5, 5},
        {30000, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(Victory_Level_Of(c.ratio, c.previous), c.level);
    }
}

TEST(VictoryStatus, SetsThePointsAndTheLevelForTheWeeksCompleted) {
    const struct {
        const char* name;
        int week;
        int area;
        float rate;
        int penalty;
        int previous_level;
        int points;
        int level;
    } cases[] = {
        {"week 1 is a draw at any score", 1, 300000, 0.0F, 0, 0, 30004, 3},
        {"week 1 is a draw with nothing", 1, 0, 10.0F, 0, 6, 0, 3},
        {"32 a week is a draw", 11, 3200, 4.0F, 0, 0, 320, 3},
        {"32.1 a week a minor British victory", 11, 3210, 4.0F, 0, 0, 321, 4},
        {"22 a week a decisive German victory", 11, 2200, 4.0F, 0, 6, 220, 0},
        {"held at 0: a decisive German victory", 5, 1000, 4.0F, 1000, 3, 0, 0},
        {"above 8000 a week the level stays", 2, 90000, 4.0F, 0, 2, 9000, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::Game game;
        game.Current_Week = static_cast<int16_t>(c.week);
        game.Area_Destroyed = c.area;
        game.British_Loss_Rate = c.rate;
        game.Penalty_Points = static_cast<int16_t>(c.penalty);
        game.Victory_Level = static_cast<int16_t>(c.previous_level);
        Victory_Status(game);
        EXPECT_EQ(game.Victory_Points, c.points);
        EXPECT_EQ(game.Victory_Level, c.level);
    }
}

TEST(NetVictoryPoints, PointsLessTheWholeTenthOfTheAreaDestroyed) {
    core::GameState state;
    state.Victory_Points = 200;
    state.Area_Destroyed = 1234;
    EXPECT_EQ(Net_Victory_Points(state), 77);
    state.Victory_Points = 0;
    state.Area_Destroyed = 9;
    EXPECT_EQ(Net_Victory_Points(state), 0);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace campaign

// The points and the level are not saved: a loaded game is scored afresh, and its production
// models issued for its week, whatever the game in memory had before.
TEST(VictoryStatus, ALoadedGameShowsTheLevelItsPointsMean) {
    test_support::RulesHarness saving;
    test_support::Start_Without_Windows(saving.game);
    EXPECT_EQ(saving.game.Victory_Level, 3);
    saving.game.Current_Week = 11;
    saving.game.Area_Destroyed = 4000;  // 400 points and 80 for ten weeks of no losses: 48 a week
    const std::filesystem::path file = saving.game.data_folder() / "scored.btl";
    ASSERT_TRUE(game::Game_File(saving.game, core::kGameFileSave, file));

    test_support::HarnessOptions options;
    options.tag = "loading";
    test_support::RulesHarness loading(options);
    test_support::Start_Without_Windows(loading.game);
    loading.game.Current_Models.fill(0);
    ASSERT_TRUE(game::Load_Game_File(loading.game, file));
    EXPECT_EQ(loading.game.Victory_Points, 480);
    EXPECT_EQ(loading.game.Victory_Level, 6);
    const std::array<int, 6> models = campaign::Current_Models_For_Week(11);
    for (int position = 1; position <= 6; ++position) {
        SCOPED_TRACE("model position " + std::to_string(position));
        EXPECT_EQ(loading.game.Current_Models[position], models[position - 1]);
    }
}
