// The orders of the information window's side panels: the unit command buttons with their combo
// boxes and replacement controls, and the German flak and repair buttons. Their handlers pass the
// clicks to the rules; the view methods here apply what the rules tell the panels.
#include <array>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/sound_effects.h"
#include "core/wait.h"
#include "opponent/computer_assistance.h"
#include "panels/logic/flak_and_repair.h"
#include "panels/logic/replacement_orders.h"
#include "panels/logic/unit_orders.h"
#include "panels/main_window/frm_qrv.h"

namespace panels {

namespace ui = platform::ui;

namespace {

// The unit command buttons' pressed and normal faces, by index.
struct Unit_Button_Faces {
    int pressed, normal;
};
constexpr std::array<Unit_Button_Faces, 7> kUnitButtonFaces{
    {{507, 512}, {508, 513}, {509, 514}, {510, 515}, {511, 516}, {642, 641}, {645, 644}}};
constexpr int kUnitButtonReleaseWaitMs = 100;

constexpr int kCommandReplacementFace = 505, kReplacementPressedFace = 506;
constexpr int kRepeatReplacement = 5;

// The flak buttons' normal and pressed faces, by index.
constexpr std::array<Unit_Button_Faces, 2> kFlakButtonFaces{{{565, 564}, {563, 562}}};
constexpr int kCommandRepairFace = 579, kRepairPressedFace = 580;

const Unit_Button_Faces* faces_of(const auto& table, int Index) {
    return Index >= 0 && Index < int(table.size()) ? &table[size_t(Index)] : nullptr;
}

void show_command_in_front(ui::Control& c, bool visible) {
    c.Visible(visible);
    if (visible) c.ZOrder(0);
}

void Wire_Unit_Buttons(frmQRV& w) {
    w.imgUnitS.MouseDown = [&w](int Index, int, int, float, float) {
        if (const Unit_Button_Faces* f = faces_of(kUnitButtonFaces, Index)) {
            w.imgUnitS[Index].load_resource(f->pressed);
        }
    };
    w.imgUnitS.MouseUp = [&w](int Index, int, int, float, float) {
        if (const Unit_Button_Faces* f = faces_of(kUnitButtonFaces, Index)) {
            w.imgUnitS[Index].load_resource(f->normal);
        }
        core::Wait_Milliseconds(w.game(), kUnitButtonReleaseWaitMs);
    };
    w.imgUnitS.Click = [&w](int Index) {
        if (imgUnitS_Click(w.game(), Index) == Unit_Order_Follow_Up::Computer_Help) {
            opponent::Computer_Assistance(w.game(), Index);
        }
    };

    w.cboUStatus.Click = [&w] {
        std::vector<int> rows;
        for (int i = 0; i < w.lstInfo.ListCount(); ++i) {
            if (w.lstInfo.Selected(i)) rows.push_back(i + 1);
        }
        cboUStatus_Click(w.game(), w.cboUStatus.ListIndex(), rows);
    };
    w.cboAirfield.Click = [&w] {
        const int index = w.cboAirfield.ListIndex();
        cboAirfield_Click(w.game(), index, w.cboAirfield.List(index));
    };
    w.cboReplaceA.Click = [&w] { cboReplaceA_Click(w.game(), w.cboReplaceA.ListIndex()); };

    w.imgRAc.MouseDown = [&w](int, int, float, float) {
        w.imgRAc.load_resource(kReplacementPressedFace);
        w.game().Repeat_Button = kRepeatReplacement;
        w.tmrButtonP.Enabled(true);
    };
    w.imgRAc.MouseUp = [&w](int, int, float, float) {
        w.imgRAc.load_resource(kCommandReplacementFace);
        w.game().Repeat_Button = 0;
        w.tmrButtonP.Enabled(false);
    };
    w.imgRAc.Click = [&w] { w.imgRAc_Click(); };
}

void Wire_Flak_And_Repair(frmQRV& w) {
    w.imgChangeFlak.MouseDown = [&w](int Index, int, int, float, float) {
        if (const Unit_Button_Faces* f = faces_of(kFlakButtonFaces, Index)) {
            w.imgChangeFlak[Index].load_resource(f->pressed);
        }
    };
    w.imgChangeFlak.MouseUp = [&w](int Index, int, int, float, float) {
        if (const Unit_Button_Faces* f = faces_of(kFlakButtonFaces, Index)) {
            w.imgChangeFlak[Index].load_resource(f->normal);
        }
    };
    w.imgChangeFlak.Click = [&w](int Index) { imgChangeFlak_Click(w.game(), Index); };

    w.imgRepair.MouseDown = [&w](int, int, float, float) {
        core::Play_SFX(w.game(), core::kClickSound);
        w.imgRepair.load_resource(kRepairPressedFace);
    };
    w.imgRepair.MouseUp = [&w](int, int, float, float) {
        w.imgRepair.load_resource(kCommandRepairFace);
        imgRepair_MouseUp(w.game());
    };
}

}  // namespace

void Design_Unit_Command_Panel(frmQRV& w) {
    // Several units take a status at once: Shift extends the selection, Ctrl adds to it.
    w.lstInfo.MultiSelect(2);
    Wire_Unit_Buttons(w);
    Wire_Flak_And_Repair(w);
}

void frmQRV::imgRAc_Click() {
    panels::imgRAc_Click(m_game);
}

void frmQRV::hide_replacement_controls() {
    for (ui::Control* c :
         {static_cast<ui::Control*>(&imgRAc), static_cast<ui::Control*>(&lblReplaceA[0]),
          static_cast<ui::Control*>(&lblReplaceA[1]), static_cast<ui::Control*>(&cboReplaceA)}) {
        c->Visible(false);
    }
}

void frmQRV::show_unit_command_controls(const core::Unit_Command_Controls& controls) {
    if (controls.Status_Box) show_command_in_front(cboUStatus, *controls.Status_Box);
    if (controls.Airfield_Box) show_command_in_front(cboAirfield, *controls.Airfield_Box);
    if (controls.Type_Box) show_command_in_front(cboReplaceA, *controls.Type_Box);
    if (controls.Replacement) {
        show_command_in_front(imgRAc, *controls.Replacement);
        show_command_in_front(lblReplaceA[0], *controls.Replacement);
        show_command_in_front(lblReplaceA[1], *controls.Replacement);
    }
}

void frmQRV::show_replacement_labels(const core::Replacement_Labels& labels) {
    lblReplaceA[1].Caption(labels.Pool);
    lblReplaceA[0].Caption(labels.Count);
}

void frmQRV::fill_replacement_types(const std::vector<std::string>& names) {
    cboReplaceA.Move(4, 32);
    show_command_in_front(cboReplaceA, true);
    // The rules run the first choice themselves, with or without a window.
    auto click = std::exchange(cboReplaceA.Click, nullptr);
    cboReplaceA.Clear();
    for (const std::string& name : names) cboReplaceA.AddItem(name);
    if (!names.empty()) cboReplaceA.ListIndex(0);
    cboReplaceA.Click = std::move(click);
}

}  // namespace panels
