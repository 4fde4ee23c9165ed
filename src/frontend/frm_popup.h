// The assistant frmPopUp: a small window beside the raid planner that shows the beginner's notes
// of "\Data\Assistant.txt" in the first week of an easy campaign, kept above the other windows
// without blocking them.
#pragma once

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_view.h"

namespace core {
class Game;
}

namespace frontend {

inline constexpr const char* kAssistantFile = "\\Data\\Assistant.txt";
inline constexpr const char* kAssistantBritishHeader = "  Raid Planning";
inline constexpr const char* kAssistantGermanHeader = "  Nachtjagd War Diary";

class frmPopUp : public platform::ui::Form {
public:
    static constexpr int kInnerWidth = 300;
    static constexpr int kInnerHeight = 110;
    static constexpr int kHeaderHeight = 15;
    // Where it stands against the main window's top left corner, in twips.
    static constexpr int kLeftOffsetTwips = 9700;
    static constexpr int kTopOffsetTwips = 3500;

    frmPopUp(platform::ui::Application& app, core::Game& game);

    void Form_Load() override;
    // While a waypoint is carried the box is no obstacle: the press that drops it lands on the
    // map under the box.
    bool lets_pointer_through() const override;

    platform::ui::Label& lblHeader;
    platform::ui::TextView& RichTextBox1;
    platform::ui::ControlArray<platform::ui::Image>& imgExit;
    platform::ui::Shape& shpOuter;
    platform::ui::Shape& shpInner;

private:
    core::Game& m_game;
};

// True when the assistant is offered: week 1 of a campaign whose British difficulty is "Very
// Easy" or "Easy".
bool Assistant_Wanted(const core::Game& game);

// Opens the assistant beside the raid planner when it is wanted, without waiting; an assistant
// already open only moves there. Returns it, or null when it is not wanted or there is no window
// system.
frmPopUp* Open_Assistant(core::Game& game);

// Closes the assistant if it is open (the raid planner does so when it is left).
void Close_Assistant(core::Game& game);

}  // namespace frontend
