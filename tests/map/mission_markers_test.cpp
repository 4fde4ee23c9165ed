// The flights on the main window's maps as the night's rules place them: each icon centred on its
// flight on the close map and on the overview, the heading line in its side's colour, which of
// them are seen, the markers parked off the maps, their pictures, and the unit panel's fuel.
#include "panels/main_window/mission_markers.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

#include "../support/startup_test_fixture.h"
#include "core/record_reset.h"
#include "core/views.h"
#include "panels/logic/fighter_orders.h"
#include "simulation/map_position.h"
#include "simulation/movement.h"

namespace map {
namespace {
namespace VARNMOOR_UNITY_ID {

using panels::frmQRV;
namespace ui = platform::ui;

constexpr int kUnit = 5;
constexpr int kRaid = 33;

// Whether a slot's icons and heading lines are seen: close map, overview.
struct Seen {
    bool icon, icon2, line, line2;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* os) {
    *os << "icons " << s.icon << s.icon2 << " lines " << s.line << s.line2;
}

// A main window laid out and installed as the game's main window view, without the start-up.
class MissionMarkers : public core::testing_util::StartupTest {
protected:
    MissionMarkers() {
        m_window = std::make_unique<frmQRV>(app, game, environment);
        m_window->Lay_Out_Main_Window();
        game.views().install(static_cast<core::MainWindowView&>(*m_window));
        game.Player_Side = core::kGerman;
    }
    ~MissionMarkers() override {
        game.views().remove(static_cast<const core::MainWindowView&>(*m_window));
    }

    frmQRV& w() { return *m_window; }

    // Slot `slot` flying from (x, y) toward (dest_x, dest_y), with the single-engine icons.
    core::Mission& flight(int slot, int side, int activity, float x, float y, float dest_x,
                          float dest_y) {
        core::Mission& m = game.Missions[slot];
        m = core::Mission{};
        m.Side = static_cast<int16_t>(side);
        m.Activity = static_cast<int16_t>(activity);
        m.Gruppe = static_cast<int16_t>(slot);
        m.X = x;
        m.Y = y;
        m.Dest_X = dest_x;
        m.Dest_Y = dest_y;
        game.views().main_window().set_mission_bitmaps(slot, panels::kSingleEngineIconFull,
                                                       panels::kSingleEngineIconHalf);
        return m;
    }

    // Whether `control` is the frontmost of its map's items.
    static bool in_front(const ui::Control& control) {
        return control.Container()->children().back() == &control;
    }

