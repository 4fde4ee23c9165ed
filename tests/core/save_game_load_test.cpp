// Loading saved games: the values a load derives, the lenient reader, and failures that leave
// the game as it was and say so.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../support/recording_views.h"
#include "../support/save_game_test_util.h"
#include "core/game.h"
#include "core/map_marks.h"
#include "core/notices.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/save_game.h"
#include "core/save_game_fields.h"
#include "core/save_game_text.h"
#include "core/utilities.h"
#include "game/load_game.h"
#include "game/new_game_setup.h"
#include "platform/files/text_file.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::fill_mid_campaign;
using testing_util::fill_week_one;
using testing_util::join_lines;
using testing_util::split_lines;
using testing_util::StateSnapshot;
using testing_util::TempFolder;
using testing_util::with_field;

// What the notices say is wrong with a file.
constexpr const char* kCutShort = "The file is cut short.";
constexpr const char* kNotAGame = "It is not a saved game.";
constexpr const char* kDamaged = "The file is damaged.";
constexpr const char* kOtherVersion = "It was saved by another version of Varnmoor.";

TEST(SaveGameLoadTest, CommandPointBasesOfZeroBecomeTenAndSeven) {
    const struct {
        int british, german, expected_british, expected_german;
    } cases[] = {{0, 0, 10, 7}, {12, 0, 12, 7}, {0, 9, 10, 9}, {-1, 3, -1, 3}, {5, 5, 5, 5}};
    for (const auto& c : cases) {
        Game game;
        game.British_CP_Base = static_cast<int16_t>(c.british);
        game.German_CP_Base = static_cast<int16_t>(c.german);
        Game copy;
        ASSERT_TRUE(game::Load_Game_Text(copy, Game_File_Text(game.state(), "p"), "p"));
        EXPECT_EQ(copy.British_CP_Base, c.expected_british) << c.british;
        EXPECT_EQ(copy.German_CP_Base, c.expected_german) << c.german;
    }
}

TEST(SaveGameLoadTest, LocationsTakeTheirBasedUnitAndFlakFromTheRules) {
    const struct {
        int kind;
        int flak, flak_max, stored_based;
        bool unit_on_it;
        int expected_flak, expected_max, expected_based;
    } cases[] = {
        // Airfields lose their flak; a unit whose airfield it is becomes the based unit.
        {1, 5, 6, 0, true, 0, 6, 12},
        {1, 5, 6, 3, false, 0, 6, 3},
        // Cities keep their flak as the maximum.
        {2, 4, 7, 0, false, 4, 4, 0},
        {2, 4, 7, 0, true, 4, 4, 12},
        // Flak sites only re-derive the based unit; other kinds are left alone.
        {3, 4, 7, 2, true, 4, 7, 12},
        {4, 4, 7, 2, true, 4, 7, 2},
        {0, 4, 7, 2, true, 4, 7, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " unit " << c.unit_on_it);
        Game game;
        Target& target = game.Targets[50];
        target.Kind = static_cast<int16_t>(c.kind);
        target.Flak_Strength = static_cast<int16_t>(c.flak);
        target.Flak_Max = static_cast<int16_t>(c.flak_max);
        target.Based_Unit = static_cast<int16_t>(c.stored_based);
        if (c.unit_on_it) {
            game.Units[7].Airfield = 50;
            game.Units[12].Airfield = 50;  // the later unit wins
        }
        Game copy;
        ASSERT_TRUE(game::Load_Game_Text(copy, Game_File_Text(game.state(), "p"), "p"));
        EXPECT_EQ(copy.Targets[50].Flak_Strength, c.expected_flak);
        EXPECT_EQ(copy.Targets[50].Flak_Max, c.expected_max);
        EXPECT_EQ(copy.Targets[50].Based_Unit, c.expected_based);
    }
}

TEST(SaveGameLoadTest, GermanSortieTypesAreRederivedOnlyForGermanUnitsOfSlots1To30) {
    const struct {
        int slot;
        int side;
        int aircraft_type;  // of group 3
        int stored_type;
        int expected_type;
    } cases[] = {
        {1, 2, 30, 4, 15}, {1, 2, 43, 4, 16}, {30, 2, 42, 9, 15}, {30, 2, 50, 9, 16},
        {5, 1, 50, 9, 9},  {5, 0, 50, 9, 9},  {31, 2, 50, 3, 3},  {45, 2, 50, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.slot << " side " << c.side);
        Game game;
        // More German units than slots: the count of German units must not reach slot 31.
        for (int u = 1; u <= 40; ++u) game.Units[u].Side = 2;
        game.Units[c.slot].Side = static_cast<int16_t>(c.side);
        game.Units[c.slot].AC_Type[3] = static_cast<int16_t>(c.aircraft_type);
        game.Missions[c.slot].Mission_Type = static_cast<int16_t>(c.stored_type);
        Game copy;
        ASSERT_TRUE(game::Load_Game_Text(copy, Game_File_Text(game.state(), "p"), "p"));
        EXPECT_EQ(copy.Missions[c.slot].Mission_Type, c.expected_type);
    }
}

