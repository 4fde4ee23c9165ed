#include "frontend/frm_popup.h"

#include "core/game.h"
#include "core/scenario_settings.h"
#include "core/sound_effects.h"
#include "frontend/application_loop.h"
#include "frontend/borderless.h"
#include "frontend/palette.h"
#include "platform/files/game_path.h"
#include "platform/ui/application.h"

namespace frontend {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

constexpr render::Color kWindowBack = palette::kPanelBack;
constexpr render::Color kNotesBack = palette::kPaper;
constexpr render::Color kNotesInk = palette::kPaperInk;
// COLOR_WINDOW of the classic scheme.
constexpr render::Color kHeaderInk = render::kWhite;

}  // namespace

frmPopUp::frmPopUp(ui::Application& app, core::Game& game)
    : Form(app, "frmPopUp"),
      lblHeader(add<ui::Label>(*this, "lblHeader")),
      RichTextBox1(add<ui::TextView>(*this, "RichTextBox1")),
      imgExit(add_array<ui::Image>(*this, "imgExit")),
      shpOuter(add<ui::Shape>(*this, "Shape1")),
      shpInner(add<ui::Shape>(*this, "Shape2")),
      m_game(game) {
    BorderStyle(0);
    BackColor(kWindowBack);
    Move(0, 0, kInnerWidth * ui::kTwipsPerPixel, kInnerHeight * ui::kTwipsPerPixel);

    lblHeader.Move(0, 0, kInnerWidth, kHeaderHeight);
    lblHeader.BackStyle(1);
    lblHeader.BackColor(render::kBlack);
    lblHeader.ForeColor(kHeaderInk);
    lblHeader.FontBold(true);
    lblHeader.UseMnemonic(false);
    lblHeader.MouseMove = [this](int Button, int, float, float) {
        if (Button == ui::kLeftButton) begin_title_drag();
    };

    RichTextBox1.Move(4, kHeaderHeight + 2, kInnerWidth - 8, kInnerHeight - kHeaderHeight - 6);
    RichTextBox1.BackColor(kNotesBack);
    RichTextBox1.ForeColor(kNotesInk);

    imgExit[0].Move(kInnerWidth - 14, 2, kCloseBoxSize, kCloseBoxSize);
    imgExit[0].load_resource(kCloseBoxFaces.normal);
    imgExit.MouseDown = [this](int Index, int, int, float, float) {
        imgExit[Index].load_resource(kCloseBoxFaces.pressed);
    };
    imgExit.MouseUp = [this](int Index, int, int, float, float) {
        imgExit[Index].load_resource(kCloseBoxFaces.normal);
    };
    imgExit.Click = [this](int) {
        core::Play_SFX(m_game, core::kClickSound);
        Unload();
    };

    shpOuter.BorderColor(palette::kFrameOuter);
    shpOuter.Move(0, 0, kInnerWidth, kInnerHeight);
    shpInner.BorderColor(palette::kFrameInner);
    shpInner.Move(2, kHeaderHeight, kInnerWidth - 4, kInnerHeight - kHeaderHeight - 2);
}

void frmPopUp::Form_Load() {
    TopMost(true);
    app().bring_to_front(*this);

    switch (m_game.Player_Side) {
        case core::kBritish:
            lblHeader.Caption(kAssistantBritishHeader);
            lblHeader.BackColor(kBritishTitleBack);
            break;
        case core::kGerman:
            lblHeader.Caption(kAssistantGermanHeader);
            lblHeader.BackColor(kGermanTitleBack);
            break;
        default:
            break;
    }

    // The notes are no part of the program: without them the window still opens, bare.
    const auto path = platform::files::map_game_path(m_game.install_folder(), kAssistantFile);
    if (!RichTextBox1.LoadFile(path)) RichTextBox1.Visible(false);
}

bool frmPopUp::lets_pointer_through() const {
    return m_game.Moving_Waypoint > 0;
}

bool Assistant_Wanted(const core::Game& game) {
    return game.Current_Week == 1 && (game.British_Difficulty == core::kDifficultyVeryEasy ||
                                      game.British_Difficulty == core::kDifficultyEasy);
}

frmPopUp* Open_Assistant(core::Game& game) {
    ui::Application* app = Application_Of(game);
    if (app == nullptr || !Assistant_Wanted(game)) return nullptr;
    frmPopUp& popup = app->load<frmPopUp>(game);
    popup.Move(game.Main_Window_Left + frmPopUp::kLeftOffsetTwips,
               game.Main_Window_Top + frmPopUp::kTopOffsetTwips);
    popup.Show();
    return &popup;
}

void Close_Assistant(core::Game& game) {
    ui::Application* app = Application_Of(game);
    if (app == nullptr) return;
    if (frmPopUp* popup = app->loaded<frmPopUp>()) popup->Unload();
}

}  // namespace frontend
