// A loaded game's clock: the load ends by showing the loaded time, so a game saved late in the
// evening comes back as night, with the night maps; the loaded week's sun times; and the
// forecast, which the saved game does not hold, comes back as the loaded weather gives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/recording_views.h"
#include "../support/save_game_test_util.h"
#include "core/game.h"
#include "core/save_game.h"
#include "core/save_game_text.h"
#include "game/load_game.h"
#include "simulation/weather.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

TEST(LoadClockTest, AGameSavedAt2300LoadsAsNightWithTheNightMaps) {
    struct Case {
        int hour;
        const char* before;
        const char* after;
        std::vector<std::string> maps;  // show_map_pictures calls: 1 day, 0 night
    };
    const Case cases[] = {
        {23, "Day", "Night", {"0"}},
        // Already night before the load: nothing to reload.
        {23, "Night", "Night", {}},
        {12, "Night", "Day", {"1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + " after " + c.before);
        Game saved;
        testing_util::fill_mid_campaign(saved);
        saved.Game_Hour = static_cast<int16_t>(c.hour);
        saved.Game_Minute = 0;
        saved.Sunrise_Time = "0420";
        saved.Sunset_Time = "1951";
        const std::string text = Game_File_Text(saved.state(), "late.btl");

        test_support::RecordingViews views({"show_map_pictures", "show_clock"});
        Game game;
        views.install(game);
        game.Day_Night = c.before;
        ASSERT_TRUE(game::Load_Game_Text(game, text, "late.btl"));
        EXPECT_EQ(game.Day_Night, c.after);
        EXPECT_EQ(game.Game_Time, c.hour == 23 ? "2300" : "1200");
        EXPECT_EQ(views.of("show_map_pictures"), c.maps);
        EXPECT_EQ(views.of("show_clock").size(), 1U);
    }
}

// The sunset and sunrise the operations panel shows are the loaded week's, not those of the
// game shown before the load (week 1's, behind the set-up menu that loads a turn file).
TEST(LoadClockTest, ALoadedGameShowsItsOwnSunTimes) {
    Game saved;
    testing_util::fill_mid_campaign(saved);
    saved.Sunset_Time = "1939";
    saved.Sunrise_Time = "0431";
    const std::string text = Game_File_Text(saved.state(), "week.btl");

    test_support::RecordingViews views({"show_sun_labels"});
    Game game;
    views.install(game);
    game.Sunset_Time = "1951";
    game.Sunrise_Time = "0420";
    ASSERT_TRUE(game::Load_Game_Text(game, text, "week.btl"));
    EXPECT_EQ(views.of("show_sun_labels"), std::vector<std::string>{"Sunset: 1939 Sunrise: 0431"});
}

// The weather briefing after a load shows what it showed before the save, whatever forecast the
// game that loads held before.
TEST(LoadClockTest, TheBombingForecastComesBackAsItWasSaved) {
    const struct {
        int low_clouds;
        int illumination;
        const char* rating;
    } cases[] = {{2, 60, "Good"}, {1, 50, "Very Good"}, {4, 0, "Very Poor"}, {3, 100, "Good"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rating);
        Game saved;
        testing_util::fill_mid_campaign(saved);
        saved.Low_Clouds = static_cast<int16_t>(c.low_clouds);
        saved.Illumination = static_cast<int16_t>(c.illumination);
        simulation::Set_Weather_Effects(saved);
        ASSERT_EQ(simulation::Bombing_Rating(saved.Bombing_Weather), c.rating);
        const std::string text = Game_File_Text(saved.state(), "forecast.btl");

        Game game;
        game.Bombing_Weather = 95;
        ASSERT_TRUE(game::Load_Game_Text(game, text, "forecast.btl"));
        EXPECT_EQ(game.Bombing_Weather, saved.Bombing_Weather);
        EXPECT_EQ(game.Landing_Conditions, saved.Landing_Conditions);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
