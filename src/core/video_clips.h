// The night's video clips: the numbered clip shown for an event of the night, or its sound.
#pragma once

namespace core {

class Game;

// Clip `clip` for `side` (0 both) about `subject` (a mission slot, unit or location); the third
// argument is not read.
void Play_Video(Game& game, int clip, int side, int unused, int subject);

}  // namespace core
