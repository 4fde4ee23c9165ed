#include "frontend/frm_options.h"

#include <cmath>

#include "core/data_files.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/network_mode.h"
#include "core/numbers.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "core/utilities.h"
#include "frontend/application_loop.h"
#include "frontend/image_button.h"
#include "frontend/palette.h"
#include "platform/ui/application.h"

namespace frontend {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

// The window's own faces (the close box is the dialogs' shared one).
constexpr ButtonFaces kOptionsFaces{606, 607};  // imgButton, "Save"
constexpr int kOptionsFirstRowTop = 26;
constexpr int kOptionsRowHeight = 24;
constexpr int kOptionsBoxLeft = 28;
constexpr int kBoxSize = 14;
constexpr int kOptionsCaptionLeft = 50;

constexpr render::Color kCaptionInk = palette::kPanelInk;

}  // namespace

frmQRVOptions::frmQRVOptions(ui::Application& app, core::Game& game)
    : BorderlessForm(app, game, "frmQRVOptions", kInnerWidth, kInnerHeight, kTitleHeight),
      chkOptions(add_array<ui::CheckBox>(*this, "chkOptions")),
      Label1(add_array<ui::Label>(*this, "Label1")),
      imgButton(add<ui::Image>(*this, "imgButton")),
      shpWindow(add<ui::Shape>(*this, "shpWindow")),
      linWindow(add_array<ui::Line>(*this, "linWindow")) {
    BackColor(palette::kPanelBack);

    for (int row = 0; row < 5; ++row) {
        const int k = kRowOrder[row];
        ui::CheckBox& box = k == 0 ? chkOptions[0] : add_element(chkOptions, *this, k);
        ui::Label& caption = k == 0 ? Label1[0] : add_element(Label1, *this, k);
        const int top = kOptionsFirstRowTop + row * kOptionsRowHeight;
        box.Move(kOptionsBoxLeft, top, kBoxSize, kBoxSize);
        box.BackColor(palette::kPanelBack);
        caption.Move(kOptionsCaptionLeft, top, kInnerWidth - kOptionsCaptionLeft - 16, 16);
        caption.BackStyle(0);
        caption.ForeColor(kCaptionInk);
        caption.FontBold(true);
        caption.UseMnemonic(false);
        caption.Caption(Option_Caption(k));
        // The caption is part of the row: clicking it switches the box too.
        caption.Click = [this, k] { chkOptions[k].Value(chkOptions[k].Value() == 1 ? 0 : 1); };
    }
    chkOptions.Click = [this](int k) { chkOptions_Click(k); };

    imgButton.Move((kInnerWidth - 121) / 2, kInnerHeight - 40, 121, 28);
    Bind_Image_Button(game, imgButton, kOptionsFaces, [this] { imgButton_Click(); });

    shpWindow.BorderColor(palette::kFrameOuter);
    for (int i = 1; i <= 3; ++i) add_element(linWindow, *this, i);
    for (const auto& [index, line] : linWindow.elements()) {
        static_cast<ui::Line&>(*line).BorderColor(palette::kFrameInner);
    }

    // The close box sounds as it is pressed and closes without saving as it is released.
    picExit.MouseDown = [this](int, int, float, float) {
        core::Play_SFX(this->game(), core::kClickSound);
        picExit.set_picture(this->app().pictures().resource(kCloseBoxFaces.pressed));
    };
    picExit.MouseUp = [this](int, int, float, float) {
        picExit.set_picture(this->app().pictures().resource(kCloseBoxFaces.normal));
        Unload();
    };
}

const char* frmQRVOptions::Option_Caption(int k) {
    switch (k) {
        case kOpeningVideo:
            return "Play Opening Video";
        case kSound:
            return "PlaySound Effects";
        case kGameVideos:
            return "Play Game Videos";
        case kGruppeRanges:
            return "Display Gruppe Ranges";
        default:
            return "German Pause Feature";
    }
}

bool& frmQRVOptions::Setting(int k) {
    core::Game& g = game();
    switch (k) {
        case kOpeningVideo:
            return g.Play_Opening_Video;
        case kSound:
            return g.Play_Sound;
        case kGameVideos:
            return g.Play_Game_Videos;
        case kGruppeRanges:
            return g.Show_Gruppe_Ranges;
        default:
            return g.German_Pause;
    }
}

void frmQRVOptions::Form_Load() {
    set_title(kOptionsTitle);
    set_title_look(TitleLook::Neutral);
    place_close_box(13);
    Lay_Out_Line_Frame(shpWindow, linWindow, ScaleWidth(), ScaleHeight(), kTitleHeight);

    m_loading = true;
    for (int k : kRowOrder) chkOptions[k].Value(Setting(k) ? 1 : 0);
    m_loading = false;
}

void frmQRVOptions::chkOptions_Click(int k) {
    if (m_loading) return;
    core::Game& g = game();
    const bool ticked = chkOptions[k].Value() == 1;
    Setting(k) = ticked;
    switch (k) {
        case kSound:
            if (!ticked) core::Stop_All_SFX(g);
            break;
        case kGameVideos:
            // Both players of a network game see the same videos.
            if (core::Network_Mode(g.Game_Mode)) {
                core::Send_Message(g, core::kKindMessage, core::Video_Setting_Message(ticked));
            }
            break;
        case kGruppeRanges:
            // The range rings belong to the Gruppen.
            if (core::kGermanUnits.contains(g.Current_Unit) && Draw_RangeRing) {
                Draw_RangeRing(g.Current_Unit);
            }
            break;
        default:
            break;
    }
}

void frmQRVOptions::imgButton_Click() {
    // A file that cannot be written has been logged and shown; the settings hold for this run.
    core::Data_File_IO(game(), core::kSavePreferences);
    Unload();
}

void Open_Game_Options(core::Game& game, std::function<void(int unit)> draw_range_ring) {
    ui::Application* app = Application_Of(game);
    if (app == nullptr) return;
    frmQRVOptions& window = app->load<frmQRVOptions>(game);
    window.Draw_RangeRing = std::move(draw_range_ring);
    const double left = core::Get_Form_Left(game, 1, window.Width());
    const double top = core::Get_Form_Top(game, 0, window.Height());
    window.Move(core::to_whole(std::round(left)), core::to_whole(std::round(top)));
    const core::ClockHold hold(game);
    window.Show(1);
}

}  // namespace frontend
