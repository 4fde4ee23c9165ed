// The timers of the main window, created disabled with their intervals, the explosion's picture
// list and the counters the timers keep between their events; their handlers are the window's.
#pragma once

#include <cstdint>

#include "platform/ui/form.h"
#include "platform/ui/image_list.h"
#include "platform/ui/timer.h"

namespace panels {

struct MainWindowTimers {
    explicit MainWindowTimers(platform::ui::Form& form);

    platform::ui::TimerControl& tmrGame;
    platform::ui::TimerControl& tmrGSpeed;
    platform::ui::TimerControl& tmrTime;
    platform::ui::TimerControl& tmrClosing;
    platform::ui::TimerControl& Timer3;
    platform::ui::TimerControl& Timer1;
    platform::ui::TimerControl& tmrBomb;
    platform::ui::TimerControl& tmrButtonP;
    platform::ui::TimerControl& tmrFlash;
    platform::ui::TimerControl& tmrMPStatus;
    // How long a note stands on the status line.
    platform::ui::TimerControl& tmrStatusNote;
    // The automatic computer-against-computer games: the night started, the next game set up.
    platform::ui::TimerControl& tmrTest;
    platform::ui::TimerControl& tmrNewGame;
    // The nine frames of the explosion over a bombed target.
    platform::ui::ImageList& ImageList1;

    // The explosion: step 0..36 and frame 1..9.
    int16_t Bomb_Step = 0;
    int16_t Bomb_Frame = 0;
    // The command points' flash: step 0..6 and the colours it restores.
    int16_t Flash_Step = 0;
    int32_t Flash_Back_Color = 0;
    int32_t Flash_Fore_Color = 0;
    // The speed button's blink, 0..2, and the status line's, 0..2.
    int16_t Speed_Blink_Step = 0;
    int16_t MPStatus_Blink_Step = 0;
};

}  // namespace panels
