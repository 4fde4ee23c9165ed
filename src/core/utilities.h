// Small procedures every subsystem calls: distances, file names, dialog placement and the
// figures of an air unit (effectiveness, range, availability, single-engine aircraft).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

class Game;
struct GameState;

// Straight-line distance in map units, computed in double from single-precision points.
double Get_Distance(float x1, float y1, float x2, float y2);

// True when the file can be opened for reading (a folder or a missing file is False).
bool File_Exists(const std::string& path);

// The part of the path's last element before its first dot, with every blank removed
// ("C:\Saved Games\Week 5.btl" gives "Week5"). Only a backslash separates folders.
std::string Get_File_Name(Game& game, std::string_view path);

// Left edge in twips for a dialog of the given width: mode 1 centres it on the main window,
// mode 2 gives the main window's width - 3700; any other mode 0.
double Get_Form_Left(const Game& game, int mode, int width);
// Top edge in twips for a dialog of the given height: mode 0 centres it, 1 gives 2350, 2 the main
// window's height - height / 2 - 2000, 3 the height - height / 2 - 500, 4 gives 600; others 0.
double Get_Form_Top(const Game& game, int mode, int height);

// Int(Morale x Experience / 100), the product in 16-bit arithmetic (overflow beyond 32767).
double Unit_Effectiveness(const Game& game, int unit);
// The shortest positive range among the unit's groups, starting from group 1's range (so a
// group 1 without aircraft gives 0).
int Unit_Range(const Game& game, int unit);
// In use, on the given side (3: either) and within its arrival and departure weeks, inclusive.
bool Unit_Available(const GameState& state, int unit, int side);
// True when any of the unit's groups flies a single-engine type.
bool Has_SingleEngine(const GameState& state, int unit);
// The base type (its replacement pool) of aircraft type `type`; 0 for a code that is no type.
int base_type_of(const GameState& state, int type);

// Exchanges two list entries: the one swap every sort of the game's short lists makes.
inline void Swap_Data(int16_t& a, int16_t& b) {
    const int16_t kept = a;
    a = b;
    b = kept;
}

}  // namespace core
