// The developer panel's rules without a window: the pulse length's cycle, the airfield conflicts
// of a side change, the refusals of a pulse or week on demand, the series list, and the two table
// dumps compared with stored logs for a small fixture of locations, units and aircraft types.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/game_messages.h"
#include "core/records.h"
#include "devtools/logic/developer_actions.h"
#include "devtools/logic/developer_dumps.h"
#include "devtools_fixture.h"

namespace devtools::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

constexpr const char* kDateTimeGroup = "121004 Dec";

class DeveloperTools : public DevtoolsRulesTest {
protected:
    // Every location and unit emptied, so that a fixture holds only what it sets.
    void empty_tables() {
        for (int t : core::kLocations) game.Targets[t] = core::Target{};
        for (int u : core::kUnits) game.Units[u] = core::Unit{};
    }
    core::Unit& unit(int u, int side, const char* name) {
        core::Unit& record = game.Units[u];
        record.Name = name;
        record.Side = static_cast<int16_t>(side);
        record.In_Use = 1;
        return record;
    }
    void type(int code, const char* name, int family) {
        game.Aircraft_Types[code].Name = name;
        game.Aircraft_Types[code].Base_Type = static_cast<int16_t>(family);
    }
    static void group(core::Unit& record, int g, int type, int ready, int repair) {
        record.AC_Type[g] = static_cast<int16_t>(type);
        record.AC_Ready[g] = static_cast<int16_t>(ready);
        record.AC_In_Repair[g] = static_cast<int16_t>(repair);
    }

    // An airfield with its Gruppe, an airfield whose unit number is out of the table, a city,
    // a location of each of kinds 3 and 4; a German Gruppe with groups 1, 2 and 4 (4 of a type
    // outside the table), a squadron whose second group is not listed, a Gruppe of a family
    // outside the lists, and a unit not in use.
    void dump_fixture() {
        empty_tables();
        for (int code = 0; code <= core::kAircraftTypeCodes.last; ++code) {
            game.Aircraft_Types[code] = core::Aircraft_Type{};
        }
        type(5, "Lancaster I", 4);
        type(6, "Halifax II", 3);
        type(40, "Bf 110 G-4", 10);
        type(41, "Ju 88 C-6", 11);
        type(42, "Me 410", 20);

        core::Target& venlo = game.Targets[5];
        venlo.Name = "Venlo";
        venlo.Kind = core::kKindAirfield;
        venlo.Status = 80;
        venlo.Based_Unit = 3;
        venlo.Pulses_To_Target = 7;
        core::Target& lost = game.Targets[6];
        lost.Name = "Lost Field";
        lost.Kind = core::kKindAirfield;
        lost.Status = -5;
        lost.Based_Unit = 250;
        core::Target& essen = game.Targets[12];
        essen.Name = "Essen";
        essen.Kind = core::kKindCity;
        essen.Size_Acres = 1000;
        essen.Intact_Acres = 880;
        essen.Flak_Strength = 6;
        essen.Pulses_To_Target = 9;
        game.Targets[20].Name = "Kammhuber";
        game.Targets[20].Kind = 3;
        game.Targets[20].Status = 50;
        game.Targets[20].Pulses_To_Target = 4;
        game.Targets[21].Name = "Radar North";
        game.Targets[21].Kind = 4;
        game.Targets[21].Size_Acres = 30;

        core::Unit& gruppe = unit(3, core::kGerman, "I./NJG 1");
        gruppe.Morale = 60;
        gruppe.Experience = 40;
        group(gruppe, 1, 40, 12, 3);
        group(gruppe, 2, 41, 0, 2);
        group(gruppe, 3, 41, 0, 0);
        group(gruppe, 4, 99, 2, 0);
        core::Unit& other = unit(7, core::kGerman, "II./NJG 3");
        group(other, 1, 42, 9, 0);
        group(other, 2, 41, 4, 0);
        core::Unit& squadron = unit(40, core::kBritish, "9 Squadron");
        squadron.Morale = 75;
        squadron.Experience = -2;
        group(squadron, 1, 5, 18, 2);
        group(squadron, 2, 6, 5, 1);
        core::Unit& idle = unit(41, core::kBritish, "10 Squadron");
        idle.In_Use = 0;
        group(idle, 1, 5, 20, 0);
    }

