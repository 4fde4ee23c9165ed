// The flights on the real main window's maps: a planned raid's route on the British planning map,
// and a night on the full map with the raids' and sorties' icons, their heading lines and the
// flights' boxes on the overview.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "../support/window_picture.h"
#include "core/game.h"
#include "core/utilities.h"
#include "map/logic/flight_map.h"
#include "map/logic/map_display.h"
#include "night_play_fixture.h"
#include "panels/logic/fighter_orders.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::kLongestNightMs;

constexpr int kRaid = test_support::kFixtureRaids[0].slot;

class MainWindowFlights : public testing_util::NightPlayWindow {
protected:
    // The frame's colour at a point of a picture box's own drawing area.
    platform::render::Color frame_pixel(const platform::ui::PictureBox& box, double x, double y) {
        const platform::render::Point at = box.screen_origin();
        const platform::render::Point client = box.client_origin();
        return app.render_frame().pixel(at.x + client.x + static_cast<int>(x),
                                        at.y + client.y + static_cast<int>(y));
    }
    static std::pair<int, int> corner(const platform::ui::Control& c) {
        return {c.Left(), c.Top()};
    }
};

TEST_F(MainWindowFlights, TheBritishPlanningMapShowsAPlannedRoute) {
    load_fixture(core::kBritish);
    frmQRV& w = window();
    ASSERT_TRUE(w.PicParent2.shown_on_screen()) << "planning opens on the half-scale map";
    game.Current_Mission = kRaid;
    map::Draw_Raid_Route(game, kRaid, map::kRouteDraw);
    run_for(100);

    const auto route = map::Raid_Route_Of(game, kRaid);
    ASSERT_TRUE(route.has_value()) << "the fixture raid has its target";
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        const platform::ui::Line& leg = w.linRaid2[k];
        EXPECT_EQ(leg.X1(), route->half_points[k - 1].X);
        EXPECT_EQ(leg.Y2(), route->half_points[k].Y);
    }
    // The legs start and end at the home base's centre on both maps.
    EXPECT_EQ(w.linRaid[1].X1(), w.imgUKBase.Left() + w.imgUKBase.Width() / 2);
    EXPECT_EQ(w.linRaid[8].Y2(), w.imgUKBase.Top() + w.imgUKBase.Height() / 2);
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(corner(w.imgCP2[k]),
                  (std::pair{static_cast<int>(route->half_waypoint_markers[k - 1].X),
                             static_cast<int>(route->half_waypoint_markers[k - 1].Y)}));
        EXPECT_TRUE(w.imgCP2[k].shown_on_screen());
    }
    EXPECT_TRUE(w.imgTargetM2.shown_on_screen());
    EXPECT_TRUE(w.imgMission2[kRaid].Visible());

    // The legs out to the target are green, those home dark green, each 3 pixels wide: somewhere
    // along every leg the frame shows its ink across three pixels.
    const platform::render::Color outbound = platform::render::rgb(0, 192, 0);
    const platform::render::Color homeward = platform::render::rgb(0, 64, 0);
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        const platform::ui::Line& leg = w.linRaid2[k];
        const platform::render::Color ink = k <= 4 ? outbound : homeward;
        EXPECT_EQ(leg.BorderColor(), ink);
        EXPECT_EQ(leg.BorderWidth(), 3);
        EXPECT_EQ(w.linRaid[k].BorderColor(), ink);
        EXPECT_EQ(w.linRaid[k].BorderWidth(), 3);
        const int dx = leg.X2() - leg.X1(), dy = leg.Y2() - leg.Y1();
        const bool steep = std::abs(dy) > std::abs(dx);
        bool three_wide = false;
        for (int step = 3; step <= 7 && !three_wide; ++step) {
            const double x = leg.X1() + dx * step / 10.0, y = leg.Y1() + dy * step / 10.0;
            three_wide = true;
            for (int across = -1; across <= 1; ++across) {
                three_wide = three_wide && frame_pixel(w.picMap2, steep ? x + across : x,
                                                       steep ? y : y + across) == ink;
            }
        }
        EXPECT_TRUE(three_wide);
    }

    test_support::Window_Picture(app, w, "map-british-route");

    // Taking the route off parks every leg and marker, and leaves the home base where it was.
    const auto base = corner(w.imgUKBase2);
    map::Draw_Raid_Route(game, kRaid, map::kRouteRemove);
    EXPECT_EQ(corner(w.imgCP2[1]), (std::pair{kOffScreen, kOffScreen}));
    EXPECT_EQ(w.linRaid2[4].X2(), kOffScreen);
    EXPECT_EQ(corner(w.imgUKBase2), base);
}

