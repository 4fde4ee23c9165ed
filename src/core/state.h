// The whole game state, gathered from its groups under core/state/ (each says which block of
// the saved game holds it, or that it is not saved). Game derives from GameState, so every
// variable keeps its given name: game.Current_Week.
#pragma once

#include "core/state/campaign.h"
#include "core/state/clock.h"
#include "core/state/files.h"
#include "core/state/multiplayer.h"
#include "core/state/network.h"
#include "core/state/night.h"
#include "core/state/opponent.h"
#include "core/state/preferences.h"
#include "core/state/record_arrays.h"
#include "core/state/reports.h"
#include "core/state/screens.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "core/state/tables.h"
#include "core/state/turn.h"

namespace core {

// Copyable, so that a load can fill a staging copy first.
struct GameState : RecordState,
                   TableState,
                   ReportState,
                   ProgramState,
                   FlowState,
                   ClockState,
                   WeatherState,
                   NightState,
                   TallyState,
                   CommandState,
                   ResearchState,
                   PoolState,
                   StatisticsState,
                   TurnState,
                   ScenarioState,
                   ScratchState,
                   NetworkState,
                   MultiplayerState,
                   SelectionState,
                   MapViewState,
                   QuestionState,
                   PreferenceState,
                   FileState,
                   OpponentState {};

}  // namespace core
