// The main window's keyboard rules: which keys the modifiers let through, the letter keys of the
// night's buttons, the overview point the arrows move, stepping through the information list and
// the readiness keys 1, 2 and 3.
#pragma once

#include <vector>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace panels {

// Windows virtual-key codes of the keys the main window answers.
inline constexpr int kKeyEscape = 27, kKeySpace = 32;
inline constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;
inline constexpr int kKey1 = 49, kKey2 = 50, kKey3 = 51;
inline constexpr int kKeyA = 65, kKeyB = 66, kKeyC = 67, kKeyD = 68, kKeyG = 71, kKeyI = 73;
inline constexpr int kKeyQ = 81, kKeyR = 82, kKeyS = 83, kKeyW = 87, kKeyX = 88, kKeyZ = 90;

// The modifier bits of a key event.
inline constexpr int kShiftKey = 1, kCtrlKey = 2, kAltKey = 4;

// Where a key with modifier set `shift` goes: nowhere with Shift alone or Alt alone; with Ctrl
// alone to the developer keys, and those only at test level 0; with any other set, none
// included, to the key table.
enum class Key_Route { Ignored, Developer, Table };
Key_Route Key_Route_Of(int shift, int test_level);

// The arrows' step of one coordinate of the overview point, in overview units.
inline constexpr float kWorldPointStep = 5;
// The overview point moved by `step`: at 0 or less it goes back to 15, at `size` or beyond to
// `size` less 15.
float Step_World_Point(float value, float step, float size);

// The main menu button a letter key runs for the German player while the night runs (state 20
// or 30): Q previous raid, W next raid, X next unit, Z previous unit, S patrol, R return to
// base; 0 for any other key, for the British player and outside the night. D runs the speed
// button for either side.
int Night_Key_Button(const core::GameState& state, int key);

// Whether A gives the German player's intercept order now (a night state, 20 or 30), and
// whether it asks for a transfer of the shown Gruppe (the German unit list, with week 1 or a
// German command point left).
bool Night_Keys_State(const core::GameState& state);
bool Transfer_Key_Allowed(const core::GameState& state);

// The 1-based row Up (`down` false) or Down reaches from the list's 0-based position `position`
// in a list of `rows` rows: never above the first row nor, going down, past the last.
int Info_List_Step_Row(int position, bool down, int rows);

// Shows row `row` (1-based) of the information list as the arrows reach it: the unit list's unit
// made current in the unit panels with its first Staffel's data; an airfield or a city selected,
// shown for the German player and marked on the map, a city with its flak labels. A row outside
// the list does nothing; each step is heard.
void Step_Info_List(core::Game& game, int row);

// Whether the readiness keys may act: the unit list is shown and the current unit is not in
// Recovery.
bool Readiness_Keys_Allowed(const core::GameState& state);

}  // namespace panels
