// The map views as rules: overview clicks, bringing a point into view, zooming in, switching the
// zoom level, the map load keeping the view, the radar arcs and the edge scrolling's ticks.
#include "map/logic/map_scroll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/rules_harness.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/sound_effects.h"
#include "map/logic/map_display.h"

namespace map {
namespace {
namespace VARNMOOR_UNITY_ID {

using Calls = std::vector<std::string>;

constexpr float kScale = 17.83F;
// The scroll position's ends: the map less the viewport.
constexpr float kMaxScrollX = 1783 - 805, kMaxScrollY = 1588 - 690;
// The sound of a map scroll plays buffer 18 at this volume.
constexpr int kScrollBuffer = 18, kScrollVolume = -1500;

test_support::HarnessOptions recording() {
    test_support::HarnessOptions options;
    options.fresh_data_folder = false;
    options.record_views = true;
    return options;
}

class MapScroll : public ::testing::Test {
protected:
    MapScroll() : h(recording()) {
        core::Init_DirectSound(game);
        game.Play_Sound = true;
        game.Game_State = core::kStatePlanning;
    }

    // The full map up, scrolled to (x, y), its frame over that part of the overview.
    void full_map_at(float x, float y) {
        game.Map_Zoomed = 1;
        game.Map_Scale = kScale;
        game.Last_Map_Scroll_X = game.Map_Scroll_X = x;
        game.Last_Map_Scroll_Y = game.Map_Scroll_Y = y;
        game.World_Frame_Shape = {x / kScale, y / kScale, 44, 38, true};
        game.World_Point_X = 40;
        game.World_Point_Y = 40;
        h.recorder.calls.clear();
        h.device.clear_calls();
    }

    int scroll_sounds() {
        const auto buffer = game.sound_effects()->buffer(kScrollBuffer);
        const auto plays = h.device.calls_of(platform::audio::AudioCallKind::Play);
        return static_cast<int>(std::count_if(plays.begin(), plays.end(), [&](const auto& call) {
            return call.buffer == buffer && call.volume == kScrollVolume;
        }));
    }

