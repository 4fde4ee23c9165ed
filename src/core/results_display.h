// What the campaign status shows of last week's missions and the campaign chart, computed by the
// rules and applied by the main window: the report's lines and buttons, and the chart's strokes,
// labels and markers in the order they are drawn.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core {

// The game's colour numbers: red + 256 * green + 65536 * blue.
constexpr int32_t rgb_number(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

// One of the report's image buttons: the face it shows and whether it takes the mouse.
struct Results_Button {
    int face = 0;
    bool enabled = false;

    bool operator==(const Results_Button&) const = default;
};

// The mission results report: its seven lines and its three buttons (previous raid, next raid,
// War Diary).
struct Mission_Results_Display {
    std::string lblTypeM, lblTName2, lblTDamage, lblNUnits, lblFLosses, lblFLossesT, lblELosses;
    std::array<Results_Button, 3> imgChange{};

    bool operator==(const Mission_Results_Display&) const = default;
};

// One thing drawn on the chart's drawing layer: a line of a width, or a dot of radius 3 with a
// black rim filled with `colour`.
struct Chart_Stroke {
    enum class Kind { Line, Dot };
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width = 1;
    int32_t colour = 0;

    bool operator==(const Chart_Stroke&) const = default;
};

// A label of the chart moved to (left, top), made visible with its caption and brought to the
// front; `back_colour`, when given, is its new background.
struct Chart_Label {
    int index = 0;
    int left = 0, top = 0;
    std::string caption;
    std::optional<int32_t> back_colour;

    bool operator==(const Chart_Label&) const = default;
};

// A marker (imgBomb(index), or the projected marker) at (left, top), shown and in front.
struct Chart_Marker {
    int index = 0;
    int left = 0, top = 0;

    bool operator==(const Chart_Marker&) const = default;
};

// The whole chart of a full showing. The drawing is cleared first; the weeks' illumination
// numbers and markers are placed, the strokes drawn in order, the tags (lblAAR) placed, the
// projected marker shown or parked (`park_projection`) or left alone, and the two die-roll
// averages (lblDieroll) shown; then tags 0..3 are brought to the front.
struct Campaign_Chart {
    std::vector<Chart_Stroke> strokes;
    std::vector<Chart_Label> illumination;
    std::vector<Chart_Marker> bombs;
    std::vector<Chart_Label> tags;
    std::optional<Chart_Marker> projection;
    bool park_projection = false;
    std::array<Chart_Label, 2> die_rolls{};

    bool operator==(const Campaign_Chart&) const = default;
};

}  // namespace core