TEST_F(MainWindowFlights, ANightOnTheFullMapWithIconsHeadingLinesAndOverviewBoxes) {
    load_fixture(core::kGerman);
    frmQRV& w = window();
    start_night();
    // Until the Main Force raid flies out; then the player sends two Gruppen after the raids and
    // keeps the first one selected, so that its ring follows its sortie.
    int64_t ran = 0;
    while (ran < kLongestNightMs && game.Missions[kRaid].Activity != core::kActivityFlying) {
        run_for(1000);
        ran += 1000;
    }
    ASSERT_EQ(game.Missions[kRaid].Activity, core::kActivityFlying);
    std::vector<int> sent;
    for (int unit : core::kGermanUnits) {
        const core::Unit& u = game.Units[unit];
        if (sent.size() == 2) break;
        if (!core::Unit_Available(game, unit, core::kGerman) ||
            !core::kLocations.contains(u.Airfield) || u.AC_Ready[1] <= 0 ||
            game.Missions[unit].Activity != core::kActivityFree) {
            continue;
        }
        panels::Commit_Interceptors(game, unit, kRaid);
        sent.push_back(unit);
    }
    ASSERT_EQ(sent.size(), 2U);
    game.Current_Unit = static_cast<int16_t>(sent[0]);
    // Two pulses: the sorties take off and fly.
    run_for(2 * 8000 + 1000);
    const core::Mission& sortie = game.Missions[sent[0]];
    ASSERT_GE(sortie.Activity, core::kActivityFlying) << "pulse " << game.Current_Pulse;

    // The full map, scrolled so that the selected Gruppe's sortie stands in the middle.
    map::Switch_Maps(game);
    ASSERT_TRUE(w.picParent.shown_on_screen());
    w.picMap.Move(static_cast<int>(w.picParent.Width() / 2 - sortie.X),
                  static_cast<int>(w.picParent.Height() / 2 - sortie.Y));
    // A clip of the night may stand over the overview map: this picture is of the maps.
    w.picVFrame.Visible(false);
    run_for(100);

    for (int slot : {kRaid, sent[0], sent[1]}) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(w.imgMission[slot].Visible());
        EXPECT_TRUE(w.linFacing[slot].Visible());
    }
    EXPECT_TRUE(w.imgMission[sent[0]].shown_on_screen());
    // Every flight in the air has its box on the overview, in its side's colour.
    const std::vector<core::Overview_Dot> dots =
        map::Overview_Dots(game, map::Overview_Scale(game));
    ASSERT_GE(dots.size(), 3U);
    int seen = 0;
    for (const core::Overview_Dot& dot : dots) {
        const double x = (dot.left + dot.right) / 2, y = (dot.top + dot.bottom) / 2;
        if (x >= w.picWorld.ScaleWidth() || y >= w.picWorld.ScaleHeight()) continue;
        ++seen;
        const auto colour = frame_pixel(w.picWorld, x, y);
        // A later box may lie over an earlier one; each centre shows some flight's colour.
        EXPECT_TRUE(colour == platform::render::rgb(255, 0, 0) ||
                    colour == platform::render::rgb(0, 255, 0));
    }
    EXPECT_GE(seen, 1);

    test_support::Window_Picture(app, w, "map-night-full");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
