// The results of last week's missions on the campaign status briefing, one raid at a time,
// beside the campaign chart.
#pragma once

#include "core/results_display.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace panels {

// The report's buttons' faces: normal, pressed and greyed, for previous raid, next raid and the
// War Diary (whose pressed face is the one below its normal face).
struct Change_Button_Faces {
    int normal, pressed, disabled;
};
inline constexpr Change_Button_Faces kChangeFaces[3] = {
    {437, 438, 617}, {439, 440, 618}, {504, 503, 619}};
inline constexpr int kPreviousRaid = 0, kNextRaid = 1, kWarDiaryButton = 2;

// The report of raid result Result_Page (fixed texts when the night had no raid) and the
// buttons as the number of results sets them.
core::Mission_Results_Display Mission_Results_Display_Of(const core::GameState& state);

// Shows the mission results report and its buttons, then the chart step: mode 2 is a page
// change, which leaves the chart and hides its die-roll averages; any other mode draws the chart
// whole, or before week 2 empties it (MainWindowView::reset_chart).
void Mission_Results(core::Game& game, int mode);

// A click on a report button: the click sound, then the previous or next result with a target
// (shown again when the walk finds one), or the War Diary viewer.
void imgChange_Click(core::Game& game, int index);

}  // namespace panels
