#include "platform/ui/tooltip.h"

#include <algorithm>

#include "platform/files/cp1252.h"
#include "platform/ui/control.h"

namespace platform::ui {

namespace {

constexpr render::Color kTipBack = render::rgb(255, 255, 225);

}  // namespace

void Tooltip::moved(const Control* control, int64_t now) {
    if (control == m_control) return;
    m_control = control;
    m_since = now;
    m_shown = false;
    m_suppressed = false;
}

void Tooltip::pressed() {
    m_shown = false;
    m_suppressed = true;
}

void Tooltip::forget(const Control& control) {
    if (m_control != &control) return;
    m_control = nullptr;
    m_shown = false;
}

int64_t Tooltip::due_ms() const {
    if (!m_control || m_shown || m_suppressed || m_control->ToolTipText().empty()) return INT64_MAX;
    return m_since + kDelayMs;
}

bool Tooltip::update(int64_t now) {
    if (!m_control || m_suppressed || m_control->ToolTipText().empty() ||
        !m_control->shown_on_screen()) {
        m_shown = false;
        return false;
    }
    if (now >= m_since + kDelayMs) m_shown = true;
    return m_shown;
}

void Tooltip::paint(render::Canvas& screen, render::FontCache& fonts, render::Point mouse,
                    int screen_w, int screen_h) const {
    if (!m_shown || !m_control) return;
    const render::FontSpec font;  // the system's small sans serif
    const std::string text = files::cp1252_to_utf8(m_control->ToolTipText());
    const render::TextSize size = fonts.measure(font, text);
    const int w = size.w + 6, h = std::max(size.h, fonts.line_height(font)) + 4;
    const int x = std::clamp(mouse.x, 0, std::max(screen_w - w, 0));
    int y = mouse.y + 20;
    if (y + h > screen_h) y = std::max(mouse.y - h - 2, 0);
    screen.fill_rect({x, y, w, h}, kTipBack);
    screen.draw_rect({x, y, w, h}, render::kBlack);
    screen.text(fonts, font, text, x + 3, y + 2, render::kBlack);
}

}  // namespace platform::ui
