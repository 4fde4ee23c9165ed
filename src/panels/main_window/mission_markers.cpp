#include "panels/main_window/mission_markers.h"

#include <array>
#include <cstdint>
#include <limits>

#include "core/numbers.h"
#include "core/views.h"
#include "panels/main_window/frm_qrv.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

// One slot's icon and heading line on one map.
struct Marker {
    ui::Image* icon;
    ui::Line* line;
};

// A map position in whole pixels, the nearest (a half to the even neighbour): the heading line's
// end, reached through sine and cosine, often falls a hair short of a whole pixel.
int marker_pixel(double value) {
    return core::to_whole<int>(core::Round_Half_Even(value), std::numeric_limits<int16_t>::min(),
                               std::numeric_limits<int16_t>::max());
}

Marker marker_on(ui::ControlArray<ui::Image>& icons, ui::ControlArray<ui::Line>& lines, int slot) {
    return {icons.exists(slot) ? &icons[slot] : nullptr,
            lines.exists(slot) ? &lines[slot] : nullptr};
}

// The slot's marker on the close map, then on the overview.
std::array<Marker, 2> markers_of(frmQRV& window, int slot) {
    return {marker_on(window.imgMission, window.linFacing, slot),
            marker_on(window.imgMission2, window.linFacing2, slot)};
}

void place_on_map(Marker marker, double x, double y, double line_end_x, double line_end_y,
                  render::Color colour) {
    if (marker.icon) {
        ui::Image& icon = *marker.icon;
        icon.Move(marker_pixel(x - icon.Width() / 2.0), marker_pixel(y - icon.Height() / 2.0));
    }
    if (marker.line) {
        marker.line->set_points(marker_pixel(x), marker_pixel(y), marker_pixel(line_end_x),
                                marker_pixel(line_end_y));
        marker.line->BorderColor(colour);
    }
}

}  // namespace

void Place_Mission_Marker(frmQRV& window, int slot, const core::Mission_Marker_Place& place) {
    const auto [full, half] = markers_of(window, slot);
    const render::Color colour = render::Color::from_rgb_long(place.line_colour);
    place_on_map(full, place.x, place.y, place.line_end_x, place.line_end_y, colour);
    place_on_map(half, place.half_x, place.half_y, place.half_line_end_x, place.half_line_end_y,
                 colour);
}

void Show_Mission_Markers(frmQRV& window, int slot, bool show) {
    for (const Marker& marker : markers_of(window, slot)) {
        if (marker.line) marker.line->Visible(show);
        if (marker.icon) {
            marker.icon->Visible(show);
            if (show) marker.icon->ZOrder(0);
        }
    }
}

void Raise_Mission_Markers(frmQRV& window, int slot) {
    for (const Marker& marker : markers_of(window, slot)) {
        if (marker.icon) marker.icon->ZOrder(0);
    }
}

void Hide_Mission_Heading_Lines(frmQRV& window, int slot) {
    for (const Marker& marker : markers_of(window, slot)) {
        if (marker.line) marker.line->Visible(false);
    }
}

void Park_Mission_Markers(frmQRV& window, int slot) {
    constexpr int kOff = panels::kOffScreen;
    for (const Marker& marker : markers_of(window, slot)) {
        if (marker.icon) marker.icon->Move(kOff, kOff);
        if (marker.line) marker.line->set_points(kOff, kOff, kOff, kOff);
    }
}

void Set_Mission_Bitmaps(frmQRV& window, int slot, int full_map_bitmap, int half_map_bitmap) {
    const auto [full, half] = markers_of(window, slot);
    if (full.icon) full.icon->load_resource(full_map_bitmap);
    if (half.icon) half.icon->load_resource(half_map_bitmap);
}

void Set_Mission_Icon(frmQRV& window, int slot, const std::filesystem::path& file) {
    for (const Marker& marker : markers_of(window, slot)) {
        if (marker.icon) marker.icon->load_file(file);
    }
}

void Apply_Fuel_Caption(frmQRV& window, const std::string& caption) {
    window.lblFuel.Caption(caption);
}

}  // namespace panels
