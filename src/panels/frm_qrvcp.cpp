#include "panels/frm_qrvcp.h"

#include "core/game.h"
#include "core/sound_effects.h"
#include "frontend/borderless.h"
#include "frontend/image_button.h"
#include "frontend/palette.h"
#include "panels/main_menu.h"
#include "platform/ui/application.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

constexpr int kMenuTitleHeight = 15;
constexpr int kMenuHelpButton = 17;
constexpr frontend::ButtonFaces kButtonFaces[] = {{650, 651}, {652, 653}, {577, 578}};
constexpr frontend::ButtonFaces kCloseFaces{364, 365}, kHelpFaces{615, 616};
constexpr int kMenuButtonLefts[] = {80, 192, 136};
constexpr int kMenuButtonTop = 216, kMenuButtonWidth = 75, kMenuButtonHeight = 28;
constexpr const char* kButtonTips[] = {"Complete R&D", "Cancel Current R&D", "Exit R&D Window"};
constexpr int kArrowTops[] = {24, 56, 88, 120};
constexpr int kValueTops[] = {29, 61, 93, 125};
constexpr render::Color kMenuHighlightText = render::kWhite;
constexpr render::Color kMenuYellow = palette::kSignalYellow;
constexpr render::Color kLightRed = palette::kFailedInk;

// A panel's label indexes: the own level, the other side's level (rows 1..3) and the investment.
struct Panel_Labels {
    int own, other, invested;
};
constexpr Panel_Labels kGermanLabels{10, 0, 20}, kBritishLabels{40, 30, 50};

render::Color Ink_Of(Value_Ink ink) {
    switch (ink) {
        case Value_Ink::Highlight:
            return kMenuHighlightText;
        case Value_Ink::Yellow:
            return kMenuYellow;
        case Value_Ink::Plain:
            break;
    }
    return palette::kPanelInk;
}

}  // namespace

frmQRVCP::frmQRVCP(ui::Application& app, core::Game& game)
    : Form(app, "frmQRVCP"),
      lblHeader(add<ui::Label>(*this, "lblHeader")),
      imgExit(add_array<ui::Image>(*this, "imgExit", kCloseBox)),
      shpWindow(add<ui::Shape>(*this, "shpWindow")),
      linWindow(add_array<ui::Line>(*this, "linWindow", 0)),
      Shape1(add<ui::Shape>(*this, "Shape1")),
      Label2(add<ui::Label>(*this, "Label2")),
      lblResults(add<ui::Label>(*this, "lblResults")),
      picLuftwaffe(add<ui::PictureBox>(*this, "picLuftwaffe")),
      picRAF(add<ui::PictureBox>(*this, "picRAF")),
      imgLess(add_array<ui::Image>(picLuftwaffe, "imgLess", 0)),
      imgMore(add_array<ui::Image>(picLuftwaffe, "imgMore", 0)),
      lblValue(add_array<ui::Label>(picLuftwaffe, "lblValue", 1)),
      imgButton(add_array<ui::Image>(*this, "imgButton", 0)),
      m_game(game) {
    BorderStyle(0);
    Move(0, 0, kWidth * ui::kTwipsPerPixel, kHeight * ui::kTwipsPerPixel);
    set_picture(app.pictures().named("RD_BACKGROUND"));

    lblHeader.Move(0, 0, kWidth, kMenuTitleHeight);
    lblHeader.BackStyle(1);
    lblHeader.ForeColor(render::kWhite);
    lblHeader.FontBold(true);
    lblHeader.UseMnemonic(false);
    lblHeader.Caption("  Research and Development");

    add_element(imgExit, *this, kHelpBox);
    imgExit[kCloseBox].Move(333, 2, 11, 11);
    imgExit[kHelpBox].Move(kWidth - 27, 2, 11, 11);
    imgExit[kHelpBox].ToolTipText("Help");
    for (int i = 1; i <= 3; ++i) add_element(linWindow, *this, i);
    shpWindow.BorderColor(palette::kFrameOuter);
    for (int i = 0; i <= 3; ++i) linWindow[i].BorderColor(palette::kAccentFrame);
    frontend::Lay_Out_Line_Frame(shpWindow, linWindow, kWidth, kHeight, kMenuTitleHeight);

    Label2.Move(109, 29, 121, 17);
    Label2.BackStyle(0);
    Label2.ForeColor(render::kWhite);
    Label2.FontBold(true);
    Label2.UseMnemonic(false);
    lblResults.Move(8, 29, 329, 17);
    lblResults.BackStyle(0);
    lblResults.FontBold(true);
    lblResults.Alignment(2);
    lblResults.UseMnemonic(false);
    Shape1.Move(100, 24, 139, 23);
    Shape1.BorderColor(palette::kAccentFrame);

    picLuftwaffe.Move(20, 56, 320, 144);
    picLuftwaffe.set_picture(app.pictures().named("RD_LUFTWAFFE_PANEL"));
    picRAF.Move(20, 56, 320, 144);
    picRAF.set_picture(app.pictures().named("RD_RAF_PANEL"));
    for (int slot = 1; slot <= 4; ++slot) {
        for (int side : {0, 1}) {
            ui::PictureBox& panel = side == 0 ? picLuftwaffe : picRAF;
            const Panel_Labels& labels = side == 0 ? kGermanLabels : kBritishLabels;
            const int arrow = slot - 1 + 4 * side;
            if (!imgLess.exists(arrow)) add_element(imgLess, panel, arrow);
            if (!imgMore.exists(arrow)) add_element(imgMore, panel, arrow);
            imgLess[arrow].Move(244, kArrowTops[slot - 1], 19, 21);
            imgMore[arrow].Move(264, kArrowTops[slot - 1], 19, 21);
            if (side == 0) {
                imgMore[arrow].ToolTipText("Increase R&D Investment");
                imgLess[arrow].ToolTipText("Reduce R&D Investment");
            }
            const int lefts[] = {192, 216, 288};
            const int indexes[] = {labels.own + slot, labels.other + slot, labels.invested + slot};
            for (int c = 0; c < 3; ++c) {
                // The unpaired categories have no other side's level.
                if (c == 1 && slot == 4) continue;
                if (!lblValue.exists(indexes[c])) add_element(lblValue, panel, indexes[c]);
                ui::Label& value = lblValue[indexes[c]];
                value.Move(lefts[c], kValueTops[slot - 1], 20, 17);
                value.BackStyle(0);
                value.FontBold(true);
                value.Alignment(2);
                value.ForeColor(palette::kPanelInk);
            }
        }
    }

    for (int i = 0; i <= kExit; ++i) {
        if (!imgButton.exists(i)) add_element(imgButton, *this, i);
        imgButton[i].Move(kMenuButtonLefts[i], kMenuButtonTop, kMenuButtonWidth, kMenuButtonHeight);
        imgButton[i].ToolTipText(kButtonTips[i]);
    }
    // The arrows and the buttons sound and show their pressed face on the press and act on the
    // release; a disabled arrow takes no press.
    frontend::Bind_Image_Buttons(
        game, imgButton, [](int index) { return kButtonFaces[index]; },
        [this](int index) { imgButton_Released(index); }, frontend::ButtonTiming::PressAndRelease);
    frontend::Bind_Image_Buttons(
        game, imgMore,
        [](int) {
            return frontend::ButtonFaces{kRaiseFace, kRaiseFace + 1};
        },
        [this](int index) { imgMore_Released(index); }, frontend::ButtonTiming::PressAndRelease);
    frontend::Bind_Image_Buttons(
        game, imgLess,
        [](int) {
            return frontend::ButtonFaces{kReduceFace, kReduceFace + 1};
        },
        [this](int index) { imgLess_Released(index); }, frontend::ButtonTiming::PressAndRelease);
    // The close and help boxes change face silently and sound on their click.
    imgExit[kCloseBox].load_resource(kCloseFaces.normal);
    imgExit[kHelpBox].load_resource(kHelpFaces.normal);
    imgExit.MouseDown = [this](int index, int, int, float, float) {
        imgExit[index].load_resource(index == kHelpBox ? kHelpFaces.pressed : kCloseFaces.pressed);
    };
    imgExit.MouseUp = [this](int index, int, int, float, float) {
        imgExit[index].load_resource(index == kHelpBox ? kHelpFaces.normal : kCloseFaces.normal);
    };
    imgExit.Click = [this](int index) { imgExit_Clicked(index); };
}

