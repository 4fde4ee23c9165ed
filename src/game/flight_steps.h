// The flight steps of a pulse, in their order: British raids, ground radar, the computer's
// night fighters, German sorties, British flights, flak along the routes, contact, daylight and
// target, and raids under attack.
#pragma once

#include <optional>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace game {

// Runs the nine flight steps of the current pulse. Returns false when the game was replaced
// during a wait inside them (the player quit the game from a report's wait): the caller returns
// at once without touching the fresh game.
bool Flight_Steps(core::Game& game);

// The steps one at a time, each a pass over the mission slots. Those that can wait (a report,
// a move that posts one) return false as soon as the game was replaced during a wait.

// 1: British raids take off (their aircraft counted and a result record opened), assemble over
// the home point for three pulses and fly their routes.
bool Step_British_Raids(core::Game& game);
// 2: German ground radar plots the raids within reach of a radar site.
bool Step_Ground_Radar(core::Game& game);
// 3: the computer opponent commands its night fighters.
bool Step_Computer_Fighters(core::Game& game);
// 4: German sorties take off and fly; Nightfighter raids in slots 31..40 may catch German
// sorties taking off or landing.
bool Step_German_Sorties(core::Game& game);
// 5: British flights' attackers are cleared and plotted ones brought in front on the maps.
void Step_British_Flights(core::Game& game);
// 6: flak along the routes of the British raids other than Nightfighter raids.
bool Step_Route_Flak(core::Game& game);
// 7: German sorties search for raids, make contact and attack, or refuel after landing; British
// flights look for the sorties sent against them.
bool Step_Contact(core::Game& game);
// 8: day fighters against raids in daylight; raids over their targets meet the flak there and
// bomb.
bool Step_Daylight_And_Target(core::Game& game);
// 9: raids with a German sortie attacking them are plotted.
void Step_Under_Attack(core::Game& game);

// The reach of a radar site in map units and the detection chance in percent for a
// Ground_Radar_Gap; none for a gap outside -2..2.
struct Ground_Radar {
    int reach = 0;
    int chance = 0;
};
std::optional<Ground_Radar> Ground_Radar_Of(int gap);

// Whether the computer, commanding the German night fighters, keeps its sorties off raid `raid`
// in their search: one it takes for a fake main force, a spoof, an intruder or a night fighter
// (Perceived_Type 2..5).
bool Ignored_By_Computer(const core::GameState& state, int raid);

// Pulses a landed Gruppe refuels: by its airfield's state in percent and its readiness.
int Turnaround_Pulses(int airfield_status, int readiness);

}  // namespace game
