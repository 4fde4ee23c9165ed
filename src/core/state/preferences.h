// Not saved with the game: the preferences file holds the first five switches; the others
// last for the run.
#pragma once

#include <cstdint>
#include <string>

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
    // The clip being played: its file, whether it plays, and with no main window the event
    // loop's time at which it counts as over.
    std::string Video_File;
    bool Video_Playing = false;
    int64_t Video_Ends_Ms = 0;
};

}  // namespace core
