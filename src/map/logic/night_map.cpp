#include "map/logic/night_map.h"

#include "core/game.h"
#include "map/logic/flight_map.h"

namespace map {

void Count_Fighter_Units(core::Game& game) {
    game.views().main_window().show_gruppe_counts(Fighter_Counts(game));
}

void Show_Cities(core::Game& /*game*/, int /*mode*/) {
    // LATER: each city's icon on both maps by its damage and mode, told to the main window.
}

void Draw_SUnits(core::Game& game) {
    game.views().main_window().show_overview_dots(Overview_Dots(game, Overview_Scale(game)));
}

}  // namespace map
