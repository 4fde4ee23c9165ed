// The computer's planning turn: the posture and raid-point tables, the payment of the raid
// points, the order and conditions of its steps for either side, and its log lines.
#include "opponent/ai_game_turn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../support/rules_harness.h"
#include "core/ai_log.h"
#include "core/data_files.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/random.h"
#include "game/new_game_setup.h"
#include "game/night_start.h"
#include "opponent/ai_posture.h"

namespace opponent {
namespace {
namespace VARNMOOR_UNITY_ID {

// -- The tables

TEST(AIPosture, TheBritishPostureByForceLevelWithItsEdges) {
    const struct {
        int bforces;
        std::optional<int> posture;
    } cases[] = {
        {0, kCareful},     {30, kCareful},     {31, kModerate},    {45, kModerate},
        {46, kAggressive}, {100, kAggressive}, {-1, std::nullopt}, {101, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bforces);
        EXPECT_EQ(British_Posture(c.bforces), c.posture);
    }
}

TEST(AIPosture, TheGermanPostureByForceLevelWithItsEdges) {
    const struct {
        int gforces;
        std::optional<int> posture;
    } cases[] = {
        {0, kCareful},     {30, kCareful},     {31, kModerate},    {40, kModerate},
        {41, kAggressive}, {100, kAggressive}, {-1, std::nullopt}, {101, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gforces);
        EXPECT_EQ(German_Posture(c.gforces), c.posture);
    }
}

TEST(AIPosture, TheRaidPointsOfEachPostureOnEveryFaceOfTheD8) {
    const struct {
        int posture;
        int points[8];
    } cases[] = {
        {kCareful, {4, 4, 6, 6, 6, 6, 6, 6}},
        {kModerate, {4, 6, 6, 6, 6, 8, 8, 8}},
        {kAggressive, {4, 6, 6, 8, 8, 8, 8, 8}},
    };
    for (const auto& c : cases) {
        for (int d8 = 1; d8 <= 8; ++d8) {
            SCOPED_TRACE(std::string(Posture_Word(c.posture)) + " d8 " + std::to_string(d8));
            EXPECT_EQ(Raid_Points_Of(c.posture, d8), c.points[d8 - 1]);
        }
    }
}

// -- Choose_Posture on a game

class ChoosePostureTest : public ::testing::Test {
protected:
    core::Game game;
};

TEST_F(ChoosePostureTest, TheBritishBudgetIsPaidAndNeverMoreThanThePointsHeld) {
    const struct {
        const char* name;
        int points;
        int points_after;
        int raid_points_after;
    } cases[] = {
        {"5 points, a budget of 8", 5, 0, 5},
        {"8 points, a budget of 8", 8, 0, 8},
        {"10 points, a budget of 8", 10, 2, 8},
        {"-1 points, a budget of 8", -1, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.AI_Side = core::kBritish;
        game.BForces = 60;
        game.British_Command_Points = static_cast<int16_t>(c.points);
        game.random().script_rolls({8});

        Choose_Posture(game);

        EXPECT_EQ(game.Dieroll, 8);
        EXPECT_EQ(game.AI_Posture, kAggressive);
        EXPECT_EQ(game.AI_Raid_Points, c.raid_points_after);
        EXPECT_EQ(game.British_Command_Points, c.points_after);
    }
}

TEST_F(ChoosePostureTest, AForceLevelOutOfRangeKeepsPostureAndPointsButStillRollsAndPays) {
    for (int bforces : {-1, 101}) {
        SCOPED_TRACE(bforces);
        game.AI_Side = core::kBritish;
        game.BForces = static_cast<int16_t>(bforces);
        game.AI_Posture = kModerate;
        game.AI_Raid_Points = 6;
        game.British_Command_Points = 10;
        game.random().script_rolls({1});

        Choose_Posture(game);

        EXPECT_EQ(game.Dieroll, 1);
        EXPECT_EQ(game.AI_Posture, kModerate);
        EXPECT_EQ(game.AI_Raid_Points, 6);
        EXPECT_EQ(game.British_Command_Points, 4);
    }
}

TEST_F(ChoosePostureTest, AGermanTurnRollsNoDieAndLeavesNoRaidPoints) {
    const struct {
        int gforces;
        int posture_after;
    } cases[] = {{30, kCareful}, {41, kAggressive}, {150, kModerate}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gforces);
        game.AI_Side = core::kGerman;
        game.GForces = static_cast<int16_t>(c.gforces);
        game.AI_Posture = kModerate;
        game.AI_Raid_Points = 8;
        game.British_Command_Points = 7;
        game.Dieroll = 5;

        Choose_Posture(game);

        EXPECT_EQ(game.AI_Posture, c.posture_after);
        EXPECT_EQ(game.AI_Raid_Points, 0);
        EXPECT_EQ(game.Dieroll, 5);
        EXPECT_EQ(game.British_Command_Points, 7);
    }
}

// -- The whole turn on the starting scenario

class AIGameTurnTest : public ::testing::Test, protected test_support::RulesHarness {
protected:
    AIGameTurnTest() : RulesHarness(options()) {}

