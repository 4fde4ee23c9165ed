// The British computer's raids of the night: their mix, slots, targets, timing, routes and
// squadrons.
#pragma once

namespace core {
class Game;
}

namespace opponent {

// Current_Mission after AI_New_Raid when every British raid slot is taken.
inline constexpr int kNoRaidSlot = 46;

// The weather class of a turn's raids.
enum class Raid_Weather { Go, Marginal, No_Raid };

// How many raids of each kind remain to be created.
struct Raid_Mix {
    int main_force = 0;
    int spoof = 0;
    int intruder = 0;
    int nightfighter = 0;

    bool operator==(const Raid_Mix&) const = default;
};

// The number of raids of `raid_points`: half of them, rounded half to even.
int Raid_Count(int raid_points);

// The mix of `raids` (1..4; any other number gives none) on a d10 of `r` in `weather` (Go or
// Marginal), with or without a British night-fighter squadron to fly a Nightfighter raid.
Raid_Mix Mix_Of_Raids(int raids, int r, Raid_Weather weather, bool night_fighters);

// The mix after a bombing directive (`directive` true: Main Force cut to 1, one more spoof or
// intruder) and an extra spoof (a Main Force raid always, one more spoof up to 3), in that order.
Raid_Mix Adjust_Mix(Raid_Mix mix, bool directive, bool extra_spoof);

// Takes the first British slot 31..45 without a mission type into Current_Mission, cleared,
// given the first unused letter after up to ten draws of a d26 and made a planned raid; returns
// the slot, or kNoRaidSlot (also left in Current_Mission) changing nothing else when none is free.
int AI_New_Raid(core::Game& game);

// Turns the turn's raid points and the target list into raids (British turns only): go or no go
// by the low clouds and BForces (no go stands every unit in service down to Rest), the mix on a
// d10, then at most Raid_Count raids, each in a new slot with its target, take-off pulse, table
// route (a spoof's displaced), and squadrons. A raid left without aircraft is cleared again.
void AI_Mission_Planning(core::Game& game);

}  // namespace opponent
