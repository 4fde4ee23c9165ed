// The generated install files: the starting scenario loads as a complete week-1 campaign and the
// aircraft and events files load through the game's own readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "../support/save_game_test_util.h"
#include "core/data_files.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/projection.h"
#include "core/save_game.h"
#include "core/save_game_text.h"
#include "game/load_game.h"
#include "platform/files/game_path.h"
#include "platform/files/text_file.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

GameConfig installed() {
    GameConfig config;
    config.install_folder = VARNMOOR_GAME_DIR;
    return config;
}

std::filesystem::path install_file(std::string_view game_path) {
    return platform::files::map_game_path(VARNMOOR_GAME_DIR, game_path);
}

std::string file_bytes(std::string_view game_path) {
    return platform::files::read_file(install_file(game_path)).value_or(std::string());
}

// A game that has loaded the three files the way the start-up and a new campaign do.
class StartScenario : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Data_File_IO(game, kLoadAircraftFile));
        ASSERT_TRUE(Data_File_IO(game, kLoadEventsFile));
        ASSERT_TRUE(game::Game_File(game, kGameFileLoad, install_file("\\Data\\start.qrv")));
    }

    Game game{installed()};
};

TEST_F(StartScenario, FilesHaveTheirExactSizes) {
    EXPECT_EQ(file_bytes("\\Data\\Aircraft.dat").size(), 7350u);
    EXPECT_EQ(file_bytes("\\Data\\Events.dat").size(), 2342u);
    // No raid results and no journal: the eleven blocks alone.
    const std::string scenario = file_bytes("\\Data\\start.qrv");
    EXPECT_EQ(testing_util::split_lines(scenario).size(), 394u);
    EXPECT_EQ(std::count(scenario.begin(), scenario.end(), '\n'), 394);
}

TEST_F(StartScenario, ClockAndCampaignAreThoseOfWeekOne) {
    EXPECT_EQ(game.Current_Week, 1);
    EXPECT_EQ(game.Game_Day, 1);
    EXPECT_EQ(game.Game_Month, "Aug");
    EXPECT_EQ(game.Game_Time, "0900");
    EXPECT_EQ(game.Game_Hour, 9);
    EXPECT_EQ(game.Game_Minute, 0);
    EXPECT_EQ(game.Sunrise_Time, "0420");
    EXPECT_EQ(game.Sunset_Time, "1951");
    EXPECT_EQ(game.Moon_Phase, 1);
    EXPECT_EQ(game.Events_CP, 10);
    EXPECT_EQ(game.British_CP_Base, 10);
    EXPECT_EQ(game.German_CP_Base, 7);
    EXPECT_EQ(game.British_Command_Points, game.British_CP_Base);
    EXPECT_EQ(game.German_Command_Points, game.German_CP_Base);
    EXPECT_EQ(game.Raid_Result_Count, 0);
    EXPECT_EQ(game.Replay_Count, 0);
    EXPECT_EQ(game.Raid_Results.size(), 1u);
    EXPECT_EQ(game.Replay_List.size(), 1u);
    EXPECT_EQ(game.British_Sorties + game.British_Losses + game.German_Losses +
                  game.Area_Destroyed + game.AcresF + game.Target3_Acres + game.Target31_Acres,
              0);
    for (int category = 1; category <= 8; ++category) {
        EXPECT_EQ(game.Research_Level[category], 0) << category;
        EXPECT_EQ(game.Research_Points[category], 0) << category;
    }
    // Flak can move and the British escorts can fight: the scenario-only values are set.
    EXPECT_GT(game.Flak_Transit_Limit, 0);
    EXPECT_GT(game.NF_Ammo, 0);
    EXPECT_GT(game.Flak_Reserves, 0);
    EXPECT_EQ(game.Replacement_Pool[12], 1);  // the He 219 pool of a historical campaign
}

// A file that leaves out a block or a field keeps values of the game loaded before: loading the
// scenario over a campaign in full swing must give exactly the fresh game.
TEST_F(StartScenario, LoadReplacesEverythingACampaignStores) {
    Game played{installed()};
    testing_util::fill_mid_campaign(played);
    ASSERT_TRUE(game::Game_File(played, kGameFileLoad, install_file("\\Data\\start.qrv")));
    EXPECT_EQ(testing_util::first_difference(Game_File_Text(played.state(), "x"),
                                             Game_File_Text(game.state(), "x")),
              "");
}

