// The base of every control: identity, geometry, visibility, z-order, containment and events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/canvas.h"

namespace platform::ui {

class Application;
class Form;

// What paint() may use besides the canvas.
struct PaintContext {
    render::FontCache& fonts;
    Application& app;
};

// Properties are getter/setter pairs named as the game uses them (`Left()`, `Left(10)`); events
// are assignable handlers with the game's signatures. Positions are pixels of the container
// (a form's own position is in twips of the screen, 15 to a pixel).
class Control {
public:
    Control(Form* form, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Identity. Index is the element number within a control array, -1 for a single control.
    const std::string& Name() const { return m_name; }
    int Index() const { return m_index; }
    Form* form() const { return m_form; }

    // Geometry.
    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    virtual void Left(int v) { m_left = v; }
    virtual void Top(int v) { m_top = v; }
    virtual void Width(int v) { m_width = v < 0 ? 0 : v; }
    virtual void Height(int v) { m_height = v < 0 ? 0 : v; }
    void Move(int left, int top);
    void Move(int left, int top, int width, int height);
    render::Rect bounds() const { return {m_left, m_top, m_width, m_height}; }

    bool Visible() const { return m_visible; }
    virtual void Visible(bool v) { m_visible = v; }
    bool Enabled() const { return m_enabled; }
    virtual void Enabled(bool v) { m_enabled = v; }
    const std::string& ToolTipText() const { return m_tooltip; }
    void ToolTipText(std::string v) { m_tooltip = std::move(v); }
    const std::string& Tag() const { return m_tag; }
    void Tag(std::string v) { m_tag = std::move(v); }

    // Containment. A control lies in a container (a form or a picture box) and is drawn and
    // clipped inside it; Container(c) moves it to another container of the same form.
    Control* Container() const { return m_container; }
    void Container(Control& new_container);
    const std::vector<Control*>& children() const { return m_children; }
    // Where the children's area starts inside the control, in its pixels (a border takes room),
    // and that area itself.
    virtual render::Point client_origin() const { return {0, 0}; }
    render::Rect client_rect() const {
        render::Point o = client_origin();
        return {o.x, o.y, m_width - 2 * o.x, m_height - 2 * o.y};
    }

    // 0 brings the control to the front of its container's children, 1 sends it to the back.
    // Children kept in front stay above all the others whatever these are brought to.
    void ZOrder(int position = 0);
    // Keeps this control above its siblings that are not kept in front (a menu nothing may
    // cover), at once and after every later ZOrder or new sibling.
    void KeepInFront(bool keep);
    bool KeptInFront() const { return m_kept_in_front; }

    // True when this control and every container up to its form are visible.
    bool shown_on_screen() const;
    // This control's top-left corner in frame pixels (forms included).
    render::Point screen_origin() const;

    // Events, raised by the application as input arrives. Button: 1 left, 2 right, 4 middle;
    // Shift: the shift mask; X, Y: pixels inside the control.
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int Button, int Shift, float X, float Y)> MouseDown;
    std::function<void(int Button, int Shift, float X, float Y)> MouseUp;
    std::function<void(int Button, int Shift, float X, float Y)> MouseMove;
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int& KeyCode, int Shift)> KeyUp;
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    // A press on this control, or on one inside it, while this control is disabled: the press
    // does nothing else, but the program may say why.
    std::function<void()> DisabledPress;

    // What kind of control this is, for the framework: windowed controls (picture boxes, lists,
    // combos, buttons, text boxes) are drawn above the light ones (images, labels, shapes,
    // lines) of the same container, whatever their z-order; containers hold children.
    virtual bool is_windowed() const { return false; }
    virtual bool is_container() const { return false; }
    virtual bool can_focus() const { return false; }
    // Timers and image lists take part in nothing on screen.
    virtual bool is_invisible_at_run_time() const { return false; }

    // True when paint() covers the control's whole rectangle with opaque colour, so that what
    // lies under it need not be drawn at all.
    virtual bool opaque() const { return false; }
    // Draws the control itself at (0, 0) of the canvas; children are drawn by the framework.
    virtual void paint(render::Canvas& canvas, PaintContext& ctx) {}
    // Whether a point (control pixels) hits the control; lines and shapes override it.
    virtual bool hit_test(int x, int y) const;

    // Input as the application delivers it. The defaults raise the events; widgets override to
    // do their own work first (select a row, toggle a box) and then call the base.
    virtual void on_mouse_down(int button, int shift, int x, int y);
    virtual void on_mouse_up(int button, int shift, int x, int y);
    virtual void on_mouse_move(int button, int shift, int x, int y);
    virtual void on_click();
    virtual void on_dbl_click();
    virtual void on_key_down(int& key, int shift);
    virtual void on_key_up(int& key, int shift);
    virtual void on_key_press(int& ascii);
    // The mouse wheel turned `notches` (positive up) over the control: true when the control
    // scrolls by it; otherwise the control it lies in is offered the turn.
    virtual bool on_mouse_wheel(int /*notches*/) { return false; }
    virtual void on_got_focus();
    virtual void on_lost_focus();

    // A new hidden copy for a control array: properties copied, events not (the array binds
    // them), children not.
    virtual std::unique_ptr<Control> clone(Form* form, std::string name) const;

protected:
    // Copies the properties of this base part into a freshly made copy.
    void copy_base_to(Control& copy) const;

private:
    friend class Form;
    friend class ControlArrayBase;
    void detach_from_container();
    // Orders the container's children so that those kept in front come last (drawn on top, hit
    // first), each group keeping its own order.
    static void keep_front_last(std::vector<Control*>& siblings);

    Form* m_form;
    std::string m_name;
    int m_index = -1;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_kept_in_front = false;
    std::string m_tooltip;
    std::string m_tag;
    Control* m_container = nullptr;
    std::vector<Control*> m_children;  // back to front
};

}  // namespace platform::ui
