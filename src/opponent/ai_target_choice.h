// The second half of the computer's target selection: the city list and the British target list.
#pragma once

namespace core {
class Game;
}

namespace opponent {

// The slots of the British target list, as Is_Duplicate_Target numbers them.
inline constexpr int kPrimarySlot = 1;
inline constexpr int kSecondarySlot = 2;
inline constexpr int kSpoof1Slot = 3;
inline constexpr int kSpoof2Slot = 4;
inline constexpr int kIntruder1Slot = 5;
inline constexpr int kIntruder2Slot = 6;

// Builds the city list (Target_List_Ids 1..AI_Location_Count: every location of kind 2, ordered
// by damage, then by area from 7 down to 1 with two exchange sorts) on every computer turn. On a
// British turn it then fills the target list: the primary (the bombing directive's city, else
// the favourites of a dark night, the fourth week's table and the area scans, else a back-up),
// its companions (route group, outbound pulses, the third spoof and the extra-spoof class), the
// secondary, the two spoofs and the two intruder airfields (55 and 67 when none qualifies). On a
// German turn the six slots keep their values and no die is rolled.
void AI_Choose_Targets(core::Game& game);

// Whether `candidate` repeats a slot filled before `slot`: for slot 2 the primary; for 3 the
// primary or the secondary; for 4 those or the first spoof; for 6 the first intruder; never for
// any other slot. A repeat writes "  Selected Target is a Duplicate!" to the opponent's log.
bool Is_Duplicate_Target(core::Game& game, int slot, int candidate);

}  // namespace opponent
