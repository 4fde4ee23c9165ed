// How many times the week's night was begun stands on a line of its own only when it was begun
// more than once: every other file reads and writes as it always did, and a file without the
// line reads as a night begun once at most, whatever the game it is read into held.
#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "core/save_game_text.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

TEST(NightStartsLine, StandsOnlyForANightBegunMoreThanOnceAndReadsBack) {
    Game game;
    const struct {
        int starts;
        bool line;
    } cases[] = {{0, false}, {1, false}, {2, true}, {7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.starts);
        game.Night_Starts = static_cast<int16_t>(c.starts);
        const RandomState generator = game.random().state();
        const std::string text = Game_File_Text(game.state(), "x", nullptr, &generator);
        const std::string line = "\"Starts\"," + std::to_string(c.starts) + "\r\n";
        EXPECT_EQ(text.find(line) != std::string::npos, c.line) << "the starts' line";
        EXPECT_EQ(text.find("\"Starts\"") != std::string::npos, c.line);
        // Read into a game that held another count: the file's, or none.
        GameState state = game.state();
        state.Night_Starts = 5;
        const GameFileReadResult read = Read_Game_File_Text(state, text);
        ASSERT_FALSE(read.failure.has_value());
        EXPECT_EQ(state.Night_Starts, c.line ? c.starts : 0);
        EXPECT_TRUE(read.generator.has_value()) << "the generator stays the last line";
    }
}

TEST(NightStartsLine, ALineOfNoCountIsRefused) {
    Game game;
    game.Night_Starts = 3;
    const std::string text = Game_File_Text(game.state(), "x");
    const std::string line = "\"Starts\",3\r\n";
    const std::size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos);
    const auto with_line = [&](const std::string& other) {
        std::string changed = text;
        changed.replace(at, line.size(), other);
        return changed;
    };
    const struct {
        const char* name;
        std::string bytes;
        GameFileProblem problem;
    } cases[] = {
        {"no start", with_line("\"Starts\",0\r\n"), GameFileProblem::Damaged},
        {"fewer than none", with_line("\"Starts\",-2\r\n"), GameFileProblem::Damaged},
        {"no number", with_line("\"Starts\",\"x\"\r\n"), GameFileProblem::Damaged},
        {"cut inside its number", text.substr(0, at) + "\"Starts\",3", GameFileProblem::CutShort},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = game.state();
        const GameFileReadResult result = Read_Game_File_Text(state, c.bytes);
        ASSERT_TRUE(result.failure.has_value());
        EXPECT_EQ(result.failure->block, 15);
        EXPECT_EQ(result.failure->problem, c.problem);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
