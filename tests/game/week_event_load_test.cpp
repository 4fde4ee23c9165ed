// The week's event goes with the saved game: a load restores it with what it forbids, a file
// without it (older, or saved before the week drew one) loads with none, and no game keeps the
// event of the game played before it.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/rules_harness.h"
#include "../support/save_game_test_util.h"
#include "core/data_files.h"
#include "core/game.h"
#include "core/save_game.h"
#include "core/save_game_text.h"
#include "core/utilities.h"
#include "game/load_game.h"
#include "game/new_game_setup.h"
#include "panels/logic/unit_orders.h"
#include "platform/files/text_file.h"

namespace game {
namespace {
namespace VARNMOOR_UNITY_ID {

using core::testing_util::join_lines;
using core::testing_util::split_lines;

// "Fuel shortages ground the training schools. No effectiveness programme can be ordered this
// week." and the British one of the same rule.
constexpr int kGermanRefitLock = 10;
constexpr int kBritishRefitLock = 6;
constexpr int kPlainBritishEvent = 15;

// A German player's campaign in week 2 against the computer, its event drawn.
class WeekEventLoadTest : public ::testing::Test, protected test_support::RulesHarness {
protected:
    void SetUp() override {
        ASSERT_TRUE(core::Data_File_IO(game, core::kLoadAircraftFile));
        ASSERT_TRUE(core::Data_File_IO(game, core::kLoadEventsFile));
        Start_New_Game(game);
        game.Game_Mode = core::kModeComputer;
        game.Player_Side = core::kGerman;
        game.AI_Side = core::kBritish;
        game.Current_Week = 2;
        for (int unit : core::kGermanUnits) {
            if (core::Unit_Available(game, unit, core::kGerman)) {
                gruppe = unit;
                break;
            }
        }
        ASSERT_NE(gruppe, 0);
        game.Units[gruppe].Status = core::kStatusAlert;
    }

    std::filesystem::path saved(const std::string& name) { return folder.path() / name; }
    std::vector<std::string> lines_of(const std::filesystem::path& path) {
        return split_lines(platform::files::read_file(path).value_or(""));
    }
    bool refit_allowed() { return panels::Unit_Orders_Of(game, gruppe).Refit_Enabled; }

    int gruppe = 0;
};

TEST_F(WeekEventLoadTest, ASaveAndALoadKeepTheWeeksEventAndItsLock) {
    game.Current_Event = kGermanRefitLock;
    ASSERT_FALSE(refit_allowed());
    ASSERT_TRUE(core::Save_Game_File(game, saved("Week 2.btl")));
    const std::vector<std::string> lines = lines_of(saved("Week 2.btl"));
    ASSERT_GE(lines.size(), 3U);
    // Between the identity's line and the generator's, which stays last.
    EXPECT_EQ(lines[lines.size() - 2], "\"Event\",10");
    EXPECT_TRUE(lines[lines.size() - 3].starts_with("\"Campaign\",")) << lines[lines.size() - 3];

    // Another week's event meanwhile, then the load: the saved week's event and its lock.
    game.Current_Event = kPlainBritishEvent;
    ASSERT_TRUE(refit_allowed());
    ASSERT_TRUE(Load_Game_File(game, saved("Week 2.btl")));
    EXPECT_EQ(game.Current_Event, kGermanRefitLock);
    EXPECT_FALSE(refit_allowed()) << "the event's lock holds after the load";

    // The same in a program just started, whose event is none.
    test_support::HarnessOptions own_folder;
    own_folder.tag = "fresh";
    RulesHarness fresh(own_folder);
    ASSERT_TRUE(core::Data_File_IO(fresh.game, core::kLoadAircraftFile));
    ASSERT_TRUE(core::Data_File_IO(fresh.game, core::kLoadEventsFile));
    ASSERT_EQ(fresh.game.Current_Event, 0);
    ASSERT_TRUE(Load_Game_File(fresh.game, saved("Week 2.btl")));
    EXPECT_EQ(fresh.game.Current_Event, kGermanRefitLock);
    fresh.game.Player_Side = core::kGerman;
    EXPECT_FALSE(panels::Unit_Orders_Of(fresh.game, gruppe).Refit_Enabled);
}

// A game loaded or started in the same run never keeps the event of the game before it.
TEST_F(WeekEventLoadTest, NoGameKeepsTheEventOfTheGameBefore) {
    game.Current_Event = 0;
    ASSERT_TRUE(core::Save_Game_File(game, saved("No event.btl")));
    const std::vector<std::string> without = lines_of(saved("No event.btl"));
    for (const std::string& line : without) EXPECT_FALSE(line.starts_with("\"Event\""));

    game.Current_Event = kGermanRefitLock;
    ASSERT_TRUE(core::Save_Game_File(game, saved("Locked.btl")));
    std::vector<std::string> older = lines_of(saved("Locked.btl"));
    // A file saved before the event was kept: the same without the event's line.
    std::erase(older, std::string("\"Event\",10"));

    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"a game whose week drew no event yet", join_lines(without)},
        {"a game saved before the event was kept", join_lines(older)},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        game.Current_Event = kGermanRefitLock;
        ASSERT_TRUE(Load_Game_Text(game, f.bytes, "older.btl"));
        EXPECT_EQ(game.Current_Event, 0);
        EXPECT_TRUE(refit_allowed());
    }

    // A new campaign has week 1's, which the week's replacements take as event 1.
    game.Current_Event = kGermanRefitLock;
    Initialize_Game_Data(game);
    Start_New_Game(game);
    EXPECT_EQ(game.Current_Event, 1) << "a new campaign";
}

// The event's line holds one of the events a week draws, or the file is damaged.
TEST_F(WeekEventLoadTest, AnEventLineOfNoEventIsRefused) {
    game.Current_Event = kBritishRefitLock;
    const std::string text = core::Game_File_Text(game, "x");
    const std::string line = "\"Event\",6\r\n";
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
        core::GameFileProblem problem;
    } cases[] = {
        {"event 0", with_line("\"Event\",0\r\n"), core::GameFileProblem::Damaged},
        {"past the last event", with_line("\"Event\",16\r\n"), core::GameFileProblem::Damaged},
        {"no number", with_line("\"Event\",\"x\"\r\n"), core::GameFileProblem::Damaged},
        {"cut inside its number", text.substr(0, at) + "\"Event\",1",
         core::GameFileProblem::CutShort},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::GameState state = game.state();
        const core::GameFileReadResult result = core::Read_Game_File_Text(state, c.bytes);
        ASSERT_TRUE(result.failure.has_value());
        EXPECT_EQ(result.failure->block, 14);
        EXPECT_EQ(result.failure->problem, c.problem);
    }
    core::GameState state = game.state();
    state.Current_Event = 0;
    EXPECT_FALSE(core::Read_Game_File_Text(state, text).failure.has_value());
    EXPECT_EQ(state.Current_Event, kBritishRefitLock);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace game
