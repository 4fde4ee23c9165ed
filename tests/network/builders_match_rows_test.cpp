// Every message the game builds, from the values of a mid-campaign game, is read by the parser
// and keeps its row of the message table; and every row the game sends is built by a builder. A
// builder and its row that disagree fail here.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "built_messages.h"
#include "core/game_messages.h"
#include "core/save_game_sample.h"
#include "core/save_game_text.h"
#include "core/sound_effects.h"
#include "core/state.h"
#include "core/video_clips.h"
#include "network/message_parser.h"
#include "network/message_table.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

using namespace core;

TEST(BuildersMatchRows, EveryBuiltMessageKeepsItsRow) {
    GameState state;
    Fill_Sample_Campaign(state, 9, 6, 12, 3);
    std::map<std::string, int> built_by_row;
    for (const std::string& text : Every_Built_Message(state)) {
        SCOPED_TRACE(text.substr(0, 80));
        ParsedMessage m;
        const auto refusal = Parse_Message(text, m);
        ASSERT_FALSE(refusal.has_value()) << *refusal;
        const MessageRow* row = Find_Row(m.type, m.sub_code());
        ASSERT_NE(row, nullptr);
        const auto broken = Check_Fields(*row, m);
        EXPECT_FALSE(broken.has_value()) << *broken;
        ++built_by_row[Row_Name(*row)];
    }
    // Every row the game sends has its builder; only the messages nobody sends have none.
    std::vector<std::string> without_builder;
    for (const MessageRow& row : Message_Table()) {
        if (!built_by_row.contains(Row_Name(row))) without_builder.push_back(Row_Name(row));
    }
    EXPECT_EQ(without_builder, (std::vector<std::string>{"229 Ignored", "300 Test_Message"}));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
