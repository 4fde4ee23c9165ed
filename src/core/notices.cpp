#include "core/notices.h"

#include "core/game.h"

namespace core {

void Show_File_Error(Game& game, const std::string& text) {
    game.Answer_Title = kFileErrorTitle;
    game.Answer_Text = text;
    game.Answer_Buttons = "OK";
    game.Answer_Style = 1;
    game.Answer_Result = "OK";
}

}  // namespace core
