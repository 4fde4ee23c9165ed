#include "platform/ui/application.h"

#include <algorithm>

#include "platform/files/cp1252.h"
#include "platform/ui/timer.h"

namespace platform::ui {

namespace {

// Keeps a form alive while one of its handlers runs: an unloaded form is destroyed only when
// its count is back to zero.
class BusyGuard {
public:
    explicit BusyGuard(Form* form) : m_form(form) {
        if (m_form) ++m_form->busy;
    }
    ~BusyGuard() {
        if (m_form) --m_form->busy;
    }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    Form* m_form;
};

bool enabled_up_to_form(const Control& c) {
    for (const Control* p = &c; p; p = p->Container())
        if (!p->Enabled()) return false;
    return true;
}

// The deepest shown control under (x, y), given in `container`'s pixels. Windowed children lie
// above light ones, and within each group the last child is in front.
Control* hit_in(Control& container, int x, int y) {
    const auto& children = container.children();
    for (int windowed = 1; windowed >= 0; --windowed) {
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            Control* c = *it;
            if (c->is_windowed() != bool(windowed) || !c->Visible() ||
                c->is_invisible_at_run_time())
                continue;
            int lx = x - c->Left(), ly = y - c->Top();
            if (!c->hit_test(lx, ly)) continue;
            if (c->is_container()) {
                render::Point o = c->client_origin();
                if (Control* inner = hit_in(*c, lx - o.x, ly - o.y)) return inner;
            }
            return c;
        }
    }
    return nullptr;
}

// The shown control under a frame pixel, enabled or not, searching forms front to back; while a
// window is modal, only in it.
Control* shown_control_at(const Application& app, int x, int y) {
    auto search = [&](Form& form) -> Control* {
        render::Rect r = form.screen_rect();
        if (!r.contains(x, y)) return nullptr;
        Control* hit = hit_in(form, x - r.x, y - r.y);
        return hit ? hit : &form;
    };
    if (Form* modal = app.modal_form()) return modal->Visible() ? search(*modal) : nullptr;
    const std::vector<Form*>& stack = app.forms();
    for (int top_most = 1; top_most >= 0; --top_most) {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            Form* form = *it;
            if (form->TopMost() != bool(top_most) || !form->Visible()) continue;
            if (form->lets_pointer_through()) continue;
            if (Control* found = search(*form)) return found;
        }
    }
    return nullptr;
}

bool drawable(const Control& c) {
    return c.Visible() && !c.is_invisible_at_run_time();
}

// The frontmost opaque windowed child hiding the whole inner area of `container`: nothing of
// the container, or of children drawn before that child, would show.
const Control* covering_child(const Control& container) {
    const render::Rect inner{0, 0, container.client_rect().w, container.client_rect().h};
    const auto& children = container.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const Control* c = *it;
        if (c->is_windowed() && drawable(*c) && c->opaque() &&
            c->bounds().intersect(inner) == inner)
            return c;
    }
    return nullptr;
}

// Draws a control and its children, light ones first and windowed ones above them, each
// clipped to its container.
void paint_tree(Control& control, render::Canvas& canvas, PaintContext& ctx) {
    const Control* cover = control.is_container() ? covering_child(control) : nullptr;
    if (!cover) control.paint(canvas, ctx);
    const auto& children = control.children();
    if (children.empty()) return;
    render::Point o = control.client_origin();
    render::Canvas inner = o.x == 0 && o.y == 0 ? canvas : canvas.sub(control.client_rect());
    bool reached = cover == nullptr;
    for (int windowed = cover ? 1 : 0; windowed <= 1; ++windowed) {
        for (Control* c : children) {
            if (c == cover) reached = true;
            if (!reached || c->is_windowed() != bool(windowed) || !drawable(*c)) continue;
            render::Canvas cc = inner.sub(c->bounds());
            if (cc.clip().empty()) continue;
            paint_tree(*c, cc, ctx);
        }
    }
}

