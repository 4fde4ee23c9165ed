// A shape control: rectangle, square, oval, circle or rounded box with a border and a fill.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/control.h"

namespace platform::ui {

// Shapes are decoration: they take no mouse input, so what lies under them gets it.
class Shape : public Control {
public:
    Shape(Form* form, std::string name);

    // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
    int shape() const { return m_shape; }
    void shape(int v) { m_shape = v; }
    render::Color BorderColor() const { return m_border_color; }
    void BorderColor(render::Color c) { m_border_color = c; }
    int BorderWidth() const { return m_border_width; }
    void BorderWidth(int v) { m_border_width = v < 1 ? 1 : v; }
    int BorderStyle() const { return m_border_style; }  // 0 transparent, else solid
    void BorderStyle(int v) { m_border_style = v; }
    int FillStyle() const { return m_fill_style; }  // 0 solid, 1 transparent
    void FillStyle(int v) { m_fill_style = v; }
    render::Color FillColor() const { return m_fill_color; }
    void FillColor(render::Color c) { m_fill_color = c; }
    int BackStyle() const { return m_back_style; }  // 0 transparent, 1 opaque
    void BackStyle(int v) { m_back_style = v; }
    render::Color BackColor() const { return m_back_color; }
    void BackColor(render::Color c) { m_back_color = c; }

    bool hit_test(int x, int y) const override { return false; }
    void paint(render::Canvas& canvas, PaintContext& ctx) override;
    std::unique_ptr<Control> clone(Form* form, std::string name) const override;

private:
    int m_shape = 0;
    render::Color m_border_color = render::kBlack;
    int m_border_width = 1;
    int m_border_style = 1;
    int m_fill_style = 1;
    render::Color m_fill_color = render::kBlack;
    int m_back_style = 0;
    render::Color m_back_color = render::kWhite;
};

}  // namespace platform::ui
