// The orders of the German night-fighter units: a patrol at a map point, a single-engine sortie
// over a point, an interception of a British raid from the ground or in the air; each one sent
// to the other computer. The player gives them on the map, the raid panel, the menu and the
// keys, the computer through its night control.
#pragma once

namespace core {
class Game;
struct Mission;
}  // namespace core

namespace panels {

// Order codes of Order_Fighter_Mission (the Pending_Action that gave them).
inline constexpr int kOrderCodePatrol = 16;
inline constexpr int kOrderCodeSingleEngine = 51;

// Map icons of a new sortie: full map and half-size map, by kind.
inline constexpr int kPatrolIconFull = 123, kPatrolIconHalf = 122;
inline constexpr int kSingleEngineIconFull = 125, kSingleEngineIconHalf = 124;

// The sound of an order refused to a Gruppe that has no airfield to take off from, or may not
// fly.
inline constexpr int kRefusedOrderSound = 101;

// Whether German Gruppe `unit` may take off tonight: in service this week and neither training,
// resting nor recovering, the statuses the German player's night lists and unit tabs leave out.
bool Gruppe_May_Fly(const core::Game& game, int unit);

// The new sortie of German unit `unit` (1..30, based at an airfield) to (x, y), against raid
// `raid` (0 none) with order `order` (1 intercept, 2 patrol), taking off from the unit's airfield
// at the next pulse, as the computer that gives the order builds it and the other computer
// builds it again from message 50 (whose point is whole map units): the sortie's kind, fuel and
// icons follow the Gruppe's aircraft (single-engine aircraft fly a Wilde Sau sortie), and the unit
// is committed with its sorties counted. Nothing is sent.
core::Mission& Launch_Sortie(core::Game& game, int unit, float x, float y, int raid, int order);

// A sortie in the air sent to a point: it lets go of its raid, and a night-fighter sortie patrols
// there (activity 6, patrol order) while a Wilde Sau sortie goes on as it was. The order's own
// computer and the other one (message 52) both run it.
void Move_To_Point(core::Mission& sortie);

// A point order to German unit `unit` (1..30; any other does nothing): a sortie already ordered
// or flying is redirected to (x, y) (Move_To_Point, "52"); otherwise a new sortie takes off from
// the unit's airfield at the next pulse ("50", Launch_Sortie). A Gruppe without an airfield, or
// one that may not fly (Gruppe_May_Fly), gets no new sortie (the player hears sound 101). `other`
// is not read. Codes other than
// 16 and 51 change no record. Then the unit panel shows the unit and the engines are heard,
// unless the computer gives the order.
void Order_Fighter_Mission(core::Game& game, int unit, int other, float x, float y, int code);

// Launches a new sortie of German unit `unit` against British raid `raid` from the unit's
// airfield at the next pulse ("50" with order 1). A Gruppe without an airfield, or one that may
// not fly, is refused. The
// player's own Gruppe then shows its order in the unit panel at once (Refresh_Unit_Panel).
void Commit_Interceptors(core::Game& game, int unit, int raid);

// What the current Gruppe's order against a raid came to.
enum class Intercept_Result { Launched, Retasked, No_Order };

// Sends German Gruppe `unit` (1..30) against British raid `raid`: from the ground a new sortie
// (Commit_Interceptors); a sortie ordered or flying (activity 1..16) turns to intercept the raid
// with message 51 and the Gruppe Committed, shown in the unit panel at once as a new sortie is;
// returning, landing or refuelling it gets no order. A unit outside 1..30 or a raid slot that
// holds no British raid gets no order either.
Intercept_Result Order_Gruppe_Intercept(core::Game& game, int unit, int raid);

}  // namespace panels
