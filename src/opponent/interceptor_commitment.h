// How the German computer picks and orders its Gruppen against a raid: the intercept forecast,
// the list of free Gruppen nearest first, the radar-guided commitment up to a cap, one
// interception order, and the Wilde Sau sent over the predicted city.
#pragma once

namespace core {
class Game;
}

namespace opponent {

// What Pulses_To_Intercept gives a Gruppe that cannot catch the raid.
inline constexpr int kCannotIntercept = 100;

// Commitment levels of AI_Assign_Interceptors and AI_Direct_Wilde_Sau: one shadowing Gruppe,
// light, medium, heavy; and the level of a raid set aside.
inline constexpr int kLevelShadow = 0;
inline constexpr int kLevelLight = 1;
inline constexpr int kLevelMedium = 2;
inline constexpr int kLevelHeavy = 3;
inline constexpr int kLevelSetAside = 10;

// Pulses German Gruppe `unit` needs to come within a pulse's flight of raid `raid` (1..15), the
// raid flown on along its heading; 100 when it cannot within 15 pulses or the raid's track
// leaves for the western strips. A Gruppe not airborne starts from its airfield (and its
// sortie takes its name); one with no airfield cannot (100).
int Pulses_To_Intercept(core::Game& game, int unit, int raid);

// Fills Unit_List_Ids 1..count with the Gruppen free to go after raid `raid` (on alert, on the
// ground with an airfield or patrolling; in "Very Poor" landing weather only readiness 65 and
// up), each sortie's Intercept_Pulses set, sorted nearest first. Returns the count.
int List_Gruppen_In_Range(core::Game& game, int raid);

// Commits radar-guided Gruppen against raid `raid` at `level`, nearest first, until the raid's
// Intercepting_Units reaches the cap the level and a d10 (into Dieroll) give.
void AI_Assign_Interceptors(core::Game& game, int raid, int level);

// Sends Gruppe `unit`'s sortie against raid `raid`: a new sortie from the ground, an intercept
// or patrol sortie redirected; a returning sortie is left alone. Each order adds 1 to the raid's
// Intercepting_Units.
void Order_Intercept(core::Game& game, int unit, int raid);

// Sends every free single-engine Gruppe that can be over raid `raid`'s predicted target in time
// to fight there, in good landing weather, unless `level` is 0 or 10.
void AI_Direct_Wilde_Sau(core::Game& game, int raid, int level);

}  // namespace opponent
