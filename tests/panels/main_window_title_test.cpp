// The main window's captions as pure rules: the difficulty word of the game title (the player's
// own difficulty while the opponent's is historical, else the opponent's read the other way
// round), the title's game-type prefix and the clock display.
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "panels/logic/main_window_model.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

TEST(DifficultyWord, OwnSettingUnlessTheOpponentHasOne) {
    struct Case {
        int side, british, german;
        std::string word;
    };
    const Case cases[] = {
        {1, 0, 0, "- Historical"},
        {1, 1, 0, "- Very Easy"},
        {1, 4, 0, "- Very Hard"},
        {1, 2, 1, "- Very Hard"},
        {1, 0, 4, "- Very Easy"},
        {1, 0, 3, "- Easy"},
        {2, 0, 2, "- Easy"},
        {2, 3, 2, "- Easy"},
        {2, 1, 0, "- Very Hard"},
        {2, 0, 0, "- Historical"},
        {1, 5, 0, ""},
        {2, 0, 9, ""},
        {1, 0, 7, ""},
        {0, 0, 0, ""},
        {3, 1, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << c.british << " " << c.german);
        EXPECT_EQ(Difficulty_Word(c.side, c.british, c.german), c.word);
    }
}

TEST(GameTitle, PrefixOfTheGameTypeThenTheDifficultyWord) {
    const struct {
        int mode, side, british, german;
        std::string title;
    } cases[] = {
        {1, 1, 0, 0, "Single-player - Historical"},
        {2, 2, 0, 3, "Multi-player (Host) - Hard"},
        {3, 1, 2, 0, "Multiplayer (Caller) - Easy"},
        {4, 2, 4, 0, "Play-by-Email - Very Easy"},
        {1, 0, 0, 0, "Single-player "},
        {0, 1, 0, 0, ""},
        {5, 1, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        core::GameState state;
        state.Game_Mode = static_cast<int16_t>(c.mode);
        state.Player_Side = static_cast<int16_t>(c.side);
        state.British_Difficulty = static_cast<int16_t>(c.british);
        state.German_Difficulty = static_cast<int16_t>(c.german);
        EXPECT_EQ(Game_Title(state), c.title);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
