// The night's weather on both computers of a network game while the host reports it at 16:00,
// still daylight: the client's panel shows what the host's shows, line by line of the report,
// and follows the clock once the night's clock moves.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../support/peer_pair.h"
#include "core/game.h"
#include "core/views.h"
#include "simulation/clock.h"
#include "simulation/weather.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

// The weather panel as each report line comes up.
struct PanelWatcher : core::MainWindowView {
    explicit PanelWatcher(core::Game& watched) : game(watched) {}
    void show_weather(const core::Weather_Display& shown) override { last = shown.lblIllumination; }
    void combat_reports_changed(const core::CombatReportView&) override {
        at_report.emplace_back(game.Message_Text, last.value_or("nothing shown"));
    }
    core::Game& game;
    std::optional<std::string> last;
    std::vector<std::pair<std::string, std::string>> at_report;
};

// Both computers at the night's start of an August week: the clock at 16:00 by daylight, the
// week's weather a clear sky under a half moon.
void night_begins(core::Game& game) {
    game.Game_State = core::kStatePulse;
    game.Network_Moment = core::NetworkMoment::Night;
    game.Game_Month = "Aug";
    game.Sunset_Time = "1951";
    game.Sunrise_Time = "0420";
    game.Game_Hour = 16;
    game.Game_Minute = 0;
    game.Moon_Phase = 2;
    game.High_Clouds = core::kClear;
    game.Low_Clouds = core::kScattered;
    game.Illumination = 80;
    simulation::Update_Clock_Display(game);
    simulation::Show_Weather(game);
}

TEST(NightWeather, WhileTheHostReportsTheNightsWeatherBothPanelsShowItThenTheClockRules) {
    test_support::PeerPair pair;
    core::Game& host = pair.host();
    core::Game& client = pair.client();
    for (core::Game* game : {&host, &client}) night_begins(*game);
    pair.deliver_all();
    ASSERT_EQ(client.Day_Night, "Day");
    PanelWatcher host_panel(host);
    PanelWatcher client_panel(client);
    host.views().install(static_cast<core::MainWindowView&>(host_panel));
    client.views().install(static_cast<core::MainWindowView&>(client_panel));

    // August's 8s double both covers: tonight is scattered above and overcast below, 60 % light.
    host.random().script_rolls({8, 8});
    simulation::Change_Weather(host);
    ASSERT_EQ(host.Illumination, 60);
    pair.deliver_all();

    const std::string tonight = "Illumination:  60%";
    ASSERT_FALSE(host_panel.at_report.empty());
    EXPECT_EQ(client_panel.at_report.size(), host_panel.at_report.size());
    for (std::size_t line = 0; line < client_panel.at_report.size(); ++line) {
        const auto& [report, shown] = client_panel.at_report[line];
        SCOPED_TRACE(report);
        EXPECT_EQ(shown, tonight) << "the host's panel showed "
                                  << host_panel.at_report[line].second;
    }
    EXPECT_EQ(client_panel.last, tonight) << "the report is over, the clock still at 16:00";

    // Once the night's clock has moved (the client's with the host's), the weather the host
    // shows is shown by the hour on both: daylight still.
    simulation::Advance_Game_Clock(host);
    simulation::Show_Weather(host);
    pair.deliver_all();
    EXPECT_EQ(host_panel.last, "Illumination: 100%");
    EXPECT_EQ(client_panel.last, host_panel.last);
    EXPECT_EQ(client.Game_Time, host.Game_Time);

    host.views().remove(static_cast<const core::MainWindowView&>(host_panel));
    client.views().remove(static_cast<const core::MainWindowView&>(client_panel));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
