#include "panels/main_window/flight_drawings.h"

#include <cstdint>
#include <limits>

#include "core/numbers.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/panel_style.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

// Drawing widths of the range ring on the close map and on the half map.
constexpr int kCloseMapDrawWidth = 7;
constexpr int kHalfMapDrawWidth = 3;

// The route's controls of one map.
struct RouteControls {
    ui::ControlArray<ui::Line>& legs;
    ui::ControlArray<ui::Image>& waypoints;
    ui::Image& target;
    ui::Image& base;
    ui::ControlArray<ui::Image>& icons;
};

// A map point in whole pixels, the nearest (a half to the even neighbour), kept on the 16-bit
// positions controls have.
int flight_pixel(double value) {
    return core::to_whole<int>(core::Round_Half_Even(value), std::numeric_limits<int16_t>::min(),
                               std::numeric_limits<int16_t>::max());
}

void apply_route(RouteControls map, int slot, const std::array<core::Map_Point, 9>& points,
                 const std::array<core::Map_Point, 6>& waypoint_markers,
                 const core::Map_Point& target_marker) {
    for (int k = 1; k <= 8; ++k) {
        if (!map.legs.exists(k)) continue;
        const core::Map_Point& from = points[k - 1];
        const core::Map_Point& to = points[k];
        map.legs[k].set_points(flight_pixel(from.X), flight_pixel(from.Y), flight_pixel(to.X),
                               flight_pixel(to.Y));
    }
    for (int k = 1; k <= 6; ++k) {
        if (!map.waypoints.exists(k)) continue;
        const core::Map_Point& corner = waypoint_markers[k - 1];
        map.waypoints[k].Move(flight_pixel(corner.X), flight_pixel(corner.Y));
        style::show_in_front(map.waypoints[k]);
    }
    map.target.Move(flight_pixel(target_marker.X), flight_pixel(target_marker.Y));
    style::show_in_front(map.target);
    style::show_in_front(map.base);
    if (map.icons.exists(slot)) style::show_in_front(map.icons[slot]);
}

}  // namespace

void Apply_Overview_Dots(frmQRV& window, const std::vector<core::Overview_Dot>& dots) {
    ui::PictureBox& world = window.picWorld;
    world.Cls();
    world.FillStyle(0);
    for (const core::Overview_Dot& dot : dots) {
        world.FillColor(render::Color::from_rgb_long(dot.fill_colour));
        world.Line(dot.left, dot.top, dot.right, dot.bottom, render::kBlack, "B");
    }
}

void Clear_Map_Drawings(frmQRV& window) {
    window.picMap.Cls();
    window.picMap2.Cls();
    window.picMap.DrawWidth(kCloseMapDrawWidth);
    window.picMap2.DrawWidth(kHalfMapDrawWidth);
}

void Apply_Range_Ring(frmQRV& window, const core::Range_Ring& ring) {
    const render::Color colour = render::Color::from_rgb_long(ring.colour);
    window.picMap.Circle(ring.x, ring.y, ring.radius, colour);
    window.picMap2.Circle(ring.half_x, ring.half_y, ring.half_radius, colour);
}

void Apply_Raid_Route(frmQRV& window, int slot, const core::Raid_Route_Display& route) {
    apply_route(
        {window.linRaid, window.imgCP, window.imgTargetM, window.imgUKBase, window.imgMission},
        slot, route.points, route.waypoint_markers, route.target_marker);
    apply_route(
        {window.linRaid2, window.imgCP2, window.imgTargetM2, window.imgUKBase2, window.imgMission2},
        slot, route.half_points, route.half_waypoint_markers, route.half_target_marker);
}

}  // namespace panels
