// The German computer's ground orders paid with command points: airfield repairs and, in the
// first weeks, Gruppen moved to their planned airfields.
#pragma once

namespace core {
class Game;
}

namespace opponent {

// Lists the airfields (Target_List_Ids, AI_Location_Count) worst first and repairs them in that
// order while German command points are above 0: a field below 95 % always, one at 95..99 % on
// a d3 of 1, an intact one never. A repair adds 15 % (at most 100) and costs a point, never
// leaving the points below 0.
void AI_Repair_Airfields(core::Game& game);

// Every German Gruppe in service with a planned airfield (AI_Airfield, a location 1..100) other
// than its own moves there while German command points are above 1: a d4 first (Gruppen 1 and
// 11 draw their destination with it), then the move when the destination is free, for one
// point. Unit.Airfield and Target.Based_Unit stay mirrored; a Gruppe without an airfield
// releases none.
void AI_Transfer_Gruppen(core::Game& game);

}  // namespace opponent
