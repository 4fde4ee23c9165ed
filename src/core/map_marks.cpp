#include "core/map_marks.h"

#include "core/game.h"
#include "core/main_window/frm_qrv.h"
#include "core/numbers.h"
#include "platform/files/game_path.h"
#include "platform/ui/application.h"

namespace core {

namespace {

// Percent of the location destroyed, from its intact and total area; truncated, so any loss of
// area shows as at least 1 %.
double damage_percent(const Target& target) {
    if (target.Size_Acres < 1) return 0;
    const double intact = static_cast<double>(target.Intact_Acres) / target.Size_Acres;
    const double damage = 100 - Int(intact * 100);
    return damage > 100 ? 100 : damage;
}

double half_size(double value) {
    return Int(value / 2);
}

}  // namespace

Location_Marks Location_Mark_Layout(const GameState& state, int location) {
    const Target& target = state.Targets[location];
    Location_Marks marks;
    if (target.Kind < kKindAirfield || target.Kind > kKindFlakSite) return marks;
    marks.shown = true;
    if (target.Kind == kKindAirfield) {
        marks.large_icon =
            target.Based_Unit != 0 ? "\\icons\\airfield2.ico" : "\\icons\\airfield.ico";
        marks.small_icon = marks.large_icon;
    } else if (target.Kind == kKindCity) {
        const bool destroyed = damage_percent(target) >= 91;
        marks.large_icon = destroyed ? "\\icons\\city4.bmp" : "\\icons\\city.bmp";
        marks.small_icon = destroyed ? "\\icons\\smallcity4.bmp" : "\\icons\\smallcity.bmp";
        marks.ring_shown = true;
        marks.ring_size = 30;
        marks.ring_left = static_cast<double>(target.X) - 15;
        marks.ring_top = static_cast<double>(target.Y) - 15;
    }
    const double x = target.X;
    const double y = target.Y;
    marks.caption = target.Name.trimmed();
    marks.large_label_left = x + 12;
    marks.large_label_top = y - 6;
    marks.large_icon_left = x - 8;
    marks.large_icon_top = y - 8;
    marks.small_label_left = half_size(x + 20);
    marks.small_label_top = half_size(y - 6);
    marks.small_icon_left = half_size(x) - 7;
    marks.small_icon_top = half_size(y) - 6;
    return marks;
}

void Refresh_Location_Marks(Game& game, int location) {
    const Location_Marks marks = Location_Mark_Layout(game.state(), location);
    frmQRV* window = Main_Window(game);
    if (!marks.shown || !window || !window->imgTarget.exists(location)) return;
    namespace ui = platform::ui;
    const auto icon = [&game](ui::Image& image, const std::string& game_path) {
        if (game_path.empty()) return;
        image.load_file(platform::files::map_game_path(game.install_folder(), game_path));
    };
    const auto show = [](ui::Control& control, double left, double top) {
        control.Move(to_whole(left), to_whole(top));
        control.Visible(true);
        control.ZOrder(0);
    };
    ui::Image& large = window->imgTarget[location];
    ui::Image& small = window->imgTarget2[location];
    ui::Label& large_label = window->lblTarget[location];
    ui::Label& small_label = window->lblTarget2[location];
    icon(large, marks.large_icon);
    icon(small, marks.small_icon);

    large_label.Caption(marks.caption);
    show(large_label, marks.large_label_left, marks.large_label_top);
    if (marks.ring_shown) {
        ui::Shape& ring = window->shpRCircle[location];
        ring.Width(to_whole(marks.ring_size));
        ring.Height(to_whole(marks.ring_size));
        show(ring, marks.ring_left, marks.ring_top);
    }
    show(large, marks.large_icon_left, marks.large_icon_top);
    large.ToolTipText(marks.caption);
    small_label.Caption(marks.caption);
    show(small_label, marks.small_label_left, marks.small_label_top);
    show(small, marks.small_icon_left, marks.small_icon_top);
    small.ToolTipText(marks.caption);
}

}  // namespace core
