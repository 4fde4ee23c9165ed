#include "frontend/frm_answer.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/numbers.h"
#include "core/sound_effects.h"
#include "core/utilities.h"
#include "core/wait.h"
#include "frontend/application_loop.h"
#include "frontend/image_button.h"
#include "frontend/palette.h"
#include "platform/ui/application.h"

namespace frontend {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

constexpr int kAnswerButtonTop = 64;
// The message's place in the design: two lines of its bold type.
constexpr int kMessageLeft = 16;
constexpr int kAnswerMessageTop = 32;
constexpr int kMessageWidth = 353;
constexpr int kAnswerMessageHeight = 33;
constexpr int kAnswerButtonWidth = 75;
constexpr int kAnswerButtonHeight = 28;
// Left edges: the two buttons of a pair sit either side of the middle, a single OK in it.
constexpr int kPairLeft = 88;
constexpr int kPairRight = 216;
constexpr int kSingleLeft = 152;

}  // namespace

frmAnswer::frmAnswer(ui::Application& app, core::Game& game)
    : BorderlessForm(app, game, "frmAnswer", kInnerWidth, kInnerHeight, kTitleHeight),
      shpWindow(add<ui::Shape>(*this, "shpWindow")),
      linWindow(add_array<ui::Line>(*this, "linWindow")),
      lblMsg(add<ui::Label>(*this, "lblMsg")),
      imgButton(add_array<ui::Image>(*this, "imgButton")) {
    BackColor(palette::kPanelBack);

    shpWindow.BorderColor(palette::kFrameOuter);
    for (int i = 1; i <= 3; ++i) add_element(linWindow, *this, i);
    for (const auto& [index, line] : linWindow.elements()) {
        static_cast<ui::Line&>(*line).BorderColor(palette::kFrameInner);
    }
    Lay_Out_Line_Frame(shpWindow, linWindow, kInnerWidth, kInnerHeight, kTitleHeight);

    lblMsg.Move(kMessageLeft, kAnswerMessageTop, kMessageWidth, kAnswerMessageHeight);
    lblMsg.BackStyle(0);
    lblMsg.ForeColor(palette::kPanelInk);
    lblMsg.Alignment(2);
    lblMsg.WordWrap(true);
    lblMsg.FontBold(true);
    lblMsg.UseMnemonic(false);

    for (int i = 1; i <= 3; ++i) add_element(imgButton, *this, i);
    const int design_left[] = {kPairLeft, kSingleLeft, kPairLeft, kPairRight};
    for (int i = 0; i <= 3; ++i) {
        imgButton[i].Move(design_left[i], kAnswerButtonTop, kAnswerButtonWidth,
                          kAnswerButtonHeight);
        imgButton[i].Visible(false);
    }
    Bind_Image_Buttons(
        game, imgButton, [](int index) { return kAnswerFaces[index]; },
        [this](int index) { imgButton_Click(index); });
    on_close_box([this] { picExit_Closed(); });
}

const char* frmAnswer::Button_Word(int index) {
    switch (index) {
        case kCancel:
            return kAnswerCancel;
        case kOK:
            return kAnswerOK;
        case kYes:
            return kAnswerYes;
        default:
            return kAnswerNo;
    }
}

void frmAnswer::Form_Load() {
    core::Game& g = game();
    keep_on_top();
    set_title(g.Answer_Title);
    place_close_box(14);
    Lay_Out_Line_Frame(shpWindow, linWindow, ScaleWidth(), ScaleHeight(), kTitleHeight);

    if (g.Answer_Style == 0) {
        // A player-side box wears that side's colours; with no side the design's black stays.
        if (auto look = Side_Look(g.Player_Side)) set_title_look(*look);
        lblTopic.ForeColor(render::kWhite);
    } else {
        set_title_look(TitleLook::Neutral);
    }
    g.Answer_Style = 0;

    // An answer is always this box's own: a box closed without a button must not pass on the
    // word of the question before.
    g.Answer_Result.clear();

    if (g.Answer_Buttons == kButtonsYesNo) {
        Show_Buttons(false, false, true, true);
    } else if (g.Answer_Buttons == kButtonsOK) {
        imgButton[kOK].Left(kSingleLeft);
        Show_Buttons(false, true, false, false);
    } else if (g.Answer_Buttons == kButtonsOKCancel) {
        // OK and Cancel take the places of Yes and No, so neither covers the other.
        imgButton[kOK].Left(kPairLeft);
        imgButton[kCancel].Left(kPairRight);
        Show_Buttons(true, true, false, false);
    }

    lblMsg.Caption(g.Answer_Text);
    Fit_Message();
    core::Play_SFX(g, core::kOpeningSound);
}

void frmAnswer::Fit_Message() {
    // A text longer than the lines the design's label holds makes the box taller by the lines it
    // needs, the buttons moving down with it, so that the player reads all of it (a file's whole
    // path and what is wrong with it).
    const int line_height = std::max(1, app().fonts().line_height(lblMsg.Font()));
    const int fits = std::max(1, kAnswerMessageHeight / line_height);
    const int lines = static_cast<int>(lblMsg.lines().size());
    if (lines <= fits) return;
    const int extra = (lines - fits) * line_height;
    lblMsg.Height(kAnswerMessageHeight + extra);
    for (int i = 0; i <= 3; ++i) imgButton[i].Top(kAnswerButtonTop + extra);
    Height((kInnerHeight + extra) * ui::kTwipsPerPixel);
    Lay_Out_Line_Frame(shpWindow, linWindow, ScaleWidth(), ScaleHeight(), kTitleHeight);
}

void frmAnswer::Show_Buttons(bool cancel, bool ok, bool yes, bool no) {
    imgButton[kCancel].Visible(cancel);
    imgButton[kOK].Visible(ok);
    imgButton[kYes].Visible(yes);
    imgButton[kNo].Visible(no);
}

void frmAnswer::imgButton_Click(int index) {
    if (m_answered) return;
    m_answered = true;
    core::Game& g = game();
    // Stored before the pause, so that whatever runs during it already sees the answer.
    g.Answer_Result = Button_Word(index);
    core::Wait_Milliseconds(g, 200);
    Unload();
}

void frmAnswer::picExit_Closed() {
    if (m_answered) return;
    m_answered = true;
    core::Game& g = game();
    // Closing the box refuses: a question dismissed this way must never act as "Yes".
    const std::string refusal = core::Default_Answer(g.Answer_Buttons);
    if (!refusal.empty()) g.Answer_Result = refusal;
    Unload();
}

void Open_Question_Box(core::Game& game, int top_mode) {
    ui::Application* app = Application_Of(game);
    if (app == nullptr) return;
    frmAnswer& box = app->load<frmAnswer>(game);
    const double left = core::Get_Form_Left(game, 1, box.Width());
    const double top = core::Get_Form_Top(game, top_mode, box.Height());
    box.Move(core::to_whole(std::round(left)), core::to_whole(std::round(top)));
    const core::ClockHold hold(game);
    box.Show(1);
}

}  // namespace frontend