// The file is already in the form the game saves it in, so saving right after the load gives
// the same bytes: nothing in it is repaired or dropped by the load.
TEST_F(StartScenario, SavingTheLoadedGameGivesTheSameFile) {
    // The scenario stores its own name, as every file the game writes does.
    EXPECT_EQ(testing_util::first_difference(Game_File_Text(game.state(), "start.qrv"),
                                             file_bytes("\\Data\\start.qrv")),
              "");
}

TEST_F(StartScenario, GermanGruppenSitOnAirfieldsThatPointBackToThem) {
    int airfields = 0;
    int free_airfields = 0;
    for (int t = 1; t <= 100; ++t) {
        const Target& target = game.Targets[t];
        if (target.Kind != kKindAirfield) continue;
        ++airfields;
        if (target.Based_Unit == 0) {
            ++free_airfields;
            continue;
        }
        EXPECT_EQ(game.Units[target.Based_Unit].Airfield, t) << target.Name.trimmed();
    }
    int in_week_one = 0;
    std::set<int> bases;
    for (int u = 1; u <= 30; ++u) {
        const Unit& unit = game.Units[u];
        SCOPED_TRACE(unit.Name.trimmed());
        EXPECT_GT(unit.In_Use, 0);
        EXPECT_EQ(unit.Side, kGerman);
        EXPECT_EQ(game.Missions[u].Mission_Type, unit.AC_Type[1] > 42 ? 16 : 15);
        if (unit.Arrival_Turn <= 1) {
            ++in_week_one;
            // A Gruppe in service without a base could never fly.
            ASSERT_GT(unit.Airfield, 0);
        }
        if (unit.Airfield == 0) continue;
        EXPECT_EQ(game.Targets[unit.Airfield].Kind, kKindAirfield);
        EXPECT_EQ(game.Targets[unit.Airfield].Based_Unit, u);
        EXPECT_TRUE(bases.insert(unit.Airfield).second) << "airfield shared";
    }
    // The random set-up places every Gruppe of week 1 on an airfield of its own.
    EXPECT_GE(airfields, in_week_one);
    EXPECT_GT(free_airfields, 0);
}

TEST_F(StartScenario, UnitsAreWithinTheirStrengthsAndFlyKnownTypes) {
    int british = 0;
    for (int u = 1; u <= 200; ++u) {
        const Unit& unit = game.Units[u];
        if (unit.In_Use == 0) continue;
        SCOPED_TRACE(std::to_string(u) + " " + unit.Name.trimmed());
        EXPECT_EQ(unit.Side, u <= 30 ? kGerman : kBritish);
        if (unit.Side == kBritish) ++british;
        int total = 0;
        for (int k = 1; k <= 4; ++k) {
            const int group = unit.AC_Ready[k] + unit.AC_In_Repair[k];
            total += group;
            EXPECT_LE(group, unit.Side == kGerman ? 12 : 24) << "group " << k;
            if (unit.AC_Type[k] == 0) {
                EXPECT_EQ(group, 0) << "group " << k;
                continue;
            }
            const Aircraft_Type& type = game.Aircraft_Types[unit.AC_Type[k]];
            EXPECT_EQ(type.Side, unit.Side) << "group " << k;
            EXPECT_FALSE(type.Name.trimmed().empty()) << "group " << k;
        }
        EXPECT_EQ(unit.Total_Aircraft, total);
        EXPECT_LE(unit.Arrival_Turn, unit.Departure_Turn);
    }
    EXPECT_GT(british, 60);
}

