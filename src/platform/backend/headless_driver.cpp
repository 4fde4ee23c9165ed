#include "platform/backend/headless_driver.h"

#include <stdexcept>

#include "platform/files/cp1252.h"

namespace platform::backend {

ui::Control& HeadlessDriver::control(const ui::Form& form, std::string_view name, int index) {
    ui::Control* c = form.find(name, index);
    if (!c)
        throw std::out_of_range("form " + form.Name() + " has no control " + std::string(name) +
                                (index >= 0 ? "(" + std::to_string(index) + ")" : ""));
    return *c;
}

render::Point HeadlessDriver::centre(const ui::Control& c) {
    if (c.form() == &c) {
        render::Rect r = c.form()->screen_rect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    return at(c, c.Width() / 2, c.Height() / 2);
}

render::Point HeadlessDriver::at(const ui::Control& c, int x, int y) {
    render::Point o = c.screen_origin();
    return {o.x + x, o.y + y};
}

void HeadlessDriver::mouse(InputEvent::Type type, render::Point p, int button, int shift,
                           int clicks) {
    InputEvent e;
    e.type = type;
    e.x = p.x;
    e.y = p.y;
    e.button = button;
    e.shift = shift;
    e.clicks = clicks;
    m_backend.push_input(std::move(e));
}

void HeadlessDriver::press(const ui::Control& c, int button, int shift) {
    mouse(InputEvent::Type::MouseDown, centre(c), button, shift);
}
void HeadlessDriver::press_at(const ui::Control& c, int x, int y, int button, int shift) {
    mouse(InputEvent::Type::MouseDown, at(c, x, y), button, shift);
}
void HeadlessDriver::release(const ui::Control& c, int button, int shift) {
    mouse(InputEvent::Type::MouseUp, centre(c), button, shift);
}
void HeadlessDriver::release_at(const ui::Control& c, int x, int y, int button, int shift) {
    mouse(InputEvent::Type::MouseUp, at(c, x, y), button, shift);
}
void HeadlessDriver::move(const ui::Control& c, int buttons, int shift) {
    mouse(InputEvent::Type::MouseMove, centre(c), buttons, shift);
}
void HeadlessDriver::move_at(const ui::Control& c, int x, int y, int buttons, int shift) {
    mouse(InputEvent::Type::MouseMove, at(c, x, y), buttons, shift);
}

void HeadlessDriver::click(const ui::Control& c, int button, int shift) {
    press(c, button, shift);
    release(c, button, shift);
}

void HeadlessDriver::click_at(const ui::Control& c, int x, int y, int button, int shift) {
    press_at(c, x, y, button, shift);
    release_at(c, x, y, button, shift);
}

void HeadlessDriver::double_click(const ui::Control& c, int button) {
    render::Point p = centre(c);
    mouse(InputEvent::Type::MouseDown, p, button, 0, 1);
    mouse(InputEvent::Type::MouseUp, p, button);
    mouse(InputEvent::Type::MouseDown, p, button, 0, 2);
    mouse(InputEvent::Type::MouseUp, p, button);
}

void HeadlessDriver::wheel(const ui::Control& c, int notches) {
    InputEvent e;
    e.type = InputEvent::Type::MouseWheel;
    const render::Point p = centre(c);
    e.x = p.x;
    e.y = p.y;
    e.wheel = notches;
    m_backend.push_input(std::move(e));
}

void HeadlessDriver::key_down(int key, int shift) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    e.shift = shift;
    m_backend.push_input(std::move(e));
}

void HeadlessDriver::key_up(int key, int shift) {
    InputEvent e;
    e.type = InputEvent::Type::KeyUp;
    e.key = key;
    e.shift = shift;
    m_backend.push_input(std::move(e));
}

void HeadlessDriver::key(int key, int shift) {
    key_down(key, shift);
    key_up(key, shift);
}

void HeadlessDriver::type(std::string_view cp1252) {
    InputEvent e;
    e.type = InputEvent::Type::Text;
    e.text = files::cp1252_to_utf8(cp1252);
    m_backend.push_input(std::move(e));
}

void HeadlessDriver::close_window() {
    InputEvent e;
    e.type = InputEvent::Type::Quit;
    m_backend.push_input(std::move(e));
}

void HeadlessDriver::terminate() {
    InputEvent e;
    e.type = InputEvent::Type::Terminate;
    m_backend.push_input(std::move(e));
}

void HeadlessDriver::run() {
    m_app.run_until([this] { return m_backend.script_empty(); });
}

void HeadlessDriver::run_for(int64_t ms) {
    advance(ms);
    run();
}

}  // namespace platform::backend
