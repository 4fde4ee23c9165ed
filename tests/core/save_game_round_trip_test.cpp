// Saved games: what is written comes back, byte for byte and field for field, and the writer's
// number and text forms sit where the format puts them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../support/save_game_test_util.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/projection.h"
#include "core/save_game.h"
#include "core/save_game_fields.h"
#include "core/save_game_text.h"
#include "core/text.h"
#include "game/load_game.h"
#include "platform/files/text_file.h"
#include "simulation/routes.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::fill_mid_campaign;
using testing_util::fill_week_one;
using testing_util::split_lines;
using testing_util::TempFolder;

std::string read_bytes(const std::filesystem::path& path) {
    return platform::files::read_file(path).value_or("<missing>");
}

TEST(SaveGameRoundTripTest, SaveLoadSaveGivesTheSameBytes) {
    const struct {
        const char* name;
        void (*fill)(Game&, uint64_t);
    } cases[] = {{"week 1", fill_week_one}, {"mid-campaign", fill_mid_campaign}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto path = folder / "game.btl";
        Game original;
        c.fill(original, 11);
        ASSERT_TRUE(Save_Game_File(original, path));
        Game copy;
        ASSERT_TRUE(game::Load_Game_File(copy, path));
        const auto path2 = folder / "again.btl";
        ASSERT_TRUE(Save_Game_File(copy, path2));
        // Block 1 names the file it was saved as; the rest must match exactly.
        const std::string first = read_bytes(path);
        const std::string second = read_bytes(path2);
        EXPECT_EQ(testing_util::first_difference(first.substr(first.find("\r\n")),
                                                 second.substr(second.find("\r\n"))),
                  "");
        EXPECT_EQ(testing_util::first_difference(Game_File_Text(original.state(), "p"),
                                                 Game_File_Text(copy.state(), "p")),
                  "");
    }
}

TEST(SaveGameRoundTripTest, EveryStoredFieldComesBackIntoAFreshGame) {
    Game original;
    fill_mid_campaign(original);
    Game copy;
    ASSERT_TRUE(game::Load_Game_Text(copy, Game_File_Text(original.state(), "C:\\A\\x.btl"), "x"));

    // The sample leaves every field the file does not hold at its fresh-game value, so whole
    // records must compare equal.
    for (int u = 1; u <= 200; ++u) ASSERT_EQ(original.Units[u], copy.Units[u]) << "unit " << u;
    for (int t = 1; t <= 100; ++t)
        ASSERT_EQ(original.Targets[t], copy.Targets[t]) << "location " << t;
    // Except a planned raid's time over target, which the load works out from its route.
    for (int m = 1; m <= 45; ++m) {
        Mission expected = original.Missions[m];
        if (kBritishRaids.contains(m) && expected.Mission_Type > 0 &&
            kLocations.contains(expected.Target)) {
            expected.Time_Over_Target =
                simulation::Raid_Route_Measure_Of(original, m)->Time_Over_Target;
            EXPECT_NE(expected.Time_Over_Target, "0") << "slot " << m;
        }
        ASSERT_EQ(expected, copy.Missions[m]) << "slot " << m;
    }
    EXPECT_EQ(original.Campaign_Weeks, copy.Campaign_Weeks);
    EXPECT_EQ(original.Raid_Results, copy.Raid_Results);
    EXPECT_EQ(original.Replay_List, copy.Replay_List);
    EXPECT_EQ(copy.Raid_Result_Count, 140);
    EXPECT_EQ(copy.Replay_Count, 3000);
    // The path the file stores is not taken: the game is known by where it was loaded from.
    EXPECT_EQ(copy.Game_File_Path.trimmed(), "x");
    // Scalars: a fresh game differs from the sample in each of them, so equal texts mean each
    // value landed in its own variable.
    EXPECT_NE(Game_File_Text(Game().state(), "p"), Game_File_Text(original.state(), "p"));
    EXPECT_EQ(testing_util::first_difference(Game_File_Text(original.state(), "p"),
                                             Game_File_Text(copy.state(), "p")),
              "");
    EXPECT_EQ(copy.British_Command_Points, original.British_Command_Points);
    EXPECT_EQ(copy.Research_Level, original.Research_Level);
    EXPECT_EQ(copy.Replacement_Pool, original.Replacement_Pool);
}

