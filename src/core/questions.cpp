#include "core/questions.h"

#include "core/game.h"
#include "core/views.h"

namespace core {

std::string Default_Answer(std::string_view buttons) {
    if (buttons == kButtonsYesNo) return kAnswerNo;
    if (buttons == kButtonsOKCancel) return kAnswerCancel;
    if (buttons == kButtonsOK) return kAnswerOK;
    return {};
}

std::string QuestionView::question_box(const QuestionState& question, int /*top_mode*/) {
    return Default_Answer(question.Answer_Buttons);
}

std::string QuestionView::file_error_notice(const QuestionState& question) {
    return Default_Answer(question.Answer_Buttons);
}

void Show_Question_Box(Game& game, int top_mode) {
    const QuestionState& question = game;
    game.Answer_Result = game.views().questions().question_box(question, top_mode);
}

void Show_Notice_Box(Game& game) {
    const QuestionState& notice = game;
    game.views().questions().side_notice(notice);
}

}  // namespace core
