// The computer's readiness decisions: which of its units stand on alert for the night and which
// rest or train.
#pragma once

namespace core {
class Game;
}

namespace opponent {

// The share of a unit's aircraft under repair, in whole percent; 100 for a unit with none.
int Not_Mission_Capable(const core::Game& game, int unit);

// Reviews every unit available to AI_Side: its total recounted, then Alert unless it lacks
// experience (Training), morale or readiness or has too many aircraft in repair (Rest); a unit
// in Recovery stays in it. The British limit for aircraft in repair is 80 % in the fourth weeks
// and under a directive, 20 % in the second weeks, else 40 %; the German limit 40 %. Under a
// directive every British squadron with a ready aircraft ends on Alert.
void AI_Review_Readiness(core::Game& game);

// British turns only: every squadron still on Alert without a raid rests (experience 80 or
// more) or trains.
void AI_Rest_Or_Train(core::Game& game);

}  // namespace opponent
