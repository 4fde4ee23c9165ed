// Checks of the game's content against the rules that read it.
#pragma once

#include <vector>

#include "game_data.h"
#include "table.h"

namespace content {

// Every rule the content breaks, one problem each; empty when the content is sound.
std::vector<Problem> validate(const GameData& data);

// Bitmap numbers the content refers to: aircraft pictures and squadron insignia. The bitmap
// generator must provide exactly these ranges.
inline constexpr int kFirstAircraftPicture = 1001;
inline constexpr int kLastAircraftPicture = 1075;
inline constexpr int kFirstSquadronInsignia = 1131;
inline constexpr int kLastSquadronInsignia = 1300;
inline constexpr int kGruppeInsignia = 116;
inline constexpr int kSingleEngineGruppeInsignia = 117;

}  // namespace content