backend::Cursor cursor_for(MousePointer pointer, const Picture& icon, int hot_x, int hot_y) {
    backend::Cursor cursor;
    switch (pointer) {
        case MousePointer::Hourglass:
            cursor.kind = backend::Cursor::Kind::Hourglass;
            break;
        case MousePointer::Cross:
            cursor.kind = backend::Cursor::Kind::Cross;
            break;
        case MousePointer::IBeam:
            cursor.kind = backend::Cursor::Kind::IBeam;
            break;
        case MousePointer::Custom:
            if (icon) {
                cursor.kind = backend::Cursor::Kind::Picture;
                cursor.picture = &icon->pixels();
                cursor.hot_x = hot_x;
                cursor.hot_y = hot_y;
            }
            break;
        default:
            break;
    }
    return cursor;
}

}  // namespace

Application::Application(backend::Backend& backend, render::FontCache& fonts,
                         PictureSource& pictures)
    : m_backend(backend),
      m_fonts(fonts),
      m_pictures(pictures),
      m_frame(kScreenWidth, kScreenHeight, render::kBlack) {}

Application::~Application() {
    m_stack.clear();
    m_modal.clear();
    m_by_type.clear();
    while (!m_owned.empty()) m_owned.pop_back();
    while (!m_unloaded.empty()) m_unloaded.pop_back();
}

void Application::register_form(std::type_index type, std::unique_ptr<Form> form) {
    Form& ref = *form;
    m_by_type[type] = &ref;
    m_owned.push_back(std::move(form));
    m_stack.push_back(&ref);
    ref.mark_loaded();
    BusyGuard guard(&ref);
    NestedScope nested(*this);
    ref.Form_Load();
}

bool Application::unload(Form& form, int unload_mode) {
    if (!form.Loaded()) return true;
    {
        BusyGuard guard(&form);
        NestedScope nested(*this);
        int cancel = 0;
        form.Form_QueryUnload(cancel, unload_mode);
        if (cancel) return false;
        form.Form_Unload(cancel);
        if (cancel) return false;
    }
    if (!form.Loaded()) return true;  // unloaded again by its own handlers
    form.Visible(false);
    form.mark_unloaded();
    m_stack.erase(std::remove(m_stack.begin(), m_stack.end(), &form), m_stack.end());
    for (auto it = m_by_type.begin(); it != m_by_type.end();)
        it = it->second == &form ? m_by_type.erase(it) : std::next(it);
    // Its timers stop now even though the form itself may live a little longer.
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                  [&](TimerControl* t) { return t->form() == &form; }),
                   m_timers.end());
    auto belongs = [&](Control* c) { return c && c->form() == &form; };
    if (belongs(m_capture)) m_capture = nullptr;
    if (belongs(m_focus)) m_focus = nullptr;
    if (belongs(m_pressed)) m_pressed = nullptr;
    if (belongs(m_last_press)) m_last_press = nullptr;
    if (belongs(m_drag)) m_drag = nullptr;
    auto it = std::find_if(m_owned.begin(), m_owned.end(),
                           [&](const std::unique_ptr<Form>& p) { return p.get() == &form; });
    if (it != m_owned.end()) {
        m_unloaded.push_back(std::move(*it));
        m_owned.erase(it);
    }
    return true;
}

void Application::collect_unloaded() {
    for (size_t i = 0; i < m_unloaded.size();) {
        Form& f = *m_unloaded[i];
        if (f.busy == 0 && !f.is_modal()) {
            auto doomed = std::move(m_unloaded[i]);
            m_unloaded.erase(m_unloaded.begin() + std::ptrdiff_t(i));
            doomed.reset();
        } else {
            ++i;
        }
    }
    for (Form* f : m_stack) f->drop_retired();
}

void Application::bring_to_front(Form& form) {
    auto it = std::find(m_stack.begin(), m_stack.end(), &form);
    if (it == m_stack.end()) return;
    std::rotate(it, it + 1, m_stack.end());
}

void Application::send_to_back(Form& form) {
    auto it = std::find(m_stack.begin(), m_stack.end(), &form);
    if (it == m_stack.end()) return;
    std::rotate(m_stack.begin(), it, it + 1);
}

void Application::forget_control(Control& control) {
    if (m_capture == &control) m_capture = nullptr;
    if (m_focus == &control) m_focus = nullptr;
    if (m_pressed == &control) m_pressed = nullptr;
    if (m_last_press == &control) m_last_press = nullptr;
    if (m_drag == &control) m_drag = nullptr;
    m_tooltip.forget(control);
    if (auto* timer = dynamic_cast<TimerControl*>(&control)) timer_stopped(*timer);
}

