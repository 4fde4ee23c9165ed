// Where the place names stand on a map: each beside its own icon, on whichever side leaves it
// clear of every icon and of the names placed before it.
#pragma once

#include <vector>

#include "platform/render/color.h"

namespace panels {

// One name to place: its location, its icon's rectangle and its own size on the map, and whether
// the map may leave it out when no side of its icon has room.
struct Map_Label {
    int location = 0;
    platform::render::Rect icon;
    int width = 0, height = 0;
    bool may_drop = false;
};

// Where a name went: its top left corner, or left out.
struct Label_Place {
    int location = 0;
    bool shown = false;
    platform::render::Point at;
};

// Places `labels` in the order given (the most important first) inside `map`, each on the first
// side of its icon, from the right round to the left and then a little farther out, where it
// overlaps none of `icons` and no name placed before it. A name with no such place is left out
// when it may be dropped, and otherwise stands right of its icon where it overlaps least.
std::vector<Label_Place> Place_Map_Labels(const std::vector<Map_Label>& labels,
                                          const std::vector<platform::render::Rect>& icons,
                                          platform::render::Rect map);

}  // namespace panels
