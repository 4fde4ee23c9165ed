// The mouse handlers of both map pictures and of the controls on them: each press turned into a
// full-scale map point and handed to the map's mouse-mode rules, the follow-ups only the window
// can do, the double click that sends a flight's icon back, and the mouse-move readouts.
#pragma once

namespace panels {

class frmQRV;

// The handlers of picMap, picMap2, their icons, labels, flights, bombing overlay and destination
// marker, of picParent's and picOpns' mouse moves and of picMap2's keys.
void Design_Map_Mouse(frmQRV& w);

// The map point of a press at (X, Y) pixels inside a control whose left or top edge stands at
// `edge` in its picture: on the full map the edge plus the offset, on the half map twice that.
float Full_Map_Point(float edge, float offset);
float Half_Map_Point(float edge, float offset);

}  // namespace panels
