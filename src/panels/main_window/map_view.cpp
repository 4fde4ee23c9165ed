#include "panels/main_window/map_view.h"

#include "core/game.h"
#include "core/map_marks.h"
#include "core/numbers.h"
#include "map/logic/cursors.h"
#include "map/logic/map_display.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/map_labels_view.h"
#include "platform/files/game_path.h"
#include "platform/ui/application.h"

namespace panels {

namespace ui = platform::ui;

namespace {

void park_line(ui::Line& line) {
    line.set_points(panels::kOffScreen, panels::kOffScreen, panels::kOffScreen, panels::kOffScreen);
}

}  // namespace

void Apply_Map_Pictures(frmQRV& window, bool day) {
    ui::PictureSource& pictures = window.app().pictures();
    window.picMap.set_picture(pictures.resource(day ? map::kDayMapFull : map::kNightMapFull));
    if (const auto& map = window.picMap.picture()) {
        window.picMap.Width(map->width());
        window.picMap.Height(map->height());
    }
    window.picMap2.set_picture(pictures.resource(day ? map::kDayMapHalf : map::kNightMapHalf));
    window.picWorld.set_picture(
        pictures.resource(day ? map::kDayMapOverview : map::kNightMapOverview));
    const ui::PictureBox& frame = window.picParent;
    window.shpOutline.Move(frame.Left() - 2, frame.Top() - 2, frame.Width() + 4,
                           frame.Height() + 4);
    window.picWorld.Width(core::kWorldMapWidth);
    window.picWorld.Height(core::kWorldMapHeight);
    window.shpWorld.ZOrder(0);
    window.lblTime2.Move(30, 1);
    window.lblTime2.ZOrder(0);
    window.picClock2.Move(18, 60);
    window.picClock2.Visible(true);
    window.picClock2.ZOrder(0);
}

void Apply_Overview_Map(frmQRV& window, bool overview) {
    window.PicParent2.Visible(overview);
    window.picParent.Visible(!overview);
    const ui::PictureBox& shown = overview ? window.PicParent2 : window.picParent;
    (overview ? window.PicParent2 : window.picParent).ZOrder(0);
    // The developer panel floats over the maps, and so does an open information window: a map
    // brought over the week's command points report would hide its close box, and the planning
    // panel stays disabled until that box is pressed.
    if (window.picInfo.Visible()) window.picInfo.ZOrder(0);
    if (window.picMenu1.Visible()) window.picMenu1.ZOrder(0);
    window.shpOutline.Width(shown.Width() + 4);
    window.shpOutline.Height(shown.Height() + 4);
}

void Apply_Map_Scroll(frmQRV& window, float scroll_x, float scroll_y) {
    window.picMap.Move(-core::to_whole(scroll_x), -core::to_whole(scroll_y));
}

void Apply_World_Frame(frmQRV& window, const core::World_Frame& frame) {
    window.shpWorld.Move(core::to_whole(frame.Left), core::to_whole(frame.Top), frame.Width,
                         frame.Height);
    window.shpWorld.Visible(frame.Visible);
    window.shpWorld.ZOrder(0);
}

void Apply_Range_Corner(frmQRV& window, float x, float y) {
    window.shpRCircle[0].Move(core::to_whole(x), core::to_whole(y));
    window.shpRCircle[0].ZOrder(0);
}

void Apply_Radar_Arcs(frmQRV& window, const core::Radar_Arcs& arcs) {
    const auto draw = [](ui::PictureBox& map, const core::Radar_Arc& arc) {
        map.DrawWidth(arc.Width);
        map.Circle(arc.X, arc.Y, arc.Radius, platform::render::Color::from_rgb_long(arc.Colour),
                   arc.Start, arc.End);
    };
    for (size_t i = 0; i < arcs.full_map.size(); ++i) {
        draw(window.picMap, arcs.full_map[i]);
        draw(window.picMap2, arcs.half_map[i]);
    }
    window.lblTime2.ZOrder(0);
}

void Apply_Location_Kind(frmQRV& window, const core::GameState& state, int kind, bool show) {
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
    Arrange_Map_Labels(window);
}

void Apply_Location_Marks(frmQRV& window, int location, const core::Location_Marks& marks) {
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

void Park_Raid_Route(frmQRV& window) {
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

void Apply_Cursor(frmQRV& window, int code) {
    core::Game& game = window.game();
    const map::Cursor_Choice choice = map::Cursor_For(code, game.Game_State, game.Player_Side);
    if (choice.kind == map::Cursor_Choice::Kind::Hourglass) {
        // The program-wide pointer, so that it also covers a night pointer's icon.
        window.MousePointer(ui::MousePointer::Hourglass);
        window.app().MousePointer(ui::MousePointer::Hourglass);
        return;
    }
    window.MousePointer(ui::MousePointer::Default);
    if (choice.kind == map::Cursor_Choice::Kind::Icon) {
        // Each call reads the file afresh, as the pointer's picture may have been replaced.
        const auto path = platform::files::map_game_path(game.install_folder(), choice.file);
        if (ui::Picture icon = window.app().pictures().file(path)) {
            const int hot_x = icon->width() / 2, hot_y = icon->height() / 2;
            window.app().MousePointer(ui::MousePointer::Custom, std::move(icon), hot_x, hot_y);
            return;
        }
        if (window.missing_cursor_files.insert(choice.file).second) {
            game.program_log().write_line("Cannot load the pointer file " + choice.file);
        }
    }
    // The default pointer also takes back the screen's hourglass of the start-up, which would
    // otherwise stay over the set-up menu when the title is closed with Esc.
    window.app().MousePointer(ui::MousePointer::Default);
}

}  // namespace panels
