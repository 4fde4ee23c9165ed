// The place names of both maps arranged round their icons, so that on neither map a name covers
// another name or an icon.
#pragma once

namespace panels {

class frmQRV;

// Places every name the layout shows (those whose close-map label is visible) beside its icon on
// both maps, the player's own kind of location first and within it the larger cities and the
// manned airfields. On the half-scale map a name with no clear place is hidden, so the minor
// names of a crowded area are the ones left out.
void Arrange_Map_Labels(frmQRV& window);

}  // namespace panels
