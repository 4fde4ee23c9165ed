#include "core/map_marks.h"

#include "core/game.h"
#include "core/numbers.h"
#include "core/target_damage.h"

namespace core {

namespace {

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
        const bool destroyed = Target_Damage(target) >= 91;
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
    if (!marks.shown) return;
    game.views().main_window().show_location_marks(location, marks);
}

}  // namespace core
