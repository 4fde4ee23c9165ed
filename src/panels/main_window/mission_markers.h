// The flights on the main window's maps: each mission slot's icon and heading line on the close
// map and on the overview, placed, shown, hidden, parked and given their pictures, and the unit
// panel's fuel caption, as the main window applies what the night's rules tell it.
#pragma once

#include <filesystem>
#include <string>

namespace core {
struct Mission_Marker_Place;
}
namespace panels {

class frmQRV;

// Every procedure here leaves a slot alone whose icons or heading lines do not exist yet (before
// the start-up layout creates them).

// Centres the slot's icon on the place on each map (left at x - width / 2, top at y - height / 2)
// and runs its heading line from the place to the line's end, in the place's colour.
void Place_Mission_Marker(frmQRV& window, int slot, const core::Mission_Marker_Place& place);

// Shows the slot's icons and heading lines on both maps, the icons in front of the map's other
// items; or hides all four.
void Show_Mission_Markers(frmQRV& window, int slot, bool show);

// Hides the slot's heading lines on both maps, leaving the icons as they are.
void Hide_Mission_Heading_Lines(frmQRV& window, int slot);

// A slot's two icons brought in front of the other items of their maps.
void Raise_Mission_Markers(frmQRV& window, int slot);

// Parks the slot's icons off the maps and both ends of its heading lines there too; whether they
// are seen is left as it is.
void Park_Mission_Markers(frmQRV& window, int slot);

// The slot's icons take numbered pictures: `full_map_bitmap` on the close map, `half_map_bitmap`
// on the overview.
void Set_Mission_Bitmaps(frmQRV& window, int slot, int full_map_bitmap, int half_map_bitmap);

// The slot's icons on both maps take the picture file `file`.
void Set_Mission_Icon(frmQRV& window, int slot, const std::filesystem::path& file);

// The unit panel's fuel label.
void Apply_Fuel_Caption(frmQRV& window, const std::string& caption);

}  // namespace panels
