// The German player's night orders from the unit panel's buttons and keys: intercept a raid,
// patrol, return to base and the order onto a city; and the game speed of the night.
#pragma once

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace panels {

// The map modes the orders leave pending: the next click on a raid icon intercepts it, the next
// map click sets the patrol point, the next click on a city sends the Gruppe there.
inline constexpr int kModeInterceptRaid = 50, kModePatrolPoint = 16, kModeCityOrder = 51;

// Whether Gruppe `unit` can take an order of the unit panel: a German Gruppe (1..30, whose sortie
// flies in the mission slot of its number) whose sortie is on the ground or out and not yet
// coming home (Activity 0..16). Returning to base also needs the sortie out (1..16).
bool Can_Order_Gruppe(const core::GameState& state, int unit);
bool Can_Return_Gruppe(const core::GameState& state, int unit);

// Intercept a raid: Gruppe `unit` shown, the intercept pointer, the next click on a raid icon
// gives the order. Nothing for a Gruppe that cannot take orders.
void Order_Intercept_Mode(core::Game& game, int unit);

// Patrol: Gruppe `unit` shown, the patrol pointer, its sortie's order patrol at once, the next
// map click sets the point. Nothing for a Gruppe that cannot take orders.
void Order_Patrol_Mode(core::Game& game, int unit);

// Return to base: the sortie of Gruppe `unit` flies home to its airfield (without an airfield it
// heads for where it is), the Gruppe Returning to Base, "53" to the peer, the unit and, for the
// German player, the raid panel shown again, and the engines heard. Nothing unless the sortie is
// out (Activity 1..16).
void Return_To_Base(core::Game& game, int unit);

// The order onto a city: the next click on a city sends Gruppe `unit` there. Nothing for a
// Gruppe that cannot take orders.
void Order_City_Mode(core::Game& game, int unit);

// The speed button: normal speed (1000 ms a tick) and accelerated (200) swap, the developer's
// 100 stays; the developer panel's caption and the speed button's blink follow, the game timer
// takes the speed except on the network client, and "232" tells the peer.
void Change_Game_Speed(core::Game& game);

}  // namespace panels
