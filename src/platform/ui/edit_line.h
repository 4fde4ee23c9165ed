// The editing model of a one-line text field: text, caret, selection and the length limit.
#pragma once

#include <string>

#include "platform/render/canvas.h"
#include "platform/render/font.h"

namespace platform::ui {

// Shared by the text box and the editable combo. Text is Windows-1252 bytes, so a position is
// a byte index and a character is one byte.
class EditLine {
public:
    const std::string& text() const { return m_text; }
    // Replaces the text and puts the caret at its start, as setting Text from code does.
    void set_text(std::string text);

    int caret() const { return m_caret; }
    int SelStart() const { return m_caret < m_anchor ? m_caret : m_anchor; }
    int SelLength() const { return m_caret < m_anchor ? m_anchor - m_caret : m_caret - m_anchor; }
    void SelStart(int v);
    void SelLength(int v);
    std::string SelText() const { return m_text.substr(size_t(SelStart()), size_t(SelLength())); }
    void select_all();

    // Editing; each returns true when the text changed. `max_length` 0 means no limit.
    bool insert(char c, int max_length);
    bool backspace();
    bool erase_forward();
    // Caret movement; `extend` keeps the anchor so the selection grows (shift held).
    void move_to(int position, bool extend);
    void left(bool extend) {
        move_to(SelLength() > 0 && !extend ? SelStart() : m_caret - 1, extend);
    }
    void right(bool extend) {
        move_to(SelLength() > 0 && !extend ? SelStart() + SelLength() : m_caret + 1, extend);
    }
    void home(bool extend) { move_to(0, extend); }
    void end(bool extend) { move_to(int(m_text.size()), extend); }

    // Keys as a focused field handles them: editing and caret keys on KeyDown, characters
    // (and Backspace, 8) on KeyPress. Each returns true when the text changed.
    bool key_down(int key, int shift);
    bool key_press(int ascii, int max_length);

    // Drawing into `area` (field pixels): the text, or one `password_char` per character, with
    // the selection and caret shown while focused. Scrolls sideways to keep the caret on view.
    void paint(render::Canvas& canvas, render::FontCache& fonts, const render::FontSpec& font,
               render::Rect area, render::Color ink, bool focused, char password_char);
    // The character position nearest to x pixels from the left of the area last painted.
    int position_at(render::FontCache& fonts, const render::FontSpec& font, int x,
                    char password_char) const;

private:
    bool erase_selection();
    std::string shown(char password_char) const;
    int m_scroll = 0;  // pixels of text scrolled off the left edge

    std::string m_text;
    int m_caret = 0;
    int m_anchor = 0;
};

}  // namespace platform::ui
