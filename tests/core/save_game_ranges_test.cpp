// Values outside their ranges: a file whose fields would pick a record that does not exist, a
// code without a meaning, a modifier the settings could overflow or a place off the map is
// refused whole, the game stays as it was and the player sees the file-error notice. A game
// holding such values saves them held to their ranges, so that whatever it holds, its own load
// takes the file back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "../support/save_game_test_util.h"
#include "core/game.h"
#include "core/notices.h"
#include "core/numbers.h"
#include "core/save_game.h"
#include "core/save_game_ranges.h"
#include "core/save_game_text.h"
#include "core/scenario_settings.h"
#include "game/load_game.h"
#include "game/new_game_setup.h"
#include "platform/files/game_path.h"
#include "platform/files/text_file.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::join_lines;
using testing_util::split_lines;
using testing_util::StateSnapshot;
using testing_util::TempFolder;
using testing_util::with_field;

// Lines of the starting scenario with one raid result: blocks 1 to 3 on lines 1 to 3, unit u on
// line 3 + u, location t on 203 + t, slot m on 303 + m, week w on 348 + w, the raid result, then
// blocks 10 and 11.
constexpr int kUnitLine = 3, kLocationLine = 203, kSlotLine = 303, kWeekLine = 348;
constexpr int kRaidLine = 393, kBlock10Line = 394, kBlock11Line = 395;

// The starting scenario with one raid result, so block 8 has a record to damage.
std::vector<std::string> scenario_with_a_raid() {
    const auto path = platform::files::map_game_path(VARNMOOR_GAME_DIR, "\\Data\\start.qrv");
    std::vector<std::string> lines = split_lines(platform::files::read_file(path).value());
    EXPECT_EQ(lines.size(), 394U);
    lines[0] = with_field(lines[0], 8, "1");
    lines.insert(lines.begin() + kRaidLine - 1, "33,120,1,2,3,4,1,1,24,12");
    return lines;
}

// The trace line of a failure on `line` of a file laid out as scenario_with_a_raid().
std::string file_error_line(int line) {
    const auto record = [](const char* block, int number) {
        return std::string("File Error at ") + block + "! -- b# " + Str(number);
    };
    if (line <= 3) return "File Error at " + std::to_string(line) + "!";
    if (line <= kLocationLine) return record("4", line - kUnitLine);
    if (line <= kSlotLine) return record("5", line - kLocationLine);
    if (line <= kWeekLine) return record("6", line - kSlotLine);
    if (line <= kWeekLine + 44) return record("7", line - kWeekLine);
    if (line == kRaidLine) return record("8", 1);
    return "File Error at " + std::to_string(line == kBlock10Line ? 10 : 11) + "!";
}

class SaveGameRangeTest : public ::testing::Test {
protected:
    SaveGameRangeTest() : m_lines(scenario_with_a_raid()) {
        testing_util::fill_mid_campaign(m_game, 31);
        m_game.Test_Level = 0;
    }

    // The scenario with one field replaced, written to a file.
    std::filesystem::path file_with(int line, int field, const std::string& value) {
        std::vector<std::string> lines = m_lines;
        std::string& changed = lines.at(static_cast<std::size_t>(line - 1));
        changed = with_field(changed, field, value);
        const auto path = m_folder / "crafted.btl";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << join_lines(lines);
        return path;
    }

    Game m_game;
    std::vector<std::string> m_lines;
    TempFolder m_folder;
};

TEST_F(SaveGameRangeTest, TheScenarioWithARaidLoads) {
    const auto path = file_with(1, 2, "1");
    ASSERT_TRUE(game::Load_Game_File(m_game, path));
    EXPECT_EQ(m_game.Raid_Result_Count, 1);
    EXPECT_EQ(m_game.Raid_Results.at(1).Target, 12);
}

