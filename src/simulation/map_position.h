// A flight on the maps: the map area it is in, its heading, where its icon and heading line stand
// on both maps and whether they are seen, and its position sent to the other computer.
#pragma once

namespace core {
class Game;
struct GameState;
struct Mission_Marker_Place;
}  // namespace core

namespace simulation {

// Length of a heading line in map units, on either map.
inline constexpr double kHeadingLineLength = 30;
// Colours of the heading lines, as the game numbers them: British, German, German flying home.
inline constexpr int kBritishLineColour = 65280;
inline constexpr int kGermanLineColour = 65535;
inline constexpr int kHomewardLineColour = 255;

// What Show_Mission_Marker does with a slot's icons and heading lines.
enum Marker_Mode : int {
    kMarkerShow = 1,
    kMarkerHide = 2,
    kMarkerPark = 3,
};

// Places mission `slot`: its unit's map area (a German sortie), the position message (not on the
// network client), its heading, icon and heading line on both maps and whether they are seen. The
// network client takes the area and the heading from the host.
void Update_Raid_Position(core::Game& game, int slot);

// Sends slot `slot`'s position message (110, journalled) and keeps it as the last one sent; in a
// network game only in the night and its weekly turn (core::Flights_Relayed).
void Send_Position(core::Game& game, int slot);

// Shows (1), hides (2) or parks (3) slot `slot`'s icons and heading lines on both maps. The
// heading lines stay hidden for a flight on the ground, assembling, intercepting or landing, and
// for a patrolling or intercepting flight standing on its destination.
void Show_Mission_Marker(core::Game& game, int slot, int mode);

// Where slot `slot`'s icon and heading line stand on both maps, from its position and
// Mission.Heading.
core::Mission_Marker_Place Mission_Marker_Of(const core::GameState& state, int slot);

}  // namespace simulation
