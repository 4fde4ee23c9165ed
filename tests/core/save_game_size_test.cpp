// The size of a saved game counted without writing it: the count equals the length of the text
// the writer makes for the same game, name and generator, whatever the game holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "../support/save_game_test_util.h"
#include "core/game.h"
#include "core/save_game_fields.h"
#include "core/save_game_ranges.h"
#include "core/save_game_text.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

// A journal of `entries` entries of `bytes` bytes each.
void fill_journal(Game& game, int entries, std::size_t bytes) {
    game.Replay_List.assign(1, std::string());
    for (int e = 1; e <= entries; ++e) game.Replay_List.emplace_back(bytes, 'j');
    game.Replay_Count = entries;
}

TEST(SaveGameSizeTest, TheCountIsTheLengthOfTheTextTheWriterMakes) {
    const RandomState generator{0x0123456789abcdefULL, 0x0fedcba987654321ULL};
    const struct {
        const char* name;
        std::function<void(Game&)> fill;
        const char* path;
        bool with_generator;
    } cases[] = {
        {"a fresh game", [](Game&) {}, "p", false},
        {"week one with its generator", [](Game& g) { testing_util::fill_week_one(g); },
         "Week 1.btl", true},
        {"mid-campaign, names with commas and separators, identity and event",
         [](Game& g) {
             testing_util::fill_mid_campaign(g);
             g.Game_Identity = "0123456789abcdef";
             g.Current_Event = 3;
         },
         "Mid.btl", true},
        {"a night begun more than once",
         [](Game& g) {
             testing_util::fill_mid_campaign(g);
             g.Night_Starts = 12;
         },
         "Again.btl", true},
        {"quotes, line ends and blanks around names",
         [](Game& g) {
             testing_util::loadable(g);
             g.Units[31].Name = "  say \"hi\"\r\n ";
             g.Missions[33].Name = " \r\nline\r\nbreak \"x\"  ";
             g.Targets[4].Name = "K\xF6ln, \"Altstadt\"";
             g.Replay_Count = 3;
             g.Replay_List = {"", "a \"quoted\" entry", "line\r\nend", ""};
         },
         "  Quoted \"name\".btl  ", true},
        {"journal entries longer than a text field holds",
         [](Game& g) {
             testing_util::fill_mid_campaign(g);
             fill_journal(g, 3, game_file::kMaxTextBytes + 100);
         },
         "Long.btl", true},
        {"a journal past what a load reads, cut by the writer",
         [](Game& g) { fill_journal(g, static_cast<int>(kJournalRoomBytes / 30000) + 5, 30000); },
         "Cut.btl", true},
        {"counts beyond the records present",
         [](Game& g) {
             testing_util::fill_mid_campaign(g);
             g.Replay_Count = g.Replay_Count + 50;
             g.Raid_Result_Count = static_cast<int16_t>(g.Raid_Result_Count + 9);
         },
         "Counts.btl", false},
        {"values out of their ranges, which the writer holds",
         [](Game& g) {
             testing_util::fill_mid_campaign(g);
             g.Units[31].Morale = 500;
             g.Missions[12].Y = std::numeric_limits<float>::quiet_NaN();
             g.Missions[33].Waypoint2_X = 1e6F;
             g.Key_Target_Bonus = -5000;
         },
         "Held.btl", true},
        {"singles that are no number",
         [](Game& g) { g.Missions[5].X = std::numeric_limits<float>::infinity(); }, "Inf.btl",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        c.fill(game);
        const RandomState* dice = c.with_generator ? &generator : nullptr;
        EXPECT_EQ(Game_File_Bytes(game.state(), c.path, dice),
                  Game_File_Text(game.state(), c.path, nullptr, dice).size());
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
