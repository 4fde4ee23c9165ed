#include "platform/backend/headless.h"

#include <algorithm>

namespace platform::backend {

namespace {

// Loops pass INT64_MAX (or anything near it) when no timer is due.
constexpr int64_t kForeverFrom = INT64_MAX / 2;

}  // namespace

void HeadlessBackend::push_input(InputEvent event) {
    m_spent_since = -1;
    m_script.push_back({Step::Kind::Input, std::move(event), 0, {}});
}

void HeadlessBackend::push_advance(int64_t ms) {
    m_spent_since = -1;
    if (ms > 0) m_script.push_back({Step::Kind::Advance, {}, ms, {}});
}

void HeadlessBackend::push_callback(std::function<void()> callback) {
    m_spent_since = -1;
    m_script.push_back({Step::Kind::Callback, {}, 0, std::move(callback)});
}

void HeadlessBackend::script_spent(bool for_ever) {
    if (!m_on_spent) return;
    if (m_spent_since < 0) m_spent_since = m_now;
    if (for_ever || m_now - m_spent_since >= m_spent_after_ms) m_on_spent();
}

void HeadlessBackend::run_callback() {
    // Popped first: the callback may queue more steps or run a nested loop that polls.
    std::function<void()> callback = std::move(m_script.front().callback);
    m_script.pop_front();
    if (callback) callback();
}

bool HeadlessBackend::poll(InputEvent& event) {
    while (!m_script.empty()) {
        Step& step = m_script.front();
        switch (step.kind) {
            case Step::Kind::Input:
                event = std::move(step.event);
                m_script.pop_front();
                if (event.type != InputEvent::Type::KeyDown &&
                    event.type != InputEvent::Type::KeyUp && event.type != InputEvent::Type::Text &&
                    event.type != InputEvent::Type::Quit &&
                    event.type != InputEvent::Type::Terminate)
                    m_mouse = {event.x, event.y};
                return true;
            case Step::Kind::Callback:
                run_callback();
                break;
            case Step::Kind::Advance:
                return false;
        }
    }
    return false;
}

void HeadlessBackend::wait_until(int64_t until_ms) {
    if (until_ms <= m_now) return;
    if (m_script.empty()) {
        script_spent(until_ms >= kForeverFrom);
        if (until_ms >= kForeverFrom)
            throw HeadlessStall(
                "headless backend: the event loop waits for ever (no timer is due and the "
                "script is empty); a modal window or a run_until condition was never satisfied");
        m_now = until_ms;
        return;
    }
    Step& step = m_script.front();
    switch (step.kind) {
        case Step::Kind::Input:
            return;
        case Step::Kind::Callback:
            run_callback();
            return;
        case Step::Kind::Advance: {
            int64_t target = std::min(until_ms, m_now + step.ms);
            step.ms -= target - m_now;
            m_now = target;
            if (step.ms <= 0) m_script.pop_front();
            return;
        }
    }
}

bool HeadlessBackend::wants_frame(bool drawn_again_after) {
    if (!m_skip_unseen || m_on_present || m_frames == 0) return true;
    if (m_script.empty() ? !drawn_again_after && !m_looking_away
                         : m_script.front().kind != Step::Kind::Advance)
        return true;
    return m_now - m_last_present >= kSeenEveryMs;
}

void HeadlessBackend::present(const render::Bitmap& frame) {
    // Assignment reuses the buffer once it has the frame's size.
    m_frame = frame;
    ++m_frames;
    m_last_present = m_now;
    if (m_on_present) m_on_present(frame);
}

bool HeadlessBackend::snapshot(const std::filesystem::path& png) const {
    return !m_frame.empty() && render::write_png(m_frame, png);
}

}  // namespace platform::backend
