// The game options window frmQRVOptions: five preferences switched on and off with immediate
// effect, and "Save Preferences" to keep them for the next start.
#pragma once

#include <functional>

#include "frontend/borderless.h"
#include "platform/ui/check_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/shape.h"

namespace frontend {

inline constexpr const char* kOptionsTitle = "  Game Settings";

class frmQRVOptions : public BorderlessForm {
public:
    static constexpr int kInnerWidth = 253;
    static constexpr int kInnerHeight = 184;
    static constexpr int kTitleHeight = 14;
    // chkOptions(k): the preference each box switches.
    static constexpr int kOpeningVideo = 0, kSound = 2, kGameVideos = 3, kGruppeRanges = 4,
                         kGermanPause = 5;
    // The rows from top to bottom.
    static constexpr int kRowOrder[5] = {kSound, kGameVideos, kOpeningVideo, kGruppeRanges,
                                         kGermanPause};

    frmQRVOptions(platform::ui::Application& app, core::Game& game);

    void Form_Load() override;

    // The caption beside a box.
    static const char* Option_Caption(int k);

    platform::ui::ControlArray<platform::ui::CheckBox>& chkOptions;
    platform::ui::ControlArray<platform::ui::Label>& Label1;
    platform::ui::Image& imgButton;
    platform::ui::Shape& shpWindow;
    platform::ui::ControlArray<platform::ui::Line>& linWindow;

    // Redraws a German unit's range ring on both maps (the map's Draw_RangeRing). The main
    // window sets it when it has maps to draw on; unset, nothing is redrawn.
    std::function<void(int unit)> Draw_RangeRing;

private:
    void chkOptions_Click(int k);
    void imgButton_Click();
    bool& Setting(int k);

    // Set while the load handler ticks the boxes: that is no click of the player's.
    bool m_loading = false;
};

// Opens the options window centred on the main window and waits until it is closed; a window
// with maps passes its ring drawing as `draw_range_ring`. Without a window system nothing is
// shown.
void Open_Game_Options(core::Game& game, std::function<void(int unit)> draw_range_ring = {});

}  // namespace frontend