// A file names the folder of the computer that saved it (older files do): the path is read and
// ignored, and the game is known by the file it was loaded from.
TEST(SaveGameLoadTest, StoredPathIsIgnoredAndNamesAreCutOrPadded) {
    TempFolder folder;
    Game game;
    std::vector<std::string> lines =
        split_lines(Game_File_Text(game.state(), "C:\\Users\\Fritz\\x.btl"));
    lines[3] = with_field(lines[3], 1, "\"Nachtjagdgeschwader 1 Stab\"");
    lines[4] = with_field(lines[4], 1, "\"NJG 2\"");
    std::ofstream(folder / "y.btl", std::ios::binary) << join_lines(lines);
    Game copy;
    ASSERT_TRUE(game::Load_Game_File(copy, folder / "y.btl"));
    // The variable keeps its 100 characters.
    EXPECT_EQ(copy.Game_File_Path.trimmed(), Trim((folder / "y.btl").string().substr(0, 100)));
    GameState read;
    read.Game_File_Path = "kept";
    ASSERT_FALSE(Read_Game_File_Text(read, join_lines(lines)).failure);
    EXPECT_EQ(read.Game_File_Path.trimmed(), "kept");
    EXPECT_EQ(copy.Units[1].Name, std::string_view("Nachtjagdgeschwader "));
    EXPECT_EQ(copy.Units[2].Name, std::string_view("NJG 2               "));
}

