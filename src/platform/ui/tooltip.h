// The tooltip: a control's ToolTipText shown in a small box once the mouse rests on it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/render/canvas.h"
#include "platform/render/font.h"

namespace platform::ui {

class Control;

// Follows the control under the mouse. Its text shows once the mouse has rested on the same
// control for kDelayMs, and goes when the mouse moves to another control or a button is pressed.
class Tooltip {
public:
    static constexpr int kDelayMs = 500;

    // The mouse moved over `control` (null: over nothing) at `now`.
    void moved(const Control* control, int64_t now);
    // A press hides the tip until the mouse moves to another control.
    void pressed();
    // A control that is going away.
    void forget(const Control& control);
    // When the tip is due to appear; Application::kForever-like INT64_MAX when nothing waits.
    int64_t due_ms() const;
    // Updates what shows at `now`; true when a tip is up.
    bool update(int64_t now);
    const Control* showing() const { return m_shown ? m_control : nullptr; }
    // Draws the tip below and right of the mouse, kept on the screen.
    void paint(render::Canvas& screen, render::FontCache& fonts, render::Point mouse, int screen_w,
               int screen_h) const;

private:
    const Control* m_control = nullptr;
    int64_t m_since = 0;
    bool m_shown = false;
    bool m_suppressed = false;
};

}  // namespace platform::ui
