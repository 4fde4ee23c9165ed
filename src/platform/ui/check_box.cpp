#include "platform/ui/check_box.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/classic_look.h"
#include "platform/ui/keys.h"

namespace platform::ui {

namespace {
constexpr int kBox = 13;
}

CheckBox::CheckBox(Form* form, std::string name, std::string caption)
    : CaptionToggle(form, std::move(name), std::move(caption)) {}

void CheckBox::Value(int v) {
    v = std::clamp(v, 0, 2);
    if (v == m_value) return;
    m_value = v;
    if (Click) Click();
}

void CheckBox::on_click() {
    // Value raises Click itself; raising it here as well would report one click twice.
    if (Enabled()) Value(m_value == 1 ? 0 : 1);
}

void CheckBox::paint(render::Canvas& canvas, PaintContext& ctx) {
    paint_background(canvas);
    int top = (Height() - kBox) / 2;
    render::Rect box{0, top, kBox, kBox};
    bool grey = m_value == 2 || !Enabled() || pressed();
    canvas.fill_rect(box, grey ? look::kFace : look::kWindow);
    look::sunken_border(canvas, box);
    if (m_value != 0) {
        // The classic tick: a 7-pixel check, three rows thick.
        render::Color ink = m_value == 2 || !Enabled() ? look::kShadow : look::kWindowText;
        static constexpr int kTick[7] = {2, 3, 4, 3, 2, 1, 0};
        for (int i = 0; i < 7; ++i)
            canvas.fill_rect({box.x + 3 + i, box.y + 3 + kTick[i], 1, 3}, ink);
    }
    paint_caption(canvas, ctx, kBox + 4);
}

std::unique_ptr<Control> CheckBox::clone(Form* form, std::string name) const {
    auto copy = std::make_unique<CheckBox>(form, std::move(name), Caption());
    copy_toggle_to(*copy);
    copy->m_value = m_value;
    return copy;
}

}  // namespace platform::ui
