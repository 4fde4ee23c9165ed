// Binary data files: exact layouts, byte-for-byte round trips, refusal of missing or wrong-size
// files, and preferences that keep their reserved word.
#include "core/data_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/save_game_test_util.h"
#include "core/game.h"
#include "platform/files/text_file.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::TempFolder;

void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_bytes(const std::filesystem::path& path) {
    return platform::files::read_file(path).value_or("<missing>");
}

// Bytes of every value; the reserved parts of the aircraft records stay 0, as written files
// hold them.
std::string varied_bytes(std::size_t size, uint32_t seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        seed = seed * 1664525U + 1013904223U;
        bytes[i] = static_cast<char>(seed >> 24);
    }
    return bytes;
}

std::string aircraft_bytes() {
    std::string bytes = varied_bytes(kAircraftFileSize, 1943);
    for (std::size_t record = 0; record < 75; ++record) {
        const std::size_t base = record * kAircraftRecordSize;
        bytes.replace(base + 70, 2, 2, '\0');
        bytes.replace(base + 88, 6, 6, '\0');
    }
    return bytes;
}

std::string le16(int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}

std::string le32f(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    return out;
}

class DataFilesTest : public ::testing::Test {
protected:
    DataFilesTest() : m_game(config()) {}

    GameConfig config() {
        GameConfig c;
        c.install_folder = m_install.path();
        c.data_folder = m_data.path();
        return c;
    }
    const std::vector<std::string>& log() { return m_game.program_log().lines(); }

    TempFolder m_install{"install"};
    TempFolder m_data{"data"};
    Game m_game;
};

TEST_F(DataFilesTest, AircraftAndEventsFilesRoundTripByteForByte) {
    const std::string aircraft = aircraft_bytes();
    const std::string events = varied_bytes(kEventsFileSize, 44);
    ASSERT_EQ(aircraft.size(), 7350U);
    ASSERT_EQ(events.size(), 2342U);
    // The game's own spelling of the folder differs in case from the one on disk.
    write_bytes(m_install / "data" / "AIRCRAFT.DAT", aircraft);
    write_bytes(m_install / "data" / "events.DAT", events);
    ASSERT_TRUE(Data_File_IO(m_game, kLoadAircraftFile));
    ASSERT_TRUE(Data_File_IO(m_game, kLoadEventsFile));
    EXPECT_EQ(Aircraft_File_Bytes(m_game.state()), aircraft);
    EXPECT_EQ(Events_File_Bytes(m_game.state()), events);

    ASSERT_TRUE(Write_Aircraft_File(m_game.state(), m_data / "a.dat"));
    ASSERT_TRUE(Write_Events_File(m_game.state(), m_data / "e.dat"));
    EXPECT_EQ(read_bytes(m_data / "a.dat"), aircraft);
    EXPECT_EQ(read_bytes(m_data / "e.dat"), events);
    EXPECT_EQ(m_game.Aircraft_Types[0], Aircraft_Type{});
}

TEST_F(DataFilesTest, AircraftRecordFieldsSitAtTheirOffsets) {
    std::string record = std::string("Bf 110 G-4") + std::string(10, ' ');
    record += "123" + std::string(37, ' ');
    for (const int16_t value : {2, 30, 24, 2, 270, -1}) record += le16(value);
    record += le32f(1.5F) + le32f(0.25F);
    for (const int16_t value : {4, 2, 1, 3, 7, 7, 7, 12, 10}) record += le16(value);
    ASSERT_EQ(record.size(), kAircraftRecordSize);
    std::string file = aircraft_bytes();
    file.replace(2 * kAircraftRecordSize, kAircraftRecordSize, record);
    ASSERT_TRUE(Read_Aircraft_File_Bytes(m_game.state(), file));

    const Aircraft_Type& type = m_game.Aircraft_Types[3];
    EXPECT_EQ(type.Name, std::string_view("Bf 110 G-4          "));
    EXPECT_EQ(type.Image.trimmed(), "123");
    EXPECT_EQ(type.Category, 2);
    EXPECT_EQ(type.Max_Range, 30);
    EXPECT_EQ(type.Full_Load_Range, 24);
    EXPECT_EQ(type.Side, 2);
    EXPECT_EQ(type.Speed, 270);
    EXPECT_EQ(type.Max_Bomb_Load, 1.5F);
    EXPECT_EQ(type.Min_Bomb_Load, 0.25F);
    EXPECT_EQ(type.Main_Guns, 4);
    EXPECT_EQ(type.Oblique_Guns, 2);
    EXPECT_EQ(type.Defensive_Guns, 1);
    EXPECT_EQ(type.EW, 3);
    EXPECT_EQ(type.Available_Turn, 12);
    EXPECT_EQ(type.Base_Type, 10);
    // The reserved words are not kept: a written record holds zeros there.
    const std::string written = Aircraft_File_Bytes(m_game.state());
    EXPECT_EQ(written.substr(2 * kAircraftRecordSize + 70, 2), std::string(2, '\0'));
    EXPECT_EQ(written.substr(2 * kAircraftRecordSize + 88, 6), std::string(6, '\0'));
}