// The forms other writers use (the network transfer among them) read as the game's own.
TEST(SaveGameLoadTest, LenientReaderAcceptsOtherSpellingsOfTheSameFile) {
    Game game;
    fill_week_one(game);
    // Unquoted texts cannot hold commas; this game's texts are plain.
    for (int u = 1; u <= 200; ++u) game.Units[u].Name = "Unit " + std::to_string(u);
    for (int t = 1; t <= 100; ++t) game.Targets[t].Name = "Place " + std::to_string(t);
    for (int m = 1; m <= 45; ++m) game.Missions[m].Name = "Raid";
    for (int u = 1; u <= 200; ++u) game.Units[u].Spare_Text = "";
    game.Landing_Conditions = "Fair";
    game.Targets[3].X = 0.25F;
    game.Targets[4].Y = -0.75F;
    game.Targets[5].X = 2e-5F;
    game.Replay_Count = 2;
    game.Replay_List = {"",
                        "230\xA6"
                        "1\xA6",
                        "231\xA6"};
    const std::string original = Game_File_Text(game.state(), "C:\\g.btl");

    const auto replace_all = [](std::string text, const std::string& from, const std::string& to) {
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
        return text;
    };
    const auto unquoted = [&](const std::string& t) { return replace_all(t, "\"", ""); };
    const auto blanks_before = [&](const std::string& t) {
        return " " + replace_all(replace_all(t, ",", ",  "), "\r\n", "\r\n ");
    };
    const auto leading_zeros = [&](const std::string& t) {
        return replace_all(replace_all(t, ",.", ",0."), ",-.", ",-0.");
    };
    const auto blanks_after = [&](const std::string& t) { return replace_all(t, ",", " ,"); };
    const auto lf_only = [&](const std::string& t) { return replace_all(t, "\r\n", "\n"); };
    const auto one_line = [&](const std::string& t) { return replace_all(t, "\r\n", ","); };
    const auto exponent = [&](const std::string& t) { return replace_all(t, "2E-05", ".00002"); };
    const auto trailing_blank_lines = [&](const std::string& t) { return t + "\r\n \r\n"; };
    const auto plus_signs = [&](const std::string& t) { return replace_all(t, ",1,", ",+1,"); };

    const struct {
        const char* name;
        std::function<std::string(const std::string&)> transform;
    } cases[] = {
        {"unquoted", unquoted},
        {"blanks before numbers", blanks_before},
        {"zeros before points", leading_zeros},
        {"blanks after fields", blanks_after},
        {"LF line ends", lf_only},
        {"one line", one_line},
        {"no exponent", exponent},
        {"trailing blank lines", trailing_blank_lines},
        {"plus signs", plus_signs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string variant = c.transform(original);
        ASSERT_NE(variant, original);
        Game copy;
        ASSERT_TRUE(game::Load_Game_Text(copy, variant, "v"));
        EXPECT_EQ(
            testing_util::first_difference(Game_File_Text(copy.state(), "C:\\g.btl"), original),
            "");
    }
}

TEST(SaveGameLoadTest, LoadReportsSuccessAndRefreshesWhatALoadRefreshes) {
    Game game;
    fill_mid_campaign(game);
    const std::string text = Game_File_Text(game.state(), "p");
    Game copy;
    copy.Test_Level = 0;
    copy.Game_Speed = 200;
    copy.Combat_Reports.Items = {"2130:  old report"};
    ASSERT_TRUE(game::Load_Game_Text(copy, text, "saved.btl"));
    EXPECT_EQ(copy.Game_Speed, 1000);
    EXPECT_TRUE(copy.Combat_Reports.Items.empty());
    const auto& log = copy.program_log().lines();
    ASSERT_GE(log.size(), 8U);
    EXPECT_EQ(log[log.size() - 2], "@@@@@@@@@@@@ Load Game !!");
    EXPECT_EQ(log.back(), "saved.btl is loaded.");
    EXPECT_NE(std::find(log.begin(), log.end(), "^^^^^^ NF Ammo: " + Str(game.NF_Ammo)), log.end());
    EXPECT_TRUE(copy.Answer_Title.empty());
}

// A loaded game shows the cities as its planning showed them: the British player finds the
// week's directive city in its own picture, as the week's start drew it; the German player never
// sees it as such.
TEST(SaveGameLoadTest, ALoadShowsTheWeeksDirectiveCityToTheBritishPlayer) {
    Game saved;
    fill_mid_campaign(saved);
    constexpr int kDirective = 7;
    constexpr int kOtherCity = 8;
    for (int city : {kDirective, kOtherCity}) {
        saved.Targets[city].Kind = kKindCity;
        saved.Targets[city].Size_Acres = 1000;
        saved.Targets[city].Intact_Acres = 1000;
    }
    saved.Directive_Target = kDirective;
    saved.Game_State = kStatePlanning;
    const std::string text = Game_File_Text(saved.state(), "p");
    const struct {
        int side;
        const char* directive;
    } cases[] = {{kBritish, "\\icons\\city6.bmp"}, {kGerman, "\\icons\\city.bmp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        Game loading;
        test_support::RecordingViews views;
        views.install(loading);
        loading.Player_Side = static_cast<int16_t>(c.side);
        ASSERT_TRUE(game::Load_Game_Text(loading, text, "week.btl"));
        EXPECT_EQ(views.last_location_icon(kDirective), c.directive);
        EXPECT_EQ(views.last_location_icon(kOtherCity), "\\icons\\city.bmp");
    }
}

// The failures a player can meet: each leaves the game as it was and shows the notice.
class SaveGameFailureTest : public ::testing::Test {
protected:
    SaveGameFailureTest() {
        fill_mid_campaign(m_game, 21);
        m_game.Test_Level = 0;
        Game other;
        Fill_Sample_Campaign(other.state(), 9, 12, 40, 99);
        m_text = Game_File_Text(other.state(), "other.btl");
        m_lines = split_lines(m_text);
    }

    // Loads `bytes`, expects a failure that changed nothing and told the player what is wrong
    // (`problem`, when given), with one line in the program log after the trace line `log_line`.
    void expect_refused(const std::string& bytes, const std::string& log_line = {},
                        const std::string& problem = {}) {
        const StateSnapshot before(m_game.state());
        const RandomState generator = m_game.random().state();
        m_game.Answer_Title.clear();
        EXPECT_FALSE(game::Load_Game_Text(m_game, bytes, "bad.btl"));
        EXPECT_TRUE(StateSnapshot(m_game.state()) == before);
        EXPECT_TRUE(m_game.random().state() == generator);
        EXPECT_EQ(m_game.Answer_Title, kFileErrorTitle);
        EXPECT_TRUE(m_game.Answer_Text.starts_with("Cannot load ... bad.btl\r\n"))
            << m_game.Answer_Text;
        if (!problem.empty()) {
            EXPECT_EQ(m_game.Answer_Text, "Cannot load ... bad.btl\r\n" + problem);
        }
        EXPECT_EQ(m_game.Answer_Buttons, "OK");
        const std::vector<std::string>& log = m_game.program_log().lines();
        ASSERT_GE(log.size(), 2U);
        EXPECT_TRUE(log.back().starts_with(" ...ERROR: Cannot load bad.btl: ")) << log.back();
        if (!log_line.empty()) {
            EXPECT_EQ(log[log.size() - 2], log_line);
        }
    }

    Game m_game;
    std::string m_text;
    std::vector<std::string> m_lines;
};

TEST_F(SaveGameFailureTest, EmptyAndBinaryFilesAreRefused) {
    expect_refused("", "File Error at 1!", kNotAGame);
    expect_refused("\r\n\r\n", "", kNotAGame);
    std::string binary;
    for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 131 + 7) % 256));
    expect_refused(binary, "", kNotAGame);
    expect_refused(std::string(5000, '\0'), "", kNotAGame);
}

TEST_F(SaveGameFailureTest, TruncatedFilesAreRefused) {
    // At every line end and inside lines; only the last field's final digits could be cut
    // unnoticed, as the file carries no length or checksum.
    const std::size_t last_field = m_text.rfind(',');
    // Cut inside its first line, a file cannot be told from any other text.
    for (std::size_t size = 0; size < last_field; size += 997) {
        SCOPED_TRACE(size);
        expect_refused(m_text.substr(0, size), "",
                       size < m_lines[0].size() ? kNotAGame : kCutShort);
    }
    for (std::size_t lines = 0; lines < m_lines.size(); lines += 13) {
        SCOPED_TRACE(lines);
        expect_refused(join_lines({m_lines.begin(), m_lines.begin() + static_cast<long>(lines)}),
                       "", lines == 0 ? kNotAGame : kCutShort);
    }
}

