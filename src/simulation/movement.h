// The rules the flights' movement keeps to: how far a flight gets in a pulse, the chase course,
// the turn for home when fuel or patrol time is spent, and where a sortie's home is.
#pragma once

#include <cstdint>
#include <optional>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace simulation {

// Every German sortie flies at 270 miles an hour.
inline constexpr int16_t kFighterSpeed = 270;
// A German sortie gives up inside British airspace, a circle of this radius around this point.
inline constexpr double kBritishAirspaceX = 40;
inline constexpr double kBritishAirspaceY = 555;
inline constexpr double kBritishAirspaceRadius = 320;
// A chasing sortie without a raid is sent to a random point of this square (30 units a side).
inline constexpr int kLostChaseX = 250;
inline constexpr int kLostChaseY = 870;
inline constexpr int kLostChaseSide = 30;

// The pulse distance of a flight at `speed`, held in a single.
double Pulse_Reach(int speed);
// The distance between two points, rounded to whole map units.
double Rounded_Distance(float x1, float y1, double x2, double y2);

// Aims German sortie `fighter` at British raid `raid` for this pulse: at the raid itself when it
// is in reach (or within 50 map units more of one of its next two positions, or the aspect is
// head-on or from astern), else at the raid's predicted position.
void Intercept_Course(core::Game& game, int fighter, int raid);

// The aspect of an attack from the difference of two headings in degrees: 1 (1..30, 331..359),
// 2 (31..150, 216..330), 3 (0, 151..215, 360); none for any other difference.
std::optional<int16_t> Attack_Aspect(int heading, int other);

// Turns mission `slot` for home when its fuel (a German sortie) or its patrol time (a British
// raid) is spent, and shows a German sortie's fuel when its unit is the one shown.
void Check_Fuel(core::Game& game, int slot);

// Where a German sortie's home is: its unit's airfield, or where the sortie stands when the unit
// has no airfield (an unbased Gruppe airborne anyway lands where it is).
struct Sortie_Home_Point {
    float x = 0;
    float y = 0;
};
Sortie_Home_Point Sortie_Home(const core::GameState& state, int slot);

// The state of the airfield `unit` refuels at, percent; a unit without an airfield counts 100.
int Home_Airfield_Status(const core::GameState& state, int unit);

}  // namespace simulation
