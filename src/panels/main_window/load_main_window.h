// The program's way into the game: the main window loaded with the start-up's environment and
// the command line, which runs the start-up.
#pragma once

#include "core/startup.h"

namespace core {
class Game;
}

namespace platform::ui {
class Application;
}

namespace panels {

class frmQRV;

// Loads the main window as the program starts it: the start-up's folders and clock from
// `environment`, the developer's test level from the command line when it gives one.
frmQRV& Load_Main_Window(platform::ui::Application& app, core::Game& game,
                         core::Startup_Environment environment,
                         const core::Command_Line& command_line);

}  // namespace panels
