// The game's network session as the event loop's pump: the loop keeps the session alive on every
// pass and, in its outermost pass only, hands one event on to the dispatcher; the loss of the
// other computer also from a nested pass that no modal window runs (a wait of a night's pulse).
#pragma once

#include "platform/ui/application.h"

namespace core {
class Game;
}

namespace frontend {

class NetworkPump final : public platform::ui::LoopPump {
public:
    // Installs itself as `app`'s pump for as long as it lives.
    NetworkPump(platform::ui::Application& app, core::Game& game);
    ~NetworkPump() override;
    NetworkPump(const NetworkPump&) = delete;
    NetworkPump& operator=(const NetworkPump&) = delete;

    void keep_alive() override;
    void pump_one() override;
    bool waiting() const override;
    bool active() const override;

private:
    platform::ui::Application& m_app;
    core::Game& m_game;
};

}  // namespace frontend