TEST(SaveGameRoundTripTest, SinglesComeBackAsTheirSevenDigitForm) {
    const float values[] = {1.0F / 3.0F,  2.0F / 3.0F, 1234.5678F, -0.1F,   312.5F,
                            0.25F,        -0.5F,       9999999.0F, 1.5e7F,  2e-5F,
                            0.123456789F, 1e-30F,      -3e38F,     7.1e-3F, 16777217.0F};
    for (const float value : values) {
        SCOPED_TRACE(value);
        const auto expected = static_cast<float>(Val(Number_Text(value)));

        // Any single, through the writer's and the reader's own field forms.
        std::string text;
        game_file::FieldWriter writer(text);
        writer.field(value);
        writer.end_line();
        game_file::FieldReader reader(text);
        float back = 0;
        reader.field(back);
        EXPECT_EQ(back, expected);
        // Once in its written form a single stays there.
        std::string again;
        game_file::FieldWriter rewriter(again);
        rewriter.field(back);
        rewriter.end_line();
        EXPECT_EQ(again, text);

        // Through a whole file, in the fields whose range holds the value: a map position and a
        // loss rate (a load refuses a file with either outside its range).
        const bool on_map = std::fabs(value) <= kMapHeight;
        const bool a_rate = value >= 0 && value <= 100;
        Game original;
        testing_util::loadable(original);
        if (on_map) {
            original.Targets[5].X = value;
            original.Missions[40].Waypoint6_Y = value;
        }
        if (a_rate) original.British_Loss_Rate = value;
        Game copy;
        ASSERT_TRUE(game::Load_Game_Text(copy, Game_File_Text(original.state(), "p"), "p"));
        if (on_map) {
            EXPECT_EQ(copy.Targets[5].X, expected);
            EXPECT_EQ(copy.Missions[40].Waypoint6_Y, expected);
        }
        if (a_rate) {
            EXPECT_EQ(copy.British_Loss_Rate, expected);
        }
        EXPECT_EQ(testing_util::first_difference(Game_File_Text(copy.state(), "p"),
                                                 Game_File_Text(original.state(), "p")),
                  "");
    }
}

TEST(SaveGameRoundTripTest, WeekOneFileHas394LinesAndLoadsWithEmptyResultsAndJournal) {
    Game week_one;
    fill_week_one(week_one);
    const std::string text = Game_File_Text(week_one.state(), "\\Data\\start.qrv");
    EXPECT_EQ(split_lines(text).size(), 394U);
    EXPECT_TRUE(text.ends_with("\r\n"));

    Game busy;
    fill_mid_campaign(busy);
    ASSERT_TRUE(game::Load_Game_Text(busy, text, "start.qrv"));
    EXPECT_EQ(busy.Current_Week, 1);
    EXPECT_EQ(busy.Raid_Result_Count, 0);
    EXPECT_EQ(busy.Raid_Results.size(), 1U);
    EXPECT_EQ(busy.Replay_Count, 0);
    EXPECT_EQ(busy.Replay_List.size(), 1U);

    Game mid;
    fill_mid_campaign(mid);
    EXPECT_EQ(split_lines(Game_File_Text(mid.state(), "p")).size(), 394U + 140U + 3000U);
}