    test_support::RulesHarness h;
    core::Game& game = h.game;
};

TEST_F(MapScroll, OverviewClicksScrollNoFurtherThanTheMapAtBothEnds) {
    struct Case {
        const char* name;
        float x, y;
        float scroll_x, scroll_y;
    };
    const Case cases[] = {
        {"top-left corner", 0, 0, 0, 0},
        {"near the left and top edges", 3, 4, 0, 0},
        {"the middle", 50, 44.5F, 50 * kScale - 402.5F, 794 - 345},
        {"near the right and bottom edges", 97, 87, kMaxScrollX, kMaxScrollY},
        {"the bottom-right corner", 100, 89, kMaxScrollX, kMaxScrollY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        full_map_at(300, 300);
        picWorld_MouseUp(game, c.x, c.y);
        EXPECT_FLOAT_EQ(game.Map_Scroll_X, c.scroll_x);
        EXPECT_FLOAT_EQ(game.Map_Scroll_Y, c.scroll_y);
        EXPECT_FLOAT_EQ(game.Last_Map_Scroll_X, c.scroll_x);
        EXPECT_FLOAT_EQ(game.Last_Map_Scroll_Y, c.scroll_y);
        EXPECT_EQ(game.World_Point_X, c.x);
        EXPECT_EQ(game.World_Point_Y, c.y);
        EXPECT_NEAR(game.World_Frame_Shape.Left, c.scroll_x / kScale, 1e-3);
        EXPECT_NEAR(game.World_Frame_Shape.Top, c.scroll_y / kScale, 1e-3);
        EXPECT_EQ(h.recorder.of("scroll_full_map").size(), 1U);
        EXPECT_EQ(h.recorder.of("place_range_corner").size(), 1U);
        EXPECT_EQ(scroll_sounds(), 1);
    }

    // With the half-scale map up the overview does nothing.
    full_map_at(300, 300);
    game.Map_Zoomed = 0;
    picWorld_MouseUp(game, 90, 80);
    EXPECT_EQ(game.Last_Map_Scroll_X, 300);
    EXPECT_TRUE(h.recorder.calls.empty());
    EXPECT_EQ(scroll_sounds(), 0);
}

TEST_F(MapScroll, CenterObjectScrollsOnlyForAPointOutsideTheMargins) {
    struct Case {
        const char* name;
        float last_x, last_y;
        float x, y;
        int game_state;
        bool moves;
        float scroll_x, scroll_y;
    };
    const Case cases[] = {
        {"the viewport's middle", 400, 300, 802, 645, core::kStatePlanning, false, 400, 300},
        {"on the day margins", 400, 300, 430, 330, core::kStatePlanning, false, 400, 300},
        {"on the far margins", 400, 300, 1175, 960, core::kStatePlanning, false, 400, 300},
        {"near the top by day", 400, 300, 802, 450, core::kStatePlanning, false, 400, 300},
        {"near the top at night", 400, 300, 802, 450, core::kStateNightRunning, true, 400, 105},
        {"near the top during a pulse", 400, 300, 802, 450, core::kStatePulse, true, 400, 105},
        {"near the top in a replay", 400, 300, 802, 450, core::kStateReplaying, true, 400, 105},
        {"right, centred", 0, 0, 900, 300, core::kStatePlanning, true, 497.5F, 0},
        {"right, at the map's end", 400, 300, 1300, 645, core::kStatePlanning, true, kMaxScrollX,
         300},
        {"left, from far right", 600, 300, 500, 645, core::kStatePlanning, true, 97.5F, 300},
        {"left, from near the left", 400, 300, 300, 645, core::kStatePlanning, true, 0, 300},
        {"below, at the map's end", 400, 300, 802, 1000, core::kStatePlanning, true, 400,
         kMaxScrollY},
        {"above, at the map's top", 400, 300, 802, 310, core::kStatePlanning, true, 400, 0},
        {"a negative point", 400, 300, -5, 20, core::kStatePlanning, false, 400, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        full_map_at(c.last_x, c.last_y);
        game.Game_State = static_cast<int16_t>(c.game_state);
        Center_Object(game, c.x, c.y);
        EXPECT_FLOAT_EQ(game.Last_Map_Scroll_X, c.scroll_x);
        EXPECT_FLOAT_EQ(game.Last_Map_Scroll_Y, c.scroll_y);
        EXPECT_EQ(h.recorder.of("scroll_full_map").size(), c.moves ? 1U : 0U);
        EXPECT_EQ(scroll_sounds(), c.moves ? 1 : 0);
        if (!c.moves) {
            EXPECT_EQ(game.World_Point_X, 40);
            continue;
        }
        // The overview point stands at the centre of the frame over the new view, so that the
        // next overview step starts from the view on screen.
        EXPECT_NEAR(game.World_Point_X, std::clamp(c.scroll_x / kScale + 22, 15.0F, 85.0F), 1e-3);
        EXPECT_NEAR(game.World_Point_Y, std::clamp(c.scroll_y / kScale + 19, 15.0F, 74.0F), 1e-3);
        EXPECT_EQ(h.recorder.of("place_range_corner").size(), 1U);
    }
}

TEST_F(MapScroll, AnOverviewStepAfterCenterObjectContinuesFromTheView) {
    full_map_at(0, 0);
    Center_Object(game, 900, 300);
    ASSERT_FLOAT_EQ(game.Last_Map_Scroll_X, 497.5F);
    // The arrow keys and the edge scrolling re-centre on the overview point: without a step the
    // map must stay within a few map units of where Center_Object put it.
    picWorld_MouseUp(game, game.World_Point_X, game.World_Point_Y);
    EXPECT_NEAR(game.Last_Map_Scroll_X, 497.5F, 15);
    EXPECT_NEAR(game.Last_Map_Scroll_Y, 0, 15);
}

TEST_F(MapScroll, CenterObjectAndZoomInChangeNothingOnTheHalfScaleMap) {
    full_map_at(400, 300);
    game.Map_Zoomed = 0;
    Center_Object(game, 1500, 1400);
    Zoom_In(game, 1500, 1400);
    EXPECT_EQ(game.Last_Map_Scroll_X, 400);
    EXPECT_EQ(game.Last_Map_Scroll_Y, 300);
    EXPECT_EQ(game.World_Point_X, 40);
    EXPECT_TRUE(h.recorder.calls.empty());
    EXPECT_EQ(scroll_sounds(), 0);
}

TEST_F(MapScroll, ZoomInCentresOnThePointAsFarAsTheMapReaches) {
    struct Case {
        const char* name;
        float x, y;
        float scroll_x, scroll_y;
    };
    const Case cases[] = {
        {"near the top-left", 100, 100, 0, 0},
        {"on half the viewport", 402.5F, 345, 0, 0},
        {"inside", 1000, 800, 597.5F, 455},
        {"near the bottom-right", 1700, 1500, kMaxScrollX, kMaxScrollY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        full_map_at(300, 300);
        game.World_Frame_Shape.Visible = false;
        Zoom_In(game, c.x, c.y);
        EXPECT_FLOAT_EQ(game.Last_Map_Scroll_X, c.scroll_x);
        EXPECT_FLOAT_EQ(game.Last_Map_Scroll_Y, c.scroll_y);
        EXPECT_TRUE(game.World_Frame_Shape.Visible);
        EXPECT_NEAR(game.World_Point_X, c.scroll_x / kScale + 22, 1e-3);
        EXPECT_NEAR(game.World_Point_Y, c.scroll_y / kScale + 19, 1e-3);
        EXPECT_EQ(scroll_sounds(), 0);
    }
}

TEST_F(MapScroll, TwoSwitchesReturnToTheSameViewWithTheFrameAtTheCorner) {
    full_map_at(300, 200);
    Switch_Maps(game);
    EXPECT_EQ(game.Map_Zoomed, 0);
    EXPECT_EQ(h.recorder.calls,
              (Calls{"show_overview_map 1", "set_menu_face 2 332", "place_world_frame 1 1 94 87 0",
                     "enable_world_map 0", "set_menu_tooltip 2 Zoom-in (Click or Press 'C')",
                     "draw_radar_arcs", "set_map_move_timer 1 0"}));
    h.recorder.calls.clear();
    Switch_Maps(game);
    EXPECT_EQ(game.Map_Zoomed, 1);
    EXPECT_EQ(
        h.recorder.calls,
        (Calls{"show_overview_map 0", "enable_world_map 1", "set_menu_face 2 334",
               "set_menu_tooltip 2 Zoom-out (Click or Press 'C')", "place_world_frame 1 1 44 38 1",
               "place_range_corner 300 200", "draw_radar_arcs", "set_map_move_timer 1 1"}));
    // The full map was never moved and keeps its scroll.
    EXPECT_EQ(game.Last_Map_Scroll_X, 300);
    EXPECT_EQ(game.Last_Map_Scroll_Y, 200);

    // Any other zoom value changes nothing.
    h.recorder.calls.clear();
    game.Map_Zoomed = 2;
    Switch_Maps(game);
    EXPECT_EQ(game.Map_Zoomed, 2);
    EXPECT_TRUE(h.recorder.calls.empty());
}

TEST_F(MapScroll, LoadMapKeepsTheZoomAndWithTheFullMapUpItsView) {
    // At sunset with the full map up: the view stays and keeps working.
    full_map_at(300, 200);
    game.Day_Night = "Night";
    Load_Map(game);
    EXPECT_EQ(game.Map_Zoomed, 1);
    EXPECT_FLOAT_EQ(game.Map_Scale, kScale);
    EXPECT_EQ(game.Last_Map_Scroll_X, 300);
    EXPECT_EQ(game.Last_Map_Scroll_Y, 200);
    EXPECT_EQ(game.World_Point_X, 40);
    EXPECT_EQ(game.World_Frame_Shape,
              (core::World_Frame{300 / kScale, 200 / kScale, 44, 38, true}));
    EXPECT_EQ(h.recorder.of("show_map_pictures"), Calls{"0"});
    EXPECT_EQ(h.recorder.of("draw_radar_arcs").size(), 1U);
    picWorld_MouseUp(game, 50, 44.5F);
    EXPECT_EQ(scroll_sounds(), 1) << "the overview click works after the load";

    // With the half-scale map up the views reset.
    full_map_at(300, 200);
    game.Map_Zoomed = 0;
    game.Day_Night = "Day";
    Load_Map(game);
    EXPECT_EQ(game.Map_Zoomed, 0);
    EXPECT_EQ(game.Last_Map_Scroll_X, 0);
    EXPECT_EQ(game.Last_Map_Scroll_Y, 0);
    EXPECT_EQ(game.World_Point_X, 15);
    EXPECT_EQ(game.World_Point_Y, 15);
    EXPECT_EQ(game.World_Frame_Shape, (core::World_Frame{1, 1, 94, 87, true}));
    EXPECT_EQ(h.recorder.of("show_map_pictures"), Calls{"1"});
}

TEST_F(MapScroll, TheFirstEdgeTimerArmsTheSecondInABandAndSetsThePointerByMode) {
    struct Case {
        const char* name;
        int x, y;
        int pending_action;
        bool armed;
        const char* cursor;
    };
    const Case cases[] = {
        {"left band", 188, 400, 0, true, "1"},
        {"right band", 996, 69, 16, true, "3"},
        {"top band", 500, 79, 50, true, "4"},
        {"bottom band", 188, 760, 120, true, "10"},
        {"left band's X above the map", 192, 68, 0, false, "1"},
        {"top band's Y beside the map", 187, 74, 0, false, "1"},
        {"the map's middle", 500, 400, 90, false, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        full_map_at(300, 300);
        game.Pending_Action = static_cast<int16_t>(c.pending_action);
        tmrMapMove_Timer(game, 1, c.x, c.y);
        EXPECT_EQ(game.Hover_Start_X, c.x);
        EXPECT_EQ(game.Hover_Start_Y, c.y);
        EXPECT_EQ(game.Cursor_Point.X, c.x);
        const std::string title = "Mouse X: " + core::Str(c.x) + "   // Mouse Y: " + core::Str(c.y);
        EXPECT_EQ(h.recorder.of("set_developer_title"), Calls{title});
        EXPECT_EQ(h.recorder.of("set_map_move_timer"),
                  c.armed ? (Calls{"2 0", "2 1"}) : Calls{"2 0"});
        EXPECT_EQ(h.recorder.of("set_cursor"), Calls{c.cursor});
    }

    // The British player's unit list stops both timers; the half-scale map stops the first.
    full_map_at(300, 300);
    game.Player_Side = core::kBritish;
    game.Info_List_Kind = 3;
    tmrMapMove_Timer(game, 1, 188, 400);
    tmrMapMove_Timer(game, 2, 188, 400);
    game.Info_List_Kind = 0;
    game.Map_Zoomed = 0;
    tmrMapMove_Timer(game, 1, 188, 400);
    EXPECT_TRUE(h.recorder.calls.empty());
}

TEST_F(MapScroll, TheSecondEdgeTimerStepsTheOverviewPointWithinItsEdges) {
    struct Case {
        const char* name;
        float world_x, world_y;
        int start_x, start_y, end_x, end_y;
        float moved_x, moved_y;
        int scrolls;
    };
    const Case cases[] = {
        {"left", 40, 40, 192, 400, 192, 400, 30, 40, 1},
        {"right", 40, 40, 990, 400, 993, 404, 50, 40, 1},
        {"up", 40, 40, 500, 70, 500, 70, 40, 30, 1},
        {"down", 40, 40, 500, 755, 500, 755, 40, 50, 1},
        {"a corner scrolls both ways", 40, 40, 192, 74, 192, 74, 30, 30, 2},
        {"moved six pixels", 40, 40, 192, 400, 192, 406, 40, 40, 0},
        {"out past the left edge", 8, 40, 192, 400, 192, 400, 15, 40, 1},
        {"out past the right edge", 95, 40, 990, 400, 990, 400, 85, 40, 1},
        {"out past the bottom edge", 40, 85, 500, 755, 500, 755, 40, 74, 1},
        {"into the left margin", 15, 40, 192, 400, 192, 400, 5, 40, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        full_map_at(300, 300);
        game.World_Point_X = c.world_x;
        game.World_Point_Y = c.world_y;
        game.Hover_Start_X = static_cast<float>(c.start_x);
        game.Hover_Start_Y = static_cast<float>(c.start_y);
        tmrMapMove_Timer(game, 2, c.end_x, c.end_y);
        EXPECT_EQ(game.Hover_End_X, c.end_x);
        EXPECT_EQ(game.Hover_End_Y, c.end_y);
        EXPECT_EQ(game.World_Point_X, c.moved_x);
        EXPECT_EQ(game.World_Point_Y, c.moved_y);
        EXPECT_EQ(h.recorder.of("set_map_move_timer"), Calls{"2 0"});
        EXPECT_EQ(static_cast<int>(h.recorder.of("scroll_full_map").size()), c.scrolls);
        EXPECT_EQ(h.recorder.of("set_cursor"), c.scrolls > 0 ? Calls{"5"} : Calls{});
    }
}

TEST_F(MapScroll, ThePlannerSetsTheTargetPointerOverTheMapAtAnyZoom) {
    struct Case {
        const char* name;
        int zoomed;
        int x, y;
        const char* cursor;
        int pending_action;
    };
    const Case cases[] = {
        {"half-scale map, over the map", 0, 500, 400, "6", 90},
        {"full map, over the map", 1, 600, 300, "1 6", 90},
        {"left of the map", 0, 187, 400, "1", 0},
        {"right of the map", 0, 995, 400, "1", 0},
        {"above the map", 0, 500, 67, "1", 0},
        {"below the map", 0, 500, 761, "1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        full_map_at(300, 300);
        game.Map_Zoomed = static_cast<int16_t>(c.zoomed);
        game.Game_State = core::kStateRaidPlanner;
        game.Pending_Action = 0;
        tmrMapMove_Timer(game, 1, c.x, c.y);
        std::string cursors;
        for (const std::string& code : h.recorder.of("set_cursor")) {
            cursors += (cursors.empty() ? "" : " ") + code;
        }
        EXPECT_EQ(cursors, c.cursor);
        EXPECT_EQ(game.Pending_Action, c.pending_action);
        EXPECT_EQ(game.Hover_Start_X, c.x);
    }
}

TEST_F(MapScroll, RadarArcsOfTheCoastAndTheRadarSitesOnBothMaps) {
    game.Targets[83].X = 501;
    game.Targets[83].Y = 333;
    game.Targets[84].X = 900;
    game.Targets[84].Y = 701;
    game.Targets[85].X = 1201;
    game.Targets[85].Y = 95;
    const core::Radar_Arcs arcs = Radar_Arcs_Of(game);
    constexpr int32_t kNavy = 0x800000, kDarkRed = 197;
    const core::Radar_Arc full[] = {
        {40, 555, 320, kNavy, 7, 4, 0.9},       {-60, 250, 300, kNavy, 7, 6.1, 3},
        {501, 333, 600, kDarkRed, 7, 1.1, 3.5}, {900, 701, 600, kDarkRed, 7, 1.6, 2.72},
        {1201, 95, 600, kDarkRed, 7, 1.87, 3},
    };
    const core::Radar_Arc half[] = {
        {20, 277, 160, kNavy, 3, 4, 0.9},       {-30, 125, 150, kNavy, 3, 6.1, 3},
        {250, 166, 300, kDarkRed, 3, 1.1, 3.5}, {450, 350, 300, kDarkRed, 3, 1.59, 2.72},
        {600, 47, 300, kDarkRed, 3, 1.87, 3},
    };
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(arcs.full_map[i], full[i]);
        EXPECT_EQ(arcs.half_map[i], half[i]);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace map
