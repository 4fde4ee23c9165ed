#include "frontend/frm_qrv_commo.h"

#include "core/game.h"
#include "core/sound_effects.h"
#include "frontend/application_loop.h"
#include "frontend/borderless.h"
#include "frontend/image_button.h"
#include "frontend/palette.h"
#include "network/radio.h"
#include "platform/ui/application.h"

namespace frontend {

namespace ui = platform::ui;

namespace {

constexpr int kRadioClose = 0, kSend = 1;
// imgButton(i)'s faces: the close box and the send button, which stands beyond the right edge.
constexpr ButtonFaces kRadioFaces[] = {kCloseBoxFaces, {486, 487}};
constexpr int kRadioMargin = 4;
// The text box as high as a one-line box of the window's font (19 pixels), so that the list
// below it shows two whole rows of the newest messages instead of one.
constexpr int kTextTop = 17;
constexpr int kRadioTextHeight = 19;
constexpr int kRadioListTop = kTextTop + kRadioTextHeight + 2;

}  // namespace

frmQRVCommo::frmQRVCommo(ui::Application& app, core::Game& game)
    : Form(app, "frmQRVCommo"),
      Label9(add<ui::Label>(*this, "Label9")),
      imgButton(add_array<ui::Image>(*this, "imgButton")),
      txtOMsg(add<ui::TextBox>(*this, "txtOMsg")),
      lstIMsg(add<ui::ListBox>(*this, "lstIMsg")),
      Timer1(add<ui::TimerControl>(*this, "Timer1")),
      m_game(game) {
    BorderStyle(0);
    Caption(network::kRadioCaption);
    BackColor(palette::kPanelBack);
    Visible(false);
    Move(0, 0, kInnerWidth * ui::kTwipsPerPixel, kInnerHeight * ui::kTwipsPerPixel);

    Label9.Move(0, 0, kInnerWidth, kTitleHeight);
    Label9.BackStyle(1);
    Set_Title_Look(Label9, TitleLook::Neutral);
    Label9.FontBold(true);
    Label9.UseMnemonic(false);
    Label9.Caption(network::kRadioTitle);
    Label9.MouseMove = [this](int Button, int, float, float) {
        if (Button == ui::kLeftButton) begin_title_drag();
    };

    add_element(imgButton, *this, kSend);
    imgButton[kRadioClose].Move(720, 2, kCloseBoxSize, kCloseBoxSize);
    imgButton[kSend].Move(744, 16, 60, 11);
    for (int index : {kRadioClose, kSend}) {
        imgButton[index].load_resource(kRadioFaces[index].normal);
    }
    // The radio's buttons make no click sound.
    imgButton.MouseDown = [this](int Index, int, int, float, float) {
        imgButton[Index].load_resource(kRadioFaces[Index].pressed);
    };
    imgButton.MouseUp = [this](int Index, int, int, float, float) {
        imgButton[Index].load_resource(kRadioFaces[Index].normal);
    };
    imgButton.Click = [this](int Index) { imgButton_Click(Index); };

    txtOMsg.Move(kRadioMargin, kTextTop, kInnerWidth - 2 * kRadioMargin, kRadioTextHeight);
    txtOMsg.ForeColor(palette::kRadioTypedInk);
    txtOMsg.Click = [this] { txtOMsg_Click(); };
    txtOMsg.KeyPress = [this](int& KeyAscii) { txtOMsg_KeyPress(KeyAscii); };

    lstIMsg.Move(kRadioMargin, kRadioListTop, kInnerWidth - 2 * kRadioMargin,
                 kInnerHeight - kRadioListTop - 3);
    lstIMsg.ForeColor(palette::kRadioListInk);
    lstIMsg.BackColor(palette::kRadioListBack);

    Timer1.Interval(network::kRadioFlashIntervalMs);
    Timer1.Enabled(false);
    Timer1.Timer = [this] { Timer1_Timer(); };
}

void frmQRVCommo::Form_Load() {
    txtOMsg.Text(network::kRadioPrompt);
    lstIMsg.Clear();
    lstIMsg.AddItem(network::kRadioListPrompt);
    Move(network::kRadioLeftTwips, network::kRadioTopTwips);
    TopMost(true);
}

void frmQRVCommo::imgButton_Click(int index) {
    if (index == kRadioClose) {
        Unload();
        return;
    }
    if (index == kSend) Send();
}

void frmQRVCommo::txtOMsg_Click() {
    network::Begin_Radio_Text(m_game);
    txtOMsg.Text("");
}

void frmQRVCommo::txtOMsg_KeyPress(int& KeyAscii) {
    const network::Radio_Key_Result result = network::Radio_Key(m_game, KeyAscii, txtOMsg.Text());
    if (result.refused) {
        txtOMsg.Text("");
        core::Play_SFX(m_game, network::kRadioRefusedSound);
    }
    if (result.send) Send();
    if (!result.reaches_box) KeyAscii = 0;
}

void frmQRVCommo::Send() {
    const std::string text = txtOMsg.Text();
    txtOMsg.Text("");
    network::Send_Radio(m_game, text);
}

void frmQRVCommo::Refresh_List() {
    lstIMsg.Clear();
    for (const std::string& line : network::Radio_Lines(m_game.state())) lstIMsg.AddItem(line);
}

void frmQRVCommo::Start_Flash() {
    Timer1.Enabled(true);
}

void frmQRVCommo::Timer1_Timer() {
    const network::Radio_Flash_Step step = network::Step_Radio_Flash(m_game.state());
    switch (step.colour) {
        case network::Radio_List_Colour::Window:
            lstIMsg.BackColor(palette::kRadioListFlash);
            break;
        case network::Radio_List_Colour::Menu:
            lstIMsg.BackColor(palette::kRadioListBack);
            break;
        case network::Radio_List_Colour::Unchanged:
            break;
    }
    if (step.stop) Timer1.Enabled(false);
}

void frmQRVCommo::Step_Aside() {
    if (!Visible()) return;
    Hide();
    m_stepped_aside = true;
}

void frmQRVCommo::Come_Back() {
    if (!m_stepped_aside) return;
    m_stepped_aside = false;
    if (Visible()) return;
    Show();
    app().bring_to_front(*this);
}

frmQRVCommo* Show_Radio(core::Game& game) {
    ui::Application* app = Application_Of(game);
    if (app == nullptr) return nullptr;
    frmQRVCommo& radio = app->load<frmQRVCommo>(game);
    if (!radio.Visible()) radio.Move(network::kRadioLeftTwips, network::kRadioTopTwips);
    radio.Show();
    app->bring_to_front(radio);
    return &radio;
}

void Load_Radio_Hidden(core::Game& game) {
    if (frmQRVCommo* radio = Show_Radio(game)) radio->Hide();
}

void Radio_Changed(core::Game& game, bool arrived) {
    ui::Application* app = Application_Of(game);
    if (app == nullptr) return;
    frmQRVCommo* radio = app->loaded<frmQRVCommo>();
    if (arrived) {
        if (radio == nullptr || !radio->Visible()) radio = Show_Radio(game);
        radio->Refresh_List();
        radio->Start_Flash();
        return;
    }
    if (radio != nullptr) radio->Refresh_List();
}

void Radio_Step_Aside(core::Game& game) {
    ui::Application* app = Application_Of(game);
    if (frmQRVCommo* radio = app == nullptr ? nullptr : app->loaded<frmQRVCommo>()) {
        radio->Step_Aside();
    }
}

void Radio_Come_Back(core::Game& game) {
    ui::Application* app = Application_Of(game);
    if (frmQRVCommo* radio = app == nullptr ? nullptr : app->loaded<frmQRVCommo>()) {
        radio->Come_Back();
    }
}

}  // namespace frontend
