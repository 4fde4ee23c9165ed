// The scenario settings window frmGLevel: the two difficulties and four historical variants of a
// campaign, chosen before it starts and applied by OK; after week 1 it only shows them.
#pragma once

#include "frontend/borderless.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/shape.h"
#include "platform/ui/timer.h"

namespace frontend {

inline constexpr const char* kSettingsTitle = " Scenario Settings";

class frmGLevel : public BorderlessForm {
public:
    static constexpr int kInnerWidth = 390;
    static constexpr int kInnerHeight = 252;
    static constexpr int kTitleHeight = 15;
    static constexpr int kOKLeft = 158;
    static constexpr int kFocusDelayMs = 10;

    frmGLevel(platform::ui::Application& app, core::Game& game);

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // The OK button's release: applies the settings, sends them from the host, closes.
    void imgButton_MouseUp(int index);

    platform::ui::ControlArray<platform::ui::ComboBox>& cboHandicap;
    platform::ui::ControlArray<platform::ui::Label>& Label2;
    platform::ui::ControlArray<platform::ui::Image>& imgButton;
    platform::ui::Shape& shpWindow;
    platform::ui::Shape& ShpWindow2;
    platform::ui::CommandButton& Command1;
    platform::ui::TimerControl& Timer1;

private:
    void cboHandicap_Click(int k);
    void Timer1_Timer();
    void Lock_Settings();

    // Set while the load handler selects the lists' items: that is no choice of the player's.
    bool m_loading = false;
    // Set once the OK action has begun: pressing again while it waits does nothing.
    bool m_accepted = false;
};

// Opens the scenario settings centred on the main window: modally, the caller going on once it is
// closed, except on the joining computer, where it stays up above the other windows while the
// host's messages go on arriving. Without a window system the settings are applied as they
// stand. Returns the window while it is still open (the joining computer's), else null.
frmGLevel* Open_Scenario_Settings(core::Game& game);

}  // namespace frontend
