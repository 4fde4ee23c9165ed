// Where the place names stand on a map: each touching its own icon on whichever side leaves it
// clear of every icon and of the names placed before it, or, where icons crowd, a little way off
// with a line to its icon.
#pragma once

#include <vector>

#include "platform/render/color.h"

namespace panels {

// One name to place: its location, its icon's rectangle, the rectangle the name stands outside
// of (the icon, and the selection ring round it while the location is selected), its own size
// on the map, and whether the map may leave it out when it finds no room.
struct Map_Label {
    int location = 0;
    platform::render::Rect icon;
    platform::render::Rect anchor;
    int width = 0, height = 0;
    bool may_drop = false;
};

// Where a name went: its top left corner, or left out. A name led off its icon has a line from
// the point of its edge nearest the icon to the icon's edge.
struct Label_Place {
    int location = 0;
    bool shown = false;
    platform::render::Point at;
    bool led = false;
    platform::render::Point leader_from, leader_to;
};

// Places `labels` in the order given (the most important first) inside `map`. Each name first
// tries the places touching its anchor, from the middle of its right side round to its left and
// over and under it, sliding along each side; then places farther out, nearest first, with a
// line to its icon. A place counts when the name overlaps none of `obstacles` (the icons and
// rings on the map), no name placed before it and no line, and its line crosses no icon, name or
// other line. A name with no such place is left out when it may be dropped, and otherwise
// touches its icon where it overlaps least.
std::vector<Label_Place> Place_Map_Labels(const std::vector<Map_Label>& labels,
                                          const std::vector<platform::render::Rect>& obstacles,
                                          platform::render::Rect map);

}  // namespace panels
