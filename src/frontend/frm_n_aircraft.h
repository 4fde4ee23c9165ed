// The new-aircraft notice frmNAircraft: the names of the player's side's aircraft types that
// enter service this week, on the side's colours, dismissed with its close box.
#pragma once

#include "frontend/borderless.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/shape.h"

namespace frontend {

inline constexpr const char* kNewAircraftTitle = "  New Aircraft Aircraft Type";
inline constexpr const char* kNewAircraftLine = "The following new aircraft type is available:";

class frmNAircraft : public BorderlessForm {
public:
    // The size its caller gives it, in twips (292 x 103 pixels).
    static constexpr int kWidthTwips = 4380;
    static constexpr int kHeightTwips = 1545;
    static constexpr int kTitleHeight = 15;
    // The sounds that announce the notice by side.
    static constexpr int kBritishSound = 32;
    static constexpr int kGermanSound = 31;

    frmNAircraft(platform::ui::Application& app, core::Game& game);

    void Form_Load() override;

    platform::ui::Label& lblMsg;
    platform::ui::ListBox& List1;
    platform::ui::Shape& shpWindow;
    platform::ui::Shape& ShpWindow2;
};

// Loads the notice at the size its caller gives it, centres it on the main window and waits
// until it is closed. Without a window system nothing is shown.
void Show_New_Aircraft_Notice(core::Game& game);

}  // namespace frontend
