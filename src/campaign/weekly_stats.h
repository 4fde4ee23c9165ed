// The campaign's weekly record: the statistics of each week for the campaign chart, cleared at a
// new campaign and written after each night, and the War Diary's summary at each week's end.
#pragma once

#include <string>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace campaign {

// What the weekly turn knows of the night as it records the week.
struct Night_Record {
    // Whether raids flew: the week is recorded from the folded results, and the client is sent
    // the week's totals. Without raids every field is set afresh.
    bool raids_flew = false;
    // The aircraft that took off, the sum of the night's raid results (Fold_Raid_Results).
    int sorties = 0;
    // The night's British losses (British_Losses_Today) as they stood before the recovery phase.
    int losses_before_recovery = 0;
};

// Every week 1..44 of Campaign_Weeks cleared (week 0 is never written) and the chart's week
// markers and projection marker taken off the chart, its drawing cleared.
void Reset_Chart(core::Game& game);

// Records the week just played in Campaign_Weeks(Current_Week), after Victory_Status.
// Raids flew: the week's totals go to the client first (160, then 161 with the raid targets the
// folding left); then Area_Destroyed, Sorties, Illumination and Victory_Points are written, the
// night's loss rate when there were sorties and the campaign's when there were any to date;
// otherwise those two keep their value. No raid: the week is written whole, with 0 sorties, loss
// rates and raid targets, and the campaign's loss rate when it has both losses and sorties.
void Record_Week_Stats(core::Game& game, const Night_Record& night);

// The campaign's British loss rate as the summary shows it: one decimal, a leading zero and
// "%" ("0.0%", "12.5%"), whatever the machine's number format.
std::string Loss_Rate_Text(float rate);

// The War Diary's summary of the week just played: the head of government's verdict on a
// bombing directive, the warning after a failed morale check, and the campaign's running results
// (with the German bonus points and the German losses by cause below test level 1); then the
// diary is closed. It recomputes British_Loss_Rate on the way.
void Record_Victory_Status(core::Game& game);

}  // namespace campaign
