// The mission results report on the campaign status (picOpsBriefing with its lines and the
// previous, next and War Diary buttons) and the campaign chart's value tags and die-roll
// averages, with their design and how the rules' report and chart are shown on them.
#pragma once

#include "core/results_display.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

namespace panels {

class frmQRV;

struct ResultsPanel {
    ResultsPanel(platform::ui::Form& form, platform::ui::PictureBox& status,
                 platform::ui::PictureBox& chart);

    platform::ui::PictureBox& picOpsBriefing;
    platform::ui::Label& lblTypeM;
    platform::ui::Label& lblTName2;
    platform::ui::Label& lblTDamage;
    platform::ui::Label& lblNUnits;
    platform::ui::Label& lblFLosses;
    platform::ui::Label& lblFLossesT;
    platform::ui::Label& lblELosses;
    platform::ui::ControlArray<platform::ui::Image>& imgChange;
    // Under the report: what the night's totals count that the War Diary's totals to date do
    // not.
    platform::ui::Label& lblLossesNote;
    platform::ui::ControlArray<platform::ui::Label>& lblAAR;
    platform::ui::ControlArray<platform::ui::Label>& lblDieroll;
};

// Where the report stands on the campaign status, and its size.
inline constexpr int kOpsBriefingLeft = 655, kOpsBriefingTop = 154;
inline constexpr int kOpsBriefingWidth = 253, kOpsBriefingHeight = 125;
// The chart's week tags lblAAR(0..5), each as wide as the scale column it stands in, so that
// the tags of two scales never cover each other.
inline constexpr int kTagCount = 6;
inline constexpr int kTagWidth = 30;

// The report's and the tags' design, and the handlers of the report's buttons and of the weeks'
// bomb markers.
void Design_Results_Panel(frmQRV& w);

// The rules' report, chart and die-roll averages shown on the window.
void Apply_Mission_Results(frmQRV& w, const core::Mission_Results_Display& report);
void Apply_Campaign_Chart(frmQRV& w, const core::Campaign_Chart& chart);
void Hide_Dieroll_Averages(frmQRV& w);

}  // namespace panels
