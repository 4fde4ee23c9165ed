#include "platform/ui/form.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/frame_painter.h"

namespace platform::ui {

Form::Form(Application& app, std::string name) : Control(this, std::move(name)), m_app(app) {
    // A loaded form stays off the screen until it is shown.
    Control::Visible(false);
}

Form::~Form() {
    // Controls go newest first so children usually leave before their containers; the
    // application must drop any pointer it holds into them before they vanish.
    while (!m_controls.empty()) {
        m_app.forget_control(*m_controls.back());
        m_controls.pop_back();
    }
    m_retired.clear();
    m_app.forget_control(*this);
}

void Form::attach(std::unique_ptr<Control> control, Control& container) {
    Control& ref = *control;
    m_controls.push_back(std::move(control));
    ref.Container(container);
}

void Form::forget(Control& c) {
    // Children of the control go with it.
    while (!c.children().empty()) forget(*c.children().back());
    m_app.forget_control(c);
    if (m_active == &c) m_active = nullptr;
    auto it = std::find_if(m_controls.begin(), m_controls.end(),
                           [&](const std::unique_ptr<Control>& p) { return p.get() == &c; });
    if (it == m_controls.end()) return;
    c.detach_from_container();
    // A handler of the control may be running right now (an element that unloads itself), so
    // it is destroyed later, when no handler of this form runs.
    m_retired.push_back(std::move(*it));
    m_controls.erase(it);
}

void Form::drop_retired() {
    if (busy == 0) m_retired.clear();
}

Control* Form::find(std::string_view name, int index) const {
    for (const auto& c : m_controls)
        if (c->Name() == name && c->Index() == index) return c.get();
    return nullptr;
}

ControlArrayBase* Form::find_array(std::string_view name) const {
    for (const auto& a : m_arrays)
        if (a->Name() == name) return a.get();
    return nullptr;
}

void Form::Show(int modal) {
    Visible(true);
    m_app.bring_to_front(*this);
    Form_Activate();
    if (modal) m_app.run_modal(*this);
}

void Form::Hide() {
    Visible(false);
}

void Form::Refresh() {
    m_app.refresh();
}

bool Form::Unload() {
    return m_app.unload(*this, kUnloadFromCode);
}

void Form::WindowState(int v) {
    m_window_state = v;
    if (v == 2) {
        // The game's maximised windows cover the whole screen of the frame.
        Move(0, 0, 1024 * kTwipsPerPixel, 768 * kTwipsPerPixel);
    }
    m_app.backend().set_full_screen(v == 2);
}

render::Rect Form::screen_rect() const {
    return {Left() / kTwipsPerPixel, Top() / kTwipsPerPixel, ScaleWidth(), ScaleHeight()};
}

void Form::SetFocus(Control& c) {
    m_app.set_focus(&c);
}

void Form::begin_title_drag() {
    m_app.begin_window_drag(*this);
}

void Form::set_picture(Picture p) {
    m_picture = std::move(p);
}

void Form::paint(render::Canvas& canvas, PaintContext& ctx) {
    const bool hidden_by_picture = m_picture && m_picture->width() >= ScaleWidth() &&
                                   m_picture->height() >= ScaleHeight() &&
                                   m_picture->fully_opaque();
    if (!hidden_by_picture) canvas.fill_rect({0, 0, ScaleWidth(), ScaleHeight()}, m_back_color);
    if (m_picture) canvas.blit(m_picture->pixels(), 0, 0);
}

}  // namespace platform::ui