TEST_F(SaveGameFailureTest, ABadFieldInAnyBlockIsRefused) {
    // Line of the writer's file (from 1), field, bad value, the trace line it gives.
    // A quote left open runs to the next quote of the file, or, with none left, to its end: the
    // file then reads as cut short.
    const struct {
        int line;
        int field;
        const char* value;
        const char* log_line;
        const char* problem;
    } cases[] = {
        {1, 2, "x", "File Error at 1!", kNotAGame},
        {1, 7, "-1", "File Error at 1!", kDamaged},
        {1, 8, "40000", "File Error at 1!", kNotAGame},
        {2, 14, "2147483648", "File Error at 2!", kDamaged},
        {2, 16, "1e39", "File Error at 2!", kDamaged},
        {3, 9, "\"unclosed", "", kDamaged},
        {3, 1, "12abc", "File Error at 3!", kDamaged},
        {4, 3, "--1", "File Error at 4! -- b#  1", kDamaged},
        {110, 35, "nan", "File Error at 4! -- b#  107", kDamaged},
        {250, 3, "1.2.3", "File Error at 5! -- b#  47", kDamaged},
        {310, 2, "inf", "File Error at 6! -- b#  7", kDamaged},
        {349, 2, "3e9", "File Error at 7! -- b#  1", kDamaged},
        {393, 10, "0x10", "File Error at 8! -- b#  1", kDamaged},
        {444, 1, "\"open", "File Error at 9! -- b#  40", kCutShort},
        {445, 29, "+-3", "File Error at 10!", kDamaged},
        {446, 19, "?", "File Error at 11!", kDamaged},
    };
    ASSERT_EQ(m_lines.size(), 446U);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line << " field " << c.field);
        std::vector<std::string> lines = m_lines;
        lines[static_cast<std::size_t>(c.line - 1)] =
            with_field(lines[static_cast<std::size_t>(c.line - 1)], c.field, c.value);
        expect_refused(join_lines(lines), c.log_line, c.problem);
    }
}

