#include "core/wait.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/event_loop.h"
#include "core/game.h"
#include "core/numbers.h"

namespace core {

namespace {
constexpr double kLongestSliceMs = std::numeric_limits<int>::max();
}  // namespace

bool Wait_Milliseconds(Game& game, double milliseconds) {
    EventLoop* loop = game.event_loop();
    if (loop == nullptr) return true;
    if (std::isnan(milliseconds)) milliseconds = 0;
    const uint64_t generation = game.game_generation();
    const int64_t start = loop->now_ms();
    // Yield at least once, also for a wait of 0 ms.
    loop->do_events();
    while (!loop->quitting()) {
        const double elapsed = static_cast<double>(loop->now_ms() - start);
        if (elapsed > milliseconds) break;
        // On to the first whole millisecond past the end, a long wait in slices the loop's
        // millisecond count can hold.
        const double rest = std::floor(milliseconds - elapsed) + 1.0;
        loop->wait_ms(to_whole(std::min(rest, kLongestSliceMs)));
    }
    return game.game_generation() == generation;
}

bool Wait_Unless_Replaced(Game& game, double milliseconds) {
    EventLoop* loop = game.event_loop();
    if (loop == nullptr) return true;
    if (std::isnan(milliseconds)) milliseconds = 0;
    const int64_t start = loop->now_ms();
    do {
        const double rest = milliseconds - static_cast<double>(loop->now_ms() - start);
        if (!Wait_Milliseconds(game, std::clamp(rest, 0.0, kReplacedCheckMs))) return false;
    } while (!loop->quitting() && static_cast<double>(loop->now_ms() - start) <= milliseconds);
    return true;
}

}  // namespace core
