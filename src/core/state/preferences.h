// Not saved with the game: the preferences file holds the first five switches; the others
// last for the run.
#pragma once

#include <cstdint>

#include "core/indexed_array.h"

namespace core {

struct PreferenceState {
    bool Play_Sound = false;
    bool Play_Game_Videos = false;
    bool Play_Opening_Video = false;
    bool Show_Gruppe_Ranges = false;
    bool German_Pause = false;
    bool German_Units_Visible = false;
    // By video clip number: 1 once the clip has been shown this week.
    IndexedArray<int16_t, 0, 80> Videos_Played;
};

}  // namespace core
