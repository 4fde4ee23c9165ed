// A new campaign: the state Start_New_Game leaves, the scenario settings of Set_Game_Level
// (command points, modifiers, He 219, basing, night fighters, composition) and the computer's
// name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "../support/recording_views.h"
#include "../support/save_game_test_util.h"
#include "core/computer_name.h"
#include "core/data_files.h"
#include "core/game.h"
#include "core/scenario_settings.h"
#include "core/text.h"
#include "game/new_game_setup.h"
#include "platform/files/game_path.h"
#include "platform/files/text_file.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

GameConfig scenario_config() {
    GameConfig config;
    config.install_folder = VARNMOOR_GAME_DIR;
    return config;
}

// A game of the starting scenario, as a new campaign has it before the settings.
class NewGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Data_File_IO(game, kLoadAircraftFile));
        game::Start_New_Game(game);
        game.Game_Mode = kModeComputer;
        peer.install(game);
    }
    std::vector<int> based_gruppen() const {
        std::vector<int> based;
        for (int g = 1; g <= 30; ++g) {
            if (game.Units[g].Airfield > 0) based.push_back(g);
        }
        return based;
    }
    static std::string message(std::initializer_list<std::string> fields) {
        std::string text;
        for (const std::string& f : fields) text += f + std::string(kFieldSeparatorText);
        return text;
    }

    Game game{scenario_config()};
    test_support::RecordingViews peer{{"send_to_peer"}};
    std::vector<std::pair<int32_t, std::string>>& sent = peer.sent;
};

TEST_F(NewGameTest, StartsInPlanningOnTheFirstOfAugust) {
    EXPECT_EQ(game.Current_Week, 1);
    EXPECT_EQ(game.Game_Day, 1);
    EXPECT_EQ(game.Game_Month, "Aug");
    EXPECT_EQ(game.Game_Hour, 9);
    EXPECT_EQ(game.Game_Minute, 0);
    EXPECT_EQ(game.Day_Night, "Day");
    EXPECT_EQ(game.Game_State, kStatePlanning);
    EXPECT_TRUE(game.Is_New_Game);
    EXPECT_TRUE(game.Game_Running);
    EXPECT_EQ(game.Victory_Level, 3);
    EXPECT_EQ(game.British_Command_Points, game.British_CP_Base);
    EXPECT_EQ(game.German_Command_Points, game.German_CP_Base);
    for (int t = 1; t <= 100; ++t) {
        if (game.Targets[t].Kind != kKindAirfield) continue;
        EXPECT_EQ(game.Targets[t].Status, 100) << t;
        EXPECT_EQ(game.Targets[t].Intact_Acres, 100) << t;
    }
}

