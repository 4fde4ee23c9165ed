// The two maps of the main window: the frames of the close map and of the overview, the outline
// round them and the items on each map, with their design.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape.h"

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
    platform::ui::ControlArray<platform::ui::Image>& imgMission2;
    platform::ui::ControlArray<platform::ui::Line>& linFacing2;
};

// The maps' design: frames, sea colour, the home base and the templates of both maps alike.
void Design_Map_Panels(frmQRV& w);

}  // namespace panels