// For each field: the last value its range allows loads, the first one beyond it is refused.
TEST_F(SaveGameRangeTest, EachFieldOutsideItsRangeRefusesTheFile) {
    const struct {
        int line;
        int field;
        const char* allowed;
        const char* refused;
        const char* name;
    } cases[] = {
        // Fields that pick a record.
        {kUnitLine + 1, 10, "75", "76", "Unit.AC_Type(1)"},
        {kUnitLine + 1, 13, "0", "-1", "Unit.AC_Type(4)"},
        {kUnitLine + 1, 22, "100", "101", "Unit.Airfield"},
        {kUnitLine + 2, 22, "0", "-1", "Unit.Airfield"},
        {kUnitLine + 1, 23, "45", "46", "Unit.Assigned_Mission"},
        {kUnitLine + 40, 23, "0", "-32768", "Unit.Assigned_Mission"},
        {kUnitLine + 1, 30, "100", "101", "Unit.AI_Airfield"},
        {kUnitLine + 1, 32, "15", "16", "Unit.Primary_Type"},
        // Cities: no unit's airfield decides their based unit.
        {kLocationLine + 1, 36, "200", "201", "Target.Based_Unit"},
        {kLocationLine + 2, 36, "0", "-1", "Target.Based_Unit"},
        {kSlotLine + 33, 9, "100", "101", "Mission.Target"},
        {kSlotLine + 33, 34, "200", "201", "Mission.Gruppe"},
        {kSlotLine + 2, 43, "45", "46", "Mission.Target_Mission"},
        {kSlotLine + 33, 27, "8", "9", "Mission.Route_Leg"},
        {kWeekLine + 1, 7, "100", "101", "Week_Stats.Raid_Targets(1)"},
        {kWeekLine + 44, 9, "0", "-1", "Week_Stats.Raid_Targets(3)"},
        {kRaidLine, 1, "45", "46", "Raid_Result.Mission"},
        {kRaidLine, 10, "100", "101", "Raid_Result.Target"},
        {kRaidLine, 7, "44", "45", "Raid_Result.Week"},
        {kBlock10Line, 21, "100", "101", "Directive_Target"},
        // Codes that pick a name or a rule.
        {1, 2, "44", "45", "Current_Week"},
        {1, 15, "4", "5", "Moon_Phase"},
        {kUnitLine + 1, 3, "2", "3", "Unit.Side"},
        {kUnitLine + 1, 25, "6", "7", "Unit.Status"},
        {kLocationLine + 1, 2, "4", "5", "Target.Kind"},
        {kLocationLine + 1, 26, "13", "14", "Target.Industries(8).Industry_Type"},
        {kSlotLine + 33, 1, "45", "46", "Mission.Activity"},
        {kSlotLine + 33, 4, "16", "17", "Mission.Mission_Type"},
        {kSlotLine + 33, 31, "3", "4", "Mission.Order"},
        {kSlotLine + 33, 41, "359", "360", "Mission.Heading"},
        {kSlotLine + 33, 36, "170", "171", "Mission.Unit_Count"},
        // Scenario settings as the settings window offers them, and the modifiers.
        {kBlock10Line, 9, "4", "5", "British_Difficulty"},
        {kBlock10Line, 10, "0", "-1", "German_Difficulty"},
        {kBlock10Line, 13, "2", "3", "German_Setup"},
        {kBlock10Line, 14, "2", "3", "He219_Availability"},
        {kBlock10Line, 15, "2", "3", "British_NF_Availability"},
        {kBlock10Line, 16, "1", "2", "Gruppe_Composition"},
        {kBlock10Line, 3, "2", "3", "AI_Gruppe_Strategy"},
        {kBlock10Line, 11, "2047", "2048", "German_Intercept_Modifier"},
        {kBlock10Line, 11, "-2047", "-2048", "German_Intercept_Modifier"},
        {kBlock10Line, 12, "-2047", "-30000", "British_Bombing_Modifier"},
        {kBlock10Line, 6, "2047", "2048", "German_Attack_Bonus"},
        {kBlock10Line, 25, "-2047", "-2048", "AI_Fighter_Factor"},
        // Values that later rules multiply or add up.
        {kUnitLine + 1, 7, "100", "101", "Unit.Morale"},
        {kUnitLine + 1, 8, "100", "200", "Unit.Experience"},
        {kUnitLine + 31, 14, "99", "100", "Unit.AC_Ready(1)"},
        {kUnitLine + 1, 21, "0", "-1", "Unit.AC_In_Repair(4)"},
        {3, 1, "99", "100", "Research_Level(5)"},
        {kBlock11Line, 9, "0", "-1", "Reported_Level(1)"},
        // Positions on the map and the other singles.
        {kLocationLine + 1, 3, "-1783", "-1784", "Target.X"},
        {kLocationLine + 1, 3, "3566", "3e38", "Target.X"},
        {kLocationLine + 1, 4, "3176", "3.402823E+38", "Target.Y"},
        {kSlotLine + 33, 2, "0", "-3.402823E+38", "Mission.X"},
        {kSlotLine + 33, 12, "1000", "1E+30", "Mission.Waypoint1_X"},
        {kSlotLine + 33, 26, "-1588", "-1589", "Mission.Dest_Y"},
        {kUnitLine + 1, 35, "32767", "32768", "Unit.Total_Losses"},
        {2, 16, "100", "100.5", "British_Loss_Rate"},
        {kWeekLine + 1, 6, "0", "-.25", "Week_Stats.Night_Loss_Rate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " " << c.refused);
        {
            Game game;
            ASSERT_TRUE(game::Load_Game_File(game, file_with(c.line, c.field, c.allowed)));
        }
        const StateSnapshot before(m_game.state());
        m_game.Answer_Title.clear();
        EXPECT_FALSE(game::Load_Game_File(m_game, file_with(c.line, c.field, c.refused)));
        EXPECT_TRUE(StateSnapshot(m_game.state()) == before);
        EXPECT_EQ(m_game.Answer_Title, kFileErrorTitle);
        const std::string path = (m_folder / "crafted.btl").string();
        EXPECT_EQ(m_game.Answer_Text, "Cannot load ... " + path + "\r\nThe file is damaged.");
        const auto& log = m_game.program_log().lines();
        ASSERT_GE(log.size(), 3U);
        EXPECT_TRUE(log.back().starts_with(" ...ERROR: Cannot load " + path +
                                           ": The file is damaged. (block "))
            << log.back();
        EXPECT_NE(log.back().find(", " + std::string(c.name)), std::string::npos) << log.back();
        EXPECT_EQ(log[log.size() - 2], file_error_line(c.line));
        EXPECT_TRUE(log[log.size() - 3].starts_with("Out of range: " + std::string(c.name) + " = "))
            << log[log.size() - 3];
    }
}

// The largest modifiers a file may hold survive the settings being applied on both computers
// with the difficulties that multiply them most.
TEST_F(SaveGameRangeTest, ModifiersAtTheirLimitDoNotOverflowTheSettings) {
    for (const int sign : {1, -1}) {
        SCOPED_TRACE(sign);
        std::vector<std::string> lines = m_lines;
        const std::string limit = std::to_string(sign * kModifierLimit);
        lines[kBlock10Line - 1] = with_field(lines[kBlock10Line - 1], 11, limit);
        lines[kBlock10Line - 1] = with_field(lines[kBlock10Line - 1], 12, limit);
        Game game;
        ASSERT_TRUE(game::Load_Game_Text(game, join_lines(lines), "limit.btl"));
        game.German_Difficulty = kDifficultyVeryHard;
        game.British_Difficulty = kDifficultyVeryEasy;
        ASSERT_NO_THROW(game::Set_Game_Level(game));
        ASSERT_NO_THROW(game::Set_Game_Level(game));
        EXPECT_EQ(game.German_Intercept_Modifier, sign * kModifierLimit * 16);
        EXPECT_EQ(game.British_Bombing_Modifier, sign * kModifierLimit * 16);
    }
}

// A game holding values no file may hold (typed into the developer windows, or met at the far
// end of a rule) saves them held: an amount to the nearer end of its range, a code or record
// number to 0, each with its line in the log; the file loads, and the game in memory is left.
TEST_F(SaveGameRangeTest, ASaveHoldsStrayValuesAndItsFileLoads) {
    const struct {
        const char* name;
        std::function<void(Game&)> set;
        std::function<double(const Game&)> get;
        double stray;
        double saved;
        const char* log_line;
    } cases[] = {
        {"extreme morale", [](Game& g) { g.Units[31].Morale = 500; },
         [](const Game& g) { return g.Units[31].Morale; }, 500, 100,
         "Unit.Morale = 500 as 100 (block 4, record 31)"},
        {"extreme loss rate", [](Game& g) { g.British_Loss_Rate = 150.5F; },
         [](const Game& g) { return g.British_Loss_Rate; }, 150.5, 100,
         "British_Loss_Rate = 150.5 as 100 (block 2)"},
        {"negative night loss rate", [](Game& g) { g.Campaign_Weeks[3].Night_Loss_Rate = -2; },
         [](const Game& g) { return g.Campaign_Weeks[3].Night_Loss_Rate; }, -2, 0,
         "Week_Stats.Night_Loss_Rate = -2 as 0 (block 7, record 3)"},
        {"a far coordinate", [](Game& g) { g.Missions[33].Waypoint2_X = 1e6F; },
         [](const Game& g) { return g.Missions[33].Waypoint2_X; }, 1e6, 3566,
         "Mission.Waypoint2_X = 1000000 as 3566 (block 6, record 33)"},
        {"a place that is no number",
         [](Game& g) { g.Missions[12].Y = std::numeric_limits<float>::quiet_NaN(); },
         [](const Game& g) { return g.Missions[12].Y; }, std::nan(""), 0,
         "Mission.Y = NAN as 0 (block 6, record 12)"},
        {"damage typed as 500", [](Game& g) { g.Targets[7].Status = 500; },
         [](const Game& g) { return g.Targets[7].Status; }, 500, 100,
         "Target.Status = 500 as 100 (block 5, record 7)"},
        {"negative acres", [](Game& g) { g.Targets[8].Intact_Acres = -20; },
         [](const Game& g) { return g.Targets[8].Intact_Acres; }, -20, 0,
         "Target.Intact_Acres = -20 as 0 (block 5, record 8)"},
        {"an AI airfield of 500", [](Game& g) { g.Units[40].AI_Airfield = 500; },
         [](const Game& g) { return g.Units[40].AI_Airfield; }, 500, 0,
         "Unit.AI_Airfield = 500 as 0 (block 4, record 40)"},
        {"an aircraft type no list has", [](Game& g) { g.Units[2].AC_Type[3] = 90; },
         [](const Game& g) { return g.Units[2].AC_Type[3]; }, 90, 0,
         "Unit.AC_Type(3) = 90 as 0 (block 4, record 2)"},
        {"a modifier past its limit", [](Game& g) { g.Key_Target_Bonus = -5000; },
         [](const Game& g) { return g.Key_Target_Bonus; }, -5000, -kModifierLimit,
         "Key_Target_Bonus = -5000 as -2047 (block 10)"},
        {"a research level past 99", [](Game& g) { g.Reported_Level[2] = 250; },
         [](const Game& g) { return g.Reported_Level[2]; }, 250, 99,
         "Reported_Level(2) = 250 as 99 (block 11)"},
    };
    const auto path = m_folder / "held.btl";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        testing_util::fill_mid_campaign(game, 5);
        c.set(game);
        ASSERT_TRUE(Check_Game_Ranges(game.state()).has_value());
        ASSERT_TRUE(Save_Game_File(game, path));
        const auto& log = game.program_log().lines();
        EXPECT_EQ(
            std::count(log.begin(), log.end(), std::string("Saved within range: ") + c.log_line),
            1);
        EXPECT_TRUE(std::isnan(c.stray) ? std::isnan(c.get(game)) : c.get(game) == c.stray);
        Game loaded;
        ASSERT_TRUE(game::Load_Game_File(loaded, path));
        EXPECT_EQ(c.get(loaded), c.saved);
    }
}

