#include "frontend/message_box.h"

#include "core/game.h"
#include "frontend/application_loop.h"
#include "frontend/frm_answer.h"

namespace frontend {

void Message_Box(core::Game& game, const std::string& text) {
    if (Application_Of(game) == nullptr) return;
    const core::QuestionState saved = game;
    game.Answer_Title = kTitleVarnmoor;
    game.Answer_Text = text;
    game.Answer_Buttons = kButtonsOK;
    game.Answer_Style = 1;
    Open_Question_Box(game);
    static_cast<core::QuestionState&>(game) = saved;
}

}  // namespace frontend
