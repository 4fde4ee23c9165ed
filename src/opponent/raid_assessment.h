// How the German computer judges a plotted raid: whether it is a fake main force, and which
// target it is making for (its size as the fighters report it is simulation::Perceived_Raid_Size).
#pragma once

#include <optional>

namespace core {
class Game;
}

namespace opponent {

// Whether the computer judges raid `raid` a fake main force (a raid with no aircraft is one).
bool Check_Fake_Raid(core::Game& game, int raid);

// The computer's guess of raid `raid`'s target: its Perceived_Target, Confidence and Threat.
void AI_Predict_Target(core::Game& game, int raid);

}  // namespace opponent
