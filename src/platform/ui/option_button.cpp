#include "platform/ui/option_button.h"

#include <numbers>

#include "platform/ui/application.h"
#include "platform/ui/classic_look.h"
#include "platform/ui/keys.h"

namespace platform::ui {

namespace {
constexpr int kDot = 12;
}

OptionButton::OptionButton(Form* form, std::string name, std::string caption)
    : CaptionToggle(form, std::move(name), std::move(caption)) {}

void OptionButton::Value(bool v) {
    if (v == m_value) return;
    m_value = v;
    if (!v) return;
    if (Control* group = Container()) {
        for (Control* sibling : group->children()) {
            if (sibling == this) continue;
            if (auto* other = dynamic_cast<OptionButton*>(sibling)) other->m_value = false;
        }
    }
    if (Click) Click();
}

void OptionButton::on_click() {
    if (Enabled()) Value(true);
}

void OptionButton::paint(render::Canvas& canvas, PaintContext& ctx) {
    using std::numbers::pi;
    paint_background(canvas);
    double r = kDot / 2.0;
    double cx = r - 0.5, cy = Height() / 2.0 - 0.5;
    bool grey = !Enabled() || pressed();
    canvas.fill_circle(cx, cy, r - 1, grey ? look::kFace : look::kWindow);
    // Shadow on the upper left half, light on the lower right: a sunken ring.
    canvas.arc(cx, cy, r - 0.5, pi / 4, 5 * pi / 4, look::kShadow);
    canvas.arc(cx, cy, r - 1.5, pi / 4, 5 * pi / 4, look::kDarkShadow);
    canvas.arc(cx, cy, r - 0.5, 5 * pi / 4, pi / 4, look::kHighlight);
    canvas.arc(cx, cy, r - 1.5, 5 * pi / 4, pi / 4, look::kLight);
    if (m_value) canvas.fill_circle(cx, cy, 2.0, Enabled() ? look::kWindowText : look::kShadow);
    paint_caption(canvas, ctx, kDot + 5);
}

std::unique_ptr<Control> OptionButton::clone(Form* form, std::string name) const {
    auto copy = std::make_unique<OptionButton>(form, std::move(name), Caption());
    copy_toggle_to(*copy);
    // A new element starts unchosen so that a group never has two chosen options.
    return copy;
}

}  // namespace platform::ui
