// OptionButton: one choice of a group; the group is every option button of the same container.
#pragma once

#include <string>

#include "platform/ui/caption_toggle.h"

namespace platform::ui {

// Setting Value to true, by a click or from code, clears the other options of the container
// and raises Click on this one (only when it was not already chosen).
class OptionButton : public CaptionToggle {
public:
    OptionButton(Form* form, std::string name, std::string caption = {});

    bool Value() const { return m_value; }
    void Value(bool v);

    void paint(render::Canvas& canvas, PaintContext& ctx) override;
    void on_click() override;
    std::unique_ptr<Control> clone(Form* form, std::string name) const override;

private:
    bool m_value = false;
};

}  // namespace platform::ui
