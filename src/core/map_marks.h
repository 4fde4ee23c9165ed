// The marks of a location on both maps (icon, label, range ring) as a load leaves them, and the
// selection markers and target panel that show the location last selected.
#pragma once

#include <string>

namespace core {

class Game;
struct GameState;

// Where and how both maps show one location. Positions are in each map's own units: the large
// map in map units, the small map at half size.
struct Location_Marks {
    // Kinds 1 (airfield), 2 (city) and 3 have marks; the others are left alone.
    bool shown = false;
    // Pictures of the install folder ("\icons\city.bmp"); empty keeps the current picture.
    std::string large_icon;
    std::string small_icon;
    std::string caption;  // the trimmed name: labels' caption and icons' tooltip
    double large_label_left = 0, large_label_top = 0;
    double large_icon_left = 0, large_icon_top = 0;
    double small_label_left = 0, small_label_top = 0;
    double small_icon_left = 0, small_icon_top = 0;
    // Cities only: the 30 x 30 range ring centred on the location.
    bool ring_shown = false;
    double ring_left = 0, ring_top = 0, ring_size = 0;
};

// The marks of `location` (1..100) for the state given.
Location_Marks Location_Mark_Layout(const GameState& state, int location);

// Tells the main window view to move, dress and show the marks of `location` on both maps after
// a load (icon pictures from the install folder, the labels' captions and the icons' tool tips,
// the ring of a city, each brought to the front); a location without marks is left alone.
void Refresh_Location_Marks(Game& game, int location);

// Where the selection markers stand round a selected location: the close map's marker and the
// half-size map's, each a square in its own map's units (left and top of its corner).
struct Selection_Marker_Place {
    double left = 0, top = 0, size = 0;
    double half_left = 0, half_top = 0, half_size = 0;

    bool operator==(const Selection_Marker_Place&) const = default;
};

// The target panel's texts: its header (" Airfield", " City"), the location's name, its status
// or damage and its flak.
struct Target_Panel_Text {
    std::string header;
    std::string name;
    std::string status;
    std::string flak;

    bool operator==(const Target_Panel_Text&) const = default;
};

}  // namespace core
