// The two maps of the main window: the frames of the close map and of the overview, the outline
// round them and the items on each map, with their design.
#pragma once

#include <set>
#include <string>

#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape.h"
#include "platform/ui/timer.h"

namespace panels {

class frmQRV;

struct MapPanels {
    MapPanels(platform::ui::Form& form, platform::ui::PictureBox& background);

    platform::ui::PictureBox& picParent;
    platform::ui::PictureBox& picMap;
    platform::ui::PictureBox& PicParent2;
    platform::ui::PictureBox& picMap2;
    platform::ui::Shape& shpOutline;

    // Items of the close map.
    platform::ui::Image& imgUKBase;
    platform::ui::Shape& shpID;
    platform::ui::Image& imgBombing;
    platform::ui::Image& imgD;
    platform::ui::Image& imgTargetM;
    platform::ui::ControlArray<platform::ui::Image>& imgCP;
    platform::ui::ControlArray<platform::ui::Line>& linRaid;
    platform::ui::ControlArray<platform::ui::Shape>& shpRCircle;
    platform::ui::ControlArray<platform::ui::Image>& imgTarget;
    platform::ui::ControlArray<platform::ui::Label>& lblTarget;
    // The line from a name that stands off its icon to the icon, one for each location.
    platform::ui::ControlArray<platform::ui::Line>& linLabel;
    platform::ui::ControlArray<platform::ui::Image>& imgMission;
    platform::ui::ControlArray<platform::ui::Line>& linFacing;
    // Items of the overview map.
    platform::ui::Image& imgUKBase2;
    platform::ui::Shape& shpID2;
    platform::ui::Image& imgBombing2;
    platform::ui::Image& ImgD2;
    platform::ui::Image& imgTargetM2;
    platform::ui::ControlArray<platform::ui::Image>& imgCP2;
    platform::ui::ControlArray<platform::ui::Line>& linRaid2;
    platform::ui::ControlArray<platform::ui::Shape>& shpRCircle2;
    platform::ui::ControlArray<platform::ui::Image>& imgTarget2;
    platform::ui::ControlArray<platform::ui::Label>& lblTarget2;
    platform::ui::ControlArray<platform::ui::Line>& linLabel2;
    platform::ui::ControlArray<platform::ui::Image>& imgMission2;
    platform::ui::ControlArray<platform::ui::Line>& linFacing2;

    // Edge scrolling: 1 looks where the pointer rests (400 ms), 2 scrolls when it still rests
    // in a band (200 ms).
    platform::ui::ControlArray<platform::ui::TimerControl>& tmrMapMove;
    // Cursor files that could not be loaded, each logged once.
    std::set<std::string, std::less<>> missing_cursor_files;
    // Where the last press on a flight's icon fell, in pixels of its map picture, and on which
    // map: the click that follows may mean another raid whose icon lies under the same point.
    struct Flight_Press {
        bool half_map = false;
        int x = 0, y = 0;
    };
    Flight_Press last_flight_press;
};

// The maps' design: frames, sea colour, the home base and the templates of both maps alike, the
// overview's click and the edge-scrolling timers.
void Design_Map_Panels(frmQRV& w);

}  // namespace panels
