// What one night can make of the British squadrons, judged on the British computer from the
// British turn it handed over and the German turn file that comes back: a squadron that flew no
// raid only goes through the morning's recovery, and one that flew takes its losses, write-offs,
// damage, morale and experience within what its raid's results allow.
#pragma once

#include <optional>
#include <string>

namespace core {
struct GameState;
}  // namespace core

namespace game {

// The first British squadron record of German turn file `back` that the night cannot have made of
// British turn `sent`, named as the refusal names it ("9 Squadron's morale", "the losses of raid
// A"), or none. The raid results of the file's week are the German computer's word (what each raid
// sent, lost and brought back damaged), and so are the kills; the rest follows from them:
// - a squadron out of service is as it was sent;
// - a squadron that flew no raid is as the morning's recovery leaves it, whichever way the dice of
//   its repairs fall: its losses, sorties, aircraft, status, experience, morale and readiness;
// - a squadron that flew added its ready aircraft to its sorties, counts each aircraft destroyed
//   among its losses, has at most one more aircraft gone (the write-off of a damaged one), keeps
//   its other groups, and its status, experience, morale and readiness are within what its
//   losses, kills, the bombing and the recovery can make of them;
// - each raid's squadrons lost what the raid lost, flew what it sent, wrote off no more than it
//   brought back damaged, and took into repair what its damaged aircraft and the morning's
//   maintenance allow.
std::optional<std::string> Night_Squadrons_Difference(const core::GameState& sent,
                                                      const core::GameState& back);

}  // namespace game
