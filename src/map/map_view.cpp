#include "map/map_view.h"

#include "core/game.h"
#include "core/main_window/frm_qrv.h"
#include "core/numbers.h"
#include "platform/ui/application.h"

namespace map {

namespace ui = platform::ui;

namespace {

void show_markers_of_kind(core::Game& game, int kind, bool show) {
    core::frmQRV* window = core::Main_Window(game);
    if (!window) return;
    for (int t : core::kLocations) {
        if (game.Targets[t].Kind != kind) continue;
        const std::initializer_list<ui::ControlArrayBase*> all_marks = {
            &window->imgTarget, &window->lblTarget, &window->imgTarget2, &window->lblTarget2};
        for (ui::ControlArrayBase* marks : all_marks) {
            if (marks->exists(t)) marks->element(t).Visible(show);
        }
        if (kind == core::kKindCity && window->shpRCircle.exists(t)) {
            window->shpRCircle[t].Visible(show);
        }
    }
}

void park_line(ui::Line& line) {
    line.set_points(core::kOffScreen, core::kOffScreen, core::kOffScreen, core::kOffScreen);
}

}  // namespace

int Half_Size(float value) {
    return core::to_whole(core::Int(static_cast<double>(value) / 2));
}

void Load_Map(core::Game& game) {
    core::frmQRV* window = core::Main_Window(game);
    if (!window) return;
    const bool day = game.Day_Night == "Day";
    ui::PictureSource& pictures = window->app().pictures();
    window->picMap.set_picture(pictures.resource(day ? kDayMapFull : kNightMapFull));
    if (const auto& map = window->picMap.picture()) {
        window->picMap.Width(map->width());
        window->picMap.Height(map->height());
    }
    window->picMap2.set_picture(pictures.resource(day ? kDayMapHalf : kNightMapHalf));
    window->picWorld.set_picture(pictures.resource(day ? kDayMapOverview : kNightMapOverview));
    const ui::PictureBox& frame = window->picParent;
    window->shpOutline.Move(frame.Left() - 2, frame.Top() - 2, frame.Width() + 4,
                            frame.Height() + 4);
}

void Draw_Radar_Arcs(core::Game& /*game*/) {}

void Switch_Maps(core::Game& game) {
    core::frmQRV* window = core::Main_Window(game);
    const bool to_overview = game.Map_Zoomed == 1;
    game.Map_Zoomed = to_overview ? 0 : 1;
    if (!window) return;
    window->PicParent2.Visible(to_overview);
    window->picParent.Visible(!to_overview);
    (to_overview ? window->PicParent2 : window->picParent).ZOrder(0);
}

void Show_City_Markers(core::Game& game, bool show) {
    show_markers_of_kind(game, core::kKindCity, show);
}

void Show_Airfield_Markers(core::Game& game, bool show) {
    show_markers_of_kind(game, core::kKindAirfield, show);
}

void Draw_Raid_Route(core::Game& game, int /*mission*/, int mode) {
    core::frmQRV* window = core::Main_Window(game);
    if (!window || mode != 0) return;
    for (int n = 1; n <= 8; ++n) {
        park_line(window->linRaid[n]);
        park_line(window->linRaid2[n]);
    }
    for (int n = 1; n <= 6; ++n) {
        window->imgCP[n].Move(core::kOffScreen, core::kOffScreen);
        window->imgCP2[n].Move(core::kOffScreen, core::kOffScreen);
    }
    for (ui::Image* marker :
         {&window->imgTargetM, &window->imgTargetM2, &window->imgD, &window->ImgD2}) {
        marker->Move(core::kOffScreen, core::kOffScreen);
    }
}

void Load_Cursor(core::Game& game, int code) {
    core::frmQRV* window = core::Main_Window(game);
    if (!window) return;
    const ui::MousePointer pointer =
        code == 2 ? ui::MousePointer::Hourglass : ui::MousePointer::Default;
    window->MousePointer(pointer);
    // The screen's hourglass of the start-up would otherwise stay over the set-up menu when the
    // title is closed with Esc, which leaves it alone.
    if (code != 2) window->app().MousePointer(ui::MousePointer::Default);
}

}  // namespace map
