#include "frontend/application_loop.h"

#include "core/game.h"
#include "platform/ui/application.h"

namespace frontend {

// The game's own waits run inside its procedures: their loops hand nothing from the network on.
void ApplicationLoop::do_events() {
    platform::ui::Application::NestedScope nested(m_app);
    m_app.DoEvents();
}

int64_t ApplicationLoop::now_ms() const {
    return m_app.now_ms();
}

void ApplicationLoop::wait_ms(int ms) {
    platform::ui::Application::NestedScope nested(m_app);
    m_app.Wait(ms);
}

bool ApplicationLoop::quitting() const {
    return m_app.quitting();
}

void ApplicationLoop::quit() {
    m_app.quit();
}

void ApplicationLoop::beep(int hz, int ms) {
    m_app.backend().beep(hz, ms);
}

platform::ui::Application* Application_Of(const core::Game& game) {
    auto* loop = dynamic_cast<ApplicationLoop*>(game.event_loop());
    return loop ? &loop->app() : nullptr;
}

}  // namespace frontend
