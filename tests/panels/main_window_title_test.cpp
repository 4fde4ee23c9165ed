// The difficulty word of the main window's game title: the player's own difficulty while the
// opponent's is historical, else the opponent's read the other way round.
#include <gtest/gtest.h>

#include <string>

#include "panels/logic/main_window_model.h"

namespace panels {
namespace {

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

}  // namespace
}  // namespace panels