// The table is data: each field's range is there to read by its name, for whatever else checks
// the same records (the messages between the computers).
TEST(SaveGameRangeTable, EachFieldHasItsRowAndHoldsByItsRule) {
    const std::span<const Field_Range> table = Field_Ranges();
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].name);
        EXPECT_EQ(&Range_Of(table[i].field), &table[i]);
        EXPECT_TRUE(table[i].contains(0)) << "0, what a code falls back to, is in every range";
    }
    const struct {
        Ranged_Field field;
        double value;
        double held;
    } cases[] = {
        {Ranged_Field::Unit_Morale, 101, 100},
        {Ranged_Field::Unit_Morale, -1, 0},
        {Ranged_Field::Unit_Morale, 55, 55},
        {Ranged_Field::Target_X, -1e30, -1783},
        {Ranged_Field::Target_X, std::numeric_limits<double>::infinity(), 3566},
        {Ranged_Field::Target_Y, std::nan(""), 0},
        {Ranged_Field::Unit_Airfield, 101, 0},
        {Ranged_Field::Unit_Airfield, -1, 0},
        {Ranged_Field::Unit_Airfield, 100, 100},
        {Ranged_Field::Mission_Activity, std::nan(""), 0},
        {Ranged_Field::AI_Fighter_Factor, 1e9, kModifierLimit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Range_Of(c.field).name);
        EXPECT_EQ(Range_Of(c.field).held(c.value), c.held) << c.value;
    }
    EXPECT_EQ(Range_Of(Ranged_Field::Unit_AI_Airfield).high, 100);
    EXPECT_EQ(Range_Of(Ranged_Field::Unit_AI_Airfield).rule, Range_Rule::Default);
    EXPECT_EQ(Range_Of(Ranged_Field::Target_Status).rule, Range_Rule::Clamp);
    EXPECT_EQ(Held_In_Range(Ranged_Field::Target_Status, 500), 100);
}

