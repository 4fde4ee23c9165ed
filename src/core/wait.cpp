#include "core/wait.h"

#include <cmath>
#include <cstdint>

#include "core/event_loop.h"
#include "core/game.h"

namespace core {

void Wait_Milliseconds(Game& game, double milliseconds) {
    EventLoop* loop = game.event_loop();
    if (loop == nullptr) return;
    const int64_t start = loop->now_ms();
    // Yield at least once, also for a wait of 0 ms.
    loop->do_events();
    while (!loop->quitting()) {
        const double elapsed = static_cast<double>(loop->now_ms() - start);
        if (elapsed >= milliseconds) break;
        loop->wait_ms(static_cast<int>(std::ceil(milliseconds - elapsed)));
    }
}

}  // namespace core