TEST_F(DataFilesTest, EventRecordFieldsSitAtTheirOffsets) {
    std::string file = le16(12);
    for (int i = 1; i <= 15; ++i) {
        file += le16(static_cast<int16_t>(i % 3)) + le16(static_cast<int16_t>(-i));
        const std::string message = "Event " + std::to_string(i);
        file += message + std::string(150 - message.size(), ' ');
        file += le16(static_cast<int16_t>(100 + i));
    }
    ASSERT_TRUE(Read_Events_File_Bytes(m_game.state(), file));
    EXPECT_EQ(m_game.Events_CP, 12);
    EXPECT_EQ(m_game.Week_Events[15].Side, 0);
    EXPECT_EQ(m_game.Week_Events[15].Value, -15);
    EXPECT_EQ(m_game.Week_Events[15].Message.trimmed(), "Event 15");
    EXPECT_EQ(m_game.Week_Events[15].Kind, 115);
    EXPECT_EQ(m_game.Week_Events[1].Kind, 101);
}

TEST_F(DataFilesTest, MissingOrWrongSizeFilesLoadNothingAndSaySo) {
    const struct {
        int mode;
        const char* name;
        std::size_t right_size;
        const char* log_line;
        const char* notice;
    } files[] = {
        {kLoadAircraftFile, "Aircraft.dat", kAircraftFileSize,
         " ...ERROR: Could Not Load Weapons File.", "Cannot load aircraft file!"},
        {kLoadEventsFile, "Events.dat", kEventsFileSize,
         " ...ERROR: Could Not Load Random Events File.", "Cannot load Events file!"},
    };
    for (const auto& f : files) {
        for (const long delta : {-1000000L, -1L, 1L, -static_cast<long>(f.right_size)}) {
            SCOPED_TRACE(::testing::Message() << f.name << " size change " << delta);
            const auto path = m_install / "Data" / f.name;
            std::filesystem::remove(path);
            if (delta != -1000000L) {
                write_bytes(path, std::string(f.right_size + static_cast<std::size_t>(delta), 'x'));
            }
            m_game.Answer_Title.clear();
            m_game.Current_Event = 4;
            const Aircraft_Type before_type = m_game.Aircraft_Types[1];
            const Week_Event before_event = m_game.Week_Events[1];
            EXPECT_FALSE(Data_File_IO(m_game, f.mode));
            EXPECT_EQ(log().back(), f.log_line);
            EXPECT_EQ(m_game.Answer_Title, "  File Error!");
            EXPECT_EQ(m_game.Answer_Text, f.notice);
            EXPECT_EQ(m_game.Aircraft_Types[1], before_type);
            EXPECT_EQ(m_game.Week_Events[1], before_event);
            EXPECT_EQ(m_game.Current_Event, f.mode == kLoadEventsFile ? 0 : 4);
            // Opened to read only: a missing file is not created.
            if (delta == -1000000L) {
                EXPECT_FALSE(std::filesystem::exists(path));
            }
        }
    }
}

TEST_F(DataFilesTest, SuccessfulLoadsLogTheirSteps) {
    write_bytes(m_install / "Data" / "Aircraft.dat", aircraft_bytes());
    ASSERT_TRUE(Data_File_IO(m_game, kLoadAircraftFile));
    EXPECT_EQ(log(), (std::vector<std::string>{">>>>> Loading Weapons File...",
                                               "<<<<< Weapons File is Loaded! <<<<<", ""}));
}