TEST_F(StartScenario, LocationsStandAtTheirPlaces) {
    struct Place {
        int number;
        const char* name;
        int kind;
        GeoPoint where;
    };
    // The first city and airfield of their lists, the cities and sites the rules name, the last.
    const Place places[] = {
        {1, "Essen", kKindCity, {51.456, 7.012}},
        {3, "Berlin", kKindCity, {52.520, 13.405}},
        {31, "Peenemunde", kKindCity, {54.142, 13.773}},
        {41, "Wuppertal", kKindCity, {51.256, 7.150}},
        {42, "Rothwesten", kKindAirfield, {51.375, 9.528}},
        {44, "Venlo", kKindAirfield, {51.370, 6.220}},
        {82, "Vechta", kKindAirfield, {52.724, 8.196}},
        {83, "Den Helder Radar", kKindRadarSite, {52.955, 4.760}},
        {84, "Heligoland Radar", kKindRadarSite, {54.182, 7.886}},
        {85, "Gris Nez Radar", kKindRadarSite, {50.870, 1.584}},
        {100, "Watten", kKindCity, {50.830, 2.210}},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        const Target& t = game.Targets[p.number];
        const Map_Point exact = project(p.where);
        EXPECT_EQ(t.Name.trimmed(), p.name);
        EXPECT_EQ(t.Kind, p.kind);
        EXPECT_EQ(t.X, static_cast<float>(Round_Half_Even(exact.X)));
        EXPECT_EQ(t.Y, static_cast<float>(Round_Half_Even(exact.Y)));
    }
    for (int t = 1; t <= 100; ++t) {
        const Target& target = game.Targets[t];
        SCOPED_TRACE(std::to_string(t) + " " + target.Name.trimmed());
        const int expected_kind = t >= 42 && t <= 82   ? kKindAirfield
                                  : t >= 83 && t <= 85 ? kKindRadarSite
                                                       : kKindCity;
        EXPECT_EQ(target.Kind, expected_kind);
        EXPECT_GE(target.X, 0);
        EXPECT_LT(target.X, kMapWidth);
        EXPECT_GE(target.Y, 0);
        EXPECT_LT(target.Y, kMapHeight);
        if (target.Kind == kKindCity) {
            EXPECT_GT(target.Size_Acres, 0);
            EXPECT_EQ(target.Intact_Acres, target.Size_Acres);
            EXPECT_EQ(target.Flak_Max, target.Flak_Strength);
        }
        if (target.Kind == kKindAirfield) {
            EXPECT_EQ(target.Status, 100);
            EXPECT_EQ(target.Flak_Strength, 0);
        }
    }
}

TEST_F(StartScenario, AircraftTypesHoldTheWeekOneModels) {
    for (int code = 1; code <= 50; ++code) {
        const Aircraft_Type& type = game.Aircraft_Types[code];
        SCOPED_TRACE(std::to_string(code) + " " + type.Name.trimmed());
        EXPECT_FALSE(type.Name.trimmed().empty());
        EXPECT_EQ(Val(type.Image.str()), 1000 + code);
        EXPECT_TRUE(type.Side == kBritish || type.Side == kGerman);
        EXPECT_GT(type.Max_Range, type.Full_Load_Range);
    }
    for (int code = 51; code <= 75; ++code) {
        EXPECT_EQ(game.Aircraft_Types[code], Aircraft_Type{}) << code;
    }
    // Do 217, Bf 110, Ju 88, He 219, Bf 109, Fw 190.
    const std::array<int, 6> base_types = {9, 10, 11, 12, 14, 15};
    for (int i = 1; i <= 6; ++i) {
        const Aircraft_Type& model = game.Aircraft_Types[game.Current_Models[i]];
        SCOPED_TRACE(model.Name.trimmed());
        EXPECT_EQ(model.Base_Type, base_types[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(model.Side, kGerman);
        EXPECT_LE(model.Available_Turn, 1);
    }
}

TEST_F(StartScenario, EventsHoldTheDirectiveAndTheIntelligenceEvent) {
    for (int i = 1; i <= 15; ++i) {
        const Week_Event& event = game.Week_Events[i];
        SCOPED_TRACE(i);
        EXPECT_TRUE(event.Side == kBritish || event.Side == kGerman);
        EXPECT_FALSE(event.Message.trimmed().empty());
        EXPECT_GE(event.Kind, 0);
        EXPECT_LE(event.Kind, 8);
    }
    EXPECT_EQ(game.Week_Events[8].Kind, 8);
    EXPECT_EQ(game.Week_Events[7].Kind, 6);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
