// The game's event loop on our window system: the adapter that lets the rules wait, quit and
// beep through an Application, and the way the screens find that Application again.
#pragma once

#include "core/event_loop.h"

namespace core {
class Game;
}
namespace platform::ui {
class Application;
}

namespace frontend {

class ApplicationLoop final : public core::EventLoop {
public:
    explicit ApplicationLoop(platform::ui::Application& app) : m_app(app) {}

    void do_events() override;
    int64_t now_ms() const override;
    void wait_ms(int ms) override;
    bool quitting() const override;
    void quit() override;
    void beep(int hz, int ms) override;

    platform::ui::Application& app() const { return m_app; }

private:
    platform::ui::Application& m_app;
};

// The Application whose loop the game runs on; null for a game without windows.
platform::ui::Application* Application_Of(const core::Game& game);

}  // namespace frontend
