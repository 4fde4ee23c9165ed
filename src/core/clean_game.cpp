#include "core/clean_game.h"

#include <string>

#include "core/state.h"

namespace core {

namespace {

// Copies the group `Group` of `from` into `to`.
template <class Group>
void keep(GameState& to, const GameState& from) {
    static_cast<Group&>(to) = static_cast<const Group&>(from);
}

// The posture a new game gives the computer opponent before its first turn judges one.
constexpr int16_t kNewGamePosture = 2;

}  // namespace

GameState Clean_Game(const GameState& live) {
    GameState clean;
    // The program, the session and the windows: nothing of them is the game's.
    keep<TableState>(clean, live);
    keep<ReportState>(clean, live);
    keep<ProgramState>(clean, live);
    keep<FlowState>(clean, live);
    keep<ScratchState>(clean, live);
    keep<MultiplayerState>(clean, live);
    keep<SelectionState>(clean, live);
    keep<MapViewState>(clean, live);
    keep<QuestionState>(clean, live);
    keep<PreferenceState>(clean, live);

    keep<FileState>(clean, live);
    clean.British_Password.clear();
    clean.German_Password.clear();
    clean.Game_Identity.clear();

    // The network session's own standing is kept; the journal and the positions last sent belong
    // to the game that ran.
    keep<NetworkState>(clean, live);
    clean.Replay_List.assign(1, std::string());
    clean.Replay_Count = 0;
    clean.Replay_Bytes = 0;
    clean.Replay_Full = false;
    clean.Positions_Sent = {};

    // Which timers run, which maps the windows show and whether a night is being started are the
    // windows' and the flow's to say (the load shows the maps of its own time); the rest of the
    // night starts from its beginning.
    clean.Timers_On = live.Timers_On;
    clean.Day_Night = live.Day_Night;
    clean.Night_Starting = live.Night_Starting;

    clean.AI_Posture = kNewGamePosture;
    clean.Auto_Games_Played = live.Auto_Games_Played;
    clean.Auto_Games_Limit = live.Auto_Games_Limit;

    // A location's map area and its flight figures follow from where it lies, which the program
    // worked out once from the starting scenario; the file holds the same positions.
    for (int t : kLocations) {
        const Target& was = live.Targets[t];
        Target& target = clean.Targets[t];
        target.Area = was.Area;
        target.Outbound_Pulses = was.Outbound_Pulses;
        target.Route_Group = was.Route_Group;
    }
    // Every mission slot as a freed one reads.
    for (int slot : kMissionSlots) clean.Missions[slot].Time_Over_Target = "0";
    return clean;
}

}  // namespace core
