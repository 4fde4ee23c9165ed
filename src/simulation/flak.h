// German anti-aircraft fire at British raids, resolved aircraft by aircraft.
#pragma once

namespace core {
class Game;
}

namespace simulation {

// Every defended city near raid `raid`'s position, other than its own target, fires at it.
void Check_Flak_Route(core::Game& game, int raid);

// Location `location` fires at raid `raid`: hits resolved and booked as flak losses, and the
// location's tally of aircraft shot down and damaged reported.
void Flak_Results(core::Game& game, int raid, int location);

// The hit one flak roll asks for: kHitKindDestroying, kHitKindDamaging or 0 for a miss, from the
// location's Target.Kind, the raid's Mission_Type and the roll of d1000 (d1500 under overcast).
int Flak_Hit_Kind(int location_kind, int mission_type, int roll);

// What one location's fire did to one raid.
struct Flak_Tally {
    int shot_down = 0;
    int damaged = 0;
};

// Posts the location's reports of the aircraft it shot down, then of those it damaged; a count of
// 0 posts nothing.
void Report_Flak_Tally(core::Game& game, int location, const Flak_Tally& tally);

}  // namespace simulation