TEST_F(SaveGameFailureTest, CountsThatTheFileDoesNotBackAreRefused) {
    const struct {
        int field;
        const char* count;
    } cases[] = {{7, "41"}, {7, "2000000000"}, {8, "13"}, {7, "39"}, {8, "11"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<std::string> lines = m_lines;
        lines[0] = with_field(lines[0], c.field, c.count);
        expect_refused(join_lines(lines));
    }
}

TEST_F(SaveGameFailureTest, RecordCountsAreCheckedBeforeTheirRecordsAreRead) {
    const struct {
        const char* name;
        int field;  // of block 1: 7 journal entries, 8 raid results
        std::string count;
        std::size_t empty_fields;  // that follow the file
    } cases[] = {
        // Two billion journal entries claimed, and a few MiB of empty fields behind them.
        {"journal beyond its limit", 7, "2147483647", 4 * 1024 * 1024},
        {"journal just beyond its limit", 7, std::to_string(kMaxJournalEntries + 1), 300000},
        // Counts within their limits that the rest of the file cannot hold.
        {"journal the file cannot hold", 7, std::to_string(kMaxJournalEntries), 100000},
        {"raid results the file cannot hold", 8, "32767", 50000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = m_lines;
        lines[0] = with_field(lines[0], c.field, c.count);
        expect_refused(join_lines(lines) + std::string(c.empty_fields, ','), "File Error at 1!");
    }
}

TEST_F(SaveGameFailureTest, AFileCutInsideItsLastNumberIsRefused) {
    std::vector<std::string> lines = m_lines;
    lines.back() = with_field(lines.back(), 19, "1234");
    const std::string whole = join_lines(lines);
    ASSERT_TRUE(whole.ends_with(",1234\r\n"));
    // ",1234" cut to ",12" would read as a number; so would the whole number without its line
    // end, which the writer always writes.
    expect_refused(whole.substr(0, whole.size() - 4), "File Error at 11!");
    expect_refused(whole.substr(0, whole.size() - 2), "File Error at 11!");
    Game copy;
    ASSERT_TRUE(game::Load_Game_Text(copy, whole, "whole.btl"));
    EXPECT_EQ(copy.Main_Force_Roll_Count, 1234);
}

// Texts and lines of any length load: a name keeps as many characters as it holds, any other
// text comes back whole; only the size of the whole file bounds them.
TEST_F(SaveGameFailureTest, LongTextsAndLinesLoad) {
    const std::string long_text(40 * 1024, 'x');
    const std::string blanks(2 * 1024 * 1024, ' ');
    const struct {
        const char* name;
        int line;
        int field;
        std::string value;
        std::function<bool(const Game&)> loaded;
    } cases[] = {
        {"unit name", 4, 1, "\"" + long_text + "\"",
         [](const Game& g) { return g.Units[1].Name == std::string_view(std::string(20, 'x')); }},
        {"journal entry", 410, 1, "\"" + long_text + "\"",
         [&](const Game& g) { return g.Replay_List[6] == long_text; }},
        {"password", 3, 9, "\"" + long_text + "\"",
         [&](const Game& g) { return g.British_Password == long_text; }},
        {"blanks before a number", 2, 5, blanks + "7",
         [](const Game& g) { return g.Replay_List.size() > 1; }},
        {"unquoted mission name", 340, 30, std::string(2 * 1024 * 1024, 'R'),
         [](const Game& g) { return g.Missions[37].Name == std::string(2 * 1024 * 1024, 'R'); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = m_lines;
        std::string& changed = lines[static_cast<std::size_t>(c.line - 1)];
        changed = with_field(changed, c.field, c.value);
        Game game;
        ASSERT_TRUE(game::Load_Game_Text(game, join_lines(lines), "long.btl"));
        EXPECT_TRUE(c.loaded(game));
    }
    // The size a load reads bounds a text from memory as it bounds a file.
    std::vector<std::string> lines = m_lines;
    lines[3] = with_field(lines[3], 1, "\"" + std::string(kMaxGameFileBytes, 'x') + "\"");
    expect_refused(join_lines(lines), "File Error at 1!");
}

TEST_F(SaveGameFailureTest, FilesLargerThanAnyGameAreNotRead) {
    TempFolder folder;
    const auto path = folder / "huge.btl";
    std::ofstream(path, std::ios::binary) << m_text;
    std::filesystem::resize_file(path, kMaxGameFileBytes + 1);
    const StateSnapshot before(m_game.state());
    EXPECT_FALSE(game::Load_Game_File(m_game, path));
    EXPECT_TRUE(StateSnapshot(m_game.state()) == before);
    EXPECT_EQ(m_game.Answer_Text, "Cannot load ... " + path.string());
    EXPECT_EQ(m_game.program_log().lines().back(), "File Error: " + path.string());
}

// After the last block's line end only blanks, line ends and an editor's end-of-file mark may
// stand: anything else is no part of the game the player saved, and the file is refused.
TEST_F(SaveGameFailureTest, OnlyBlanksAndEndMarksMayFollowTheLastBlock) {
    const struct {
        const char* name;
        std::string tail;
        bool loads;
    } cases[] = {
        {"an editor's end-of-file mark", "\x1A", true},
        {"blank lines", "\r\n  \r\n\t", true},
        {"a mark after blank lines", "\r\n\n\x1A\x1A", true},
        {"a line added by hand", "Week 23, saved before the raid on Kassel\r\n", false},
        {"a number", "7", false},
        {"the last block again", m_lines.back() + "\r\n", false},
        {"a whole second game", m_text, false},
        {"a word after a mark",
         "\x1A"
         "x",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.loads) {
            expect_refused(m_text + c.tail, "File Error at 11!");
            continue;
        }
        Game copy;
        ASSERT_TRUE(game::Load_Game_Text(copy, m_text + c.tail, "tail.btl"));
        EXPECT_EQ(testing_util::first_difference(Game_File_Text(copy.state(), "other.btl"), m_text),
                  "");
    }
}

// A saved file names itself in its first field and carries the game's random generator on its
// last line, behind the format's mark: a load draws on where the save left off. A file without
// that line (the starting scenario, a game saved before the generator was kept) loads with the
// generator as it was; a last line naming another format is another version's file, whatever
// else fails in it.
TEST_F(SaveGameFailureTest, TheLastLineCarriesTheGeneratorAndTheFormat) {
    TempFolder folder;
    Game saver;
    fill_mid_campaign(saver);
    saver.random().seed_with(1943);
    Roll(saver, 6);
    ASSERT_TRUE(Save_Game_File(saver, folder / "Week 9.btl"));
    const std::vector<std::string> lines =
        split_lines(platform::files::read_file(folder / "Week 9.btl").value_or(""));
    ASSERT_EQ(lines.size(), 395U + saver.Raid_Result_Count + saver.Replay_Count);
    EXPECT_TRUE(lines.front().starts_with("\"Week 9.btl\",")) << lines.front();
    EXPECT_TRUE(lines.back().starts_with("\"Varnmoor\",1,\"")) << lines.back();

    Game loader;
    ASSERT_TRUE(game::Load_Game_File(loader, folder / "Week 9.btl"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Roll(loader, 1000), Roll(saver, 1000));
    Game older;
    const RandomState own = older.random().state();
    const std::vector<std::string> without(lines.begin(), lines.end() - 1);
    ASSERT_TRUE(game::Load_Game_Text(older, join_lines(without), "older.btl"));
    EXPECT_TRUE(older.random().state() == own);

    const auto with_last = [&](std::vector<std::string> changed, const std::string& last) {
        changed.back() = last;
        return join_lines(changed);
    };
    const std::string next_format = with_field(lines.back(), 2, "2");
    std::vector<std::string> bad_unit = lines;
    bad_unit[5] = with_field(bad_unit[5], 3, "x");
    const struct {
        const char* name;
        std::string bytes;
        const char* log_line;
        const char* problem;
    } cases[] = {
        {"a later format", with_last(lines, next_format), "File Error at 12!", kOtherVersion},
        {"a later format whose units differ", with_last(bad_unit, next_format),
         "File Error at 4! -- b#  3", kOtherVersion},
        {"a generator that is no number", with_last(lines, with_field(lines.back(), 3, "\"x\"")),
         "File Error at 12!", kDamaged},
        {"a generator that would not run",
         with_last(lines, with_field(lines.back(), 4, "\"0000000000000002\"")), "File Error at 12!",
         kDamaged},
        {"a mark cut short", with_last(lines, "\"Varnmoor\",1"), "File Error at 12!", kCutShort},
        {"a line after the mark", join_lines(lines) + "x\r\n", "File Error at 12!", kDamaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expect_refused(c.bytes, c.log_line, c.problem);
    }
}

// The game's identity stands on a line of its own before the generator's: a file holds the
// identity of the game saved to it, a file without the line (one saved before games had one)
// leaves the loaded game with none, and a line whose identity is not of the game's form is
// damage.
TEST_F(SaveGameFailureTest, TheIdentityLineNamesTheGame) {
    TempFolder folder;
    Game saver;
    fill_mid_campaign(saver);
    saver.Game_Identity = "0123456789abcdef";
    ASSERT_TRUE(Save_Game_File(saver, folder / "Week 9.btl"));
    const std::vector<std::string> lines =
        split_lines(platform::files::read_file(folder / "Week 9.btl").value_or(""));
    ASSERT_GE(lines.size(), 2U);
    const std::size_t identity_line = lines.size() - 2;
    EXPECT_EQ(lines[identity_line], "\"Campaign\",\"0123456789abcdef\"");

    Game loader;
    loader.Game_Identity = "fedcba9876543210";
    ASSERT_TRUE(game::Load_Game_File(loader, folder / "Week 9.btl"));
    EXPECT_EQ(loader.Game_Identity, saver.Game_Identity);
    std::vector<std::string> without = lines;
    without.erase(without.begin() + static_cast<std::ptrdiff_t>(identity_line));
    ASSERT_TRUE(game::Load_Game_Text(loader, join_lines(without), "older.btl"));
    EXPECT_EQ(loader.Game_Identity, "") << "a game the file does not name";

    const auto with_identity = [&](const std::string& line) {
        std::vector<std::string> changed = lines;
        changed[identity_line] = line;
        return join_lines(changed);
    };
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"an identity too short", with_identity("\"Campaign\",\"0123456789abcde\"")},
        {"an identity of other characters", with_identity("\"Campaign\",\"0123456789abcdeg\"")},
        {"no identity after the mark", with_identity("\"Campaign\"")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expect_refused(c.bytes, "File Error at 13!", kDamaged);
    }
}

TEST(SaveGameFileTest, TheWriterStoresTextsAndTheJournalOnlyUpToTheirLimits) {
    Game game;
    fill_week_one(game);
    game.Missions[40].Name = std::string(game_file::kMaxTextBytes + 100, 'N');
    game.Replay_List.assign(static_cast<std::size_t>(kMaxJournalEntries) + 6, "230\xA6");
    game.Replay_Count = kMaxJournalEntries + 5;
    const std::string text = Game_File_Text(game.state(), "p");
    Game copy;
    ASSERT_TRUE(game::Load_Game_Text(copy, text, "p"));
    EXPECT_EQ(copy.Missions[40].Name, std::string(game_file::kMaxTextBytes, 'N'));
    EXPECT_EQ(copy.Replay_Count, kMaxJournalEntries);
    EXPECT_EQ(copy.Replay_List.size(), static_cast<std::size_t>(kMaxJournalEntries) + 1);
}

// However long the journal's entries, the file stays within the size a load reads: the writer
// keeps the journal's first entries that fit, and says so.
TEST(SaveGameFileTest, TheWriterKeepsTheFileWithinTheSizeALoadReads) {
    Game game;
    fill_week_one(game);
    constexpr int32_t kEntries = 1800;
    game.Replay_List.assign(static_cast<std::size_t>(kEntries) + 1,
                            std::string(game_file::kMaxTextBytes, 'j'));
    game.Replay_Count = kEntries;
    std::vector<std::string> held;
    const std::string text = Game_File_Text(game.state(), "p", &held);
    EXPECT_LE(text.size(), kMaxGameFileBytes);
    Game copy;
    ASSERT_TRUE(game::Load_Game_Text(copy, text, "p"));
    EXPECT_LT(copy.Replay_Count, kEntries);
    EXPECT_GT(copy.Replay_Count, kEntries - 20);
    ASSERT_EQ(held.size(), 1U);
    EXPECT_EQ(held[0], "Saved the journal's first " + std::to_string(copy.Replay_Count) +
                           " of 1800 entries: the rest would not load");
}

TEST(SaveGameFileTest, SavingOverAReadOnlyFileIsRefused) {
    TempFolder folder;
    const auto path = folder / "game.btl";
    Game game;
    fill_week_one(game);
    ASSERT_TRUE(Save_Game_File(game, path));
    const std::string old_bytes = platform::files::read_file(path).value();
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    fill_mid_campaign(game);
    game.Combat_Reports.Items = {"kept"};
    EXPECT_FALSE(Save_Game_File(game, path));
    EXPECT_EQ(platform::files::read_file(path).value(), old_bytes);
    EXPECT_EQ(game.Answer_Title, kFileErrorTitle);
    EXPECT_EQ(game.Answer_Text, "Cannot save ... " + path.string());
    EXPECT_EQ(game.Combat_Reports.Items.size(), 1U);
}

TEST(SaveGameFileTest, ASaveClearsTheTemporariesThatCrashedSavesLeftAndNothingElse) {
    TempFolder folder;
    // A process id far above any the system hands out stands for a save that crashed.
    const auto left_over = folder / "AutoSave1.btl.tmp2147483646";
    const auto not_ours = folder / "report.odt.tmp2147483646";
    for (const auto& file : {left_over, not_ours}) {
        std::ofstream(file, std::ios::binary) << "half a file";
        std::filesystem::last_write_time(
            file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }
    Game game;
    ASSERT_TRUE(Save_Game_File(game, folder / "AAR.btl"));
    EXPECT_FALSE(std::filesystem::exists(left_over));
    EXPECT_TRUE(std::filesystem::exists(not_ours));
}

TEST_F(SaveGameFailureTest, MissingFileIsRefusedWithItsWholePath) {
    TempFolder folder;
    const std::string long_name(180, 'n');
    const auto path = folder.path() / "no such folder" / (long_name + ".btl");
    const StateSnapshot before(m_game.state());
    EXPECT_FALSE(game::Load_Game_File(m_game, path));
    EXPECT_TRUE(StateSnapshot(m_game.state()) == before);
    EXPECT_EQ(m_game.Answer_Title, "  File Error!");
    EXPECT_EQ(m_game.Answer_Text, "Cannot load ... " + path.string());
    EXPECT_EQ(m_game.program_log().lines().back(), "File Error: " + path.string());
}

TEST(SaveGameFileTest, LongPathsAreOpenedWhole) {
    TempFolder folder;
    const auto deep = folder.path() / std::string(90, 'a') / std::string(90, 'b');
    std::filesystem::create_directories(deep);
    const auto path = deep / "Week 23 of a long campaign.btl";
    ASSERT_GT(path.string().size(), 200U);
    Game game;
    fill_mid_campaign(game);
    ASSERT_TRUE(game::Game_File(game, kGameFileSave, path));
    Game copy;
    ASSERT_TRUE(game::Game_File(copy, kGameFileLoad, path));
    EXPECT_EQ(testing_util::first_difference(Game_File_Text(copy.state(), "p"),
                                             Game_File_Text(game.state(), "p")),
              "");
    // The variable keeps its 100 characters; the file was opened by its whole name.
    EXPECT_EQ(copy.Game_File_Path.view(), path.string().substr(0, 100));
}

TEST(SaveGameFileTest, FailedSaveKeepsTheOldFileAndTellsThePlayer) {
    TempFolder folder;
    const auto path = folder / "game.btl";
    Game game;
    fill_week_one(game);
    ASSERT_TRUE(Save_Game_File(game, path));
    const std::string old_bytes = platform::files::read_file(path).value();

    // A folder where the temporary file would go makes the write fail after the old file.
    std::filesystem::create_directory(path.string() + ".tmp" + std::to_string(::getpid()));
    fill_mid_campaign(game);
    game.Combat_Reports.Items = {"kept"};
    EXPECT_FALSE(Save_Game_File(game, path));
    EXPECT_EQ(platform::files::read_file(path).value(), old_bytes);
    EXPECT_EQ(game.Answer_Title, "  File Error!");
    EXPECT_EQ(game.Answer_Text, "Cannot save ... " + path.string());
    EXPECT_EQ(game.Combat_Reports.Items.size(), 1U);

    EXPECT_FALSE(Save_Game_File(game, folder / "missing" / "x.btl"));
    EXPECT_EQ(game.Answer_Text, "Cannot save ... " + (folder / "missing" / "x.btl").string());
}

TEST(SaveGameFileTest, SaveClearsTheCombatReportsAndRemembersThePath) {
    TempFolder folder;
    Game game;
    game.Game_Speed = 200;
    game.Combat_Reports.Items = {"2130:  report"};
    ASSERT_TRUE(game::Game_File(game, kGameFileSave, folder / "a.btl"));
    EXPECT_TRUE(game.Combat_Reports.Items.empty());
    EXPECT_EQ(game.Game_Speed, 1000);
    EXPECT_EQ(game.Game_File_Path.trimmed(), (folder / "a.btl").string());
}

// Uses a loaded game's values the way the rules do: every index picks its record, every
// location's marks get their screen positions, the effectiveness of every unit is formed and
// the scenario settings are applied on both computers. None of it may throw.
void use_as_the_rules_do(const GameState& loaded) {
    Game game;
    game.state() = loaded;
    const auto location = [&game](int t) {
        if (t != 0) static_cast<void>(game.Targets[t]);
    };
    const auto slot = [&game](int m) {
        if (m != 0) static_cast<void>(game.Missions[m]);
    };
    for (int u = 1; u <= 200; ++u) {
        const Unit& unit = game.Units[u];
        for (int k = 1; k <= 4; ++k) static_cast<void>(game.Aircraft_Types[unit.AC_Type[k]]);
        location(unit.Airfield);
        location(unit.AI_Airfield);
        slot(unit.Assigned_Mission);
        if (unit.Primary_Type != 0) static_cast<void>(game.Replacement_Pool[unit.Primary_Type]);
        static_cast<void>(Unit_Effectiveness(game, u));
    }
    for (int t = 1; t <= 100; ++t) {
        static_cast<void>(game.Units[game.Targets[t].Based_Unit]);
        const Location_Marks marks = Location_Mark_Layout(game.state(), t);
        for (const double position :
             {marks.large_label_left, marks.large_label_top, marks.large_icon_left,
              marks.large_icon_top, marks.small_label_left, marks.small_label_top,
              marks.small_icon_left, marks.small_icon_top, marks.ring_left, marks.ring_top}) {
            static_cast<void>(to_whole(position));
        }
    }
    for (int m = 1; m <= 45; ++m) {
        const Mission& mission = game.Missions[m];
        location(mission.Target);
        slot(mission.Target_Mission);
        static_cast<void>(game.Units[mission.Gruppe]);
    }
    for (int w = 1; w <= 44; ++w) {
        for (int k = 1; k <= 3; ++k) location(game.Campaign_Weeks[w].Raid_Targets[k]);
    }
    for (std::size_t r = 1; r < game.Raid_Results.size(); ++r) {
        slot(game.Raid_Results[r].Mission);
        location(game.Raid_Results[r].Target);
        static_cast<void>(game.Campaign_Weeks[game.Raid_Results[r].Week]);
    }
    location(game.Directive_Target);
    game.Current_Week = 1;
    game::Set_Game_Level(game);
    game::Set_Game_Level(game);
}

// Thousands of damaged copies of a saved game: each either loads whole (and then saves and
// loads again to the same file, and every rule can use its values) or fails and leaves the
// game exactly as it was.
TEST(SaveGameMutationTest, DamagedFilesNeverLeaveAHalfLoadedGame) {
    Game source;
    Fill_Sample_Campaign(source.state(), 12, 6, 30, 17);
    const std::string text = Game_File_Text(source.state(), "seed.btl");

    Game game;
    fill_week_one(game, 4);
    uint64_t state = 0x9E3779B97F4A7C15ULL;
    const auto next = [&state](std::size_t limit) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<std::size_t>(state % limit);
    };
    const char interesting[] = {'"', ',', '\r', '\n', ' ', '-', '.', 'E', '0', '9', '\0', '\xA6'};
    int loaded = 0;
    int refused = 0;
    for (int round = 0; round < 2500; ++round) {
        std::string bytes = text;
        const int edits = 1 + static_cast<int>(next(4));
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = next(bytes.size() + 1);
            switch (next(6)) {
                case 0:
                    if (at < bytes.size()) bytes[at] = interesting[next(sizeof interesting)];
                    break;
                case 1:
                    bytes.erase(at, 1 + next(40));
                    break;
                case 2:
                    bytes.insert(at, 1, interesting[next(sizeof interesting)]);
                    break;
                case 3:
                    bytes.resize(at);
                    break;
                case 4:
                    if (at < bytes.size())
                        bytes[at] = static_cast<char>(bytes[at] ^ (1 << next(8)));
                    break;
                default:
                    bytes.insert(at, bytes.substr(next(bytes.size()), next(60)));
                    break;
            }
        }
        const StateSnapshot before(game.state());
        if (game::Load_Game_Text(game, bytes, "m.btl")) {
            ++loaded;
            ASSERT_NO_THROW(use_as_the_rules_do(game.state())) << "round " << round;
            const std::string saved = Game_File_Text(game.state(), "m.btl");
            Game again;
            ASSERT_TRUE(game::Load_Game_Text(again, saved, "m.btl")) << "round " << round;
            ASSERT_EQ(testing_util::first_difference(Game_File_Text(again.state(), "m.btl"), saved),
                      "")
                << "round " << round;
        } else {
            ++refused;
            ASSERT_TRUE(StateSnapshot(game.state()) == before) << "round " << round;
        }
    }
    // Both outcomes must have been exercised for the test to mean anything.
    EXPECT_GT(loaded, 50);
    EXPECT_GT(refused, 500);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
