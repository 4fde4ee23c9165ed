#include "start_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/save_game_text.h"

namespace {

using content::GameData;

GameData real_content() {
    std::vector<content::Problem> problems;
    GameData data = content::read_game_data(VARNMOOR_CONTENT_DIR, problems);
    EXPECT_TRUE(problems.empty());
    return data;
}

std::string joined(const std::vector<content::Problem>& problems) {
    std::string text;
    for (const auto& p : problems) text += p.where + ": " + p.what + "\n";
    return text;
}

TEST(StartState, CommittedTablesFillTheStateWithoutProblems) {
    std::vector<content::Problem> problems;
    content::build_start_state(real_content(), problems);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// Every value differs from every other, so a field read from the wrong column shows.
TEST(StartState, EveryTableFieldLandsInItsRecordField) {
    GameData data = real_content();
    content::AircraftType& type = data.aircraft[60];
    type = {true, "Test Type", "1060", 9, 51, 37, 2, 33, 4.25f, 1.5f, 11, 12, 13, 14, 15, 8};
    content::WeekEvent& event = data.events[15];
    event = {true, 2, 3, "A message", 7};
    content::Unit& unit = data.units[150];
    unit = {};
    unit.defined = true;
    unit.name = "Test Squadron";
    unit.side = 1;
    unit.arrival = 5;
    unit.departure = 40;
    unit.ac_type = {4, 0, 0, 0};
    unit.ready = {17, 1, 2, 3};
    unit.repair = {4, 5, 6, 7};
    unit.ai_airfield = 61;
    unit.priority = 21;
    unit.primary_type = 4;
    unit.morale = 90;
    unit.experience = 75;
    unit.aces = 6;
    unit.status = 2;
    unit.insignia = 1250;
    content::Location& city = data.locations[100];
    city.size_acres = 700;
    city.intact_acres = 650;
    city.flak = 9;
    city.status = 7;
    city.radar_range = 300;
    city.radar_effectiveness = 45;
    city.industries = {{12, 80}, {7, 30}};

    std::vector<content::Problem> problems;
    const core::GameState s = content::build_start_state(data, problems);
    ASSERT_TRUE(problems.empty()) << joined(problems);

    const core::Aircraft_Type& a = s.Aircraft_Types[60];
    EXPECT_EQ(a.Name.view(), "Test Type           ");
    EXPECT_EQ(a.Image.trimmed(), "1060");
    EXPECT_EQ(
        std::vector<int>({a.Category, a.Max_Range, a.Full_Load_Range, a.Side, a.Speed, a.Main_Guns,
                          a.Oblique_Guns, a.Defensive_Guns, a.EW, a.Available_Turn, a.Base_Type}),
        std::vector<int>({9, 51, 37, 2, 33, 11, 12, 13, 14, 15, 8}));
    EXPECT_EQ(a.Max_Bomb_Load, 4.25f);
    EXPECT_EQ(a.Min_Bomb_Load, 1.5f);

    const core::Week_Event& e = s.Week_Events[15];
    EXPECT_EQ(std::vector<int>({e.Side, e.Value, e.Kind}), std::vector<int>({2, 3, 7}));
    EXPECT_EQ(e.Message.trimmed(), "A message");

    const core::Unit& u = s.Units[150];
    EXPECT_EQ(u.Name.trimmed(), "Test Squadron");
    EXPECT_EQ(std::vector<int>({u.Side, u.In_Use, u.Arrival_Turn, u.Departure_Turn, u.AI_Airfield,
                                u.Priority, u.Primary_Type, u.Morale, u.Experience, u.Readiness,
                                u.Aces, u.Status, u.Insignia, u.Total_Aircraft, u.Airfield}),
              std::vector<int>({1, 1, 5, 40, 61, 21, 4, 90, 75, 67, 6, 2, 1250, 45, 0}));
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(u.AC_Ready[k], unit.ready[static_cast<std::size_t>(k - 1)]) << k;
        EXPECT_EQ(u.AC_In_Repair[k], unit.repair[static_cast<std::size_t>(k - 1)]) << k;
    }

    const core::Target& t = s.Targets[100];
    EXPECT_EQ(std::vector<int>({t.Kind, t.Size_Acres, t.Intact_Acres, t.Flak_Strength, t.Flak_Max,
                                t.Status, t.Radar_Range, t.Radar_Effectiveness}),
              std::vector<int>({2, 700, 650, 9, 9, 7, 300, 45}));
    EXPECT_EQ(t.Industries[1], (core::Industry_Slot{12, 80, 80}));
    EXPECT_EQ(t.Industries[2], (core::Industry_Slot{7, 30, 30}));
    EXPECT_EQ(t.Industries[3], core::Industry_Slot{});
}

TEST(StartState, LocationsStandOnWholeMapUnitsOfTheProjection) {
    // The home point is exact; a place between two units goes to the nearer one.
    EXPECT_EQ(content::stored_map_point(core::kHomeGeoPoint).X, 208.0);
    EXPECT_EQ(content::stored_map_point(core::kHomeGeoPoint).Y, 556.0);

    const GameData data = real_content();
    std::vector<content::Problem> problems;
    const core::GameState s = content::build_start_state(data, problems);
    for (int n = 1; n <= content::kLocationCount; ++n) {
        const core::Map_Point exact =
            core::project(data.locations[static_cast<std::size_t>(n)].place);
        const core::Target& t = s.Targets[n];
        EXPECT_EQ(t.X, std::nearbyint(t.X)) << n;
        EXPECT_LE(std::abs(t.X - exact.X), 0.5) << n;
        EXPECT_LE(std::abs(t.Y - exact.Y), 0.5) << n;
    }
}

// Values the game's load derives are already in the file, so loading and saving it again
// changes nothing.
TEST(StartState, LoadDerivedValuesAreStoredAsTheGameDerivesThem) {
    GameData data = real_content();
    // An airfield given flak and a Gruppe with a single-engine Staffel.
    data.locations[44].flak = 5;
    data.units[2].ac_type[3] = 47;
    std::vector<content::Problem> problems;
    const core::GameState s = content::build_start_state(data, problems);
    ASSERT_TRUE(problems.empty()) << joined(problems);

    EXPECT_EQ(s.Targets[44].Flak_Strength, 0);
    EXPECT_EQ(s.Targets[3].Flak_Max, s.Targets[3].Flak_Strength);
    EXPECT_EQ(s.Missions[1].Mission_Type, 15);
    EXPECT_EQ(s.Missions[2].Mission_Type, 16);
    EXPECT_EQ(s.Missions[24].Mission_Type, 16);
    EXPECT_EQ(s.Missions[31].Mission_Type, 0);

    const std::string text = core::Game_File_Text(s, "start.qrv");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 394);
    core::GameState reloaded;
    ASSERT_FALSE(core::Read_Game_File_Text(reloaded, text).failure);
    EXPECT_EQ(core::Game_File_Text(reloaded, "start.qrv"), text);
}

