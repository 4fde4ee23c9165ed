#include "frontend/modal_dialogs.h"

#include "core/game.h"
#include "core/questions.h"
#include "frontend/application_loop.h"
#include "frontend/frm_amessage.h"
#include "frontend/frm_answer.h"
#include "frontend/frm_n_aircraft.h"
#include "frontend/message_box.h"

namespace frontend {

std::string ModalDialogs::question_box(const core::QuestionState& question, int top_mode) {
    // A game whose loop is not ours has no box to show: it takes the default answer.
    if (Application_Of(m_game) == nullptr) return core::Default_Answer(question.Answer_Buttons);
    Open_Question_Box(m_game, top_mode);
    return m_game.Answer_Result;
}

void ModalDialogs::notice_box(const std::string& text) {
    Message_Box(m_game, text);
}

std::string ModalDialogs::file_error_notice(const core::QuestionState& question) {
    return question_box(question, 0);
}

void ModalDialogs::new_aircraft_notice() {
    Show_New_Aircraft_Notice(m_game);
}

void ModalDialogs::unit_list_notice(const core::QuestionState& /*notice*/,
                                    const std::vector<std::string>& names) {
    // The box lays itself out from the Answer_ variables the notice was given in.
    frmAMessage* box = Show_Notice(m_game);
    if (box == nullptr) return;
    box->List1.Clear();
    for (const std::string& name : names) box->List1.AddItem(name);
}

void ModalDialogs::side_notice(const core::QuestionState& /*notice*/) {
    // The box lays itself out from the Answer_ variables, sized for its style and placed by
    // Get_Form_Left (1) and Get_Form_Top (0); a side's style waits until it closes.
    Show_Notice(m_game);
}

}  // namespace frontend
