// How the German computer judges a plotted raid: its size as the fighters report it, whether it
// is a fake main force, and which target it is making for.
#pragma once

#include <optional>

namespace core {
class Game;
}

namespace opponent {

// The raid's size class as its contacts suggest: 1..4, or none; rolls a d6 into Dieroll.
std::optional<int> Perceived_Raid_Size(core::Game& game, int raid);

// Whether the computer judges raid `raid` a fake main force (a raid with no aircraft is one).
bool Check_Fake_Raid(core::Game& game, int raid);

// The computer's guess of raid `raid`'s target: its Perceived_Target, Confidence and Threat.
void AI_Predict_Target(core::Game& game, int raid);

}  // namespace opponent
