// The question box: a modal box that shows Answer_Text under Answer_Title with the buttons of
// Answer_Buttons and leaves the pressed button's word in Answer_Result.
#pragma once

#include <string>

#include "core/questions.h"
#include "frontend/borderless.h"
#include "frontend/image_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/shape.h"

namespace frontend {

// The button sets, the words the buttons leave and the titles, as the rules name them.
using core::kAnswerCancel;
using core::kAnswerNo;
using core::kAnswerOK;
using core::kAnswerYes;
using core::kButtonsOK;
using core::kButtonsOKCancel;
using core::kButtonsYesNo;
using core::kTitleCommandMessage;
using core::kTitleFileError;
using core::kTitleMultiplayer;
using core::kTitlePBEM;

class frmAnswer : public BorderlessForm {
public:
    static constexpr int kInnerWidth = 389;
    static constexpr int kInnerHeight = 104;
    static constexpr int kTitleHeight = 15;
    // imgButton(i): 0 Cancel, 1 OK, 2 Yes, 3 No.
    static constexpr int kCancel = 0, kOK = 1, kYes = 2, kNo = 3;
    // imgButton(i)'s faces, by index.
    static constexpr ButtonFaces kAnswerFaces[] = {{106, 107}, {104, 105}, {100, 101}, {102, 103}};

    frmAnswer(platform::ui::Application& app, core::Game& game);

    void Form_Load() override;

    platform::ui::Shape& shpWindow;
    platform::ui::ControlArray<platform::ui::Line>& linWindow;
    platform::ui::Label& lblMsg;
    platform::ui::ControlArray<platform::ui::Image>& imgButton;

    // The word of each button.
    static const char* Button_Word(int index);

private:
    void imgButton_Click(int index);
    void picExit_Closed();
    void Show_Buttons(bool cancel, bool ok, bool yes, bool no);
    // A message of more lines than the design's two makes the box taller by the lines it needs
    // more, its buttons below them, so that none of it is cut off.
    void Fit_Message();

    // Set once a button has answered: a second click or the close box during the pause before
    // the box unloads must not change the answer.
    bool m_answered = false;
};

// Opens the box for the question in the Answer_ variables: loads it, centres it on the main
// window (its top by `top_mode` of Get_Form_Top) and waits until it has closed. The rules ask
// through core::Show_Question_Box, which comes here through the question view. Without a window
// system nothing is shown and Answer_Result stays as it was.
void Open_Question_Box(core::Game& game, int top_mode = 0);

}  // namespace frontend
