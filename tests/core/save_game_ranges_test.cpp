// Values outside their ranges: a file whose fields would pick a record that does not exist, a
// code without a meaning, a modifier the settings could overflow or a place off the map is
// refused whole, the game stays as it was and the player sees the file-error notice.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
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
        EXPECT_EQ(m_game.Answer_Text, "Cannot load ... " + (m_folder / "crafted.btl").string());
        const auto& log = m_game.program_log().lines();
        ASSERT_GE(log.size(), 2U);
        EXPECT_EQ(log.back(), file_error_line(c.line));
        EXPECT_TRUE(log[log.size() - 2].starts_with("Out of range: " + std::string(c.name) + " = "))
            << log[log.size() - 2];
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

}  // namespace
}  // namespace core