void frmQRVCP::Form_Load() {
    m_model = std::make_unique<Research_Window_Model>(m_game);
    const bool british = m_model->british();
    lblHeader.BackColor(british ? palette::kOlive : render::kBlack);
    picLuftwaffe.Move(20, 56);
    picRAF.Move(20, 56);
    (british ? picRAF : picLuftwaffe).ZOrder(0);
    imgExit[kCloseBox].Visible(true);
    imgExit[kHelpBox].Left(ScaleWidth() - 27);
    Show_Model();
}

void frmQRVCP::Display_TechButtons() {
    m_model->Display_TechButtons();
    Show_Model();
}

void frmQRVCP::Show_Model() {
    const Research_Window_Model& m = *m_model;
    for (int i = 0; i < kResearchArrows; ++i) {
        const auto k = static_cast<std::size_t>(i);
        imgLess[i].load_resource(m.Less[k].Face);
        imgLess[i].Enabled(m.Less[k].Enabled);
        imgMore[i].load_resource(m.More[k].Face);
        imgMore[i].Enabled(m.More[k].Enabled);
    }
    for (const auto& [index, value] : m.Values) {
        if (!lblValue.exists(index)) continue;
        lblValue[index].Caption(value.Caption);
        lblValue[index].ForeColor(Ink_Of(value.Ink));
    }
    Label2.Caption(m.Label2);
    Label2.Visible(m.Label2_Visible);
    lblResults.Caption(m.Results);
    lblResults.ForeColor(m.Results_Succeeded ? kMenuYellow : kLightRed);
    lblResults.Visible(m.Results_Visible);
    Shape1.Move(m.Shape1_Left, 24, m.Shape1_Width, 23);
    imgButton[kComplete].Visible(m.Complete_Visible);
    imgButton[kCancel].Visible(m.Cancel_Visible);
    imgButton[kExit].Visible(m.Exit_Visible);
}

void frmQRVCP::imgMore_Released(int index) {
    m_model->Raise(index);
    Show_Model();
}

void frmQRVCP::imgLess_Released(int index) {
    m_model->Reduce(index);
    Show_Model();
}

void frmQRVCP::imgButton_Released(int index) {
    switch (index) {
        case kComplete:
            m_model->Complete();
            break;
        case kCancel:
            m_model->Cancel();
            break;
        case kExit:
            m_model->Exit();
            break;
        default:
            return;
    }
    Show_Model();
    close_if_done();
}

void frmQRVCP::imgExit_Clicked(int index) {
    core::Play_SFX(m_game, core::kClickSound);
    if (index == kHelpBox) {
        imgMMenu_Click(m_game, kMenuHelpButton);
        return;
    }
    m_model->Close_Box();
    close_if_done();
}

void frmQRVCP::close_if_done() {
    if (m_model->Closed) Unload();
}

}  // namespace panels