// ---- timers

void Application::timer_started(TimerControl& timer) {
    if (std::find(m_timers.begin(), m_timers.end(), &timer) == m_timers.end())
        m_timers.push_back(&timer);
}

void Application::timer_stopped(TimerControl& timer) {
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), &timer), m_timers.end());
}

int64_t Application::next_timer_due() const {
    int64_t due = kForever;
    for (const TimerControl* t : m_timers)
        if (t->armed() && !t->running()) due = std::min(due, t->due_ms());
    return due;
}

int64_t Application::next_wake() const {
    int64_t wake = std::min(next_timer_due(), m_tooltip.due_ms());
    for (const auto& w : m_watches)
        if (!w->running && !w->done) wake = std::min(wake, w->due_ms);
    return wake;
}

void Application::fire_due_timers() {
    const int64_t now = now_ms();
    // Each timer fires at most once a pass (firing moves its due time past `now`), earliest due
    // first; handlers may start, stop or destroy timers, so the list is searched afresh each time.
    for (;;) {
        TimerControl* next = nullptr;
        for (TimerControl* t : m_timers) {
            if (!t->armed() || t->running() || t->due_ms() > now) continue;
            if (!next || t->due_ms() < next->due_ms()) next = t;
        }
        if (!next) return;
        BusyGuard guard(next->form());
        NestedScope nested(*this);
        next->fire();
    }
}

// ---- watches

void Application::watch(int interval_ms, std::function<bool()> look) {
    auto w = std::make_shared<Watch>();
    w->interval_ms = std::max(interval_ms, 1);
    w->due_ms = now_ms() + w->interval_ms;
    w->look = std::move(look);
    m_watches.push_back(std::move(w));
}

void Application::look_at_watches() {
    const int64_t now = now_ms();
    // A look may run a nested loop (a box it shows) in which watches are added or finish, so
    // the due ones are taken first and each is kept alive while it looks.
    std::vector<std::shared_ptr<Watch>> due;
    for (const auto& w : m_watches)
        if (!w->running && !w->done && w->due_ms <= now) due.push_back(w);
    for (const auto& w : due) {
        if (w->running || w->done) continue;
        w->due_ms = now_ms() + w->interval_ms;
        w->running = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{w->running};
        NestedScope nested(*this);
        w->done = w->look();
    }
    m_watches.erase(std::remove_if(m_watches.begin(), m_watches.end(),
                                   [](const std::shared_ptr<Watch>& w) { return w->done; }),
                    m_watches.end());
}

// ---- the loop

void Application::DoEvents() {
    // A pass that runs inside a handler or timer of another pass (a wait of the program's own)
    // is followed by that outer pass's own frame once the handler returns.
    const bool drawn_again_after = m_passes_running > 0;
    {
        PassScope pass(m_passes_running);
        // Input behind the event that closes the innermost modal window belongs to the loop
        // that called it, so this pass stops there and the rest stays queued for that loop.
        Form* modal = modal_form();
        backend::InputEvent event;
        while (m_backend.poll(event)) {
            dispatch(event);
            if (modal && (!modal->Loaded() || !modal->Visible())) break;
        }
        fire_due_timers();
        look_at_watches();
        service_pump();
        collect_unloaded();
    }
    m_tooltip.update(now_ms());
    update_cursor();
    if (frame_held_for_stream()) return;
    if (!m_backend.wants_frame(drawn_again_after)) return;
    m_backend.present(render_frame());
    m_last_frame_ms = now_ms();
    m_pictures.frame_shown();
}

bool Application::frame_held_for_stream() {
    if (m_pump == nullptr || m_nesting > 0 || !m_pump->waiting()) return false;
    return now_ms() - m_last_frame_ms < kStreamFrameMs;
}

void Application::service_pump() {
    if (m_pump == nullptr) return;
    if (m_nesting > 0) {
        m_pump->keep_alive();
        return;
    }
    NestedScope nested(*this);
    m_pump->pump_one();
}

int64_t Application::next_wake_with_pump() {
    const int64_t wake = next_wake();
    if (m_pump == nullptr || !m_pump->active()) return wake;
    const int64_t now = now_ms();
    if (m_nesting == 0 && m_pump->waiting()) return now;
    return std::min(wake, now + kPumpIntervalMs);
}

