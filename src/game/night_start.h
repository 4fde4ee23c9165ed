// The seam between planning and the night: leaving the planning phase, the network players'
// end-of-planning handshake, the e-mail turn file and starting the night on the computer that
// runs it.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_messages.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace game {

// The file name of the automatic save every night starts with, in the data folder's
// "Saved Games".
inline constexpr const char* kNightAutosavePath = "\\Saved Games\\AutoSave1.btl";
// The developer's save after the computer's planning turn, below test level 1.
inline constexpr const char* kComputerTurnSavePath = "\\Saved Games\\AITurn.btl";

// The night ambience plays at this volume (hundredths of a decibel).
inline constexpr int kNightAmbienceVolume = -3000;

// The clock a night starts at.
inline constexpr int kNightStartHour = 16;

// The network status line's captions and colours (colour numbers, 0xBBGGRR) while a player waits
// for the other to finish planning, and when the other has finished.
inline constexpr const char* kHostStillPlanning = "Host is still planning...";
inline constexpr const char* kClientStillPlanning = "Client is still planning...";
inline constexpr const char* kStandby = "Standby...";
inline constexpr const char* kClientReady = "Client is Ready...";
inline constexpr const char* kHostReady = "Host is Ready...";
inline constexpr const char* kWaitingForWeekEvent = "Waiting for the client's week event...";
inline constexpr int32_t kWaitingStatusColor = 0x80FFFF;
inline constexpr int32_t kReadyStatusColor = 0xFF00;
// The sound of the other player's ready message.
inline constexpr int kReadySound = 17;

// The question "Quit This Game" asks first.
inline constexpr const char* kQuitGameQuestion = "Are you sure you want to quit this game?";

// The question the German e-mail player is asked when the turn file was not saved.
inline constexpr const char* kTurnFileNotSaved = "The turn file has not been saved. Save it now?";

// Asks "Are you sure you want to quit the planning phase?" and, on "Yes", ends the planning
// phase. Against the computer and for the German player of a play-by-e-mail game the night starts
// at once. The British e-mail player saves the turn file and returns to the set-up menu with a
// fresh campaign; a turn file not saved keeps the plan and the planning phase. A network player
// disables the planning buttons and tells the other computer (client 0/2, host 0/3) and waits
// with the status line blinking; the second to finish starts the night: the host itself, the
// client by telling the host (0/4).
void Exit_Planning(core::Game& game);

// The planning handshake as it arrives from the other computer: Client_Ready on the host and
// Host_Ready on the client note the other as finished (Planning_Done 1 or 2), show it on the
// status line, blink it and sound; Begin_Execution on the host starts the night. A Client_Ready
// reaching a host that is itself waiting (both finished at once) starts the night there; a
// Begin_Execution reaching a host that no longer waits starts none. Other codes, and codes meant
// for the other end of the link, do nothing.
void Receive_Planning_Handshake(core::Game& game, core::SessionCode session_code);

// Whether the other player of a network game has left this week's planning, as this computer
// has heard it: on the host the client's Client_Ready, or its Begin_Execution that left the host
// awaiting the week's event; on the client the host's Host_Ready. That player gives no more
// planning orders this week.
bool Other_Player_Left_Planning(const core::GameState& state);

// The play-by-e-mail turn file: the file dialog in save mode. True when the file was saved. The
// German player, who hands the night's results on, is asked "The turn file has not been saved.
// Save it now?" after a dialog that saved nothing: "Yes" opens the dialog again, anything else
// goes on without the file. The British player is not asked; the caller keeps his plan.
bool Save_Turn_File(core::Game& game);

// Starts the night: places the Gruppen a player-directed first week left without an airfield,
// saves AutoSave1.btl, lets the computer plan, empties the night's journal and raid results,
// opens the war diary, tells the network client, lays the window out for the night, sets the
// clock to 16:00, runs the first pulse and then shows the first raid (and, to the German player,
// the first Gruppe ready to fly) in the panels. It runs once a night: called again while a night
// starts or runs (a late Begin_Execution, say), it does nothing. A host that still awaits the
// week's event or its directive from the client (the German side's host) starts no night: it
// waits, its status line saying for what, and starts the night once they have come
// (Start_Night_Awaiting_Week_Event).
void Start_Execution(core::Game& game);

// The week's event or its directive has been taken: a host whose night waited for them starts
// it once nothing more is awaited.
void Start_Night_Awaiting_Week_Event(core::Game& game);

// The German e-mail player's night broken off, flown from its start: `game` holds the night's
// start as it was kept (game/turn_records), and the night begins as Start_Execution begins it
// from the automatic save on, neither judging the plan nor basing Gruppen again, so that the night
// draws what it drew the first time. Broken_Night_Taken is cleared.
void Fly_Broken_Night(core::Game& game);

// What quitting now does to the week of a game by e-mail, or empty: the German night under way
// saves no turn file and is flown again from the British turn file; the British play-back is not
// finished and the week not turned.
std::string Quit_Week_Note(const core::Game& game);

// The question "Quit This Game" asks: "Are you sure you want to quit this game?", and on a line
// of its own what quitting does to the week (Quit_Week_Note).
std::string Quit_Game_Question(const core::Game& game);

// The question the end of the program asks (the main window's close box, its end button, Esc):
// "Are you sure you want to quit Varnmoor?", and on a line of its own what quitting does to the
// week (Quit_Week_Note).
std::string Quit_Program_Question(const core::Game& game);

}  // namespace game
