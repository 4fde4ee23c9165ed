// The map's mouse modes as rules: what a press on the map background, a location icon or label,
// the bombing overlay, the destination marker or a mission icon does in each Pending_Action, at a
// map point already worked out in full-scale map units. The window's handlers compute the point
// and apply the few things only a window can do (the follow-ups these procedures return).
#pragma once

#include <string>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace map {

// The values of Pending_Action; no other value is ever stored.
inline constexpr int kModeNone = 0;
inline constexpr int kModePatrol = 16;
inline constexpr int kModeMagicMove = 19;
inline constexpr int kModeIntercept = 50;
inline constexpr int kModeWildeSau = 51;
inline constexpr int kModePickTarget = 90;
inline constexpr int kModeNewLocation = 100;
inline constexpr int kModeMoveLocation = 101;
inline constexpr int kModePickAirfield = 120;
inline constexpr int kModeRadioTyping = 600;

// Mouse buttons as the controls report them.
inline constexpr int kLeftButton = 1, kRightButton = 2;

// The map picture a press came from: the full-scale picMap or the half-scale picMap2.
enum class Map_Picture { Full, Half };

// What the window does after a press, beyond the records and the views.
struct Map_Press_Follow_Up {
    // The raid planner opens every step of the shown raid and its target box shows this text.
    bool raid_target_chosen = false;
    std::string target_text;
    // The location editor opens on this location (0 none).
    int open_target_editor = 0;
    // The unit command panel's airfield list is hidden.
    bool hide_airfield_choices = false;
    // The information window's unit list selects this row (1-based; 0 none).
    int info_row = 0;

    bool operator==(const Map_Press_Follow_Up&) const = default;
};

// A press on the map background with `Button` at map point (x, y): the right button cancels the
// mode unless the raid planner is open; the left drops a picked-up waypoint, then carries out the
// mode (16 patrol, 19 mission moved, 100 new location, 101 location moved, 120 unit unbased).
Map_Press_Follow_Up Map_MouseDown(core::Game& game, Map_Picture picture, int Button, float x,
                                  float y);

// A press on location `location`'s icon: it becomes Selected_Target with any button; the right
// button cancels the mode; the left drops a waypoint, carries out the mode (16, 51 on a city, 90
// the raid's target, 100 the editor, 101 the picked location, 120 the airfield), ends modes
// below 90, and lets the German player select the Gruppe based there.
Map_Press_Follow_Up Target_MouseDown(core::Game& game, int location, int Button, float x, float y);

// A press on location `location`'s name label: with a waypoint picked up, or in modes 16 and 51,
// any button drops the waypoint and gives the order at the point (no city test) and ends the
// mode; otherwise the press is the icon's.
Map_Press_Follow_Up Label_MouseDown(core::Game& game, int location, int Button, float x, float y);

// A press on the bombing overlay (`bombing` true) or the destination marker, any button: the
// orders of modes 16 and 51 at the point, on the overlay in mode 50 the first British raid in the
// air within 20 map units clicked, and the mode ended.
void Overlay_MouseDown(core::Game& game, bool bombing, float x, float y);

// A press on a mission icon: the German player's patrol order of mode 16 at the point.
void Mission_MouseDown(core::Game& game, int Button, float x, float y);

// A click on mission icon `slot`: in mode 50 the German player's interception of that raid by
// the current Gruppe; in any other mode the mission (a raid) or its Gruppe selected.
void Mission_Click(core::Game& game, int slot);

// A new location (an airfield named "Unknown") in the first empty slot at (x, y), its icons and
// labels shown on both maps; Target_Index names it. 0 when every slot holds a location.
int Place_New_Location(core::Game& game, float x, float y);

// Location Target_Index moved to (x, y) with its marks; the location panel refreshed and, for a
// radar site, the arcs redrawn. Nothing while Target_Index is outside 1..100.
void Move_Location(core::Game& game, float x, float y);

// The radio window takes the keys: the mode is kept in Saved_Pending_Action and mode 600 stands
// until the message is sent, when the kept mode comes back.
void Begin_Radio_Typing(core::Game& game);
void Radio_Message_Sent(core::Game& game);

}  // namespace map
