// The seam between planning and the night: leaving the planning phase and starting the night on
// the computer that runs it.
#pragma once

namespace core {
class Game;
}

namespace campaign {

// The file name of the automatic save every night starts with, in the data folder's
// "Saved Games".
inline constexpr const char* kNightAutosavePath = "\\Saved Games\\AutoSave1.btl";

// The night ambience plays at this volume (hundredths of a decibel).
inline constexpr int kNightAmbienceVolume = -3000;

// The clock a night starts at.
inline constexpr int kNightStartHour = 16;

// Asks "Are you sure you want to quit the planning phase?" and, on "Yes", ends the planning
// phase. In a game against the computer and for the German player of a play-by-e-mail game the
// night starts at once. The British e-mail player and both computers of a network game are only
// asked so far: their turn files and ready messages come with e-mail and network play.
void Exit_Planning(core::Game& game);

// Starts the night: places the Gruppen a player-directed first week left without an airfield,
// saves AutoSave1.btl, lets the computer plan, empties the night's journal and raid results,
// opens the war diary, lays the window out for the night, sets the clock to 16:00, runs the
// first pulse and then shows the first raid (and, to the German player, the first Gruppe ready
// to fly) in the panels.
void Start_Execution(core::Game& game);

}  // namespace campaign