    static test_support::HarnessOptions options() {
        test_support::HarnessOptions o;
        o.record_views = true;
        o.record_only = {"show_posture_marker"};
        return o;
    }

    void SetUp() override {
        ASSERT_TRUE(core::Data_File_IO(game, core::kLoadAircraftFile));
        game::Start_New_Game(game);
        game.Game_Mode = core::kModeComputer;
        game.Player_Side = core::kBritish;
        game.Test_Level = 2;
    }
};

TEST_F(AIGameTurnTest, EitherSideEndsInPlanningWithTheAISideItHad) {
    for (int side : {core::kBritish, core::kGerman}) {
        SCOPED_TRACE(side);
        game.AI_Side = static_cast<int16_t>(side);
        game.Game_State = core::kStatePlanning;

        AI_Game_Turn(game);

        EXPECT_EQ(game.Game_State, core::kStatePlanning);
        EXPECT_EQ(game.AI_Side, side);
    }
}

TEST_F(AIGameTurnTest, ABritishTurnTouchesNoAirfieldGruppeOrFlak) {
    game.AI_Side = core::kBritish;
    game.German_Command_Points = 20;
    for (int location : core::kLocations) {
        core::Target& t = game.Targets[location];
        if (t.Kind == core::kKindAirfield) t.Status = 40;
    }
    game.Flak_Reserves = 30;
    const auto targets = game.Targets;
    const auto units = game.Units;
    const int reserves = game.Flak_Reserves, transit = game.Flak_In_Transit;
    const int german_points = game.German_Command_Points;

    AI_Game_Turn(game);

    for (int location : core::kLocations) {
        SCOPED_TRACE(location);
        core::Target expected = targets[location];
        // The raids planned tell each target its flight time; nothing else of it changes.
        expected.Pulses_To_Target = game.Targets[location].Pulses_To_Target;
        EXPECT_TRUE(game.Targets[location] == expected);
    }
    for (int unit : core::kGermanUnits) {
        SCOPED_TRACE(unit);
        core::Unit expected = units[unit];
        // Every turn places the Gruppen in their map areas; nothing else of them changes.
        expected.Area = game.Units[unit].Area;
        EXPECT_TRUE(game.Units[unit] == expected);
    }
    EXPECT_EQ(game.Flak_Reserves, reserves);
    EXPECT_EQ(game.Flak_In_Transit, transit);
    EXPECT_EQ(game.German_Command_Points, german_points);
}

// A Gruppe planned for a free airfield moves in weeks 1 to 3 and stays from week 4 on.
TEST_F(AIGameTurnTest, GruppenAreTransferredOnlyBeforeWeekFour) {
    int gruppe = 0;
    for (int unit : core::kGermanUnits) {
        const core::Unit& u = game.Units[unit];
        if (unit != 1 && unit != 11 && u.In_Use > 0 && u.Arrival_Turn <= 3 &&
            u.Departure_Turn >= 4 && u.Airfield > 0) {
            gruppe = unit;
            break;
        }
    }
    ASSERT_NE(gruppe, 0);
    int free_field = 0;
    for (int location : core::kLocations) {
        const core::Target& t = game.Targets[location];
        if (t.Kind == core::kKindAirfield && t.Based_Unit == 0) free_field = location;
    }
    ASSERT_NE(free_field, 0);
    for (int unit : core::kUnits) game.Units[unit].AI_Airfield = 0;

    for (int week : {3, 4}) {
        SCOPED_TRACE(week);
        core::Game& g = game;
        const int home = g.Units[gruppe].Airfield;
        g.Current_Week = static_cast<int16_t>(week);
        g.AI_Side = core::kGerman;
        g.German_Command_Points = 10;
        g.Units[gruppe].AI_Airfield = static_cast<int16_t>(free_field);

        AI_Game_Turn(g);

        const bool moved = week < 4;
        EXPECT_EQ(g.Units[gruppe].Airfield, moved ? free_field : home);
        EXPECT_EQ(g.Targets[free_field].Based_Unit, moved ? gruppe : 0);
        // Back home for the next week's case.
        if (moved) {
            g.Targets[free_field].Based_Unit = 0;
            g.Units[gruppe].Airfield = static_cast<int16_t>(home);
            g.Targets[home].Based_Unit = static_cast<int16_t>(gruppe);
        }
    }
}

// Below test level 1 the turn writes its headings and posture to the opponent's log and shows
// the posture marker at test level 0; in normal play it writes and shows nothing.
TEST_F(AIGameTurnTest, TheTurnsLogLinesAtTestLevelZeroAndNoneAtTwo) {
    for (int level : {0, 2}) {
        SCOPED_TRACE(level);
        game.Test_Level = static_cast<int16_t>(level);
        game.AI_Side = core::kBritish;
        game.British_Command_Points = 12;
        game.ai_log().open_in_memory();
        recorder.calls.clear();

        AI_Game_Turn(game);

        const std::vector<std::string>& lines = game.ai_log().lines();
        if (level == 2) {
            EXPECT_TRUE(lines.empty());
            EXPECT_TRUE(recorder.calls.empty());
            continue;
        }
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[0], "");
        EXPECT_EQ(lines[1], "////////////////////// AI GAME TURN:  1////////////////////////");
        EXPECT_EQ(lines[2], "");
        EXPECT_EQ(lines[3], "AI PLAYER: BRITISH");
        EXPECT_EQ(lines[4], "COMMAND POINTS THIS TURN:  12");
        EXPECT_EQ(lines.back(), "AI PLANNING IS COMPLETE!....");
        const std::string posture_line =
            "BRITISH AI PLAYER: " + std::string(Posture_Word(game.AI_Posture));
        const auto posture = std::find(lines.begin(), lines.end(), posture_line);
        ASSERT_NE(posture, lines.end());
        EXPECT_EQ(*(posture - 1), "");
        EXPECT_EQ(*(posture + 1), "RAID POINTS: " + core::Str(game.AI_Raid_Points));
        EXPECT_EQ(recorder.of("show_posture_marker"),
                  std::vector<std::string>{"1 " + std::to_string(game.AI_Posture) + " " +
                                           std::to_string(game.BForces)});
    }
}

TEST_F(AIGameTurnTest, AGermanTurnLogsItsSideAndPosture) {
    game.Test_Level = 0;
    game.AI_Side = core::kGerman;
    game.German_Command_Points = 9;
    game.ai_log().open_in_memory();

    AI_Game_Turn(game);

    const std::vector<std::string>& lines = game.ai_log().lines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[3], "AI PLAYER: GERMAN");
    EXPECT_EQ(lines[4], "COMMAND POINTS THIS TURN:  9");
    const std::string posture_line =
        "GERMAN AI PLAYER: " + std::string(Posture_Word(game.AI_Posture));
    EXPECT_NE(std::find(lines.begin(), lines.end(), posture_line), lines.end());
    for (const char* heading : {"REPAIR AIRFIELDS IN PRIORITY ORDER...",
                                "TRANSFER GRUPPE TO NEW AIRFIELDS", "ASSIGN FLAK TO CITIES..."}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), heading), lines.end()) << heading;
    }
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "RAID POINTS:  0"), lines.end());
}

