// The British raid planner's rules: raids created and cancelled, their letter, type, target,
// squadrons, take-off and route points, and the planner's closing check. They change the records
// and send the game messages; the computer opponent calls them with no window at all, and the
// planner's panel calls them from its handlers.
#pragma once

#include <string>
#include <vector>

#include "core/indexed_array.h"
#include "core/planner_displays.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace map {

// Command points a raid costs, given back when it is cancelled.
inline constexpr int kRaidCost = 2;
// The Pathfinder squadrons.
inline constexpr core::IndexRange kPathfinderUnits{94, 105};
// Route point codes of the waypoints 1..6.
inline constexpr core::IndexRange kWaypointCodes{10, 15};
// A new raid's letter is drawn at most this many times before the first free one is taken.
inline constexpr int kLetterDraws = 10;
// The aircraft filter's "Pathfinders" row; rows 1..5 are the aircraft codes themselves.
inline constexpr int kFilterPathfinders = 6;
// Aircraft codes the squadron rules name: the Mosquito bomber, and the night-fighter types.
inline constexpr int kMosquitoBomber = 5;
inline constexpr core::IndexRange kNightFighterTypes{6, 8};
// The sound of a refused planner step.
inline constexpr int kRefusedStepSound = 100;
// Pending_Action while a map click picks the raid's target.
inline constexpr int kPickTargetAction = 90;
// The latest pulse a raid may land at, plus one: take-off + Fuel stays at or below it.
inline constexpr int kLastLandingPulse = 95;

// The first raid slot 31..45 whose Mission_Type is 1..9, else 0.
int RaidExists(const core::GameState& state);

// Whether raid slot `slot` holds a raid created in the planner (an activity or a mission type);
// false outside 31..45.
bool Raid_Slot_In_Use(const core::GameState& state, int slot);

// The first slot 31..45 free for a new raid (no mission type and no activity), else 0.
int Free_Raid_Slot(const core::GameState& state);

// Squadron `unit` committed to raid `slot`: its ready aircraft of group 1 and one unit more.
void Link_Squadron(core::Game& game, int slot, int unit);

// The letter of a new raid in `slot`: Dieroll 1..26 gives A..Z, drawn until no other raid slot
// holds the letter, at most ten times; when every draw repeats a letter in use, the first letter
// A..Z no other raid holds.
char Raid_Letter(core::Game& game, int slot);

// What "Create a Raid" did.
enum class Create_Result {
    Created,    // a new raid is Current_Mission, two points spent
    No_Points,  // fewer than two command points: the notice shown, nothing created
    No_Slot,    // every slot in use: nothing created, nothing spent, Current_Mission 0
};

// What the player is told when "Create a Raid" cancels the shown raid for want of squadrons.
std::string Dropped_Raid_Text(const std::string& letter);

// "Create a Raid" on the records: the shown raid's route taken off, the aircraft filter back to
// "All", the shown raid cancelled (refund, message 46) when it has no aircraft, and the player
// told so (Dropped_Raid_Text, an "OK" box); then, with two points, the first free slot cleared,
// lettered, made a planned raid and paid for. Raid_Planning_Complete ends False after a raid is
// made.
Create_Result Create_Raid(core::Game& game);

// Cancels raid `slot` (31..45, in use): every squadron taken off (one message 45 each), the slot
// cleared, its route taken off, two points back, message 46, the aircraft filter back to "All".
// A free slot changes nothing.
void Cancel_Raid(core::Game& game, int slot);

// Mission_Type by the list index of the mission-type list (0 Main Force, 1 Spoof, 2 Intruder,
// 3 Nightfighter); another index gives 0.
int Mission_Type_Of_Index(int list_index);
// The location kind a raid of `mission_type` is aimed at: airfields for Intruder and
// Nightfighter raids, cities otherwise.
int Target_Kind_Of(int mission_type);

// The word the status line gives a press on location `location` that the open planner cannot
// take as the shown raid's target: "Create a Raid first" with no raid shown, "Choose the mission
// type first" before the raid has one, "This raid needs a city" or "This raid needs an airfield"
// for a location of the other kind; empty when the press picks the target.
std::string Planner_Target_Word(const core::GameState& state, int location);

// Raid `slot` takes `mission_type`: message 40 in a network game, the location labels of its
// kind shown, Pending_Action 90 (a map click picks the target), Game_State 13, edge scrolling on.
void Set_Mission_Type(core::Game& game, int slot, int mission_type);

