#include "panels/logic/info_message.h"

#include "core/game.h"
#include "core/questions.h"

namespace panels {

void Info_Msg(core::Game& game) {
    game.Answer_Text = game.Info_Message;
    game.Answer_Title = core::kTitleVarnmoor;
    game.Answer_Buttons = core::kButtonsOK;
    game.Answer_Style = 0;
    core::Show_Question_Box(game);
}

}  // namespace panels