// Both sides against each other: the British turn first, then the German, and AI_Side 3 again
// once the night has started.
TEST_F(AIGameTurnTest, BothSidesPlanInOrderAndTheComputerKeepsBothSides) {
    game.Test_Level = 0;
    game.AI_Side = core::kBothSides;
    game.ai_log().open_in_memory();

    game::Start_Execution(game);

    const std::vector<std::string> markers = recorder.of("show_posture_marker");
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0].substr(0, 2), "1 ");
    EXPECT_EQ(markers[1].substr(0, 2), "2 ");
    const std::vector<std::string>& lines = game.ai_log().lines();
    const auto british = std::find(lines.begin(), lines.end(), "AI PLAYER: BRITISH");
    const auto german = std::find(lines.begin(), lines.end(), "AI PLAYER: GERMAN");
    ASSERT_NE(british, lines.end());
    ASSERT_NE(german, lines.end());
    EXPECT_LT(british, german);
    EXPECT_EQ(game.AI_Side, core::kBothSides);
}

// -- The log's opener

TEST(AILog, TheOpenerWritesTheBannerToTheDataFolder) {
    test_support::RulesHarness harness;
    core::Game& game = harness.game;

    ASSERT_TRUE(Open_AI_Log(game, "121200Z DEC 43"));

    const std::vector<std::string> expected = {std::string(core::kAILogBanner), "",
                                               "Program launched at 121200Z DEC 43", "",
                                               std::string(72, '*')};
    EXPECT_EQ(game.ai_log().lines(), expected);
    const std::filesystem::path file = game.data_folder() / "Data" / "QRV_AI_Test.log";
    EXPECT_EQ(game.ai_log().path(), file);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(AILog, NothingIsLoggedWithTheLogClosedOrAboveTestLevelZero) {
    core::Game game;
    game.Test_Level = 0;
    EXPECT_FALSE(AI_Logging(game));
    game.ai_log().open_in_memory();
    EXPECT_TRUE(AI_Logging(game));
    game.Test_Level = 1;
    EXPECT_FALSE(AI_Logging(game));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace opponent
