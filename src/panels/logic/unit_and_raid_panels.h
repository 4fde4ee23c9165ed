// What the unit panel and the raid panel show, as rules.
#pragma once

#include <string>

namespace core {
class Game;
}

namespace panels {

// Shows raid slot 31..45 in the raid panel.
void Get_Raid(core::Game& game, int slot);

// Shows `unit` in the unit panel and centres the map on it; `mode` is not read (callers pass 1).
void Get_Unit(core::Game& game, int unit, int mode);

// The one-line, tab-separated description of `unit` the unit list shows.
std::string Get_UnitString(const core::Game& game, int unit);

}  // namespace panels