// Every location of `kind`, in index order, by trimmed name.
std::vector<core::List_Row> Locations_Of_Kind(const core::GameState& state, int kind);
// Every location holding industry `industry` (1..13) in any of its slots, once, in index order.
std::vector<core::List_Row> Locations_With_Industry(const core::GameState& state, int industry);
// The thirteen industry names, in the order of their codes 1..13.
const std::vector<std::string>& Industry_Names();

// Raid `slot` flies against `target` (1..100): message 41 (before the route), the default route
// and its flight time, the map scrolled to the target, then the take-off at Sunset_Pulse + 1 and
// one "earlier" step. A target outside 1..100 changes nothing; Pending_Action ends 0 then.
void Choose_Target(core::Game& game, int slot, int target);

// One pulse earlier: refused at sunset with sound 100 and nothing else; at pulse 1 or less only
// the sound, then message 42 and the recomputation as after a step.
void Takeoff_Earlier(core::Game& game, int slot);
// One pulse later, refused with sound 100 once take-off + Fuel reaches 95; message 42 and the
// recomputation follow either way.
void Takeoff_Later(core::Game& game, int slot);

// True when British squadron `unit` may join raid `slot`: available to the player's side in its
// service weeks, on Alert and in no raid, its group 1 type's range reaching the raid's Fuel, and
// fitting the raid's type (Plane_Type_Filter for a Main Force raid).
bool Squadron_Eligible(const core::Game& game, int unit, int slot);

// Why no squadron can join raid `slot` (for the planner to say over its empty list): the
// aircraft the raid's type takes, then where those squadrons are: "Spoof raids take Mosquito
// bombers only. All are in Raid A.", "2 not on Alert.", "1 lacks the range.", "All are in this
// raid.", "None is in service."; empty when nothing explains it.
std::string No_Squadrons_Word(const core::Game& game, int slot);

// The squadron lists of raid `slot`: the eligible squadrons, and those assigned to it; an
// assigned squadron whose range no longer reaches the route is taken off (message 45 in a network
// game). The raid's Aircraft and Unit_Count are counted again. The lists are shown in the
// planner, with No_Squadrons_Word when none is eligible; slot 0 does nothing and gives empty
// lists.
core::Squadron_Lists Get_Available_Units(core::Game& game, int slot);

// Squadron `unit` joins raid `slot` (message 44 first, in a network game), and the route is
// measured again. Pending_Action ends 0. False when the squadron may not join.
bool Assign_Squadron(core::Game& game, int slot, int unit);
// Squadron `unit` leaves raid `slot` (message 45 first), only when it belongs to that raid.
// Pending_Action ends 0. False when it did not belong to it.
bool Remove_Squadron(core::Game& game, int slot, int unit);
// Every eligible squadron joins raid `slot` in unit order, each with message 44 after it joined.
void Assign_All(core::Game& game, int slot);
// Every squadron of raid `slot` leaves it, each with message 45 first; Aircraft and Unit_Count 0.
void Remove_All(core::Game& game, int slot);

// Stores waypoint `code` (10..15 for waypoints 1..6) of raid `slot` at (x, y), in the whole map
// units message 43 carries, while Game_State is 13: message 43 in a network game, the route
// measured again. A slot outside 1..45, another code or a coordinate that is not finite stores
// nothing. Pending_Action is 0 afterwards, always.
void Set_Route_Point(core::Game& game, int slot, int code, float x, float y);

// The tooltip of route point `point` (1..6 the waypoints, 7 the target, 8 home) of the shown
// raid: the clock time the raid reaches it and " Hrs"; empty while no raid slot is shown.
std::string Route_Point_Tooltip(core::Game& game, int point);

// The raid slots in use without aircraft, which leaving the planner asks about.
std::vector<int> Incomplete_Raids(const core::GameState& state);
// Cancels every raid of Incomplete_Raids: cleared, route off, message 46, two points back.
void Cancel_Incomplete_Raids(core::Game& game);

// Opens the planner's records on no raid: Current_Mission and Previous_Mission 0,
// Raid_Planning_Complete True, Plane_Type_Filter 0.
void Start_Planning(core::Game& game);
// Closes the planner's records: Pending_Action 0, Game_State 10, the route and the location
// labels off the maps, the normal city icons, edge scrolling off on the half-scale map.
void End_MissionPlanning(core::Game& game);

}  // namespace map
