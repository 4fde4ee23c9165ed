// The computer's command of the German night fighters in every pulse of the night.
#pragma once

#include <cstdint>

#include "core/indexed_array.h"

namespace core {
class Game;
}

namespace opponent {

// Every British raid slot is watched: a raid in any of them may be judged and engaged.
inline constexpr core::IndexRange kWatchedRaids{31, 45};

// The raids plotted this pulse, as the call judged and ordered them: entries
// 1..Known_Raid_Count hold raid slots, the unidentified first and those set aside last.
struct Known_Raid_List {
    core::IndexedArray<int16_t, 1, 15> Known_Raids{};
    int16_t Known_Raid_Count = 0;
};

// The computer commands the German night fighters in a pulse of the night: early patrols; each
// plotted raid of slots 31..45 judged (real, fake, spoof, intruder), its target predicted and
// its chasers counted, those on raids not worth chasing sent elsewhere; then Gruppen committed
// against the raids that matter, unidentified ones first. Returns the raids it knew.
Known_Raid_List AI_Control_Fighters(core::Game& game);

// A sortie gives up raid `raid` it was sent against: it goes after the lowest watched raid
// believed a real main force within 400 of it, or else patrols where it is.
void Redirect_Sortie(core::Game& game, int sortie, int raid);

}  // namespace opponent
