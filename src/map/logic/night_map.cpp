#include "map/logic/night_map.h"

namespace map {

void Count_Fighter_Units(core::Game& /*game*/) {
    // LATER: the three counts of German Gruppen by status, shown in the unit panel's tab labels.
}

void Show_Cities(core::Game& /*game*/, int /*mode*/) {
    // LATER: each city's icon on both maps by its damage and mode, told to the main window.
}

void Draw_SUnits(core::Game& /*game*/) {
    // LATER: the overview map cleared and a coloured box drawn for every flight in the air.
}

}  // namespace map