TEST(SaveGameRoundTripTest, FieldsStandWhereTheFormatPutsThem) {
    Game game;
    game.Game_File_Path = "ignored";
    game.Current_Week = 17;
    game.Game_Time = "2130";
    game.Replay_Count = 1;
    game.Replay_List = {"",
                        "250\xA6"
                        "Flak, heavy\xA6"};
    game.Raid_Result_Count = 1;
    game.Raid_Results.resize(2);
    game.Raid_Results[1].Target = 77;
    game.Raid_Results[1].Mission = 33;
    game.Landing_Conditions = "Poor";
    game.Replacement_Pool[10] = 21;
    game.Replacement_Pool[7] = 22;
    game.Flak_Replacements = 23;
    game.British_Loss_Rate = 0.25F;
    game.British_Losses_Today = -3;
    game.Research_Level[5] = 4;
    game.Research_Level[3] = 2;
    game.German_Password = "abc";
    game.Target31_Acres = 512;
    game.Units[1].Name = "I./NJG 1";
    game.Units[1].Spare_Text = "  spare ";
    game.Units[1].Total_Losses = 312.5F;
    game.Units[200].Insignia = 9;
    game.Targets[100].Pulses_To_Target = 8;
    game.Targets[2].X = -0.5F;
    game.Missions[45].Name = "  Hamburg  ";
    game.Missions[45].Target_Mission = 41;
    game.Campaign_Weeks[44].Raid_Targets[3] = 12;
    game.British_Command_Points = 31;
    game.NF_Ammo = 3;
    game.Main_Force_Roll_Count = 6;
    game.Reported_Level[6] = 2;

    const std::vector<std::string> lines =
        split_lines(Game_File_Text(game.state(), "  C:\\A\\x.btl  "));
    ASSERT_EQ(lines.size(), 396U);
    const auto field = [&](int line, int index) {
        // Fields of the writer's own lines split at commas outside quotes.
        std::vector<std::string> fields(1);
        bool quoted = false;
        for (const char c : lines[static_cast<std::size_t>(line - 1)]) {
            if (c == '"') quoted = !quoted;
            if (c == ',' && !quoted) {
                fields.emplace_back();
            } else {
                fields.back().push_back(c);
            }
        }
        return fields.at(static_cast<std::size_t>(index - 1));
    };
    const struct {
        int line;
        int field;
        const char* text;
        std::size_t field_count;
    } cases[] = {
        {1, 1, "\"C:\\A\\x.btl\"", 19},
        {1, 2, "17", 19},
        {1, 3, "\"2130\"", 19},
        {1, 7, "1", 19},
        {1, 8, "1", 19},
        {1, 19, "\"Poor\"", 19},
        {2, 1, "21", 20},
        {2, 7, "23", 20},
        {2, 13, "22", 20},
        {2, 16, ".25", 20},
        {2, 20, "-3", 20},
        {3, 1, "4", 14},
        {3, 8, "2", 14},
        {3, 10, "\"abc\"", 14},
        {3, 14, "512", 14},
        {4, 1, "\"I./NJG 1            \"", 37},
        {4, 2, "\"spare\"", 37},
        {4, 35, "312.5", 37},
        {203, 37, "9", 37},
        {303, 37, "8", 37},
        {205, 3, "-.5", 37},
        {348, 30, "\"Hamburg\"", 43},
        {348, 43, "41", 43},
        {392, 9, "12", 9},
        {393, 1, "33", 10},
        {393, 10, "77", 10},
        {394, 1,
         "\"250\xA6"
         "Flak, heavy\xA6\"",
         1},
        {395, 1, "31", 29},
        {395, 29, "3", 29},
        {396, 15, "31", 19},
        {396, 14, "2", 19},
        {396, 19, "6", 19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line << " field " << c.field);
        EXPECT_EQ(field(c.line, c.field), c.text);
        EXPECT_NO_THROW(field(c.line, static_cast<int>(c.field_count)));
        EXPECT_THROW(field(c.line, static_cast<int>(c.field_count) + 1), std::out_of_range);
    }
}

TEST(SaveGameRoundTripTest, TextsWithCommasSeparatorsAndQuotesReadBackAsWritten) {
    const std::string names[] = {"K\xF6ln, Altstadt", "a,b,c,,",       "\xA6\xA6", ",",
                                 "say \"hi\", then",  "line\r\nbreak", ""};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Game game;
        testing_util::loadable(game);
        game.Units[31].Name = name;
        game.Targets[4].Name = name;
        game.Missions[33].Name = name;
        game.Replay_Count = 1;
        game.Replay_List = {"", name};
        const std::string text = Game_File_Text(game.state(), "p");
        Game copy;
        ASSERT_TRUE(game::Load_Game_Text(copy, text, "p"));
        // Quotes and line ends cannot live inside a quoted field; they are written as a quote
        // mark and blanks, and everything else comes back exactly.
        std::string expected = name;
        for (char& ch : expected) {
            if (ch == '"') ch = '\'';
            if (ch == '\r' || ch == '\n') ch = ' ';
        }
        EXPECT_EQ(copy.Units[31].Name, FixedString<20>(expected));
        EXPECT_EQ(copy.Targets[4].Name, FixedString<20>(expected));
        EXPECT_EQ(copy.Missions[33].Name, Trim(expected));
        EXPECT_EQ(copy.Replay_List.at(1), expected);
        EXPECT_EQ(testing_util::first_difference(Game_File_Text(copy.state(), "p"), text), "");
    }
}

TEST(SaveGameRoundTripTest, JournalLongerThan32767EntriesRoundTrips) {
    Game game;
    Fill_Sample_Campaign(game.state(), 30, 2, 40000, 5);
    Game copy;
    ASSERT_TRUE(game::Load_Game_Text(copy, Game_File_Text(game.state(), "p"), "p"));
    EXPECT_EQ(copy.Replay_Count, 40000);
    ASSERT_EQ(copy.Replay_List.size(), 40001U);
    EXPECT_EQ(copy.Replay_List[40000], game.Replay_List[40000]);
    EXPECT_EQ(copy.Replay_List[32768], game.Replay_List[32768]);
}

TEST(SaveGameRoundTripTest, WriterStoresOnlyTheRecordsReallyPresent) {
    Game game;
    game.Raid_Result_Count = 5;  // but no records behind the count
    game.Replay_Count = -2;
    Game copy;
    ASSERT_TRUE(game::Load_Game_Text(copy, Game_File_Text(game.state(), "p"), "p"));
    EXPECT_EQ(copy.Raid_Result_Count, 0);
    EXPECT_EQ(copy.Replay_Count, 0);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
