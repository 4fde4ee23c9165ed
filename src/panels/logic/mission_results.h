// The results of last week's missions on the campaign status briefing, one raid at a time,
// beside the campaign chart.
#pragma once

namespace core {
class Game;
}

namespace panels {

// Shows the mission results panel. Mode 1 opens it on the first raid of the week with a
// target and draws the campaign chart; other modes page through the raids without redrawing
// the chart.
void Mission_Results(core::Game& game, int mode);

}  // namespace panels
