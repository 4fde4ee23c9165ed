// A line control: a straight line between two points of its container.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/control.h"

namespace platform::ui {

// The end points are in the container's pixels. The control's Left/Top/Width/Height follow
// them (with room for the pen), so moving the control moves the whole line.
class Line : public Control {
public:
    Line(Form* form, std::string name);

    int X1() const { return m_x1; }
    int Y1() const { return m_y1; }
    int X2() const { return m_x2; }
    int Y2() const { return m_y2; }
    void X1(int v);
    void Y1(int v);
    void X2(int v);
    void Y2(int v);
    void set_points(int x1, int y1, int x2, int y2);
    render::Color BorderColor() const { return m_color; }
    void BorderColor(render::Color c) { m_color = c; }
    int BorderWidth() const { return m_width; }
    void BorderWidth(int v);
    int BorderStyle() const { return m_style; }  // 0 transparent, else solid
    void BorderStyle(int v) { m_style = v; }

    // Moving the control shifts both end points; its size follows the points alone.
    using Control::Height;
    using Control::Left;
    using Control::Top;
    using Control::Width;
    void Left(int v) override;
    void Top(int v) override;
    void Width(int v) override {}
    void Height(int v) override {}

    // Near the line: within half the pen width and a pixel of slack.
    bool hit_test(int x, int y) const override;
    void paint(render::Canvas& canvas, PaintContext& ctx) override;
    std::unique_ptr<Control> clone(Form* form, std::string name) const override;

private:
    int margin() const { return m_width / 2 + 1; }
    void update_bounds();

    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    render::Color m_color = render::kBlack;
    int m_width = 1;
    int m_style = 1;
};

}  // namespace platform::ui
