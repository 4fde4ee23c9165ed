// The fixture night: the saved game of tests/data/night with three raids planned, made from the
// starting scenario by the fixture's planner and kept byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../support/fixture_night.h"
#include "../support/rules_harness.h"
#include "core/save_game.h"

namespace simulation {
namespace {

namespace fs = std::filesystem;

bool updating() {
    const char* update = std::getenv("VARNMOOR_UPDATE_SNAPSHOTS");
    return update && std::string(update) == "1";
}

// The saved game after its first line, which names the file it was saved as.
std::string read_after_path(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string all = bytes.str();
    const std::size_t end = all.find('\n');
    return end == std::string::npos ? all : all.substr(end + 1);
}

fs::path stored_fixture() {
    return fs::path(VARNMOOR_TEST_DATA) / test_support::kFixtureNightFile;
}

// Set VARNMOOR_UPDATE_SNAPSHOTS=1 to store the fixture made now (after looking at its change).
TEST(FixtureNight, PlannerMakesTheStoredSavedGame) {
    test_support::RulesHarness made;
    test_support::Make_Fixture_Night(made.game);
    const fs::path written = made.folder.path() / "fixture_night.btl";
    ASSERT_TRUE(core::Save_Game_File(made.game, written));
    if (updating()) {
        fs::create_directories(stored_fixture().parent_path());
        fs::copy_file(written, stored_fixture(), fs::copy_options::overwrite_existing);
        GTEST_SKIP() << "stored " << stored_fixture();
    }
    ASSERT_TRUE(fs::exists(stored_fixture()))
        << "no fixture at " << stored_fixture() << "; run with VARNMOOR_UPDATE_SNAPSHOTS=1";
    // Compared as a whole, so a change shows as one failure rather than a page of text.
    EXPECT_TRUE(read_after_path(written) == read_after_path(stored_fixture()))
        << "the planner no longer makes the stored fixture; look at the change, then run with "
           "VARNMOOR_UPDATE_SNAPSHOTS=1";
}

TEST(FixtureNight, StoredGameLoadsWithItsThreeRaidsManned) {
    test_support::RulesHarness loaded;
    ASSERT_TRUE(core::Load_Game_File(loaded.game, stored_fixture()));
    for (const test_support::Fixture_Raid& raid : test_support::kFixtureRaids) {
        SCOPED_TRACE(raid.name);
        const core::Mission& m = loaded.game.Missions[raid.slot];
        EXPECT_EQ(m.Name, raid.name);
        EXPECT_EQ(m.Mission_Type, raid.type);
        EXPECT_EQ(m.Takeoff_Pulse, raid.takeoff_pulse);
        EXPECT_GT(m.Target, 0);
        EXPECT_EQ(m.Unit_Count, raid.squadrons);
        EXPECT_GT(m.Aircraft, 0);
        EXPECT_GT(m.Fuel, 0);
    }
    EXPECT_EQ(loaded.game.Current_Week, 1);
}

}  // namespace
}  // namespace simulation
