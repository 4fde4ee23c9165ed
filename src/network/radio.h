// The network radio's rules: its history of thirty messages, the lines its list shows, what each
// typed key does, sending a line to the other player and taking one from it, and the flash of
// the list when one arrives.
#pragma once

#include <string>
#include <vector>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace network {

// The window's texts and places.
inline constexpr const char* kRadioTitle = "  Network Radio";
inline constexpr const char* kRadioCaption = "Multi-player Communications";
inline constexpr const char* kRadioPrompt = "Type Message Here, and then Press RETURN to Send";
inline constexpr const char* kRadioListPrompt = "Read Incoming Messages Here";
inline constexpr int kRadioLeftTwips = 3375;
inline constexpr int kRadioTopTwips = 10400;
// Lines the list shows: the 29 newest of the 30 kept.
inline constexpr int kRadioShownLines = 29;
// A text longer than this goes out by itself.
inline constexpr int kRadioLongestText = 152;
// The flash's countdown and the timer that steps it.
inline constexpr int kRadioFlashStart = 6;
inline constexpr int kRadioFlashIntervalMs = 500;
// An incoming line, and a key the radio refuses.
inline constexpr int kRadioArrivalSound = 17;
inline constexpr int kRadioRefusedSound = 101;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyBackspace = 8;

// Pushes the history down one place (the oldest entry is lost) and puts the message on top.
void Push_Radio_Entry(core::GameState& state, const std::string& from, const std::string& text);
// The list's lines, newest first: " From <nick>: <text>" of each used entry among the 29 newest.
std::vector<std::string> Radio_Lines(const core::GameState& state);

// Whether the radio takes `key` (a Windows-1252 character, 8 backspace, 13 Enter) into its text:
// the bar, the field separator and what the game's text cannot hold are refused.
bool Radio_Key_Allowed(int key);

// What a key typed into the radio's text box does.
struct Radio_Key_Result {
    // Send the box's text now (Enter, or the key would make the text too long); the box is
    // emptied first and the key, unless it was Enter, then begins the next message.
    bool send = false;
    // The key is refused: the box is emptied, the refusal sound plays, the key goes nowhere.
    bool refused = false;
    // The key reaches the box (after the send, when there is one).
    bool reaches_box = true;
};
// Decides a key typed while the box holds `text`; Radio_Char_Count follows the text's length.
Radio_Key_Result Radio_Key(core::Game& game, int key, const std::string& text);

// A click into the text box: the map waits while the player types (Pending_Action 600).
void Begin_Radio_Text(core::Game& game);
// Sends `text` to the other player in a network game and lists it here in every game; the map
// gets its mode back.
void Send_Radio(core::Game& game, const std::string& text);
// A line received from `from`: listed, the list flashes, the arrival sound plays and the radio
// window is shown.
void Receive_Radio(core::Game& game, const std::string& from, const std::string& text);

// The list's colour during a flash.
enum class Radio_List_Colour { Unchanged, Window, Menu };
struct Radio_Flash_Step {
    Radio_List_Colour colour = Radio_List_Colour::Unchanged;
    // The flash is over: its timer stops.
    bool stop = false;
};
// One tick of the flash timer: Radio_Flash one lower, and the colour that value gives.
Radio_Flash_Step Step_Radio_Flash(core::GameState& state);

}  // namespace network