// A single as the file gives it back: its seven-digit text read as a double, then stored.
float as_saved(float value) {
    return static_cast<float>(std::strtod(Number_Text(value).c_str(), nullptr));
}

// Random states save and load back whatever their values: a fifth of the values stray anywhere
// their stored type reaches (a little or far past either end, not a number at all); each loads
// as the table holds it, and a value within its range comes back as it was saved.
TEST(SaveGameRangeProperty, EveryStateSavesAFileItsLoadTakesBack) {
    std::mt19937 random(20240511);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto stray = [&](const Field_Range& range) {
        const double strays[] = {range.low - 1,
                                 range.high + 1,
                                 range.low - 1e6,
                                 range.high + 1e7,
                                 -32768,
                                 32767,
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(),
                                 std::nan(""),
                                 std::numeric_limits<float>::max(),
                                 (unit(random) - 0.5) * 70000};
        return strays[std::uniform_int_distribution<std::size_t>(0, std::size(strays) - 1)(random)];
    };
    for (int round = 1; round <= 12; ++round) {
        SCOPED_TRACE(round);
        Game game;
        testing_util::fill_mid_campaign(game, static_cast<uint64_t>(round));
        Rewrite_Ranged_Values(game.state(), [&](const Ranged_Place& place, double value) {
            return unit(random) < 0.2 ? stray(Range_Of(place.field)) : value;
        });
        std::vector<std::pair<Ranged_Place, double>> saved;
        Visit_Ranged_Values(game.state(), [&saved](const Ranged_Place& place, double value) {
            saved.emplace_back(place, value);
        });

        std::vector<std::string> held;
        const std::string text = Game_File_Text(game.state(), "random.btl", &held);
        EXPECT_FALSE(held.empty());
        GameState loaded;
        const GameFileReadResult result = Read_Game_File_Text(loaded, text);
        ASSERT_FALSE(result.failure.has_value()) << result.failure->field;

        std::size_t n = 0;
        Visit_Ranged_Values(loaded, [&](const Ranged_Place& place, double value) {
            ASSERT_LT(n, saved.size());
            const auto& [was_place, was] = saved[n++];
            ASSERT_EQ(place.field, was_place.field);
            // What a load derives for itself: the unit based at a location, a sortie's type.
            if (place.field == Ranged_Field::Target_Based_Unit &&
                loaded.Targets[place.record].Kind >= kKindAirfield &&
                loaded.Targets[place.record].Kind <= kKindFlakSite)
                return;
            if (place.field == Ranged_Field::Mission_Mission_Type &&
                kGermanSorties.contains(place.record) && loaded.Units[place.record].Side == kGerman)
                return;
            // Only a single holds a fraction; it comes back in its saved form.
            const double want = Range_Of(place.field).held(was);
            EXPECT_EQ(value, want == std::trunc(want) ? want : as_saved(static_cast<float>(want)))
                << Field_Name(place) << " block " << place.block << " record " << place.record
                << " was " << was;
        });
        EXPECT_EQ(n, saved.size());
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
