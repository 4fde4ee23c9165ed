// One running copy of the window system: forms, the event loop, timers, focus, capture, cursor.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/render/bitmap.h"
#include "platform/render/font.h"
#include "platform/ui/form.h"
#include "platform/ui/pictures.h"
#include "platform/ui/tooltip.h"

namespace platform::ui {

class TimerControl;

// Something besides input and timers that the loop services, installed by the program (a
// network session). The outermost loop, with no handler, modal window or wait running, lets it
// hand on at most one event a pass; a nested loop only keeps it alive, so what arrives waits
// until the handler that runs the nested loop has returned.
class LoopPump {
public:
    virtual ~LoopPump() = default;
    // A pass of a nested loop: keep alive, hand nothing on.
    virtual void keep_alive() = 0;
    // A pass of the outermost loop: hand on at most one event.
    virtual void pump_one() = 0;
    // An event waits (or may): the outermost loop comes round again without sleeping.
    virtual bool waiting() const = 0;
    // There is something to keep alive: no loop sleeps longer than kPumpIntervalMs.
    virtual bool active() const = 0;
};

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

class Application {
public:
    Application(backend::Backend& backend, render::FontCache& fonts, PictureSource& pictures);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    backend::Backend& backend() { return m_backend; }
    render::FontCache& fonts() { return m_fonts; }
    PictureSource& pictures() { return m_pictures; }

    // Forms: one instance of each window type, created and loaded on first use.
    template <class T, class... A>
    T& load(A&&... args) {
        if (T* existing = loaded<T>()) return *existing;
        auto form = std::make_unique<T>(*this, std::forward<A>(args)...);
        T& ref = *form;
        register_form(std::type_index(typeid(T)), std::move(form));
        return ref;
    }
    template <class T>
    T* loaded() const {
        auto it = m_by_type.find(std::type_index(typeid(T)));
        return it == m_by_type.end() ? nullptr : static_cast<T*>(it->second);
    }
    // Runs QueryUnload and Form_Unload (either can veto), hides the form, forgets it, and
    // destroys it once none of its handlers is running. False when vetoed.
    bool unload(Form& form, int unload_mode = kUnloadFromCode);
    // Loaded forms, back to front on the screen.
    const std::vector<Form*>& forms() const { return m_stack; }
    void bring_to_front(Form& form);
    void send_to_back(Form& form);

    // The event loop.
    int64_t now_ms() { return m_backend.now_ms(); }
    // Handles pending input and due timers once, then redraws when the backend wants the frame.
    void DoEvents();
    // Keeps the loop running for `ms` milliseconds.
    void Wait(int ms);
    // Runs the loop until `done` is true (checked after every pass) or quit() was called.
    void run_until(const std::function<bool()>& done);
    // Runs until quit() or until no form is loaded.
    void run();
    void quit() { m_quit = true; }
    bool quitting() const { return m_quit; }
    // What a Terminate event (the system telling the program to end) runs, at once and wherever
    // the program stands: a modal window up, a wait of its own nested in a handler. The program
    // that installs it ends there; with none installed (an empty function), the loops are told to
    // end (quit()).
    void on_terminate(std::function<void()> end) { m_on_terminate = std::move(end); }
    // The modal loop of Form::Show(1).
    void run_modal(Form& form);

    // Something outside the windows looked at now and then, such as the answer another program
    // sends back: `look` runs every `interval_ms` from every loop, nested or not, as a timer's
    // handler does (never while an earlier call of it still runs), until it returns true.
    void watch(int interval_ms, std::function<bool()> look);
    // How many watches are still looking.
    std::size_t watches() const { return m_watches.size(); }

    // The pump (not owned; null to remove it), serviced by every pass of every loop.
    void set_pump(LoopPump* pump) { m_pump = pump; }
    LoopPump* pump() const { return m_pump; }
    // A loop that runs the pump at most this far apart while it is active.
    static constexpr int64_t kPumpIntervalMs = 10;
    // While the pump hands on one event after another, the outermost loop draws a frame at most
    // this far apart (and at once when no event waits any more), so that a stream of events is
    // not held to one event a frame.
    static constexpr int64_t kStreamFrameMs = 20;
    // How deep the running code is nested in handlers, modal windows and waits: 0 in the
    // outermost loop.
    int nesting() const { return m_nesting; }
    // Marks code that runs inside the loop as nested (a handler, or a wait of the program's own
    // that runs the loop), for as long as it lives.
    class NestedScope {
    public:
        explicit NestedScope(Application& app) : m_app(app) { ++m_app.m_nesting; }
        ~NestedScope() { --m_app.m_nesting; }
        NestedScope(const NestedScope&) = delete;
        NestedScope& operator=(const NestedScope&) = delete;

    private:
        Application& m_app;
    };
    Form* modal_form() const { return m_modal.empty() ? nullptr : m_modal.back(); }

    // Drawing: every visible form into one frame, in z-order.
    const render::Bitmap& render_frame();
    // Draws the frame and shows it at once, handling no input and firing no timer: for a
    // window that must be seen before work that runs no event loop.
    void refresh();
    const render::Bitmap& frame() const { return m_frame; }

