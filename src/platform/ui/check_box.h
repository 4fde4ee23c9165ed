// CheckBox: a caption with a box that is clear (0), ticked (1) or greyed (2).
#pragma once

#include <string>

#include "platform/ui/caption_toggle.h"

namespace platform::ui {

// Clicking turns 1 into 0 and anything else into 1. Click is raised whenever Value changes,
// by the player or from code, as the game's handlers expect.
class CheckBox : public CaptionToggle {
public:
    CheckBox(Form* form, std::string name, std::string caption = {});

    int Value() const { return m_value; }
    void Value(int v);

    void paint(render::Canvas& canvas, PaintContext& ctx) override;
    void on_click() override;
    std::unique_ptr<Control> clone(Form* form, std::string name) const override;

private:
    int m_value = 0;
};

}  // namespace platform::ui
