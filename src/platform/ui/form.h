// A window: a borderless or framed layer of the game's screen that owns its controls.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/control_array.h"
#include "platform/ui/keys.h"
#include "platform/ui/pictures.h"

namespace platform::ui {

constexpr int kTwipsPerPixel = 15;

// Why a form is being unloaded (QueryUnload's UnloadMode).
constexpr int kUnloadFromControlMenu = 0;  // the player closed the real window
constexpr int kUnloadFromCode = 1;

// Game windows derive from Form, create their controls in their constructor (the design) and
// override the Form_ handlers. A form's Left/Top/Width/Height are twips on the screen; its inner
// area (ScaleWidth x ScaleHeight) is in pixels, and its controls are placed in those pixels.
// Forms are made and destroyed by the Application: unloading destroys the form, so the next
// load starts again from the design, as the game's windows expect.
class Form : public Control {
public:
    Form(Application& app, std::string name);
    ~Form() override;

    Application& app() const { return m_app; }

    // Design-time construction of controls inside `container` (this form or a picture box).
    template <class T, class... A>
    T& add(Control& container, std::string name, A&&... args) {
        auto owned = std::make_unique<T>(this, std::move(name), std::forward<A>(args)...);
        T& ref = *owned;
        attach(std::move(owned), container);
        return ref;
    }
    // A control array whose element `first` exists at design time.
    template <class T, class... A>
    ControlArray<T>& add_array(Control& container, std::string name, int first = 0, A&&... args) {
        auto array = std::make_unique<ControlArray<T>>(*this, name);
        ControlArray<T>& ref = *array;
        m_arrays.push_back(std::move(array));
        T& element = add<T>(container, std::move(name), std::forward<A>(args)...);
        ref.adopt(first, element);
        return ref;
    }
    // Adds one more design-time element to an array.
    template <class T, class... A>
    T& add_element(ControlArray<T>& array, Control& container, int index, A&&... args) {
        T& element = add<T>(container, array.Name(), std::forward<A>(args)...);
        array.adopt(index, element);
        return element;
    }
    // Finds a control by name (and element index for arrays); null when there is none.
    Control* find(std::string_view name, int index = -1) const;
    ControlArrayBase* find_array(std::string_view name) const;

    // Lifecycle.
    bool Loaded() const { return m_loaded; }
    // Shows the form. Modal (1) runs a nested event loop and returns when the form is hidden or
    // unloaded; timers of every form keep firing meanwhile, and input goes to this form only.
    void Show(int modal = 0);
    void Hide();
    // Shows the screen as it is now, without running the event loop.
    void Refresh();
    // Unloads through the application (query-unload veto, Form_Unload, destruction later).
    bool Unload();
    bool is_modal() const { return m_modal_depth > 0; }

    // Window properties.
    const std::string& Caption() const { return m_caption; }
    void Caption(std::string v) { m_caption = std::move(v); }
    int BorderStyle() const { return m_border_style; }  // 0 none, 1 fixed single, 2 sizable
    void BorderStyle(int v) { m_border_style = v; }
    int WindowState() const { return m_window_state; }  // 0 normal, 2 maximised: full screen
    void WindowState(int v);
    bool TopMost() const { return m_top_most; }  // kept above every form that is not
    void TopMost(bool v) { m_top_most = v; }
    render::Color BackColor() const { return m_back_color; }
    void BackColor(render::Color c) { m_back_color = c; }
    const Picture& picture() const { return m_picture; }
    void set_picture(Picture p);
    bool KeyPreview() const { return m_key_preview; }
    void KeyPreview(bool v) { m_key_preview = v; }
    // Whether the form itself does anything with a key: it previews keys or has a key handler.
    // A form that does not never takes the keys while no control has the focus.
    virtual bool hears_keys() const { return m_key_preview || KeyDown || KeyUp || KeyPress; }
    // While true the pointer passes through the form to what lies under it: presses, moves, the
    // wheel and the pointer's shape are those of the windows below. A modal form never does.
    virtual bool lets_pointer_through() const { return false; }
    ui::MousePointer MousePointer() const { return m_pointer; }
    void MousePointer(ui::MousePointer p) { m_pointer = p; }

    // Inner size in pixels.
    int ScaleWidth() const { return Width() / kTwipsPerPixel; }
    int ScaleHeight() const { return Height() / kTwipsPerPixel; }
    // Where the inner area lies on the screen, in pixels.
    render::Rect screen_rect() const;

    Control* ActiveControl() const { return m_active; }
    void SetFocus(Control& c);

    // Handlers the game's windows override.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) {}
    virtual void Form_Unload(int& Cancel) {}

    bool is_container() const override { return true; }
    bool is_windowed() const override { return true; }
    void paint(render::Canvas& canvas, PaintContext& ctx) override;
    bool opaque() const override { return m_back_color.a == 255; }

    // Framework bookkeeping.
    void mark_loaded() { m_loaded = true; }
    void set_active(Control* c) { m_active = c; }
    void enter_modal() { ++m_modal_depth; }
    void leave_modal() { --m_modal_depth; }
    // Counts handlers of this form that are running, so an unloaded form is destroyed only
    // when none is.
    int busy = 0;
    // Forgets a control destroyed by its array.
    void forget(Control& c);
    void attach(std::unique_ptr<Control> control, Control& container);
    // Destroys controls unloaded earlier once no handler of this form is running.
    void drop_retired();
    void mark_unloaded() { m_loaded = false; }

    // Called from a title label's MouseMove while the left button is held: the following mouse
    // moves drag this form until the button is released.
    void begin_title_drag();

private:
    Application& m_app;
    std::vector<std::unique_ptr<Control>> m_controls;
    std::vector<std::unique_ptr<ControlArrayBase>> m_arrays;
    std::vector<std::unique_ptr<Control>> m_retired;
    bool m_loaded = false;
    int m_modal_depth = 0;
    std::string m_caption;
    int m_border_style = 0;
    int m_window_state = 0;
    bool m_top_most = false;
    render::Color m_back_color = render::kBlack;
    Picture m_picture;
    bool m_key_preview = false;
    ui::MousePointer m_pointer = ui::MousePointer::Default;
    Control* m_active = nullptr;
};

}  // namespace platform::ui