    Seen seen(int slot) {
        return {w().imgMission[slot].Visible(), w().imgMission2[slot].Visible(),
                w().linFacing[slot].Visible(), w().linFacing2[slot].Visible()};
    }

private:
    std::unique_ptr<frmQRV> m_window;
};

TEST_F(MissionMarkers, AFlightStandsCentredOnBothMapsWithItsHeadingLine) {
    struct Case {
        const char* name;
        int slot, side, activity;
        float dest_x, dest_y;
        // The heading line's end, from the flight, on either map.
        int reach_x, reach_y;
        int32_t colour;
    };
    // From (401, 301): on the overview (200, 150).
    const Case cases[] = {
        {"British raid flying east", kRaid, core::kBritish, core::kActivityFlying, 700, 301, 30, 0,
         65280},
        {"German sortie flying north", kUnit, core::kGerman, core::kActivityFlying, 401, 100, 0,
         -30, 65535},
        {"German sortie flying home south", kUnit, core::kGerman, core::kActivityFlyingHome, 401,
         600, 0, 30, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flight(c.slot, c.side, c.activity, 401, 301, c.dest_x, c.dest_y).Plotted = 1;
        simulation::Update_Raid_Position(game, c.slot);

        const ui::Image& icon = w().imgMission[c.slot];
        const ui::Image& icon2 = w().imgMission2[c.slot];
        // 32 x 32 icons, centred on the flight: (401, 301) and (200, 150) on the overview.
        ASSERT_EQ(std::make_pair(icon.Width(), icon.Height()), std::make_pair(32, 32));
        ASSERT_EQ(std::make_pair(icon2.Width(), icon2.Height()), std::make_pair(32, 32));
        EXPECT_EQ(std::make_pair(icon.Left(), icon.Top()), std::make_pair(385, 285));
        EXPECT_EQ(std::make_pair(icon2.Left(), icon2.Top()), std::make_pair(184, 134));
        const ui::Line& line = w().linFacing[c.slot];
        const ui::Line& line2 = w().linFacing2[c.slot];
        EXPECT_EQ(std::make_tuple(line.X1(), line.Y1(), line.X2(), line.Y2()),
                  std::make_tuple(401, 301, 401 + c.reach_x, 301 + c.reach_y));
        EXPECT_EQ(std::make_tuple(line2.X1(), line2.Y1(), line2.X2(), line2.Y2()),
                  std::make_tuple(200, 150, 200 + c.reach_x, 150 + c.reach_y));
        EXPECT_EQ(line.BorderColor().rgb_long(), c.colour);
        EXPECT_EQ(line2.BorderColor().rgb_long(), c.colour);

        EXPECT_EQ(seen(c.slot), (Seen{true, true, true, true}));
        EXPECT_TRUE(in_front(icon));
        EXPECT_TRUE(in_front(icon2));
    }
}

// A flight placed for the first time after a load: its icons have never been given a picture
// by the night, yet it stands centred at once and then shows its own icon.
TEST_F(MissionMarkers, AFlightPlacedForTheFirstTimeStandsCentred) {
    game.Player_Side = core::kBritish;
    core::Mission& m = game.Missions[kRaid];
    m = core::Mission{};
    m.Side = core::kBritish;
    m.Mission_Type = core::kMissionMainForce;
    m.Activity = core::kActivityFlying;
    m.X = 401;
    m.Y = 301;
    m.Dest_X = 700;
    m.Dest_Y = 301;
    simulation::Update_Raid_Position(game, kRaid);
    const ui::Image& icon = w().imgMission[kRaid];
    const ui::Image& icon2 = w().imgMission2[kRaid];
    EXPECT_EQ(std::make_pair(icon.Left(), icon.Top()), std::make_pair(385, 285));
    EXPECT_EQ(std::make_pair(icon2.Left(), icon2.Top()), std::make_pair(184, 134));
    const ui::Picture main_force =
        app.pictures().file(game.install_folder() / "icons" / "raf4e1.ico");
    ASSERT_NE(main_force, nullptr);
    EXPECT_EQ(icon.picture(), main_force);
    EXPECT_EQ(icon2.picture(), main_force);
}

TEST_F(MissionMarkers, AFlightBetweenPixelsStandsOnTheNearest) {
    // North-east from (100.75, 200.25): the line's end lies at (121.96.., 179.04..).
    flight(kUnit, core::kGerman, core::kActivityFlying, 100.75F, 200.25F, 300.75F, 0.25F);
    simulation::Update_Raid_Position(game, kUnit);
    const ui::Line& line = w().linFacing[kUnit];
    EXPECT_EQ(game.Missions[kUnit].Heading, 45);
    // The 32-pixel icon's corner at (84.75, 184.25).
    EXPECT_EQ(std::make_pair(w().imgMission[kUnit].Left(), w().imgMission[kUnit].Top()),
              std::make_pair(85, 184));
    EXPECT_EQ(std::make_tuple(line.X1(), line.Y1(), line.X2(), line.Y2()),
              std::make_tuple(101, 200, 122, 179));
}

TEST_F(MissionMarkers, WhoSeesAFlightAndWhenItsLineIsHidden) {
    struct Case {
        const char* name;
        int slot, side, activity, plotted;
        Seen seen;
    };
    const Case cases[] = {
        {"a German sortie flying",
         kUnit,
         core::kGerman,
         core::kActivityFlying,
         0,
         {true, true, true, true}},
        {"a British raid the German radar has plotted",
         kRaid,
         core::kBritish,
         core::kActivityFlying,
         1,
         {true, true, true, true}},
        {"a British raid the German radar has not plotted",
         kRaid,
         core::kBritish,
         core::kActivityFlying,
         0,
         {false, false, false, false}},
        {"a German sortie landing",
         kUnit,
         core::kGerman,
         core::kActivityLanding,
         0,
         {true, true, false, false}},
        {"a German sortie on its last landing pulse",
         kUnit,
         core::kGerman,
         core::kActivityLandingLast,
         0,
         {true, true, false, false}},
        {"a German sortie intercepting",
         kUnit,
         core::kGerman,
         core::kActivityIntercepting,
         0,
         {true, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seen before, so that what the rules hide shows.
        game.views().main_window().show_mission_markers(c.slot);
        flight(c.slot, c.side, c.activity, 401, 301, 700, 301).Plotted =
            static_cast<int16_t>(c.plotted);
        simulation::Update_Raid_Position(game, c.slot);
        EXPECT_EQ(seen(c.slot), c.seen);
    }
}

TEST_F(MissionMarkers, ALandedFlightIsParkedOffBothMapsAsItWasSeen) {
    for (bool was_seen : {true, false}) {
        SCOPED_TRACE(was_seen ? "seen" : "hidden");
        core::Mission& m = flight(kUnit, core::kGerman, core::kActivityFlying, 401, 301, 700, 301);
        simulation::Update_Raid_Position(game, kUnit);
        if (!was_seen) game.views().main_window().hide_mission_markers(kUnit);
        const Seen before = seen(kUnit);

        m.Activity = core::kActivityLanded;
        simulation::Update_Raid_Position(game, kUnit);
        for (const ui::Image* icon : {&w().imgMission[kUnit], &w().imgMission2[kUnit]}) {
            EXPECT_EQ(icon->Left(), panels::kOffScreen) << icon->Name();
            EXPECT_EQ(icon->Top(), panels::kOffScreen) << icon->Name();
        }
        for (const ui::Line* line : {&w().linFacing[kUnit], &w().linFacing2[kUnit]}) {
            EXPECT_EQ(std::make_tuple(line->X1(), line->Y1(), line->X2(), line->Y2()),
                      std::make_tuple(-300, -300, -300, -300))
                << line->Name();
        }
        EXPECT_EQ(seen(kUnit), before);
    }
}

TEST_F(MissionMarkers, TheIconsTakeTheirPicturesOnEachMap) {
    flight(kUnit, core::kGerman, core::kActivityFlying, 401, 301, 700, 301);
    EXPECT_EQ(w().imgMission[kUnit].picture(),
              app.pictures().resource(panels::kSingleEngineIconFull));
    EXPECT_EQ(w().imgMission2[kUnit].picture(),
              app.pictures().resource(panels::kSingleEngineIconHalf));

    // A raid being planned takes the raid icon's file on both maps.
    flight(kRaid, core::kBritish, core::kActivityFlying, 401, 301, 700, 301);
    core::Reset_Mission(game, kRaid);
    const ui::Picture& raid_icon = w().imgMission[kRaid].picture();
    ASSERT_NE(raid_icon, nullptr);
    EXPECT_NE(raid_icon, app.pictures().resource(panels::kSingleEngineIconFull));
    EXPECT_EQ(w().imgMission2[kRaid].picture(), raid_icon);
}

TEST_F(MissionMarkers, ASlotWithoutItsMarkersIsLeftAlone) {
    // Before the layout, and past the last slot, nothing exists to place.
    frmQRV bare(app, game, environment);
    core::Mission_Marker_Place place;
    place.x = 10;
    place.y = 10;
    for (int slot : {1, core::kMissionSlots.last + 1}) {
        SCOPED_TRACE(slot);
        Place_Mission_Marker(bare, slot, place);
        Show_Mission_Markers(bare, slot, true);
        Hide_Mission_Heading_Lines(bare, slot);
        Park_Mission_Markers(bare, slot);
        Set_Mission_Bitmaps(bare, slot, panels::kSingleEngineIconFull,
                            panels::kSingleEngineIconHalf);
    }
    EXPECT_FALSE(bare.imgMission.exists(1));
}

TEST_F(MissionMarkers, TheShownUnitsFuelStandsOnTheUnitPanel) {
    core::Mission& m = flight(kUnit, core::kGerman, core::kActivityPatrolling, 401, 301, 401, 301);
    m.Speed = 270;
    m.Fuel = 14;
    m.Order = core::kOrderPatrol;
    game.Units[kUnit].Airfield = 0;
    w().lblFuel.Caption("");
    simulation::Check_Fuel(game, kUnit);
    EXPECT_EQ(w().lblFuel.Caption(), "") << "not the unit shown";
    game.Current_Unit = kUnit;
    simulation::Check_Fuel(game, kUnit);
    EXPECT_EQ(w().lblFuel.Caption(), "Fuel:  140 min");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace map