void Application::Wait(int ms) {
    const int64_t end = now_ms() + std::max(ms, 0);
    for (;;) {
        DoEvents();
        if (m_quit || now_ms() >= end) return;
        m_backend.wait_until(std::min(end, next_wake_with_pump()));
    }
}

void Application::run_until(const std::function<bool()>& done) {
    for (;;) {
        DoEvents();
        if (m_quit || done()) return;
        m_backend.wait_until(next_wake_with_pump());
    }
}

void Application::run() {
    run_until([this] { return m_stack.empty(); });
}

void Application::run_modal(Form& form) {
    // Leaves the modal state however the loop ends (a test backend throws when it would wait
    // for ever).
    class ModalScope {
    public:
        ModalScope(std::vector<Form*>& modal, Form& form) : m_modal(modal), m_form(form) {
            m_modal.push_back(&m_form);
            m_form.enter_modal();
        }
        ~ModalScope() {
            m_form.leave_modal();
            m_modal.erase(std::find(m_modal.rbegin(), m_modal.rend(), &m_form).base() - 1);
        }
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;

    private:
        std::vector<Form*>& m_modal;
        Form& m_form;
    } scope(m_modal, form);
    NestedScope nested(*this);
    // The form may be unloaded inside the loop; it is not destroyed while it is modal.
    run_until([&form] { return !form.Loaded() || !form.Visible(); });
}

// ---- drawing

void Application::refresh() {
    update_cursor();
    m_backend.present(render_frame());
    m_last_frame_ms = now_ms();
    m_pictures.frame_shown();
}

const render::Bitmap& Application::render_frame() {
    // Forms in drawing order are those that are not TopMost, then the TopMost ones. Drawing
    // starts at the last that hides the whole screen; the black under it would never show.
    auto covers_screen = [](const Form& f) {
        return f.Visible() && f.opaque() &&
               f.screen_rect().intersect({0, 0, kScreenWidth, kScreenHeight}) ==
                   render::Rect{0, 0, kScreenWidth, kScreenHeight};
    };
    const Form* first = nullptr;
    for (int top_most = 0; top_most <= 1; ++top_most)
        for (const Form* form : m_stack)
            if (form->TopMost() == bool(top_most) && covers_screen(*form)) first = form;
    render::Canvas screen(m_frame);
    if (!first) screen.fill_rect({0, 0, kScreenWidth, kScreenHeight}, render::kBlack);
    bool reached = first == nullptr;
    PaintContext ctx{m_fonts, *this};
    for (int top_most = 0; top_most <= 1; ++top_most) {
        for (Form* form : m_stack) {
            if (form == first) reached = true;
            if (!reached || form->TopMost() != bool(top_most) || !form->Visible()) continue;
            render::Canvas canvas = screen.sub(form->screen_rect());
            if (canvas.clip().empty()) continue;
            paint_tree(*form, canvas, ctx);
        }
    }
    m_tooltip.paint(screen, m_fonts, m_mouse, kScreenWidth, kScreenHeight);
    return m_frame;
}

// ---- input

Control* Application::control_at(int x, int y) {
    // While a window is modal, the others get no input.
    Control* found = shown_control_at(*this, x, y);
    // A disabled control swallows the press: nothing under it gets it either.
    if (found && !enabled_up_to_form(*found)) return nullptr;
    return found;
}

void Application::set_focus(Control* control) {
    if (control == m_focus) return;
    Control* old = m_focus;
    m_focus = control;
    if (control && control->form()) control->form()->set_active(control);
    if (old) {
        BusyGuard guard(old->form());
        old->on_lost_focus();
    }
    if (m_focus == control && control) {
        BusyGuard guard(control->form());
        control->on_got_focus();
    }
}

