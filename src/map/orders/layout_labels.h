// What the planning map shows once a panel, the planner or a question has gone: the location
// labels and the planned raid the window's layout gives the phase and side.
#pragma once

namespace core {
class Game;
}

namespace map {

// Shows the location labels the layout gives the phase and side and hides the other kind: in
// planning the British player's cities and the German player's airfields, and with the raid
// planner on a raid of a chosen type the kind of target that type asks for. At night, and in
// any other state, it changes nothing.
void Show_Layout_Labels(core::Game& game);

// The British planning map shows a planned raid's route: the current raid's, or without one the
// first planned raid's that has a target. The German player and the other states are left as they
// are.
void Show_Planned_Raid(core::Game& game);

}  // namespace map
