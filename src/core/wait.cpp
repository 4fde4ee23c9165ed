#include "core/wait.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/game.h"
#include "core/numbers.h"
#include "platform/ui/application.h"

namespace core {

namespace {
constexpr double kLongestSliceMs = std::numeric_limits<int>::max();
}  // namespace

bool Wait_Milliseconds(Game& game, double milliseconds) {
    platform::ui::Application* app = game.application();
    if (app == nullptr) return true;
    if (std::isnan(milliseconds)) milliseconds = 0;
    const uint64_t generation = game.game_generation();
    const int64_t start = app->now_ms();
    // Yield at least once, also for a wait of 0 ms.
    app->DoEvents();
    while (!app->quitting()) {
        const double elapsed = static_cast<double>(app->now_ms() - start);
        if (elapsed > milliseconds) break;
        // On to the first whole millisecond past the end, a long wait in slices the loop's
        // millisecond count can hold.
        const double rest = std::floor(milliseconds - elapsed) + 1.0;
        app->Wait(to_whole(std::min(rest, kLongestSliceMs)));
    }
    return game.game_generation() == generation;
}

}  // namespace core
