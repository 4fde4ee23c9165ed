// The host window's rules: its steps and what each shows, the check of step 1, and the actions
// of its buttons over the game's network session (open the session, choose the game, set the
// sides, start, quit).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace network {

// Where the set-up menu's network start puts the window, in twips.
inline constexpr int kHostWidthTwips = 2850;
inline constexpr int kHostHeightTwips = 5000;
inline constexpr int kHostLeftTwips = 12060;
inline constexpr int kHostTopTwips = 1060;

inline constexpr const char* kHostDefaultName = "Host";
inline constexpr const char* kDefaultMaxPlayers = "4";
inline constexpr const char* kNoSide = "None";

// The notices and the question of the host and join windows.
inline constexpr const char* kNeedTwoPlayers =
    "Host cannot start a game with less than two players!";
inline constexpr const char* kAssignBothSides = "Ensure both players have been assigned a side!";
inline constexpr const char* kCannotHost = "Cannot start a session on this computer!";
inline constexpr const char* kQuitSessionQuestion =
    "Are you sure you want to quit the multiplayer session?";
inline constexpr const char* kSendingGameData = "Sending Game Data...";
inline constexpr const char* kWaitingOnClient = "Waiting on Client...";

// The host window's steps.
enum class Host_Step {
    Setup,         // step 1 open: the boxes editable, Start a Session shown
    Session_Open,  // the session listens; the game-type buttons wait for a second player
    Game_Chosen,   // a game was chosen: the side panel is open, Start Game waits for the sides
    Ready,         // the sides are set: Start Game is enabled
};

// What the window shows in a step.
struct Host_Display {
    bool session_button_shown = true;   // imgButton(1), Start a Session
    bool step_one_open = true;          // the step-1 boxes enabled, their captions green
    bool players_shown = false;         // lstPlayers and Label1
    bool game_buttons_enabled = false;  // imgScenario(1), (2) and Label4
    bool side_panel_enabled = false;    // the side lists, their labels and lblAdvice
    bool start_enabled = false;         // imgButton(3), Start Game

    friend bool operator==(const Host_Display&, const Host_Display&) = default;
};
Host_Display Host_Display_Of(Host_Step step);

// The boxes of step 1 as the player left them.
struct Host_Inputs {
    std::string host_nick;
    std::string session_name;
    std::string host_name = kHostDefaultName;
    std::string password;
    std::string max_players = kDefaultMaxPlayers;
    std::string ip;
};
// Step 1 is complete: a session name, a maximum of players that is a number of at least 1, a
// host name and a nick.
bool Check_Info(const Host_Inputs& inputs);

// The window's load: the German side, the main window's planning panel disabled, the nick the
// computer's name; the boxes' first contents.
Host_Inputs Load_Host_Window(core::Game& game);

// Start a Session: the session opened with the nick as its name, the password and two players.
enum class Host_Start { Incomplete, Failed, Opened };
Host_Start Start_A_Session(core::Game& game, Host_Inputs& inputs);

// A saved game the host may send: its name as listed and its whole path.
struct Saved_Game_Row {
    std::string name;
    std::filesystem::path path;

    friend bool operator==(const Saved_Game_Row&, const Saved_Game_Row&) = default;
};
// The saved games ("*.btl") of the data folder's "Saved Games", by name.
std::vector<Saved_Game_Row> Saved_Games(const core::Game& game);

// A game-type button: whether the choice may go on (two players in the session), with the
// notice when not.
bool Two_Players_Present(core::Game& game);
// New campaign: the other computer starts one too, this one starts afresh.
void Host_New_Campaign(core::Game& game);
// Saved game: loads it, sends it and its side to the other computer. False when it did not load.
bool Host_Saved_Game(core::Game& game, const Saved_Game_Row& row);
// A side chosen for this computer (0 none, 1 British, 2 German): the other computer gets the
// other side. Returns the other side's caption when it changes, and whether Start Game may be
// enabled (else the notice is shown).
struct Side_Choice {
    std::optional<std::string> other_caption;
    bool sides_set = false;
};
Side_Choice Choose_Host_Side(core::Game& game, int side);
// Start Game: the other computer shows its scenario settings, this one waits for it.
void Start_Hosted_Game(core::Game& game);
// The host or join window unloaded: a campaign past its last week shows its end.
void Network_Window_Closed(core::Game& game);
// The close box: asks, then leaves the network game on "Yes". Returns whether it left.
bool Quit_Network_Session(core::Game& game);

// The host window's notice: "OK", the multiplayer title, neutral look, placed by mode 1.
void Network_Notice(core::Game& game, const std::string& text);

}  // namespace network
