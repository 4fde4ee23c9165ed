#include "frontend/frm_n_aircraft.h"

#include <cmath>

#include "campaign/new_aircraft.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/sound_effects.h"
#include "core/utilities.h"
#include "frontend/application_loop.h"
#include "frontend/palette.h"
#include "platform/ui/application.h"

namespace frontend {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

constexpr int kNoticeInnerWidth = frmNAircraft::kWidthTwips / ui::kTwipsPerPixel;
constexpr int kInnerHeight = frmNAircraft::kHeightTwips / ui::kTwipsPerPixel;

constexpr render::Color kListBack = palette::kListBack;

}  // namespace

frmNAircraft::frmNAircraft(ui::Application& app, core::Game& game)
    : BorderlessForm(app, game, "frmNAircraft", kNoticeInnerWidth, kInnerHeight, kTitleHeight),
      lblMsg(add<ui::Label>(*this, "lblMsg")),
      List1(add<ui::ListBox>(*this, "List1")),
      shpWindow(add<ui::Shape>(*this, "shpWindow")),
      ShpWindow2(add<ui::Shape>(*this, "ShpWindow2")) {
    BackColor(palette::kPanelBack);
    set_picture(app.pictures().named("NEW_AIRCRAFT_BACKGROUND"));

    lblTopic.Caption(kNewAircraftTitle);
    lblTopic.ForeColor(render::kWhite);

    lblMsg.Move(10, 21, kNoticeInnerWidth - 20, 16);
    lblMsg.BackStyle(0);
    lblMsg.ForeColor(render::kWhite);
    lblMsg.FontBold(true);
    lblMsg.UseMnemonic(false);
    lblMsg.Caption(kNewAircraftLine);

    List1.Move(10, 40, kNoticeInnerWidth - 20, 54);
    List1.BackColor(kListBack);
    List1.ForeColor(palette::kPanelInk);

    shpWindow.BorderColor(palette::kFrameOuter);
    ShpWindow2.BorderColor(palette::kFrameInner);

    // The close box acts on its click, after the release has put its normal face back.
    picExit.MouseDown = [this](int, int, float, float) {
        picExit.set_picture(this->app().pictures().resource(kCloseBoxFaces.pressed));
    };
    picExit.MouseUp = [this](int, int, float, float) {
        picExit.set_picture(this->app().pictures().resource(kCloseBoxFaces.normal));
    };
    picExit.Click = [this] {
        core::Play_SFX(this->game(), core::kClickSound);
        Unload();
    };
}

void frmNAircraft::Form_Load() {
    core::Game& g = game();
    set_title(kNewAircraftTitle);
    switch (g.Player_Side) {
        case core::kBritish:
            set_title_look(TitleLook::British);
            core::Play_SFX(g, kBritishSound);
            break;
        case core::kGerman:
            core::Play_SFX(g, kGermanSound);
            set_title_look(TitleLook::German);
            break;
        default:
            break;
    }
    place_close_box(14);

    const int width = ScaleWidth();
    const int height = ScaleHeight();
    shpWindow.Move(0, 0, width, height);
    ShpWindow2.Move(2, 15, width - 4, height - 17);

    List1.Clear();
    for (const std::string& name : campaign::New_Aircraft_Names(g, g.Current_Week, g.Player_Side)) {
        List1.AddItem(name);
    }
}

void Show_New_Aircraft_Notice(core::Game& game) {
    ui::Application* app = Application_Of(game);
    if (app == nullptr) return;
    frmNAircraft& notice = app->load<frmNAircraft>(game);
    notice.Height(frmNAircraft::kHeightTwips);
    notice.Width(frmNAircraft::kWidthTwips);
    const double left = core::Get_Form_Left(game, 1, notice.Width());
    const double top = core::Get_Form_Top(game, 0, notice.Height());
    notice.Move(core::to_whole(std::round(left)), core::to_whole(std::round(top)));
    notice.Show(1);
}

}  // namespace frontend
