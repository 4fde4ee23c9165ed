#include "map/logic/night_map.h"

#include "core/game.h"
#include "map/logic/flight_map.h"
#include "map/logic/location_icons.h"

namespace map {

void Count_Fighter_Units(core::Game& game) {
    game.views().main_window().show_gruppe_counts(Fighter_Counts(game));
}

void Show_Cities(core::Game& game, int mode) {
    for (int location : core::kLocations) {
        const Location_Icons icons = City_Icon_Files(game.state(), location, mode);
        if (!icons.empty()) {
            game.views().main_window().set_location_icons(location, icons.large, icons.small);
        }
    }
}

void Draw_SUnits(core::Game& game) {
    game.views().main_window().show_overview_dots(Overview_Dots(game, Overview_Scale(game)));
}

}  // namespace map