TEST_F(NewGameTest, ANewGameRollsTheFirstWeeksWeatherExceptOnTheClient) {
    using Sent = std::pair<int32_t, std::string>;
    struct Case {
        int mode;
        bool rolled;
        std::vector<Sent> weather;
    };
    const Case cases[] = {
        {kModeComputer, true, {}},
        {kModeHost, true, {{5, message({"220", " 70", " 1", " 3", " 2"})}}},
        {kModeEmail, true, {}},
        {kModeClient, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        sent.clear();
        game.Game_Mode = static_cast<int16_t>(c.mode);
        game.Sunset_Pulse = 0;
        // Under week 1's half moon, August's 2 clears the high cloud and 9 breaks the low cloud.
        game.random().script_rolls({2, 9});
        game::Start_New_Game(game);
        EXPECT_EQ(game.random().scripted_rolls_left(), c.rolled ? 0U : 2U);
        while (game.random().scripted_rolls_left() > 0) Roll(game, 10);
        if (c.rolled) {
            EXPECT_EQ(game.Sunset_Pulse, 24);
            EXPECT_EQ(game.Moon_Phase, 2);
            EXPECT_EQ(game.High_Clouds, 1);
            EXPECT_EQ(game.Low_Clouds, 3);
            EXPECT_EQ(game.Illumination, 70);
            EXPECT_EQ(game.Landing_Conditions, "Good");
            EXPECT_EQ(game.Bombing_Weather, 67);
        } else {
            // The loaded week's sun table gives the night's pulses; no weather is rolled.
            EXPECT_EQ(game.Sunset_Pulse, 24);
            EXPECT_EQ(game.Moon_Phase, 1);
        }
        std::vector<Sent> weather;
        for (const Sent& s : sent) {
            if (s.second.rfind(message({"220"}), 0) == 0) weather.push_back(s);
        }
        EXPECT_EQ(weather, c.weather);
    }
}

TEST_F(NewGameTest, ANewGameForgetsTheCampaignBefore) {
    const Unit first_squadron = game.Units[31];
    game.British_Losses = 412;
    game.German_Losses = 80;
    game.Research_Level[3] = 4;
    game.Research_Points[6] = 9;
    game.Victory_Points = 17;
    game.Current_Week = 12;
    game.Game_State = kStateNightRunning;
    game.British_Password = "secret";
    game.German_Password = "geheim";
    game.Units[31].AC_Ready[1] = 1;
    game::Initialize_Game_Data(game);
    game::Start_New_Game(game);
    EXPECT_EQ(game.British_Losses, 0);
    EXPECT_EQ(game.German_Losses, 0);
    EXPECT_EQ(game.Research_Level[3], 0);
    EXPECT_EQ(game.Research_Points[6], 0);
    // Scored afresh: nothing destroyed, and a week-1 loss rate of 0 is worth 4 points.
    EXPECT_EQ(game.Victory_Points, 4);
    EXPECT_EQ(game.Victory_Level, 3);
    EXPECT_EQ(game.Current_Week, 1);
    EXPECT_EQ(game.Game_State, kStatePlanning);
    EXPECT_TRUE(game.British_Password.empty());
    EXPECT_TRUE(game.German_Password.empty());
    EXPECT_EQ(game.Units[31], first_squadron);
}

TEST_F(NewGameTest, DifficultiesSetCommandPointsAndModifiers) {
    struct Case {
        int german, british;
        int german_cp, british_cp;
        // The modifiers as multiples of their scenario values (0: set to 0).
        int intercept_factor, bombing_factor;
    };
    const Case cases[] = {
        {0, 0, 7, 10, 0, 0},  {1, 1, 9, 14, -4, -4}, {2, 2, 8, 12, 1, 1},
        {3, 3, 6, 8, -1, -1}, {4, 4, 5, 8, -4, -4},  {2, 4, 8, 8, 2, -2},
        {4, 2, 5, 12, -2, 2}, {1, 0, 9, 10, 2, 0},   {0, 3, 7, 8, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "German " << c.german << ", British " << c.british);
        game::Start_New_Game(game);
        game.German_Intercept_Modifier = 3;
        game.British_Bombing_Modifier = 5;
        game.German_Difficulty = static_cast<int16_t>(c.german);
        game.British_Difficulty = static_cast<int16_t>(c.british);
        game::Set_Game_Level(game);
        EXPECT_EQ(game.German_CP_Base, c.german_cp);
        EXPECT_EQ(game.German_Command_Points, c.german_cp);
        EXPECT_EQ(game.British_CP_Base, c.british_cp);
        EXPECT_EQ(game.British_Command_Points, c.british_cp);
        EXPECT_EQ(game.German_Intercept_Modifier, 3 * c.intercept_factor);
        EXPECT_EQ(game.British_Bombing_Modifier, 5 * c.bombing_factor);
    }
}

TEST_F(NewGameTest, UnknownDifficultyChangesNothingInItsStep) {
    game.German_Intercept_Modifier = 3;
    game.British_Bombing_Modifier = 5;
    const int16_t german_cp = game.German_CP_Base, british_cp = game.British_CP_Base;
    game.German_Difficulty = 7;
    game.British_Difficulty = -1;
    game::Set_Game_Level(game);
    EXPECT_EQ(game.German_CP_Base, german_cp);
    EXPECT_EQ(game.British_CP_Base, british_cp);
    EXPECT_EQ(game.German_Intercept_Modifier, 3);
    EXPECT_EQ(game.British_Bombing_Modifier, 5);
}

TEST_F(NewGameTest, NothingChangesAfterWeekOneNorForTheGermanByEmail) {
    struct Case {
        const char* name;
        int week, mode, side, setup;
        bool runs;
    };
    const Case cases[] = {
        {"week 2", 2, kModeComputer, 1, kLevelHistorical, false},
        {"e-mail German, random", 1, kModeEmail, 2, kSetupRandom, false},
        {"e-mail German, historical", 1, kModeEmail, 2, kLevelHistorical, false},
        {"e-mail German, player-directed", 1, kModeEmail, 2, kSetupPlayerDirected, true},
        {"e-mail British, random", 1, kModeEmail, 1, kSetupRandom, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::Start_New_Game(game);
        game.Current_Week = static_cast<int16_t>(c.week);
        game.Game_Mode = static_cast<int16_t>(c.mode);
        game.Player_Side = static_cast<int16_t>(c.side);
        game.German_Setup = static_cast<int16_t>(c.setup);
        game.German_Difficulty = kDifficultyVeryEasy;
        game.German_CP_Base = 1;
        game::Set_Game_Level(game);
        EXPECT_EQ(game.German_CP_Base, c.runs ? 9 : 1);
    }
}

TEST_F(NewGameTest, HistoricalSetupKeepsTheScenarioBasing) {
    const std::vector<int> before = based_gruppen();
    ASSERT_FALSE(before.empty());
    game::Set_Game_Level(game);
    EXPECT_EQ(based_gruppen(), before);
    EXPECT_EQ(game.Research_Level[kHe219Research], 0);
    EXPECT_EQ(game.Replacement_Pool[kHe219BaseType], 1);
}

TEST_F(NewGameTest, PlayerDirectedTakesEveryGruppeOffItsAirfieldAndTellsThePeer) {
    game.Game_Mode = kModeHost;
    game.German_Setup = kSetupPlayerDirected;
    const std::vector<int> before = based_gruppen();
    std::vector<int> airfields;
    for (int g : before) airfields.push_back(game.Units[g].Airfield);
    game::Set_Game_Level(game);
    EXPECT_TRUE(based_gruppen().empty());
    for (int t : airfields) EXPECT_EQ(game.Targets[t].Based_Unit, 0) << t;
    ASSERT_EQ(sent.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(sent[i].first, 5);
        EXPECT_EQ(sent[i].second, message({"24", "2", " " + std::to_string(before[i])}));
    }
}

TEST_F(NewGameTest, TheNetworkClientSendsNoBasingMessages) {
    game.Game_Mode = kModeClient;
    game.German_Setup = kSetupPlayerDirected;
    game::Set_Game_Level(game);
    EXPECT_TRUE(based_gruppen().empty());
    EXPECT_TRUE(sent.empty());
}

// The joining computer's OK: the host's settings arrived applied, the modifiers as the host left
// them and the Gruppen based by the host's messages. Applying them once more here would negate a
// "Hard" modifier back and base the Gruppen by this computer's own dice.
TEST_F(NewGameTest, TheJoiningComputersOkLeavesTheSettingsAsTheHostSentThem) {
    game.Game_Mode = kModeClient;
    game.German_Difficulty = kDifficultyHard;
    game.German_Setup = kSetupRandom;
    game.German_Intercept_Modifier = -3;
    const std::vector<int> based = based_gruppen();
    ASSERT_FALSE(based.empty());
    const auto airfields = [&] {
        std::vector<int> fields;
        for (int g : based) fields.push_back(game.Units[g].Airfield);
        return fields;
    };
    const std::vector<int> before = airfields();
    game::Accept_Scenario_Settings(game);
    EXPECT_EQ(game.German_Intercept_Modifier, -3);
    EXPECT_EQ(based_gruppen(), based);
    EXPECT_EQ(airfields(), before);
    EXPECT_TRUE(sent.empty());
}

// A small world: airfields at locations 3, 7 and 9; Gruppen 1 and 2 in service from week 1,
// Gruppe 3 from week 5.
class RandomBasingTest : public NewGameTest {
protected:
    void SetUp() override {
        NewGameTest::SetUp();
        for (int t = 1; t <= 100; ++t) game.Targets[t] = Target{};
        for (int t : {3, 7, 9}) game.Targets[t].Kind = kKindAirfield;
        for (int g = 1; g <= 30; ++g) game.Units[g] = Unit{};
        for (int g : {1, 2, 3}) {
            Unit& u = game.Units[g];
            u.In_Use = 1;
            u.Side = 2;
            u.Arrival_Turn = g == 3 ? 5 : 1;
            u.Departure_Turn = 44;
        }
        game.Game_Mode = kModeHost;
        game.German_Setup = kSetupRandom;
    }
};

TEST_F(RandomBasingTest, EachAvailableGruppeTakesTheAirfieldItsRollFallsOn) {
    // Gruppe 1: 6 at location 3, 1 at 7. Gruppe 2: 1 at location 3.
    game.random().script_uniforms({0.5, 0.0, 0.0});
    game::Set_Game_Level(game);
    EXPECT_EQ(game.Units[1].Airfield, 7);
    EXPECT_EQ(game.Units[2].Airfield, 3);
    EXPECT_EQ(game.Units[3].Airfield, 0);
    EXPECT_EQ(game.Targets[7].Based_Unit, 1);
    EXPECT_EQ(game.Targets[3].Based_Unit, 2);
    EXPECT_EQ(game.Targets[9].Based_Unit, 0);
    const std::vector<std::pair<int32_t, std::string>> expected = {
        {5, message({"24", "1", " 1", " 7"})},
        {5, message({"24", "1", " 2", " 3"})},
    };
    EXPECT_EQ(sent, expected);
}

TEST_F(RandomBasingTest, APassWithoutATakerStartsAgainAtTheFirstLocation) {
    // Three misses (3, 7, 9), then a hit at location 3 on the second pass.
    game.random().script_uniforms({0.9, 0.9, 0.9, 0.05, 0.0});
    game::Set_Game_Level(game);
    EXPECT_EQ(game.Units[1].Airfield, 3);
    EXPECT_EQ(game.Units[2].Airfield, 7);
}

TEST_F(RandomBasingTest, AGruppeWithNoFreeAirfieldLeftStaysUnbased) {
    game.Targets[7] = Target{};
    game.Targets[9] = Target{};
    game.random().script_uniforms({0.0});
    game::Set_Game_Level(game);
    EXPECT_EQ(game.Units[1].Airfield, 3);
    EXPECT_EQ(game.Units[2].Airfield, 0);
    EXPECT_EQ(game.program_log().lines().back(), " ...ERROR: No free airfield for Gruppe 2");
}

TEST_F(NewGameTest, He219AvailabilitySetsProductionAndPool) {
    struct Case {
        int setting, level, pool;
    };
    for (const Case c : {Case{0, 0, 1}, Case{1, 3, 3}, Case{2, 0, 0}}) {
        SCOPED_TRACE(c.setting);
        game::Start_New_Game(game);
        game.He219_Availability = static_cast<int16_t>(c.setting);
        game::Set_Game_Level(game);
        EXPECT_EQ(game.Research_Level[kHe219Research], c.level);
        EXPECT_EQ(game.Replacement_Pool[kHe219BaseType], c.pool);
    }
}

TEST_F(NewGameTest, BritishNightFighterAvailabilitySetsArrivals) {
    std::vector<int16_t> scenario;
    for (int u = 106; u <= 111; ++u) scenario.push_back(game.Units[u].Arrival_Turn);
    struct Case {
        int setting;
        std::vector<int16_t> arrivals;
    };
    const Case cases[] = {
        {0, scenario},
        {1, {scenario[0], 1, scenario[2], 1, 1, 1}},
        {2, {99, 99, 99, 99, 99, 99}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        game::Start_New_Game(game);
        game.British_NF_Availability = static_cast<int16_t>(c.setting);
        game::Set_Game_Level(game);
        std::vector<int16_t> arrivals;
        for (int u = 106; u <= 111; ++u) arrivals.push_back(game.Units[u].Arrival_Turn);
        EXPECT_EQ(arrivals, c.arrivals);
    }
}

// Aircraft types of a few base types, and Gruppen flying a mix of them.
class CompositionTest : public NewGameTest {
protected:
    void SetUp() override {
        NewGameTest::SetUp();
        const std::pair<int, int> types[] = {{12, 9},  {26, 10}, {23, 10}, {34, 11},
                                             {38, 12}, {47, 14}, {49, 15}, {43, 13}};
        for (auto [type, base] : types)
            game.Aircraft_Types[type].Base_Type = static_cast<int16_t>(base);
        const int16_t models[] = {12, 26, 34, 38, 47, 49};
        for (int i = 1; i <= 6; ++i) game.Current_Models[i] = models[i - 1];
        game.Gruppe_Composition = kCompositionPure;
    }
    void fly(int gruppe, int primary, std::initializer_list<int> types) {
        Unit& u = game.Units[gruppe];
        u.Primary_Type = static_cast<int16_t>(primary);
        int s = 1;
        for (int t : types) u.AC_Type[s++] = static_cast<int16_t>(t);
    }
    std::vector<int> staffeln(int gruppe) const {
        std::vector<int> types;
        for (int s = 1; s <= 4; ++s) types.push_back(game.Units[gruppe].AC_Type[s]);
        return types;
    }
};

TEST_F(CompositionTest, PureGivesEveryStaffelOfAnotherBaseTypeTheModel) {
    fly(2, 10, {23, 34, 26, 12});  // Bf 110 Gruppe with a Ju 88 and a Do 217 Staffel
    fly(3, 11, {34, 23, 34, 34});  // Ju 88 Gruppe with a Bf 110 Staffel
    fly(4, 13, {43, 23, 34, 12});  // a primary type without a model: left alone
    fly(5, 12, {38, 34, 38, 38});  // He 219
    game::Set_Game_Level(game);
    EXPECT_EQ(staffeln(2), (std::vector<int>{23, 26, 26, 26}));
    EXPECT_EQ(staffeln(3), (std::vector<int>{34, 34, 34, 34}));
    EXPECT_EQ(staffeln(4), (std::vector<int>{43, 23, 34, 12}));
    EXPECT_EQ(staffeln(5), (std::vector<int>{38, 38, 38, 38}));
}

TEST_F(CompositionTest, WithoutTheHe219ItsGruppenGetTheJu88AndGruppeOneBecomesBf110) {
    game.He219_Availability = kAvailabilityNone;
    fly(1, 12, {38, 38, 34, 38});
    fly(5, 12, {38, 38, 38, 34});
    game::Set_Game_Level(game);
    EXPECT_EQ(game.Units[1].Primary_Type, 10);
    EXPECT_EQ(staffeln(1), (std::vector<int>{26, 26, 26, 26}));
    EXPECT_EQ(staffeln(5), (std::vector<int>{34, 34, 34, 34}));
}

TEST_F(CompositionTest, HistoricalCompositionChangesNoStaffel) {
    game.Gruppe_Composition = kLevelHistorical;
    fly(2, 10, {23, 34, 26, 12});
    game::Set_Game_Level(game);
    EXPECT_EQ(staffeln(2), (std::vector<int>{23, 34, 26, 12}));
}

// A starting scenario that plans a raid: slot 33 flies against location 12 with squadron 31.
// The slots are emptied before the scenario is read, so its raid is what the new game holds.
TEST(NewGameScenarioTest, RaidsThatTheScenarioPlansStay) {
    testing_util::TempFolder install;
    const auto scenario = platform::files::map_game_path(VARNMOOR_GAME_DIR, "\\Data\\start.qrv");
    std::vector<std::string> lines =
        testing_util::split_lines(platform::files::read_file(scenario).value());
    ASSERT_EQ(lines.size(), 394U);
    std::string& raid = lines[303 + 33 - 1];
    for (const auto& [field, value] :
         {std::pair{1, "1"}, {4, "1"}, {9, "12"}, {28, "18"}, {30, "\"C\""}, {32, "1"}}) {
        raid = testing_util::with_field(raid, field, value);
    }
    std::string& squadron = lines[3 + 31 - 1];
    squadron = testing_util::with_field(squadron, 23, "33");
    std::filesystem::create_directories(install / "Data");
    std::ofstream(install / "Data" / "start.qrv", std::ios::binary)
        << testing_util::join_lines(lines);

    GameConfig config;
    config.install_folder = install.path();
    Game game(config);
    // A raid of the campaign before, with values of its night that no file holds.
    game.Missions[33].Pulses_Flown = 7;
    game.Missions[33].Time_Over_Target = "0130 hrs";
    game.Missions[40].Activity = 6;
    game.Units[35].Assigned_Mission = 40;
    game.Units[35].Attacks_Made = 2;
    game::Initialize_Game_Data(game);
    game::Start_New_Game(game);

    const Mission& planned = game.Missions[33];
    EXPECT_EQ(planned.Activity, 1);
    EXPECT_EQ(planned.Mission_Type, 1);
    EXPECT_EQ(planned.Target, 12);
    EXPECT_EQ(planned.Aircraft, 18);
    EXPECT_EQ(planned.Name, "C");
    EXPECT_EQ(planned.Side, kBritish);
    EXPECT_EQ(game.Units[31].Assigned_Mission, 33);
    EXPECT_EQ(planned.Pulses_Flown, 0);
    // Not the last campaign's: the scenario's route and take-off give it.
    EXPECT_EQ(planned.Time_Over_Target, "1800 hrs");
    EXPECT_EQ(game.Missions[40].Activity, 0);
    EXPECT_EQ(game.Units[35].Attacks_Made, 0);
}

TEST(ComputerName, TextBeforeTheFirstZeroOrNothing) {
    struct Case {
        std::string buffer;
        const char* name;
    };
    const Case cases[] = {
        {std::string("wellington") + '\0' + std::string(69, ' '), "wellington"},
        {std::string(80, ' '), ""},
        {std::string(1, '\0') + std::string(79, ' '), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Computer_Name_From_Buffer(c.buffer), c.name);
    EXPECT_LT(Get_Computer_Name().size(), 80u);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
