// A timer control: raises `Timer` every Interval milliseconds while enabled, through the event
// loop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/control.h"

namespace platform::ui {

// Enabling a running timer leaves its count alone; disabling and enabling again, or changing
// Interval, starts the count afresh. Interval 0 never fires. The loop never calls the handler
// while an earlier call of it is still running (a handler may run a nested loop).
class TimerControl : public Control {
public:
    TimerControl(Form* form, std::string name);
    ~TimerControl() override;

    int Interval() const { return m_interval; }
    void Interval(int ms);
    using Control::Enabled;
    void Enabled(bool v) override;

    std::function<void()> Timer;

    bool is_invisible_at_run_time() const override { return true; }
    std::unique_ptr<Control> clone(Form* form, std::string name) const override;

    // For the event loop.
    int64_t due_ms() const { return m_due; }
    bool running() const { return m_in_handler; }
    bool armed() const { return Enabled() && m_interval > 0; }
    // Raises Timer once and schedules the next tick; does nothing when the handler is running.
    void fire();

private:
    void restart();

    int m_interval = 0;
    int64_t m_due = 0;
    bool m_in_handler = false;
};

}  // namespace platform::ui
