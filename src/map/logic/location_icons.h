// The pictures of the locations' icons on the maps, as pure rules over the records: cities by
// their damage, the map's mode and the week's directive; airfields by the unit based there, plain
// and highlighted; and where the bombing animation stands over a bombed point.
#pragma once

#include <string>

namespace core {
struct GameState;
}

namespace map {

// Modes of Show_Cities: the normal map, and the damage in four steps while the raid planner
// offers cities as targets.
inline constexpr int kCitiesNormal = 0;
inline constexpr int kCitiesDamage = 1;

// Icon files of the install folder for one location: the close map's and the half-size map's.
struct Location_Icons {
    std::string large;
    std::string small;

    bool empty() const { return large.empty(); }
    bool operator==(const Location_Icons&) const = default;
};

// The pictures of city `location` in `mode`; empty when its icons keep what they show (not a
// city, a mode other than 0 or 1). The British player sees this week's directive city as such,
// whatever its damage.
Location_Icons City_Icon_Files(const core::GameState& state, int location, int mode);

// The picture of airfield `location` on both maps by the unit based there: none based, the
// British view of any unit, or for the German player the Gruppe's sortie, status, weeks of
// service and engines. Empty when the icon stays (not an airfield, a negative unit). Damage does
// not show: a bombed airfield keeps its bombed icon only until the next refresh.
std::string Airfield_Icon_File(const core::GameState& state, int location);

// The highlighted picture that shows the German player's selected airfield at night, by the
// based Gruppe's sortie, status and engines but not its weeks of service; empty without a unit.
std::string Highlighted_Airfield_Icon_File(const core::GameState& state, int location);

// Where the 32-pixel bombing animation stands over the close-map point (x, y): its top-left
// corner on the close map and on the half-size map.
struct Bombing_Place {
    double left = 0, top = 0;
    double half_left = 0, half_top = 0;

    bool operator==(const Bombing_Place&) const = default;
};
Bombing_Place Bombing_Place_Of(float x, float y);

}  // namespace map
