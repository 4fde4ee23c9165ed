// The scenario settings' rules without a window: the week-1 defaults against the computer, the
// lock and the difficulty as the player meets it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/game.h"
#include "frontend/frm_settings_model.h"

namespace frontend {
namespace {
namespace VARNMOOR_UNITY_ID {

TEST(SettingsDefaults, OnlyWeekOneAgainstTheComputerOverridesTheSidesSetting) {
    const struct {
        int mode, week, side;
        int british, composition;  // after, from 4 and 0
    } cases[] = {
        {1, 1, 1, 2, 0},  // the British player always starts at "Easy"
        {1, 1, 2, 4, 1},  // the German player's Gruppen are "Pure"
        {1, 2, 1, 4, 0}, {1, 2, 2, 4, 0}, {1, 1, 0, 4, 0}, {2, 1, 1, 4, 0},
        {3, 1, 2, 4, 0}, {4, 1, 1, 4, 0}, {4, 1, 2, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "mode " << c.mode << " week " << c.week << " side " << c.side);
        core::GameState state;
        state.Game_Mode = static_cast<int16_t>(c.mode);
        state.Current_Week = static_cast<int16_t>(c.week);
        state.Player_Side = static_cast<int16_t>(c.side);
        state.British_Difficulty = 4;
        state.Gruppe_Composition = 0;
        Apply_Settings_Defaults(state);
        EXPECT_EQ(state.British_Difficulty, c.british);
        EXPECT_EQ(state.Gruppe_Composition, c.composition);
    }
}

// The joining computer of a network game shows the host's settings: a choice of its own would
// be applied on that computer alone.
TEST(SettingsLock, LaterWeeksTheGermanEmailPlayerAndTheJoiningComputerOnlySeeTheSettings) {
    const struct {
        int mode, week, side;
        bool locked;
    } cases[] = {
        {1, 1, 1, false}, {1, 1, 2, false}, {1, 2, 1, true}, {1, 44, 2, true},
        {4, 1, 2, true},  {4, 1, 1, false}, {4, 2, 1, true}, {2, 1, 2, false},
        {3, 1, 1, true},  {3, 1, 2, true},  {3, 5, 1, true}, {1, 0, 1, false},
    };
    for (const auto& c : cases) {
        core::GameState state;
        state.Game_Mode = static_cast<int16_t>(c.mode);
        state.Current_Week = static_cast<int16_t>(c.week);
        state.Player_Side = static_cast<int16_t>(c.side);
        EXPECT_EQ(Settings_Locked(state), c.locked)
            << "mode " << c.mode << " week " << c.week << " side " << c.side;
    }
}

TEST(SettingsLock, OwnDifficultyReadsFromThePlayersSideWithTheOpponentsMirrored) {
    const struct {
        int side, german, british;
        std::optional<std::string> text;
    } cases[] = {
        {2, 0, 1, "Very Hard"},  // an opponent at "Very Easy" makes a very hard game
        {2, 3, 0, "Hard"},       // no opponent setting: the player's own word
        {2, 0, 0, "Historical"}, {2, 4, 2, "Hard"},        {2, 1, 3, "Easy"},
        {2, 0, 4, "Very Easy"},  {1, 1, 0, "Very Hard"},   {1, 0, 2, "Easy"},
        {1, 2, 4, "Hard"},       {1, 4, 4, "Very Easy"},   {1, 0, 0, "Historical"},
        {1, 5, 0, std::nullopt},  // codes outside the list write nothing
        {1, 0, 7, std::nullopt}, {2, -1, 0, std::nullopt}, {2, 0, -2, std::nullopt},
        {0, 1, 1, std::nullopt}, {3, 1, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "side " << c.side << " German " << c.german << " British " << c.british);
        core::GameState state;
        state.Player_Side = static_cast<int16_t>(c.side);
        state.German_Difficulty = static_cast<int16_t>(c.german);
        state.British_Difficulty = static_cast<int16_t>(c.british);
        EXPECT_EQ(Locked_Difficulty_Text(state), c.text);
    }
}

TEST(SettingsLists, RowsHoldTheirVariablesCaptionsAndItems) {
    core::GameState state;
    int16_t* variables[] = {&state.German_Difficulty,       &state.British_Difficulty,
                            &state.He219_Availability,      &state.German_Setup,
                            &state.British_NF_Availability, &state.Gruppe_Composition};
    const char* captions[] = {"German Difficulty",
                              "British Difficulty",
                              "He 219 Availability",
                              "German Setup",
                              "British Nightfighter Availability",
                              "Gruppe Composition"};
    const std::vector<std::string> items[] = {
        {"Historical", "Very Easy", "Easy", "Hard", "Very Hard"},
        {"Historical", "Very Easy", "Easy", "Hard", "Very Hard"},
        {"Historical", "Early", "None"},
        {"Historical", "Random", "Player-Directed"},
        {"Historical", "Early", "None"},
        {"Historical", "Pure"},
    };
    for (int k = 0; k < kSettingCount; ++k) {
        EXPECT_EQ(&Setting_Variable(state, k), variables[k]) << k;
        EXPECT_STREQ(Setting_Caption(k), captions[k]);
        EXPECT_EQ(Setting_Items(k), items[k]) << k;
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend
