#include "core/wait.h"

#include <cmath>
#include <cstdint>

#include "core/game.h"
#include "core/numbers.h"
#include "platform/ui/application.h"

namespace core {

void Wait_Milliseconds(Game& game, double milliseconds) {
    platform::ui::Application* app = game.application();
    if (app == nullptr) return;
    const int64_t start = app->now_ms();
    // Yield at least once, also for a wait of 0 ms.
    app->DoEvents();
    while (!app->quitting()) {
        const double elapsed = static_cast<double>(app->now_ms() - start);
        if (elapsed >= milliseconds) break;
        app->Wait(to_whole(std::ceil(milliseconds - elapsed), 0, INT32_MAX));
    }
}

}  // namespace core