void Application::dispatch(const backend::InputEvent& event) {
    using Type = backend::InputEvent::Type;
    NestedScope nested(*this);
    switch (event.type) {
        case Type::MouseDown:
            mouse_down(event);
            break;
        case Type::MouseUp:
            mouse_up(event);
            break;
        case Type::MouseWheel:
            mouse_wheel(event);
            break;
        case Type::MouseMove:
            mouse_move(event);
            break;
        case Type::KeyDown:
            key_down(event);
            break;
        case Type::KeyUp:
            key_up(event);
            break;
        case Type::Text:
            // Typed text arrives as UTF-8; handlers see Windows-1252 codes. Control characters
            // come from KeyDown (Enter, Escape, Backspace) instead.
            for (char c : files::utf8_to_cp1252(event.text))
                if (int ascii = static_cast<unsigned char>(c); ascii >= 32) key_press(ascii);
            break;
        case Type::Quit:
            close_requested();
            break;
        case Type::Terminate:
            if (m_on_terminate) {
                m_on_terminate();
            } else {
                quit();
            }
            break;
    }
}

void Application::mouse_down(const backend::InputEvent& event) {
    m_mouse = {event.x, event.y};
    m_tooltip.pressed();
    Control* target = m_capture ? m_capture : control_at(event.x, event.y);
    if (!target) {
        if (!m_capture) refused_press(event.x, event.y);
        return;
    }
    BusyGuard guard(target->form());
    if (target->can_focus()) set_focus(target);
    // The focus change may have removed the control.
    if (!m_capture && target->form() && !target->form()->Loaded()) return;
    render::Point o = target->screen_origin();
    if (event.clicks >= 2 && target == m_last_press) {
        // The second press of a double click raises DblClick in place of MouseDown, and its
        // release raises no Click.
        m_capture = target;
        m_pressed = nullptr;
        m_last_press = nullptr;
        target->on_dbl_click();
        return;
    }
    m_capture = target;
    m_pressed = target;
    m_pressed_button = event.button;
    m_last_press = target;
    target->on_mouse_down(event.button, event.shift, event.x - o.x, event.y - o.y);
}

void Application::refused_press(int x, int y) {
    for (Control* c = shown_control_at(*this, x, y); c != nullptr; c = c->Container()) {
        if (c->Enabled() || !c->DisabledPress) continue;
        BusyGuard guard(c->form());
        // A copy: the handler may replace it or unload the form.
        const std::function<void()> handler = c->DisabledPress;
        handler();
        return;
    }
}

void Application::mouse_up(const backend::InputEvent& event) {
    m_mouse = {event.x, event.y};
    if (m_drag) {
        m_drag = nullptr;
        m_capture = nullptr;
        m_pressed = nullptr;
        return;
    }
    Control* target = m_capture ? m_capture : control_at(event.x, event.y);
    m_capture = nullptr;
    if (!target) return;
    BusyGuard guard(target->form());
    render::Point o = target->screen_origin();
    int lx = event.x - o.x, ly = event.y - o.y;
    bool clicks = m_pressed == target && event.button == m_pressed_button;
    m_pressed = nullptr;
    target->on_mouse_up(event.button, event.shift, lx, ly);
    // The handler may have destroyed the control (forget_control clears m_last_press).
    if (!clicks || m_last_press != target) return;
    if (control_at(event.x, event.y) == target && target->shown_on_screen()) target->on_click();
}

void Application::mouse_move(const backend::InputEvent& event) {
    m_mouse = {event.x, event.y};
    if (m_drag) {
        int dx = event.x - m_drag_mouse.x, dy = event.y - m_drag_mouse.y;
        if (m_drag->form() == m_drag)
            m_drag->Move(m_drag_origin.x + dx * kTwipsPerPixel,
                         m_drag_origin.y + dy * kTwipsPerPixel);
        else
            m_drag->Move(m_drag_origin.x + dx, m_drag_origin.y + dy);
        return;
    }
    // A button that cannot be used now still says what it is for.
    m_tooltip.moved(shown_control_at(*this, event.x, event.y), now_ms());
    Control* under = control_at(event.x, event.y);
    Control* target = m_capture ? m_capture : under;
    if (!target) return;
    BusyGuard guard(target->form());
    render::Point o = target->screen_origin();
    target->on_mouse_move(event.button, event.shift, event.x - o.x, event.y - o.y);
}

void Application::mouse_wheel(const backend::InputEvent& event) {
    m_mouse = {event.x, event.y};
    // The control under the pointer scrolls, or the nearest one it lies in that can; a window
    // that is not the modal one gets nothing, as with a press.
    for (Control* c = control_at(event.x, event.y); c != nullptr; c = c->Container()) {
        BusyGuard guard(c->form());
        if (c->on_mouse_wheel(event.wheel)) return;
    }
}

