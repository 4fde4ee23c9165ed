// The unit command panel of the information window: the unit it shows with its order buttons,
// and the free airfields a Gruppe can move to.
#pragma once

namespace core {
class Game;
}

namespace panels {

// Puts unit `u` into the unit command panel and enables or disables its order buttons.
void Unit_Stats(core::Game& game, int u);

// Refills the list of free airfields of the unit command panel.
void Update_Airfields(core::Game& game);

}  // namespace panels
