// The two computers of one network game save one game: a save from each, after planning and
// after the weekly turn (the player's save; by night its button is greyed) and at the night's
// start (the autosave both write), holds the same game but for what is each computer's own (its
// name for the file, its journal, its dice). And what the in-step comparison keeps apart is
// never in a save.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../support/computer_campaign.h"
#include "../support/game_in_step.h"
#include "core/game.h"
#include "core/save_game.h"
#include "core/save_game_sample.h"
#include "core/save_game_text.h"
#include "game/load_game.h"
#include "game/night_start.h"
#include "platform/files/game_path.h"
#include "platform/files/text_file.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;
using test_support::WeekPair;

// A saved game as the game it holds, without what is each computer's own: the file's own name,
// the journal and the dice are left out.
std::string Game_Held(const std::string& file_text) {
    core::GameState state;
    const core::GameFileReadResult read = core::Read_Game_File_Text(state, file_text);
    if (read.failure) return "the file does not read: block " + std::to_string(read.failure->block);
    state.Replay_Count = 0;
    state.Replay_List.assign(1, std::string());
    return core::Game_File_Text(state, "Saved.btl");
}

// The first line in which two saves differ, with both lines; none when they hold one game.
std::optional<std::string> First_Line_Apart(const std::string& host, const std::string& client) {
    std::istringstream a(Game_Held(host));
    std::istringstream b(Game_Held(client));
    std::string line_a, line_b;
    for (int line = 1;; ++line) {
        const bool more_a = static_cast<bool>(std::getline(a, line_a));
        const bool more_b = static_cast<bool>(std::getline(b, line_b));
        if (!more_a && !more_b) return std::nullopt;
        if (line_a != line_b || more_a != more_b) {
            return "line " + std::to_string(line) + ":\n  host   " + line_a + "\n  client " +
                   line_b;
        }
    }
}

std::string Read(const fs::path& path) {
    return platform::files::read_file(path).value_or("");
}

// Each computer's player saves the game in his own data folder, as the file dialog's save does.
std::pair<std::string, std::string> Both_Save(WeekPair& pair, const std::string& name) {
    std::string texts[2];
    int k = 0;
    for (core::Game* game : {&pair.host(), &pair.client()}) {
        const fs::path path = game->data_folder() / "Saved Games" / name;
        fs::create_directories(path.parent_path());
        EXPECT_TRUE(game::Game_File(*game, core::kGameFileSave, path));
        texts[k++] = Read(path);
    }
    return {texts[0], texts[1]};
}

TEST(TwoSaves, EachComputersSaveOfANetworkGameHoldsTheSameGame) {
    WeekPair pair;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    test_support::Prepare_For_Computers(pair);
    test_support::Computer_Player german{core::kGerman, 11};
    test_support::Computer_Player british{core::kBritish, 12};
    int compared = 0;
    const auto expect_same = [&](const std::pair<std::string, std::string>& saves,
                                 const std::string& when) {
        ++compared;
        ASSERT_FALSE(saves.first.empty()) << when;
        const std::optional<std::string> apart = First_Line_Apart(saves.first, saves.second);
        EXPECT_FALSE(apart) << "week " << pair.host().Current_Week << ", " << when << ": "
                            << apart.value_or("");
    };

    test_support::Computer_Week_Hooks hooks;
    hooks.busy_receivers = true;
    hooks.planned = [&](const test_support::Planning_Given&, const test_support::Planning_Given&) {
        expect_same(Both_Save(pair, "Planned.btl"), "planned");
    };
    int pulse_of_week = 0;
    hooks.before_orders = [&] {
        if (++pulse_of_week > 1) return;
        // Both wrote the night's autosave as the night began.
        std::pair<std::string, std::string> autosaves;
        for (core::Game* game : {&pair.host(), &pair.client()}) {
            const fs::path path =
                platform::files::map_game_path(game->data_folder(), game::kNightAutosavePath);
            (game == &pair.host() ? autosaves.first : autosaves.second) = Read(path);
        }
        expect_same(autosaves, "the night's autosave");
    };
    for (int week = 1; week <= 3; ++week) {
        pulse_of_week = 0;
        const test_support::Computer_Week played =
            test_support::Play_Computer_Week(pair, german, british, hooks);
        ASSERT_TRUE(played.night_started);
        expect_same(Both_Save(pair, "Turned.btl"), "after the weekly turn");
    }
    EXPECT_EQ(compared, 9);
    EXPECT_EQ(pair.refusals(), std::vector<std::string>{});
}

// Every value the comparison keeps apart is one no save keeps: changed in a game, it leaves the
// saved text as it was. A value a save keeps must be compared, and sent when the two computers
// do not agree on it.
TEST(TwoSaves, NoValueTheComparisonKeepsApartIsInTheSave) {
    core::GameState state;
    core::Fill_Sample_Campaign(state, 9, 6, 4, 4);
    const std::string saved = core::Game_File_Text(state, "Week 9.btl");
    for (const test_support::Kept_Apart_Value& value : test_support::Kept_Apart_Values()) {
        SCOPED_TRACE(value.name);
        core::GameState changed = state;
        value.touch(changed);
        EXPECT_TRUE(core::Game_File_Text(changed, "Week 9.btl") == saved)
            << "a save keeps it (" << value.reason << ")";
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
