#include "map/map_view.h"

#include "core/game.h"
#include "core/map_marks.h"
#include "core/numbers.h"
#include "map/logic/map_display.h"
#include "panels/main_window/frm_qrv.h"
#include "platform/files/game_path.h"
#include "platform/ui/application.h"

namespace map {

namespace ui = platform::ui;

namespace {

void park_line(ui::Line& line) {
    line.set_points(panels::kOffScreen, panels::kOffScreen, panels::kOffScreen, panels::kOffScreen);
}

}  // namespace

void Apply_Map_Pictures(panels::frmQRV& window, bool day) {
    ui::PictureSource& pictures = window.app().pictures();
    window.picMap.set_picture(pictures.resource(day ? kDayMapFull : kNightMapFull));
    if (const auto& map = window.picMap.picture()) {
        window.picMap.Width(map->width());
        window.picMap.Height(map->height());
    }
    window.picMap2.set_picture(pictures.resource(day ? kDayMapHalf : kNightMapHalf));
    window.picWorld.set_picture(pictures.resource(day ? kDayMapOverview : kNightMapOverview));
    const ui::PictureBox& frame = window.picParent;
    window.shpOutline.Move(frame.Left() - 2, frame.Top() - 2, frame.Width() + 4,
                           frame.Height() + 4);
}

void Apply_Overview_Map(panels::frmQRV& window, bool overview) {
    window.PicParent2.Visible(overview);
    window.picParent.Visible(!overview);
    (overview ? window.PicParent2 : window.picParent).ZOrder(0);
}

void Apply_Location_Kind(panels::frmQRV& window, const core::GameState& state, int kind,
                         bool show) {
    for (int t : core::kLocations) {
        if (state.Targets[t].Kind != kind) continue;
        for (ui::ControlArrayBase* label : {&window.lblTarget, &window.lblTarget2}) {
            if (label->exists(t)) label->element(t).Visible(show);
        }
        if (!show) continue;
        for (ui::ControlArrayBase* icon : {&window.imgTarget, &window.imgTarget2}) {
            if (icon->exists(t)) icon->element(t).ZOrder(0);
        }
    }
}

void Apply_Location_Marks(panels::frmQRV& window, int location, const core::Location_Marks& marks) {
    if (!window.imgTarget.exists(location)) return;
    const std::filesystem::path& install = window.game().install_folder();
    const auto icon = [&install](ui::Image& image, const std::string& game_path) {
        if (game_path.empty()) return;
        image.load_file(platform::files::map_game_path(install, game_path));
    };
    const auto show = [](ui::Control& control, double left, double top) {
        control.Move(core::to_whole(left), core::to_whole(top));
        control.Visible(true);
        control.ZOrder(0);
    };
    ui::Image& large = window.imgTarget[location];
    ui::Image& small = window.imgTarget2[location];
    ui::Label& large_label = window.lblTarget[location];
    ui::Label& small_label = window.lblTarget2[location];
    icon(large, marks.large_icon);
    icon(small, marks.small_icon);

    large_label.Caption(marks.caption);
    show(large_label, marks.large_label_left, marks.large_label_top);
    if (marks.ring_shown) {
        ui::Shape& ring = window.shpRCircle[location];
        ring.Width(core::to_whole(marks.ring_size));
        ring.Height(core::to_whole(marks.ring_size));
        show(ring, marks.ring_left, marks.ring_top);
    }
    show(large, marks.large_icon_left, marks.large_icon_top);
    large.ToolTipText(marks.caption);
    small_label.Caption(marks.caption);
    show(small_label, marks.small_label_left, marks.small_label_top);
    show(small, marks.small_icon_left, marks.small_icon_top);
    small.ToolTipText(marks.caption);
}

void Park_Raid_Route(panels::frmQRV& window) {
    for (int n = 1; n <= 8; ++n) {
        park_line(window.linRaid[n]);
        park_line(window.linRaid2[n]);
    }
    for (int n = 1; n <= 6; ++n) {
        window.imgCP[n].Move(panels::kOffScreen, panels::kOffScreen);
        window.imgCP2[n].Move(panels::kOffScreen, panels::kOffScreen);
    }
    for (ui::Image* marker :
         {&window.imgTargetM, &window.imgTargetM2, &window.imgD, &window.ImgD2}) {
        marker->Move(panels::kOffScreen, panels::kOffScreen);
    }
}

void Apply_Cursor(panels::frmQRV& window, int code) {
    const ui::MousePointer pointer =
        code == 2 ? ui::MousePointer::Hourglass : ui::MousePointer::Default;
    window.MousePointer(pointer);
    // The screen's hourglass of the start-up would otherwise stay over the set-up menu when the
    // title is closed with Esc, which leaves it alone.
    if (code != 2) window.app().MousePointer(ui::MousePointer::Default);
}

}  // namespace map
