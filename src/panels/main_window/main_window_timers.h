// The timers of the main window, created disabled with their intervals; their handlers are the
// window's.
#pragma once

#include "platform/ui/form.h"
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
};

}  // namespace panels
