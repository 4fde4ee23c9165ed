// The question box's words and titles, and the rules' way of asking a question or showing a
// notice through the question view.
#pragma once

#include <string>
#include <string_view>

namespace core {

class Game;

// The button sets and the words the buttons leave.
inline constexpr const char* kButtonsYesNo = "Yes/No";
inline constexpr const char* kButtonsOK = "OK";
inline constexpr const char* kButtonsOKCancel = "OK/Cancel";
inline constexpr const char* kAnswerYes = "Yes";
inline constexpr const char* kAnswerNo = "No";
inline constexpr const char* kAnswerOK = "OK";
inline constexpr const char* kAnswerCancel = "Cancel";

// The titles of the boxes (each opens with two blanks as its margin).
inline constexpr const char* kTitleVarnmoor = "  Varnmoor";
inline constexpr const char* kTitleCommandMessage = "  Command Message";
inline constexpr const char* kTitleMultiplayer = "  Varnmoor Multiplayer";
inline constexpr const char* kTitlePBEM = "  Varnmoor PBEM";
inline constexpr const char* kTitleFileError = "  File Error!";

// The answer of a box closed without a button: a refusal, so that a question dismissed this way
// never acts as "Yes". Also the answer of a game without windows.
std::string Default_Answer(std::string_view buttons);

// Asks the question in the Answer_ variables through the question view (its top by `top_mode`
// of Get_Form_Top) and leaves the answer in Answer_Result. Without a window the answer is the
// default one, never the word a box before left.
void Show_Question_Box(Game& game, int top_mode = 0);

// Shows the notice in the Answer_ variables (Answer_Style the side it speaks to) through the
// question view's notice box and waits until it is closed. Nothing without a window; the
// variables and Answer_Result stay as they were.
void Show_Notice_Box(Game& game);

}  // namespace core
