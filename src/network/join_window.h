// The join window's rules: its steps and what each shows, and the actions of its buttons over
// the game's network session: search for sessions, choose one, join it and wait for the host.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/net/failure.h"
#include "platform/net/session.h"

namespace core {
class Game;
}

namespace network {

// Where the set-up menu's network start puts the window, in twips.
inline constexpr int kJoinWidthTwips = 2925;
inline constexpr int kJoinHeightTwips = 7395;
inline constexpr int kJoinLeftTwips = 11980;
inline constexpr int kJoinTopTwips = 1060;

inline constexpr const char* kJoinStepFour = "4.  Press Finished when ready";
inline constexpr const char* kWaitingForHost = "Waiting for host...";
// The formal name and password the search leaves in the boxes beyond the window's edge.
inline constexpr const char* kJoinRealName = "Player";

// The join window's notices.
inline constexpr const char* kChooseSession = "Please click on the session you want to enter.";
inline constexpr const char* kNoNewPlayers = "No New Players";
inline constexpr const char* kJoinDisabled = "Join disabled!";
inline constexpr const char* kCannotFindHost = "Cannot find designated IP Address!";
inline constexpr const char* kOtherVersion = "The host runs another version of Varnmoor!";
inline constexpr const char* kJoinRefused = "The host refused to let this computer join!";

// The join window's steps.
enum class Join_Step {
    Setup,      // nick and address editable, Connect enabled
    Searching,  // Connect spent, the search runs, the hourglass up
    Searched,   // the session list enabled; Join enabled once a session is chosen
    Joining,    // Join pressed: the answer of the host awaited
    Joined,     // in the session, waiting for the host to start
    Spent,      // a refused join: only the close box is left
};

struct Join_Display {
    bool setup_enabled = true;      // the step-1 labels, the address box and Connect
    bool sessions_enabled = false;  // Label2, lblSessions and lstSessions
    bool join_enabled = false;      // imgButton(2)
    bool players_enabled = false;   // Label1 and lstPlayers
    bool waiting_shown = false;     // Label8
    bool busy = false;              // the hourglass

    friend bool operator==(const Join_Display&, const Join_Display&) = default;
};
Join_Display Join_Display_Of(Join_Step step, bool session_chosen);

// The window's load: the British side, the main window's planning panel disabled, the nick the
// computer's name (returned for its box).
std::string Load_Join_Window(core::Game& game);

// Connect: the nick and address taken, the session made and the search started. False, with the
// notice, when the search could not start.
bool Start_Search(core::Game& game, const std::string& nick, const std::string& address);
// Whether the search still runs.
bool Search_Running(core::Game& game);
// What the search found, in the order found; the notice when nothing.
std::vector<platform::net::SessionInfo> Search_Results(core::Game& game);

// Join: the checks in order, each refusal with its notice (none for an empty nick or real name);
// true when the host was asked.
bool Ask_To_Join(core::Game& game, const std::optional<platform::net::SessionInfo>& session,
                 const std::string& nick_box, const std::string& real_name);
// The answer to a join: none yet, accepted, or refused (the notice shown).
enum class Join_Answer { Waiting, Accepted, Refused };
Join_Answer Check_Join_Answer(core::Game& game);
// The notice for a refusal of the host.
std::string Join_Refusal_Text(platform::net::Failure failure);
// Accepted: the British side, the main window dressed for it, the players listed.
void Joined_Session(core::Game& game);

}  // namespace network
