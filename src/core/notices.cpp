#include "core/notices.h"

#include "core/game.h"
#include "frontend/frm_answer.h"

namespace core {

void Show_File_Error(Game& game, const std::string& text) {
    game.Answer_Title = kFileErrorTitle;
    game.Answer_Text = text;
    game.Answer_Buttons = "OK";
    game.Answer_Style = 1;
    if (game.application()) {
        frontend::Show_Question_Box(game);
    } else {
        // No window system (a tool or a pure-logic test): the state a player's OK leaves.
        game.Answer_Result = "OK";
    }
}

}  // namespace core
