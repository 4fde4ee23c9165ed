// The week's new aircraft without windows: the notice goes to the question view only when the
// player's side has a type entering service, and the models are issued either way.
#include "campaign/new_aircraft.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/recording_views.h"
#include "core/game.h"

namespace campaign {
namespace {
namespace VARNMOOR_UNITY_ID {

TEST(NewAircraft, TellsTheQuestionViewOnlyOfAWeekWithTypesOfThePlayersSide) {
    const struct {
        int week, side;
        int notices;
    } cases[] = {{5, 1, 1}, {5, 2, 0}, {6, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "week " << c.week << " side " << c.side);
        core::Game game;
        for (int code = 0; code <= 75; ++code) game.Aircraft_Types[code] = core::Aircraft_Type{};
        core::Aircraft_Type& lancaster = game.Aircraft_Types[3];
        lancaster.Name = "Lancaster II";
        lancaster.Side = 1;
        lancaster.Available_Turn = 5;
        test_support::ScriptedQuestionView questions;
        questions.install(game);
        game.Current_Week = static_cast<int16_t>(c.week);
        game.Player_Side = static_cast<int16_t>(c.side);
        New_Aircraft(game);
        EXPECT_EQ(questions.new_aircraft_notices, c.notices);
        EXPECT_EQ(game.Current_Models[2], c.week <= 5 ? 26 : 29);
    }
}

// The command points report's close and the unit list both announce the week's types: the
// player sees them once a week; another week, another side or another game sees them again.
TEST(NewAircraft, TheNoticeComesOnceAWeek) {
    core::Game game;
    for (int code = 0; code <= 75; ++code) game.Aircraft_Types[code] = core::Aircraft_Type{};
    for (int week : {4, 5}) {
        core::Aircraft_Type& type = game.Aircraft_Types[week];
        type.Name = "Type of week " + std::to_string(week);
        type.Side = core::kBritish;
        type.Available_Turn = static_cast<int16_t>(week);
    }
    game.Aircraft_Types[6] = game.Aircraft_Types[4];
    game.Aircraft_Types[6].Side = core::kGerman;
    test_support::ScriptedQuestionView questions;
    questions.install(game);
    game.Player_Side = core::kBritish;
    game.Current_Week = 4;
    New_Aircraft(game);
    New_Aircraft(game);
    EXPECT_EQ(questions.new_aircraft_notices, 1) << "shown twice in one week";
    game.Current_Week = 5;
    New_Aircraft(game);
    EXPECT_EQ(questions.new_aircraft_notices, 2) << "next week's";
    game.Player_Side = core::kGerman;
    game.Current_Week = 4;
    New_Aircraft(game);
    EXPECT_EQ(questions.new_aircraft_notices, 3) << "the other side's";
    game.next_game_generation();
    New_Aircraft(game);
    EXPECT_EQ(questions.new_aircraft_notices, 4) << "another game's";
    EXPECT_EQ(game.Current_Models[2], 26) << "the models are issued every time";
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace campaign
