// The locations on the main window's maps as the location rules tell them: the icons' pictures,
// a location's marks brought to the front, and the selection markers placed or parked.
#pragma once

#include <string>

namespace core {
struct Selection_Marker_Place;
}
namespace panels {

class frmQRV;

// The icons of `location` on both maps load the install folder's files at the game paths
// given; without the map's control arrays (before the layout) nothing changes.
void Apply_Location_Icons(frmQRV& window, int location, const std::string& large_icon,
                          const std::string& small_icon);

// The icons and name labels of `location` in front on both maps.
void Raise_Location_Marks(frmQRV& window, int location);

// The selection markers sized, moved round the selected location, shown and in front.
void Place_Selection_Markers(frmQRV& window, const core::Selection_Marker_Place& place);

// The selection markers parked off both maps.
void Park_Selection_Markers(frmQRV& window);

}  // namespace panels
