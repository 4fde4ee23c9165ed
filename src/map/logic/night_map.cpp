#include "map/logic/night_map.h"

#include "core/game.h"
#include "map/logic/location_icons.h"

namespace map {

void Count_Fighter_Units(core::Game& /*game*/) {
    // LATER: the three counts of German Gruppen by status, shown in the unit panel's tab labels.
}

void Show_Cities(core::Game& game, int mode) {
    for (int location : core::kLocations) {
        const Location_Icons icons = City_Icon_Files(game.state(), location, mode);
        if (!icons.empty()) {
            game.views().main_window().set_location_icons(location, icons.large, icons.small);
        }
    }
}

void Draw_SUnits(core::Game& /*game*/) {
    // LATER: the overview map cleared and a coloured box drawn for every flight in the air.
}

}  // namespace map