void Application::begin_window_drag(Control& target) {
    m_drag = &target;
    m_drag_mouse = m_mouse;
    m_drag_origin = {target.Left(), target.Top()};
}

Form* Application::key_form() const {
    if (Form* modal = modal_form()) return modal;
    if (m_focus && m_focus->form() && m_focus->form()->Visible()) return m_focus->form();
    // With no control holding the focus, a window kept on top that does nothing with keys (the
    // radio, say) does not swallow them: they go to the front-most window that hears them.
    for (int top_most = 1; top_most >= 0; --top_most)
        for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it)
            if ((*it)->Visible() && (*it)->TopMost() == bool(top_most) && (*it)->hears_keys())
                return *it;
    return nullptr;
}

namespace {

// The control of `form` that has the focus and may take keys, or null.
Control* key_target(Control* focus, Form& form) {
    if (!focus || focus->form() != &form || focus == &form) return nullptr;
    if (!focus->shown_on_screen() || !enabled_up_to_form(*focus)) return nullptr;
    return focus;
}

// Keys that also produce a character as they go down.
int key_character(int key) {
    switch (key) {
        case vk::Back:
            return 8;
        case vk::Return:
            return 13;
        case vk::Escape:
            return 27;
        default:
            return 0;
    }
}

}  // namespace

void Application::key_down(const backend::InputEvent& event) {
    Form* form = key_form();
    if (!form) return;
    BusyGuard guard(form);
    int key = event.key;
    Control* target = key_target(m_focus, *form);
    if (form->KeyPreview() || !target) form->on_key_down(key, event.shift);
    if (key != 0 && target && (target = key_target(m_focus, *form))) {
        BusyGuard target_guard(target->form());
        target->on_key_down(key, event.shift);
    }
    if (int ascii = key_character(event.key); ascii != 0 && (event.shift & kCtrlMask) == 0)
        key_press(ascii);
}

void Application::key_up(const backend::InputEvent& event) {
    Form* form = key_form();
    if (!form) return;
    BusyGuard guard(form);
    int key = event.key;
    Control* target = key_target(m_focus, *form);
    if (form->KeyPreview() || !target) form->on_key_up(key, event.shift);
    if (key != 0 && target && (target = key_target(m_focus, *form)))
        target->on_key_up(key, event.shift);
}

void Application::key_press(int ascii) {
    Form* form = key_form();
    if (!form) return;
    BusyGuard guard(form);
    Control* target = key_target(m_focus, *form);
    if (form->KeyPreview() || !target) form->on_key_press(ascii);
    if (ascii != 0 && target && (target = key_target(m_focus, *form))) target->on_key_press(ascii);
}

void Application::close_requested() {
    // Closing the real window closes every form, front first; any of them may refuse.
    while (!m_stack.empty()) {
        Form& front = *m_stack.back();
        if (!unload(front, kUnloadFromControlMenu)) return;
    }
    quit();
}

// ---- the pointer

void Application::MousePointer(ui::MousePointer pointer, Picture icon, int hot_x, int hot_y) {
    m_pointer = pointer;
    m_pointer_icon = std::move(icon);
    m_pointer_hot_x = hot_x;
    m_pointer_hot_y = hot_y;
    // Set at once: an hourglass goes up before work that pumps no events.
    update_cursor();
}

void Application::update_cursor() {
    backend::Cursor cursor;
    if (m_pointer != ui::MousePointer::Default) {
        cursor = cursor_for(m_pointer, m_pointer_icon, m_pointer_hot_x, m_pointer_hot_y);
    } else if (Control* under = m_capture ? m_capture : control_at(m_mouse.x, m_mouse.y)) {
        if (Form* form = under->form()) cursor = cursor_for(form->MousePointer(), nullptr, 0, 0);
    }
    if (m_cursor_set && cursor.kind == m_cursor_shown.kind &&
        cursor.picture == m_cursor_shown.picture && cursor.hot_x == m_cursor_shown.hot_x &&
        cursor.hot_y == m_cursor_shown.hot_y)
        return;
    m_cursor_shown = cursor;
    m_cursor_set = true;
    m_backend.set_cursor(cursor);
}

}  // namespace platform::ui
