// A seeded 44-week ledger of a new campaign's replacement pools, production models and flak
// under each He 219 setting, with the units that arrive and leave: the monthly replacements and
// reinforcements run week by week as the weekly turn runs them, with no week's event drawn and
// no deliveries made from the pools. Compared byte for byte with the stored ledger.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../support/fixture_night.h"
#include "../support/rules_harness.h"
#include "campaign/replacements.h"
#include "core/game.h"
#include "core/scenario_settings.h"
#include "game/new_game_setup.h"
#include "game/weekly_turn.h"

namespace campaign {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;

constexpr const char* kLedgerFile = "campaign/replacements_ledger.txt";
constexpr uint64_t kSeed = 19;

bool updating() {
    const char* update = std::getenv("VARNMOOR_UPDATE_SNAPSHOTS");
    return update && std::string(update) == "1";
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string padded(int value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%*d", width, value);
    return text;
}

std::string padded(const std::string& value, int width) {
    return value.size() >= static_cast<std::size_t>(width)
               ? value
               : value + std::string(width - value.size(), ' ');
}

std::string week_line(const core::Game& game) {
    std::string line = padded(game.Current_Week, 4) + " " + padded(game.Game_Month, 3) + " |";
    for (std::size_t i = 0; i < kAircraftPools.size(); ++i) {
        line += padded(game.Replacement_Pool[kAircraftPools[i]], 6);
        if (i == 5) line += " |";
    }
    line += " |" + padded(game.Flak_Reserves, 6) + " |";
    for (int p : core::kModelPositions) line += padded(game.Current_Models[p], 3);
    return line + "\n";
}

const char* const kHeader =
    "week     | Bf110 Do217  Ju88 He219 Bf109 Fw190 | Stirl Welli Halif Lanca Mosqu Fortr |"
    "  flak | models\n";

const struct {
    int setting;
    const char* name;
} kSettings[] = {
    {core::kLevelHistorical, "Historical"},
    {core::kAvailabilityEarly, "Early"},
    {core::kAvailabilityNone, "None"},
};

// The notices, airfields, departures and models a week changed, one indented line each.
struct WeekChanges {
    std::vector<int16_t> airfields, departures;
    std::vector<int16_t> models;
    std::size_t notices = 0;

    explicit WeekChanges(const test_support::RulesHarness& h) {
        for (int u : core::kUnits) {
            airfields.push_back(h.game.Units[u].Airfield);
            departures.push_back(h.game.Units[u].Departure_Turn);
        }
        for (int p : core::kModelPositions) models.push_back(h.game.Current_Models[p]);
        notices = h.scripted.unit_list_notices.size();
    }

    std::string since(const test_support::RulesHarness& h) const {
        const core::Game& game = h.game;
        std::string lines;
        for (std::size_t n = notices; n < h.scripted.unit_list_notices.size(); ++n) {
            const test_support::UnitListNotice& notice = h.scripted.unit_list_notices[n];
            lines += "         notice: " + notice.text + "\n";
            for (const std::string& name : notice.names) lines += "           " + name + "\n";
        }
        for (int u : core::kUnits) {
            const core::Unit& unit = game.Units[u];
            const std::size_t i = static_cast<std::size_t>(u - core::kUnits.first);
            if (unit.Airfield != airfields[i]) {
                lines += "         based: " + unit.Name.trimmed() + " at " +
                         game.Targets[unit.Airfield].Name.trimmed() + " (" +
                         std::to_string(unit.Airfield) + ")\n";
            }
            if (unit.Departure_Turn != departures[i]) {
                lines += "         withdrawn: " + unit.Name.trimmed() + " after week " +
                         std::to_string(unit.Departure_Turn) + "\n";
            }
        }
        for (int p : core::kModelPositions) {
            const int model = game.Current_Models[p];
            if (model != models[static_cast<std::size_t>(p - 1)]) {
                lines += "         issued: " + game.Aircraft_Types[model].Name.trimmed() + " (" +
                         std::to_string(model) + ")\n";
            }
        }
        return lines;
    }
};

std::string ledger_of(int setting, const char* name) {
    test_support::HarnessOptions options = test_support::no_data_folder();
    options.seed = kSeed;
    options.scripted_answers = true;
    options.tag = std::string("ledger_") + name;
    test_support::RulesHarness h(options);
    core::Game& game = h.game;
    test_support::Start_Without_Windows(game);
    game.Game_Mode = core::kModeComputer;
    game.Player_Side = core::kBritish;
    game.AI_Side = core::kGerman;
    // A new campaign (the new game made its week-1 replacements), then the scenario settings.
    game.He219_Availability = static_cast<int16_t>(setting);
    game::Set_Game_Level(game);

    std::string ledger = std::string("== He 219 ") + name + " ==\n" + kHeader + week_line(game);
    while (game.Current_Week < game::kLastWeek) {
        game::Advance_Turn_Date(game);
        const WeekChanges before(h);
        Reinforcements(game, kArrivals);
        Reinforcements(game, kWithdrawals);
        Monthly_Replacements(game);
        ledger += week_line(game) + before.since(h);
    }
    return ledger + "\n";
}

std::string ledger_text() {
    std::string ledger =
        "Replacement pools, production models and flak of a new campaign, week by week.\n"
        "The British player against the German computer, seed " +
        std::to_string(kSeed) +
        "; no week's event drawn, no deliveries made from the pools.\n"
        "Aircraft pools by base type, the German flak reserve, the production models in "
        "Current_Models order.\n\n";
    for (const auto& s : kSettings) ledger += ledger_of(s.setting, s.name);
    return ledger;
}

// Set VARNMOOR_UPDATE_SNAPSHOTS=1 to store the ledger made now (after reading its change).
TEST(ReplacementsLedger, FortyFourWeeksMatchTheStoredLedgerAndRepeat) {
    const std::string first = ledger_text();
    EXPECT_EQ(first, ledger_text()) << "two ledgers from one seed differ";

    const fs::path stored = fs::path(VARNMOOR_TEST_DATA) / kLedgerFile;
    if (updating()) {
        fs::create_directories(stored.parent_path());
        std::ofstream(stored, std::ios::binary) << first;
        GTEST_SKIP() << "stored " << stored;
    }
    ASSERT_TRUE(fs::exists(stored))
        << "no ledger at " << stored << "; run with VARNMOOR_UPDATE_SNAPSHOTS=1";
    EXPECT_EQ(first, read_file(stored))
        << "read the change, then run with VARNMOOR_UPDATE_SNAPSHOTS=1 to store it";
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace campaign
