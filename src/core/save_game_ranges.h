// The ranges a loaded game must keep: the fields that pick a record, the codes that pick a name
// or a rule, the scenario settings and modifiers, the counts that are summed and the positions
// on the map. A file that breaks one is refused whole, so no later rule meets a value it cannot
// use.
#pragma once

#include <optional>

#include "core/save_game_text.h"

namespace core {

struct GameState;

// Limits of the values that the rules multiply or add up. The two difficulty modifiers are
// transformed by Set_Game_Level at most twice for one campaign (on the computer that accepts
// the settings and again on the other one), each time by at most a factor of 4: from this
// limit the results stay within 16 bits. The other combat modifiers share it.
inline constexpr int kModifierLimit = 32767 / 16;
// Aircraft of one group, ready or in repair: far above the 24 a squadron holds, and low enough
// that a side's total over all its units stays a 16-bit number.
inline constexpr int kGroupAircraftLimit = 99;

// The first value of `state` outside its range: the block and record of the file that holds
// it, and the field with its value in `field`. Nothing when every value is in range.
std::optional<GameFileFailure> Check_Game_Ranges(const GameState& state);

}  // namespace core