    // Compares `lines` with the stored log `name` of tests/data/devtools/ (rewritten when
    // VARNMOOR_UPDATE_SNAPSHOTS is 1).
    static void expect_stored(const std::vector<std::string>& lines, const std::string& name) {
        const std::string path = std::string(VARNMOOR_TEST_DATA) + "/devtools/" + name;
        std::ostringstream written;
        for (const std::string& line : lines) written << line << '\n';
        if (const char* update = std::getenv("VARNMOOR_UPDATE_SNAPSHOTS");
            update && *update == '1') {
            std::ofstream(path, std::ios::binary) << written.str();
        }
        std::ifstream stored(path, std::ios::binary);
        ASSERT_TRUE(stored) << path;
        std::ostringstream expected;
        expected << stored.rdbuf();
        EXPECT_EQ(written.str(), expected.str());
    }
};

TEST_F(DeveloperTools, PulseLengthCyclesThroughThreeLengthsAndLeavesOthersAlone) {
    const struct {
        int speed;
        Pulse_Length_Step step;
    } cases[] = {
        {1000, {true, 200, ".2 sec", true, false}}, {200, {true, 100, ".1 sec", true, false}},
        {100, {true, 1000, "1 sec", false, true}},  {10, {false, 10, "", false, false}},
        {0, {false, 0, "", false, false}},          {500, {false, 500, "", false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        EXPECT_EQ(Next_Pulse_Length(c.speed), c.step);
    }
}

TEST_F(DeveloperTools, APulseLengthOutsideTheCycleIsSentAndKept) {
    game.Game_Mode = core::kModeHost;
    recorder.sent.clear();
    game.Game_Speed = 10;
    Pulse_Length_Click(game);
    Pulse_Length_Click(game);
    EXPECT_EQ(game.Game_Speed, 10);
    ASSERT_EQ(recorder.sent.size(), 2u);
    for (const auto& sent : recorder.sent) {
        EXPECT_EQ(sent.first, 5);
        EXPECT_EQ(sent.second, "232\xA6 10\xA6");
    }
    // Within the cycle nothing is sent.
    game.Game_Speed = 1000;
    recorder.calls.clear();
    for (int press = 0; press < 3; ++press) Pulse_Length_Click(game);
    EXPECT_EQ(game.Game_Speed, 1000);
    EXPECT_EQ(recorder.sent.size(), 2u);
    EXPECT_EQ(recorder.of("set_pulse_length_caption"),
              (std::vector<std::string>{".2 sec", ".1 sec", "1 sec"}));
    EXPECT_EQ(recorder.of("set_game_timer_interval"),
              (std::vector<std::string>{"200", "100", "1000"}));
    EXPECT_EQ(recorder.of("set_menu_face"), (std::vector<std::string>{"18 610"}));
}

TEST_F(DeveloperTools, TheMapModesOfThePanel) {
    const struct {
        const char* what;
        void (*start)(core::Game&);
        int mode;
        bool airfield_pointer;
    } cases[] = {
        {"Target Editor", Start_Target_Editing, 100, false},
        {"Move Target", Start_Moving_Locations, 101, false},
        {"Place Unit", Start_Placing_Unit, 120, true},
        {"Magic Move", Start_Magic_Move, 19, false},
        {"Play Logger", Play_Logger, 0, false},
        {"Unit Editor", End_Map_Mode, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.Pending_Action = 50;
        recorder.calls.clear();
        c.start(game);
        EXPECT_EQ(game.Pending_Action, c.mode);
        EXPECT_EQ(recorder.of("set_cursor"),
                  c.airfield_pointer ? std::vector<std::string>{"10"} : std::vector<std::string>{});
    }
}

TEST_F(DeveloperTools, GermanUnitsSharingAnAirfieldConflictBothWays) {
    empty_tables();
    unit(3, core::kGerman, "I./NJG 1").Airfield = 12;
    unit(7, core::kGerman, "II./NJG 1").Airfield = 12;
    // A British unit on the same field, a German one elsewhere, one not in use and two without
    // an airfield give no line.
    unit(40, core::kBritish, "9 Squadron").Airfield = 12;
    unit(9, core::kGerman, "III./NJG 1").Airfield = 14;
    core::Unit& idle = unit(10, core::kGerman, "IV./NJG 1");
    idle.Airfield = 12;
    idle.In_Use = 0;
    unit(11, core::kGerman, "I./NJG 2");
    unit(12, core::kGerman, "II./NJG 2");
    EXPECT_EQ(Airfield_Conflict_Lines(game.state()),
              (std::vector<std::string>{"Airfield Conflict:  3/ 7", "Airfield Conflict:  7/ 3"}));

    game.Test_Level = 0;
    game.Player_Side = core::kBritish;
    const std::size_t from = game.program_log().lines().size();
    Change_Side(game, core::kGerman);
    EXPECT_EQ(game.Player_Side, core::kGerman);
    const std::vector<std::string> logged = log_since(from);
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "Airfield Conflict:  3/ 7"), 1);
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "Airfield Conflict:  7/ 3"), 1);

    // Above test level 0 the check writes nothing.
    game.Test_Level = 1;
    const std::size_t later = game.program_log().lines().size();
    Change_Side(game, core::kBritish);
    EXPECT_EQ(game.Player_Side, core::kBritish);
    for (const std::string& line : log_since(later)) {
        EXPECT_EQ(line.find("Airfield Conflict"), std::string::npos) << line;
    }
}

