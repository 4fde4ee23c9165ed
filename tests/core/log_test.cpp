// The logs: CRLF lines on disk, lines kept in memory, the banner, marks and trace levels.
#include "core/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/game.h"
#include "core_test_util.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("core_log_" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(LogFileTest, LinesEndWithCrLfAndMarksFollowTheConventions) {
    Log log;
    ASSERT_TRUE(log.open(folder / "x.log"));
    log.step_begin("Loading Game Objects...");
    log.step_end("Game Objects are Loaded <<<<<");
    log.substep_begin("Initializing DirectSound...");
    log.substep_end("DirectSound is Initialized");
    log.error("Could Not Load Weapons File.");
    log.blank_line();
    log.close();
    EXPECT_EQ(read_file(folder / "x.log"),
              ">>>>> Loading Game Objects...\r\n"
              "<<<<< Game Objects are Loaded <<<<<\r\n"
              ">-> Initializing DirectSound...\r\n"
              "<-< DirectSound is Initialized\r\n"
              " ...ERROR: Could Not Load Weapons File.\r\n"
              "\r\n");
    EXPECT_EQ(log.lines().size(), 6U);
}

TEST_F(LogFileTest, ReplaceStartsAfreshAndAppendKeeps) {
    Log log;
    ASSERT_TRUE(log.open(folder / "diary.txt"));
    log.write_line("first run");
    ASSERT_TRUE(log.open(folder / "diary.txt", LogOpenMode::Append));
    log.write_line("second");
    log.close();
    EXPECT_EQ(read_file(folder / "diary.txt"), "first run\r\nsecond\r\n");
    ASSERT_TRUE(log.open(folder / "diary.txt", LogOpenMode::Replace));
    log.write_line("third");
    log.close();
    EXPECT_EQ(read_file(folder / "diary.txt"), "third\r\n");
}

TEST_F(LogFileTest, UnopenableLogStaysClosedAndIgnoresWrites) {
    Log log;
    EXPECT_FALSE(log.open(folder / "missing folder" / "x.log"));
    EXPECT_FALSE(log.is_open());
    log.write_line("lost");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LogFileTest, ProgramLogGoesToTheDataFolder) {
    Game game(testing_util::in_folder(folder));
    ASSERT_TRUE(Open_Program_Log(game));
    Write_Log_Banner(game.program_log(), game.Version_String, "121530 Dec");
    game.program_log().close();
    const std::string slashes(26, '/');
    EXPECT_EQ(read_file(folder / "Data" / "Varnmoor.log"),
              slashes + " Varnmoor Log File " + slashes +
                  "\r\n\r\nProgram launched at 121530 Dec\r\n"
                  "Version 1.1\r\n\r\n" +
                  std::string(82, '/') + "\r\n\r\n");
}

TEST(LogTest, GameWithoutDataFolderTouchesNoFile) {
    Game game;
    EXPECT_TRUE(game.program_log().is_open());
    EXPECT_TRUE(game.program_log().path().empty());
    EXPECT_TRUE(Open_Program_Log(game));
    EXPECT_TRUE(game.program_log().path().empty());
    EXPECT_FALSE(game.war_diary().is_open());
}

TEST(LogTest, TraceLinesOnlyBelowTestLevelOne) {
    const struct {
        int level;
        bool written;
    } cases[] = {{2, false}, {1, false}, {0, true}, {-1, true}};
    for (const auto& c : cases) {
        Game game;
        game.Test_Level = static_cast<int16_t>(c.level);
        Log_Trace(game, "** Game File...");
        EXPECT_EQ(game.program_log().lines().size(), c.written ? 1U : 0U) << c.level;
    }
}

TEST(LogTest, LinesStayReadableAfterCloseUntilReopened) {
    Log log;
    log.open_in_memory();
    log.write_line("a");
    log.close();
    log.write_line("b");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"a"});
    log.open_in_memory();
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