TEST_F(DataFilesTest, MissingPreferencesKeepTheDefaultsSilently) {
    for (const bool empty_file : {false, true}) {
        const auto path = m_data / "Data" / "Preferences.dat";
        if (empty_file) write_bytes(path, "");
        m_game.Play_Sound = true;
        m_game.German_Pause = false;
        EXPECT_TRUE(Data_File_IO(m_game, kLoadPreferences));
        EXPECT_TRUE(m_game.Play_Sound);
        EXPECT_FALSE(m_game.German_Pause);
        EXPECT_TRUE(m_game.Answer_Title.empty());
        EXPECT_EQ(std::filesystem::exists(path), empty_file);
        EXPECT_EQ(log().back(), "");
        EXPECT_EQ(log()[log().size() - 2], "<<<<< Game Preferences are Loaded. <<<<<");
    }
}

TEST_F(DataFilesTest, PreferencesRoundTripAndKeepTheirReservedWordAndTail) {
    const auto path = m_data / "Data" / "Preferences.dat";
    // Sound off, videos on, opening video off, ranges on, pause on; reserved 0x1234; a tail.
    const std::string stored =
        le16(0) + le16(-1) + le16(0) + le16(-1) + le16(-1) + le16(0x1234) + "tail";
    write_bytes(path, stored);
    ASSERT_TRUE(Data_File_IO(m_game, kLoadPreferences));
    EXPECT_FALSE(m_game.Play_Sound);
    EXPECT_TRUE(m_game.Play_Game_Videos);
    EXPECT_FALSE(m_game.Play_Opening_Video);
    EXPECT_TRUE(m_game.Show_Gruppe_Ranges);
    EXPECT_TRUE(m_game.German_Pause);

    ASSERT_TRUE(Data_File_IO(m_game, kSavePreferences));
    EXPECT_EQ(read_bytes(path), stored);

    m_game.Play_Sound = true;
    m_game.German_Pause = false;
    ASSERT_TRUE(Data_File_IO(m_game, kSavePreferences));
    EXPECT_EQ(read_bytes(path),
              le16(-1) + le16(-1) + le16(0) + le16(-1) + le16(0) + le16(0x1234) + "tail");

    // A first save writes its 12 bytes with a reserved word of 0.
    std::filesystem::remove_all(m_data / "Data");
    ASSERT_TRUE(Data_File_IO(m_game, kSavePreferences));
    EXPECT_EQ(read_bytes(path).size(), kPreferencesSize);
    EXPECT_EQ(read_bytes(path).substr(10), le16(0));
}

TEST_F(DataFilesTest, ShortPreferencesAreRefusedAndSavesLogByTestLevel) {
    const auto path = m_data / "Data" / "Preferences.dat";
    write_bytes(path, le16(0) + le16(0));
    m_game.Play_Sound = true;
    EXPECT_FALSE(Data_File_IO(m_game, kLoadPreferences));
    EXPECT_TRUE(m_game.Play_Sound);
    EXPECT_EQ(log().back(), " ...ERROR: Could Not Load Game Preferences File.");
    EXPECT_EQ(m_game.Answer_Title, "  File Error!");

    const struct {
        int test_level;
        std::vector<std::string> lines;
    } cases[] = {
        {1, {">>>>> Saving Game Preferences File...", ""}},
        {0,
         {">>>>> Saving Game Preferences File...", "<<<<< Game Preferences are Saved. <<<<<", ""}},
    };
    for (const auto& c : cases) {
        m_game.Test_Level = static_cast<int16_t>(c.test_level);
        const std::size_t before = log().size();
        ASSERT_TRUE(Data_File_IO(m_game, kSavePreferences));
        EXPECT_EQ(std::vector<std::string>(log().begin() + static_cast<long>(before), log().end()),
                  c.lines);
    }
}

TEST_F(DataFilesTest, FailedPreferencesSaveSaysSo) {
    // A file where the folder should be: the folder cannot be made.
    write_bytes(m_data / "Data", "not a folder");
    EXPECT_FALSE(Data_File_IO(m_game, kSavePreferences));
    EXPECT_EQ(log().back(), " ...ERROR: Could Not Save Game Preferences File.");
    EXPECT_EQ(m_game.Answer_Text, "Cannot save preferences file!");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
