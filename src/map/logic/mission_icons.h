// The pictures of the flights' and airfields' icons on the maps, as rules.
#pragma once

namespace core {
class Game;
}

namespace map {

// The icon picture of mission `slot` on both maps, by its side, engines, heading, patrol and
// whether the player may see it, with its range ring.
void Raid_Icon(core::Game& game, int slot);

// The icons of every airfield holding a unit, by the unit's state and the airfield's damage.
void Refresh_Airfield_Icons(core::Game& game);

}  // namespace map
