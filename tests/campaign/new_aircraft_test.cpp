// The week's new aircraft without windows: the notice goes to the question view only when the
// player's side has a type entering service, and the models are issued either way.
#include "campaign/new_aircraft.h"

#include <gtest/gtest.h>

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

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace campaign
