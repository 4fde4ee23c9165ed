// Where the week-one assistant stands beside the raid planner: over the map, but clear of every
// target the planner asks the player to click.
#pragma once

#include <optional>
#include <vector>

#include "platform/render/color.h"

namespace frontend {
class frmPopUp;
}

namespace panels {

class frmQRV;

// The top left corner nearest `preferred` at which a box of `size` (its x and y unused) lies
// wholly inside `area` and overlaps none of `obstacles`, searched on a grid of `step` pixels from
// the preferred corner; none when no such place exists.
std::optional<platform::render::Point> Clear_Spot(
    platform::render::Rect area, platform::render::Rect size, platform::render::Point preferred,
    const std::vector<platform::render::Rect>& obstacles, int step);

// Moves the open assistant off the locations shown on the map in front (their icons and shown
// labels) and off the planner's panel, as near its usual place as it can; where the map has no
// such room it stays where it is.
void Place_Assistant(frmQRV& w, frontend::frmPopUp& popup);

}  // namespace panels