    // Input, as the loop hands it over (tests may call it directly). A press goes to the control
    // under the mouse, which then holds the capture: moves and the release go to it until the
    // button is up. Click follows MouseUp when the release is over the pressed control. The
    // second press of a double click (clicks == 2 on the same control) raises DblClick instead
    // of MouseDown, and its release raises MouseUp alone. Keys go to the form first when its
    // KeyPreview is set, then to the focused control; Enter, Escape and Backspace raise KeyPress
    // after KeyDown, typed text raises KeyPress with Windows-1252 codes. A Quit event unloads
    // the forms front to back (UnloadMode 0) and quits when all are gone; a Terminate event runs
    // what on_terminate installed.
    void dispatch(const backend::InputEvent& event);
    // The visible, enabled control under a frame pixel, searching forms front to back.
    Control* control_at(int x, int y);
    Control* captured() const { return m_capture; }
    void release_capture() { m_capture = nullptr; }
    Control* focused() const { return m_focus; }
    void set_focus(Control* control);

    // Timers register themselves while enabled.
    void timer_started(TimerControl& timer);
    void timer_stopped(TimerControl& timer);

    // The program-wide mouse pointer (Screen.MousePointer).
    void MousePointer(ui::MousePointer pointer, Picture icon = nullptr, int hot_x = 0,
                      int hot_y = 0);
    ui::MousePointer MousePointer() const { return m_pointer; }

    // Called by a form that is being destroyed.
    void forget_control(Control& control);

    // Dragging by a title label: called from the label's MouseMove while the left button is
    // held, it makes the following mouse moves move `target` (a form, in twips on the screen, or
    // a picture box, in pixels of its container) until the button is released. The label gets
    // no MouseUp or Click for that press, as with a real window's title bar.
    void begin_window_drag(Control& target);
    Control* dragging() const { return m_drag; }

    // Where the mouse last was, in frame pixels.
    render::Point mouse() const { return m_mouse; }
    // The control whose ToolTipText is up, if any.
    const Control* tooltip() const { return m_tooltip.showing(); }
    // When no timer is due, the loops wait this long (a backend may treat it as for ever).
    static constexpr int64_t kForever = INT64_MAX;

private:
    void register_form(std::type_index type, std::unique_ptr<Form> form);
    void fire_due_timers();
    void look_at_watches();
    void collect_unloaded();
    int64_t next_timer_due() const;
    // When a loop with nothing to do must wake: the next timer or the tooltip's delay.
    int64_t next_wake() const;
    // The same, and at once when the pump has an event for the outermost loop, or within the
    // pump's interval while it is active.
    int64_t next_wake_with_pump();
    void service_pump();
    // The pump has more for the outermost loop, and its last frame is younger than
    // kStreamFrameMs: this pass draws none.
    bool frame_held_for_stream();
    Form* key_form() const;
    void mouse_down(const backend::InputEvent& event);
    void mouse_wheel(const backend::InputEvent& event);
    // A press that a disabled control swallowed: the nearest disabled control around the
    // pressed point that has a DisabledPress handler hears of it.
    void refused_press(int x, int y);
    void mouse_up(const backend::InputEvent& event);
    void mouse_move(const backend::InputEvent& event);
    void key_down(const backend::InputEvent& event);
    void key_up(const backend::InputEvent& event);
    void key_press(int ascii);
    void close_requested();
    void update_cursor();

    backend::Backend& m_backend;
    render::FontCache& m_fonts;
    PictureSource& m_pictures;
    render::Bitmap m_frame;
    std::unordered_map<std::type_index, Form*> m_by_type;
    std::vector<std::unique_ptr<Form>> m_owned;
    std::vector<std::unique_ptr<Form>> m_unloaded;  // waiting until no handler of theirs runs
    std::vector<Form*> m_stack;
    std::vector<Form*> m_modal;
    std::vector<TimerControl*> m_timers;
    struct Watch {
        int interval_ms = 0;
        int64_t due_ms = 0;
        std::function<bool()> look;
        bool running = false;
        bool done = false;
    };
    std::vector<std::shared_ptr<Watch>> m_watches;
    Control* m_capture = nullptr;
    Control* m_focus = nullptr;
    ui::MousePointer m_pointer = ui::MousePointer::Default;
    Picture m_pointer_icon;
    int m_pointer_hot_x = 0, m_pointer_hot_y = 0;
    backend::Cursor m_cursor_shown;
    bool m_cursor_set = false;
    bool m_quit = false;
    // The press under way: the control that gets Click if released over it, and the button.
    Control* m_pressed = nullptr;
    int m_pressed_button = 0;
    Control* m_last_press = nullptr;  // for telling a double click apart
    Control* m_drag = nullptr;
    render::Point m_drag_mouse, m_drag_origin;
    render::Point m_mouse;
    Tooltip m_tooltip;
    LoopPump* m_pump = nullptr;
    std::function<void()> m_on_terminate;
    int m_nesting = 0;
    // When the last frame was shown, on the backend's clock.
    int64_t m_last_frame_ms = 0;
    // Passes of DoEvents under way: their input, timers and pump, not yet their frame.
    int m_passes_running = 0;
    class PassScope {
    public:
        explicit PassScope(int& running) : m_running(running) { ++m_running; }
        ~PassScope() { --m_running; }
        PassScope(const PassScope&) = delete;
        PassScope& operator=(const PassScope&) = delete;

    private:
        int& m_running;
    };
};

}  // namespace platform::ui
