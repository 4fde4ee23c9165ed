// A picture box: a clipping container with a background picture and a persistent drawing layer.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/bitmap.h"
#include "platform/render/font.h"
#include "platform/ui/control.h"
#include "platform/ui/drawing_layer.h"
#include "platform/ui/pictures.h"

namespace platform::ui {

// What is drawn with Line, Circle, PSet and Print goes into a bitmap of the box's own, made on
// first use at the box's inner size, and stays there across redraws until Cls. The primitives
// draw into that bitmap when called, so a frame only blits it. Coordinates are inner pixels.
class PictureBox : public Control {
public:
    PictureBox(Form* form, std::string name);

    const Picture& picture() const { return m_picture; }
    void set_picture(Picture p);
    render::Color BackColor() const { return m_back_color; }
    void BackColor(render::Color c) { m_back_color = c; }
    int BorderStyle() const { return m_border_style; }  // 0 none, 1 sunken edge
    void BorderStyle(int v) { m_border_style = v; }

    // Inner size in pixels.
    int ScaleWidth() const { return client_rect().w; }
    int ScaleHeight() const { return client_rect().h; }

    // Drawing state.
    render::Color ForeColor() const { return m_fore_color; }
    void ForeColor(render::Color c) { m_fore_color = c; }
    render::Color FillColor() const { return m_fill_color; }
    void FillColor(render::Color c) { m_fill_color = c; }
    int FillStyle() const { return m_fill_style; }  // 0 solid, 1 transparent
    void FillStyle(int v) { m_fill_style = v; }
    int DrawWidth() const { return m_draw_width; }
    void DrawWidth(int v) { m_draw_width = v < 1 ? 1 : v; }
    double CurrentX() const { return m_current_x; }
    void CurrentX(double v) { m_current_x = v; }
    double CurrentY() const { return m_current_y; }
    void CurrentY(double v) { m_current_y = v; }
    const render::FontSpec& Font() const { return m_font; }
    void Font(render::FontSpec f) { m_font = std::move(f); }
    const std::string& FontName() const { return m_font.name; }
    void FontName(std::string v) { m_font.name = std::move(v); }
    double FontSize() const { return m_font.size; }
    void FontSize(double v) { m_font.size = v; }
    bool FontBold() const { return m_font.bold; }
    void FontBold(bool v) { m_font.bold = v; }

    // Drawing methods. `box` is "" for a line, "B" for an outlined box (filled with FillColor
    // when FillStyle is 0), "BF" for a box filled with the line colour. The pen ends at (x2, y2).
    void Line(double x1, double y1, double x2, double y2, std::string_view box = "");
    void Line(double x1, double y1, double x2, double y2, render::Color color,
              std::string_view box = "");
    // A line from the current position.
    void LineTo(double x2, double y2, render::Color color);
    // Whole circles; filled with FillColor when FillStyle is 0.
    void Circle(double x, double y, double radius);
    void Circle(double x, double y, double radius, render::Color color);
    // Arcs: radians counter-clockwise from +x as seen on screen; start > end wraps through 0.
    void Circle(double x, double y, double radius, render::Color color, double start, double end);
    void PSet(double x, double y);
    void PSet(double x, double y, render::Color color);
    // Prints Windows-1252 text at the current position in ForeColor and the box's font; with
    // `new_line` the position moves to the start of the next line, else past the text.
    void Print(std::string_view text, bool new_line = true);
    int TextWidth(std::string_view text);
    int TextHeight(std::string_view text);
    // Clears the drawing layer and moves the current position home.
    void Cls();
    // The drawing layer; empty until something was drawn.
    const render::Bitmap& layer() const { return m_layer.bitmap(); }
    const DrawingLayer& drawing_layer() const { return m_layer; }

    // Called from a title label's MouseMove while the left button is held: the following mouse
    // moves drag this box within its container until the button is released.
    void begin_drag();

    bool is_windowed() const override { return true; }
    bool is_container() const override { return true; }
    bool can_focus() const override { return true; }
    render::Point client_origin() const override;
    bool opaque() const override { return m_back_color.a == 255; }
    void paint(render::Canvas& canvas, PaintContext& ctx) override;
    std::unique_ptr<Control> clone(Form* form, std::string name) const override;

private:
    // A canvas over the layer, which is made or resized to the inner size first.
    render::Canvas layer_canvas();
    // Something was drawn within these bounds (layer pixels, any size).
    void touched(double left, double top, double right, double bottom);

    Picture m_picture;
    render::Color m_back_color = render::rgb(192, 192, 192);
    int m_border_style = 0;
    render::Color m_fore_color = render::kBlack;
    render::Color m_fill_color = render::kBlack;
    int m_fill_style = 1;
    int m_draw_width = 1;
    double m_current_x = 0, m_current_y = 0;
    render::FontSpec m_font;
    DrawingLayer m_layer;
};

}  // namespace platform::ui
