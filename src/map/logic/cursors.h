// The pointers of Load_Cursor's codes: which pointer each code gives for the game's state and
// the player's side, as a pure choice the main window applies.
#pragma once

#include <string>

namespace map {

// Cursor codes of Load_Cursor.
inline constexpr int kCursorDefault = 0, kCursorNormal = 1, kCursorBusy = 2;
inline constexpr int kCursorPatrol = 3, kCursorIntercept = 4, kCursorScroll = 5;
inline constexpr int kCursorPickTarget = 6, kCursorPickAirfield = 10, kCursorStatusBusy = 11;

struct Cursor_Choice {
    enum class Kind { Default, Hourglass, Icon } kind = Kind::Default;
    // For an icon: its file in the install folder, as the game writes the path.
    std::string file;

    bool operator==(const Cursor_Choice&) const = default;
};

// The pointer of `code`: code 1 shows the night's icon only during the night (Game_State 20,
// 21 or 30), code 5 its icon by Player_Side; a code no caller passes gives the default pointer.
Cursor_Choice Cursor_For(int code, int game_state, int player_side);

}  // namespace map
