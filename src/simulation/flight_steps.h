// The flight steps of a pulse, in their order: British raids, ground radar, the computer's
// night fighters, German sorties, British flights, flak along the routes, contact, daylight and
// target, and raids under attack.
#pragma once

namespace core {
class Game;
}

namespace simulation {

// Runs the nine flight steps of the current pulse. Returns false when the game was replaced
// during a wait inside them (the player quit the game from a report's wait): the caller returns
// at once without touching the fresh game.
bool Flight_Steps(core::Game& game);

}  // namespace simulation
