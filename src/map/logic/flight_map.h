// The flights on the maps as rules: which flights the overview shows as boxes, the three counts
// of German Gruppen by what they are doing, the selected Gruppe's range ring and a planned raid's
// route, each a pure function of the records, and the range ring's procedure.
#pragma once

#include <optional>
#include <vector>

#include "core/flight_marks.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace map {

// Map units per overview unit: Map_Scale once the maps are loaded, else the design's ratio.
double Overview_Scale(const core::GameState& state);

// The boxes of the flights in the air that the player may see, in slot order, at `scale` map
// units per overview unit: his own side's, every German sortie, and the others while plotted;
// none on the ground, landed or refuelling, or at a position with X or Y not above 0.
std::vector<core::Overview_Dot> Overview_Dots(const core::GameState& state, double scale);

// The German Gruppen 1..30 in service and at Alert, Committed, Returning or Readying, counted by
// their sortie's activity: 0 available, 1..6 and 10..12 committed, any other unavailable.
core::Gruppe_Counts Fighter_Counts(const core::Game& game);

// The range ring of German unit `unit` when it has one: at Alert around its airfield, half its
// range beyond 3 pulses at 250 mph; Committed around its sortie, the fuel left at 270 mph while
// the sortie is not yet on its way home. None for a unit without airfield, out of service, at
// another status, with a radius not above 0, or with the rings switched off.
std::optional<core::Range_Ring> Range_Ring_Of(const core::Game& game, int unit);

// The route display of raid `slot`; none while its target point is not set.
std::optional<core::Raid_Route_Display> Raid_Route_Of(const core::GameState& state, int slot);

// The range ring of German unit `unit` on both maps: for the German player the maps' drawings
// cleared and the radar arcs redrawn, then the ring when it has one, and with an airfield the
// developer panel's title set to the sortie's fuel and pulses flown. Nothing for the British
// player.
void Draw_RangeRing(core::Game& game, int unit);

}  // namespace map
