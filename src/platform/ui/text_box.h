// TextBox: a one-line field for typing, with a length limit, a password character and filtering.
#pragma once

#include <functional>
#include <string>

#include "platform/render/font.h"
#include "platform/ui/control.h"
#include "platform/ui/edit_line.h"

namespace platform::ui {

// Text is Windows-1252 bytes. Each typed character goes first to the KeyPress handler, which
// may refuse it by setting KeyAscii to 0 (how the game keeps names and passwords clean);
// Backspace arrives as KeyPress 8 as well. Change is raised whenever Text changes, by typing
// or from code.
class TextBox : public Control {
public:
    TextBox(Form* form, std::string name);

    const std::string& Text() const { return m_edit.text(); }
    void Text(std::string v);
    // 0 means no limit. Only typing is limited; Text set from code is kept whole.
    int MaxLength() const { return m_max_length; }
    void MaxLength(int v) { m_max_length = v < 0 ? 0 : v; }
    // Shown in place of every character when not 0.
    char PasswordChar() const { return m_password_char; }
    void PasswordChar(char c) { m_password_char = c; }
    // A locked box shows its text and caret but refuses every change by the player.
    bool Locked() const { return m_locked; }
    void Locked(bool v) { m_locked = v; }

    int SelStart() const { return m_edit.SelStart(); }
    void SelStart(int v) { m_edit.SelStart(v); }
    int SelLength() const { return m_edit.SelLength(); }
    void SelLength(int v) { m_edit.SelLength(v); }
    std::string SelText() const { return m_edit.SelText(); }

    // 0 none, 1 the sunken well.
    int BorderStyle() const { return m_border_style; }
    void BorderStyle(int v) { m_border_style = v; }
    const render::FontSpec& Font() const { return m_font; }
    void Font(render::FontSpec font) { m_font = std::move(font); }
    render::Color ForeColor() const { return m_fore; }
    void ForeColor(render::Color c) { m_fore = c; }
    render::Color BackColor() const { return m_back; }
    void BackColor(render::Color c) { m_back = c; }

    std::function<void()> Change;

    bool is_windowed() const override { return true; }
    bool opaque() const override { return m_back.a == 255; }
    bool can_focus() const override { return true; }
    void paint(render::Canvas& canvas, PaintContext& ctx) override;
    void on_mouse_down(int button, int shift, int x, int y) override;
    void on_mouse_move(int button, int shift, int x, int y) override;
    void on_key_down(int& key, int shift) override;
    void on_key_press(int& ascii) override;
    std::unique_ptr<Control> clone(Form* form, std::string name) const override;

private:
    render::Rect text_area() const;
    void changed() {
        if (Change) Change();
    }

    EditLine m_edit;
    int m_max_length = 0;
    char m_password_char = 0;
    bool m_locked = false;
    int m_border_style = 1;
    render::FontSpec m_font;
    render::Color m_fore = render::kBlack;
    render::Color m_back = render::kWhite;
};

}  // namespace platform::ui
