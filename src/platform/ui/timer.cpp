#include "platform/ui/timer.h"

#include "platform/ui/application.h"

namespace platform::ui {

TimerControl::TimerControl(Form* form, std::string name) : Control(form, std::move(name)) {}

TimerControl::~TimerControl() {
    if (Form* f = form()) f->app().timer_stopped(*this);
}

void TimerControl::restart() {
    Application& app = form()->app();
    if (armed()) {
        m_due = app.now_ms() + m_interval;
        app.timer_started(*this);
    } else {
        app.timer_stopped(*this);
    }
}

void TimerControl::Interval(int ms) {
    m_interval = ms < 0 ? 0 : ms;
    restart();
}

void TimerControl::Enabled(bool v) {
    if (v == Enabled()) return;
    Control::Enabled(v);
    restart();
}

void TimerControl::fire() {
    if (m_in_handler || !armed()) return;
    m_due = form()->app().now_ms() + m_interval;
    m_in_handler = true;
    // The flag is cleared even when the handler throws, so the timer is not stuck for ever.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_in_handler};
    if (Timer) Timer();
}

std::unique_ptr<Control> TimerControl::clone(Form* form, std::string name) const {
    auto copy = std::make_unique<TimerControl>(form, std::move(name));
    copy_base_to(*copy);
    copy->m_interval = m_interval;
    // A loaded copy starts counting as soon as it exists, as a timer placed on a form does.
    copy->restart();
    return copy;
}

}  // namespace platform::ui
