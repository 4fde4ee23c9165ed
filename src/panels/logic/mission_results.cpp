// The results of last week's missions and the campaign chart.
#include "panels/logic/mission_results.h"

#include "core/game.h"

namespace panels {

// LATER: the results panel with its labels, paging and the campaign chart.
void Mission_Results(core::Game& /*game*/, int /*mode*/) {}

}  // namespace panels