TEST_F(DeveloperTools, APulseOrAWeekOnDemandWaitsForTheRunningOne) {
    const struct {
        const char* what;
        int state;
        bool weekly;
        bool allowed;
    } cases[] = {
        {"planning", core::kStatePlanning, false, true},
        {"between pulses", core::kStateNightRunning, false, true},
        {"unit builder closed", 0, false, true},
        {"inside a pulse", core::kStatePulse, false, false},
        {"inside the weekly turn", core::kStatePlanning, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.Game_State = static_cast<int16_t>(c.state);
        game.Weekly_Turn_Running = c.weekly;
        EXPECT_EQ(Pulse_On_Demand_Allowed(game.state()), c.allowed);
        EXPECT_EQ(Week_On_Demand_Allowed(game.state()), c.allowed);
    }
}

TEST_F(DeveloperTools, TheSeriesListSetsBothSidesAndItsLimit) {
    for (int games = 0; games <= 6; ++games) {
        SCOPED_TRACE(games);
        game.AI_Side = 0;
        Choose_Automatic_Games(game, games);
        EXPECT_EQ(game.AI_Side, core::kBothSides);
        EXPECT_EQ(game.Auto_Games_Limit, games);
    }
    for (int games : {-1, 7}) {
        SCOPED_TRACE(games);
        game.AI_Side = 0;
        game.Auto_Games_Limit = 2;
        Choose_Automatic_Games(game, games);
        EXPECT_EQ(game.AI_Side, 0);
        EXPECT_EQ(game.Auto_Games_Limit, 2);
    }
}

TEST_F(DeveloperTools, TheLocationDumpMatchesTheStoredLog) {
    dump_fixture();
    expect_stored(Location_Dump(game.state(), kDateTimeGroup), "location_dump.log");
}

TEST_F(DeveloperTools, TheUnitDumpMatchesTheStoredLog) {
    dump_fixture();
    expect_stored(Unit_Dump(game.state(), kDateTimeGroup), "unit_dump.log");
}

TEST_F(DeveloperTools, TheDumpsWriteOnlyAtTestLevelZeroAndLeaveTheLoopCounter) {
    dump_fixture();
    game.Target_Index = 42;
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        game.Test_Level = static_cast<int16_t>(level);
        const std::size_t from = game.program_log().lines().size();
        Write_Location_Dump(game);
        const std::size_t locations = game.program_log().lines().size() - from;
        Write_Unit_Dump(game);
        const std::size_t all = game.program_log().lines().size() - from;
        if (level == 0) {
            EXPECT_EQ(locations, Location_Dump(game.state(), kDateTimeGroup).size());
            EXPECT_EQ(all - locations, Unit_Dump(game.state(), kDateTimeGroup).size());
        } else {
            EXPECT_EQ(all, 0u);
        }
        EXPECT_EQ(game.Target_Index, 42);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace devtools::testing
