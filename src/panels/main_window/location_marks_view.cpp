#include "panels/main_window/location_marks_view.h"

#include "core/game.h"
#include "core/map_marks.h"
#include "core/numbers.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/map_labels_view.h"
#include "platform/files/game_path.h"

namespace panels {

namespace ui = platform::ui;

namespace {

void place_marker(ui::Shape& marker, double left, double top, double size) {
    const int whole = core::to_whole(size);
    marker.Move(core::to_whole(left), core::to_whole(top), whole, whole);
    marker.Visible(true);
    marker.ZOrder(0);
}

}  // namespace

void Apply_Location_Icons(frmQRV& window, int location, const std::string& large_icon,
                          const std::string& small_icon) {
    if (!window.imgTarget.exists(location) || !window.imgTarget2.exists(location)) return;
    const std::filesystem::path& install = window.game().install_folder();
    window.imgTarget[location].load_file(platform::files::map_game_path(install, large_icon));
    window.imgTarget2[location].load_file(platform::files::map_game_path(install, small_icon));
}

void Raise_Location_Marks(frmQRV& window, int location) {
    const std::initializer_list<ui::ControlArrayBase*> all_marks = {
        &window.imgTarget, &window.imgTarget2, &window.lblTarget, &window.lblTarget2};
    for (ui::ControlArrayBase* marks : all_marks) {
        if (marks->exists(location)) marks->element(location).ZOrder(0);
    }
}

void Place_Selection_Markers(frmQRV& window, const core::Selection_Marker_Place& place) {
    const ui::Control& marker = window.shpID2;
    const int left = marker.Left(), top = marker.Top();
    const bool shown = marker.Visible();
    place_marker(window.shpID, place.left, place.top, place.size);
    place_marker(window.shpID2, place.half_left, place.half_top, place.half_size);
    // The names keep clear of the ring where it now stands.
    if (marker.Left() != left || marker.Top() != top || marker.Visible() != shown) {
        Arrange_Map_Labels(window);
    }
}

void Park_Selection_Markers(frmQRV& window) {
    const bool on_map = window.shpID2.Left() != panels::kOffScreen;
    window.shpID.Move(panels::kOffScreen, panels::kOffScreen);
    window.shpID2.Move(panels::kOffScreen, panels::kOffScreen);
    if (on_map) Arrange_Map_Labels(window);
}

}  // namespace panels