TEST(StartState, BrokenScenarioValuesAreReported) {
    struct Case {
        const char* what;
        std::function<void(GameData&)> breaks;
        const char* where;
        const char* expected;
    };
    const Case cases[] = {
        {"unknown name", [](GameData& d) { d.scenario.values["Flak_Reserve"] = "20"; },
         "scenario Flak_Reserve", "not a value"},
        {"missing number", [](GameData& d) { d.scenario.values.erase("NF_Ammo"); },
         "scenario NF_Ammo", "missing"},
        {"missing pool", [](GameData& d) { d.scenario.values.erase("Pool_Ju88"); },
         "scenario Pool_Ju88", "missing"},
        {"missing text", [](GameData& d) { d.scenario.values.erase("Game_Month"); },
         "scenario Game_Month", "missing"},
        {"not a number", [](GameData& d) { d.scenario.values["Flak_Reserves"] = "20 points"; },
         "scenario Flak_Reserves", "not a whole number"},
        {"too big", [](GameData& d) { d.scenario.values["Pool_Lancaster"] = "40000"; },
         "scenario Pool_Lancaster", "16-bit"},
        {"unit value too big", [](GameData& d) { d.units[40].ready[0] = 70000; }, "unit 40 ready",
         "16-bit"},
    };
    for (const Case& c : cases) {
        GameData data = real_content();
        c.breaks(data);
        std::vector<content::Problem> problems;
        content::build_start_state(data, problems);
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const auto& p) {
            return p.where == c.where && p.what.find(c.expected) != std::string::npos;
        });
        EXPECT_TRUE(found) << c.what << "\n" << joined(problems);
    }
}

}  // namespace
