#include "panels/main_window/map_mouse.h"

#include <string>

#include "core/game.h"
#include "core/numbers.h"
#include "core/sound_effects.h"
#include "devtools/frm_target.h"
#include "map/orders/map_orders.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/raid_planner_panel.h"

namespace panels {

namespace ui = platform::ui;

namespace {

// The sound that follows the location editor opened from the full map.
constexpr int kEditorOpenedSound = 100;

// What only the window does after a press.
void apply(frmQRV& w, const map::Map_Press_Follow_Up& follow_up) {
    if (follow_up.raid_target_chosen) Show_Map_Target(w, follow_up.target_text);
    if (follow_up.open_target_editor > 0) {
        devtools::Open_Target_Editor(w.game(), follow_up.open_target_editor);
    }
    if (follow_up.hide_airfield_choices) w.cboAirfield.Visible(false);
    if (follow_up.info_row > 0) w.lstInfo.ListIndex(follow_up.info_row - 1);
}

void map_press(frmQRV& w, map::Map_Picture picture, int Button, float x, float y) {
    const map::Map_Press_Follow_Up follow_up = Map_MouseDown(w.game(), picture, Button, x, y);
    apply(w, follow_up);
    // The full map's new location is announced once the editor is up; on the half map the
    // editor takes the place of the sound.
    if (follow_up.open_target_editor > 0 && picture == map::Map_Picture::Full) {
        core::Play_SFX(w.game(), kEditorOpenedSound);
    }
}

// The raid a click on flight icon `Index` means. In the intercept mode the raid the player
// picked stays the one meant where its icon lies under the press too, though another raid's icon
// was drawn over it there.
int meant_flight(frmQRV& w, int Index, bool half_map) {
    const core::Game& game = w.game();
    const int selected = game.Current_Mission;
    if (game.Pending_Action != map::kModeIntercept || game.Player_Side != core::kGerman) {
        return Index;
    }
    if (selected == Index || !core::kBritishRaids.contains(selected)) return Index;
    if (w.last_flight_press.half_map != half_map) return Index;
    const ui::ControlArray<ui::Image>& icons = half_map ? w.imgMission2 : w.imgMission;
    if (!icons.exists(selected)) return Index;
    const ui::Image& icon = icons[selected];
    const bool under =
        icon.Visible() && icon.bounds().contains(w.last_flight_press.x, w.last_flight_press.y);
    return under ? selected : Index;
}

void mission_click(frmQRV& w, int Index, bool half_map) {
    core::Game& game = w.game();
    Index = meant_flight(w, Index, half_map);
    // The German player's click on one of his own flights brings the unit panels up first.
    const bool own_flight =
        game.Pending_Action != map::kModeIntercept && game.Player_Side == core::kGerman &&
        core::kMissionSlots.contains(Index) && game.Missions[Index].Side == core::kGerman;
    if (own_flight) {
        w.picUnitData.ZOrder(0);
        w.PicUnitData2.ZOrder(0);
    }
    map::Mission_Click(game, Index);
}

std::string readout(const char* x_title, float X, const char* y_title, float Y) {
    return x_title + core::Str(X) + y_title + core::Str(Y);
}

void design_presses(frmQRV& w) {
    w.picMap.MouseDown = [&w](int Button, int, float X, float Y) {
        map_press(w, map::Map_Picture::Full, Button, X, Y);
    };
    w.picMap2.MouseDown = [&w](int Button, int, float X, float Y) {
        map_press(w, map::Map_Picture::Half, Button, 2 * X, 2 * Y);
    };
    // Both maps take the full map icon's place; the half map's offset is not doubled.
    const auto icon_press = [&w](int Index, int Button, int, float X, float Y) {
        const ui::Image& icon = w.imgTarget[Index];
        const bool dropping_waypoint = w.game().Moving_Waypoint > 0;
        const map::Map_Press_Follow_Up follow_up = map::Target_MouseDown(
            w.game(), Index, Button, Full_Map_Point(icon.Left(), X), Full_Map_Point(icon.Top(), Y));
        apply(w, follow_up);
        if (Button == map::kLeftButton && !dropping_waypoint) {
            Planner_Target_Press(w, Index, follow_up.raid_target_chosen);
        }
    };
    w.imgTarget.MouseDown = icon_press;
    w.imgTarget2.MouseDown = icon_press;
    // A name, and the line that leads it to its icon, are pressed at the point under the
    // pointer: each map's own name stands where that map's placement put it.
    const auto name_press = [&w](ui::Control& control, int Index, int Button, float X, float Y,
                                 bool half) {
        const auto point = half ? Half_Map_Point : Full_Map_Point;
        const bool dropping_waypoint = w.game().Moving_Waypoint > 0;
        const map::Map_Press_Follow_Up follow_up = map::Label_MouseDown(
            w.game(), Index, Button, point(control.Left(), X), point(control.Top(), Y));
        apply(w, follow_up);
        if (Button == map::kLeftButton && !dropping_waypoint) {
            Planner_Target_Press(w, Index, follow_up.raid_target_chosen);
        }
    };
    w.lblTarget.MouseDown = [&w, name_press](int Index, int Button, int, float X, float Y) {
        name_press(w.lblTarget[Index], Index, Button, X, Y, false);
    };
    w.lblTarget2.MouseDown = [&w, name_press](int Index, int Button, int, float X, float Y) {
        name_press(w.lblTarget2[Index], Index, Button, X, Y, true);
    };
    w.linLabel.MouseDown = [&w, name_press](int Index, int Button, int, float X, float Y) {
        name_press(w.linLabel[Index], Index, Button, X, Y, false);
    };
    w.linLabel2.MouseDown = [&w, name_press](int Index, int Button, int, float X, float Y) {
        name_press(w.linLabel2[Index], Index, Button, X, Y, true);
    };
    // The route's legs and the flights' heading lines are drawn on the map and take no press of
    // their own: a press on one is the map's, at the point under the pointer, so that a waypoint
    // dropped on its own leg lands there.
    const auto drawn_lines = [&w](ui::ControlArray<ui::Line>& lines, map::Map_Picture picture) {
        lines.MouseDown = [&w, &lines, picture](int Index, int Button, int, float X, float Y) {
            const ui::Line& line = lines[Index];
            const auto point = picture == map::Map_Picture::Full ? Full_Map_Point : Half_Map_Point;
            map_press(w, picture, Button, point(line.Left(), X), point(line.Top(), Y));
        };
    };
    drawn_lines(w.linRaid, map::Map_Picture::Full);
    drawn_lines(w.linFacing, map::Map_Picture::Full);
    drawn_lines(w.linRaid2, map::Map_Picture::Half);
    drawn_lines(w.linFacing2, map::Map_Picture::Half);
    const auto overlay = [&w](ui::Image& control, bool bombing, bool half) {
        control.MouseDown = [&w, &control, bombing, half](int, int, float X, float Y) {
            const auto point = half ? Half_Map_Point : Full_Map_Point;
            map::Overlay_MouseDown(w.game(), bombing, point(control.Left(), X),
                                   point(control.Top(), Y));
        };
    };
    overlay(w.imgBombing, true, false);
    overlay(w.imgBombing2, true, true);
    overlay(w.imgD, false, false);
    overlay(w.ImgD2, false, true);
}

void design_flights(frmQRV& w) {
    const auto note_press = [&w](const ui::Image& icon, bool half_map, float X, float Y) {
        w.last_flight_press = {half_map, icon.Left() + static_cast<int>(X),
                               icon.Top() + static_cast<int>(Y)};
    };
    w.imgMission.MouseDown = [&w, note_press](int Index, int Button, int, float X, float Y) {
        const ui::Image& icon = w.imgMission[Index];
        note_press(icon, false, X, Y);
        map::Mission_MouseDown(w.game(), Button, Full_Map_Point(icon.Left(), X),
                               Full_Map_Point(icon.Top(), Y));
    };
    w.imgMission2.MouseDown = [&w, note_press](int Index, int Button, int, float X, float Y) {
        const ui::Image& icon = w.imgMission2[Index];
        note_press(icon, true, X, Y);
        map::Mission_MouseDown(w.game(), Button, Half_Map_Point(icon.Left(), X),
                               Half_Map_Point(icon.Top(), Y));
    };
    w.imgMission.Click = [&w](int Index) { mission_click(w, Index, false); };
    w.imgMission2.Click = [&w](int Index) { mission_click(w, Index, true); };
    // A double click sends the flight's icon and heading line of that map behind the others.
    w.imgMission.DblClick = [&w](int Index) {
        w.imgMission[Index].ZOrder(1);
        if (w.linFacing.exists(Index)) w.linFacing[Index].ZOrder(1);
    };
    w.imgMission2.DblClick = [&w](int Index) {
        w.imgMission2[Index].ZOrder(1);
        if (w.linFacing2.exists(Index)) w.linFacing2[Index].ZOrder(1);
    };
}

void design_readouts(frmQRV& w) {
    w.picMap.MouseMove = [&w](int, int, float X, float Y) {
        w.lblTest.Caption(readout("PicMapX: ", X, "   // PicmapY: ", Y));
    };
    w.picMap2.MouseMove = [&w](int, int, float X, float Y) {
        core::Game& game = w.game();
        game.Map_Mouse_X = 2 * X;
        game.Map_Mouse_Y = 2 * Y;
        w.set_developer_title(readout("PicMap2X: ", X, "   // Picmap2Y: ", Y));
    };
    w.picParent.MouseMove = [&w](int, int, float X, float Y) {
        w.set_developer_title(readout("PicParentX: ", X, "   // PicmParentY: ", Y));
    };
    w.picOpns.MouseMove = [&w](int, int, float X, float Y) {
        w.lblTest.Caption(readout("picOpnsX: ", X, "   // picOpnsY: ", Y));
    };
    w.imgTarget2.MouseMove = [&w](int Index, int, int, float X, float Y) {
        core::Game& game = w.game();
        const ui::Image& icon = w.imgTarget[Index];
        game.Map_Mouse_X = Full_Map_Point(icon.Left(), X);
        game.Map_Mouse_Y = Full_Map_Point(icon.Top(), Y);
        w.set_developer_title("Target Number: " + core::Str(Index));
    };
    // The form sees every key first while its KeyPreview is on; the half map passes keys on only
    // when it is off, so that no key acts twice.
    w.picMap2.KeyDown = [&w](int& KeyCode, int Shift) {
        if (!w.KeyPreview()) w.Form_KeyDown(KeyCode, Shift);
    };
}

}  // namespace

float Full_Map_Point(float edge, float offset) {
    return edge + offset;
}

float Half_Map_Point(float edge, float offset) {
    return 2 * (edge + offset);
}

void Design_Map_Mouse(frmQRV& w) {
    design_presses(w);
    design_flights(w);
    design_readouts(w);
}

}  // namespace panels
