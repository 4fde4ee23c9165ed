// The game a saved game is read over: whatever the file does not hold comes from a game that
// has not been played yet, never from the one that ran before on this computer.
#pragma once

namespace core {

struct GameState;

// A clean game for a file or a kept record to be read into, made from the live one: the
// program, the session and the windows of `live` are kept (the data files' tables, the
// preferences, the kind of game and its phase, the sides, the network session, the selections,
// the map's view and the maps shown, the question box and the running night's timers, the
// developer's series of automatic games); the game itself is as a program just started holds it
// before its first load: every unit, location and mission record empty (a location keeps the area
// and flight figures its position gives it, and a mission slot reads as a freed one does), the
// night's pulses and tallies, the week's turn values and the computer's plans at their start, no
// journal, no identity, no passwords. Reading the same file over two live games therefore
// gives the same game, however the two were played.
GameState Clean_Game(const GameState& live);

}  // namespace core
