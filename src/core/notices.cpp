#include "core/notices.h"

#include "core/game.h"
#include "core/questions.h"

namespace core {

void Show_File_Error(Game& game, const std::string& text) {
    game.Answer_Title = kFileErrorTitle;
    game.Answer_Text = text;
    game.Answer_Buttons = kButtonsOK;
    game.Answer_Style = 1;
    const QuestionState& question = game;
    game.Answer_Result = game.views().questions().file_error_notice(question);
}

}  // namespace core
