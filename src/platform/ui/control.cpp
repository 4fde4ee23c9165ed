#include "platform/ui/control.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/application.h"

namespace platform::ui {

Control::Control(Form* form, std::string name) : m_form(form), m_name(std::move(name)) {}

Control::~Control() {
    // Containers may go before their children when a form is torn down; neither side may keep
    // a pointer to the other afterwards.
    for (Control* child : m_children) child->m_container = nullptr;
    m_children.clear();
    detach_from_container();
}

void Control::Move(int left, int top) {
    Left(left);
    Top(top);
}

void Control::Move(int left, int top, int width, int height) {
    Left(left);
    Top(top);
    Width(width);
    Height(height);
}

void Control::detach_from_container() {
    if (!m_container) return;
    auto& siblings = m_container->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_container = nullptr;
}

void Control::Container(Control& new_container) {
    if (&new_container == m_container) return;
    if (&new_container == this) throw std::invalid_argument("a control cannot contain itself");
    if (!new_container.is_container())
        throw std::invalid_argument(new_container.Name() + " cannot hold controls");
    // Refuse cycles: the new container must not lie inside this control.
    for (const Control* c = &new_container; c; c = c->m_container)
        if (c == this) throw std::invalid_argument("a control cannot move inside itself");
    detach_from_container();
    m_container = &new_container;
    new_container.m_children.push_back(this);
    keep_front_last(new_container.m_children);
}

void Control::keep_front_last(std::vector<Control*>& siblings) {
    std::stable_partition(siblings.begin(), siblings.end(),
                          [](const Control* c) { return !c->m_kept_in_front; });
}

void Control::KeepInFront(bool keep) {
    m_kept_in_front = keep;
    if (m_container) keep_front_last(m_container->m_children);
}

void Control::ZOrder(int position) {
    if (m_form == this) {
        // A form moves among the other forms on the screen.
        if (position == 0)
            m_form->app().bring_to_front(*m_form);
        else
            m_form->app().send_to_back(*m_form);
        return;
    }
    if (!m_container) return;
    auto& siblings = m_container->m_children;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    if (position == 0)
        std::rotate(it, it + 1, siblings.end());
    else
        std::rotate(siblings.begin(), it, it + 1);
    keep_front_last(siblings);
}

bool Control::shown_on_screen() const {
    for (const Control* c = this; c; c = c->m_container)
        if (!c->m_visible) return false;
    return true;
}

render::Point Control::screen_origin() const {
    if (m_form == this) {
        render::Rect r = m_form->screen_rect();
        return {r.x, r.y};
    }
    render::Point p{m_left, m_top};
    if (m_container) {
        render::Point o = m_container->screen_origin();
        render::Point inner = m_container->client_origin();
        p.x += o.x + inner.x;
        p.y += o.y + inner.y;
    }
    return p;
}

bool Control::hit_test(int x, int y) const {
    return x >= 0 && y >= 0 && x < m_width && y < m_height;
}

void Control::on_mouse_down(int button, int shift, int x, int y) {
    if (MouseDown) MouseDown(button, shift, float(x), float(y));
}

void Control::on_mouse_up(int button, int shift, int x, int y) {
    if (MouseUp) MouseUp(button, shift, float(x), float(y));
}

void Control::on_mouse_move(int button, int shift, int x, int y) {
    if (MouseMove) MouseMove(button, shift, float(x), float(y));
}

void Control::on_click() {
    if (Click) Click();
}

void Control::on_dbl_click() {
    if (DblClick) DblClick();
}

void Control::on_key_down(int& key, int shift) {
    if (KeyDown) KeyDown(key, shift);
}

void Control::on_key_up(int& key, int shift) {
    if (KeyUp) KeyUp(key, shift);
}

void Control::on_key_press(int& ascii) {
    if (KeyPress) KeyPress(ascii);
}

void Control::on_got_focus() {
    if (GotFocus) GotFocus();
}

void Control::on_lost_focus() {
    if (LostFocus) LostFocus();
}

std::unique_ptr<Control> Control::clone(Form* form, std::string name) const {
    auto copy = std::make_unique<Control>(form, std::move(name));
    copy_base_to(*copy);
    return copy;
}

void Control::copy_base_to(Control& copy) const {
    copy.m_left = m_left;
    copy.m_top = m_top;
    copy.m_width = m_width;
    copy.m_height = m_height;
    copy.m_visible = m_visible;
    copy.m_enabled = m_enabled;
    copy.m_tooltip = m_tooltip;
    copy.m_tag = m_tag;
}

}  // namespace platform::ui
