#include "devtools/frm_u_builder.h"

#include <string>

#include "core/game.h"
#include "core/numbers.h"
#include "core/sound_effects.h"
#include "devtools/window_style.h"
#include "frontend/application_loop.h"
#include "panels/logic/unit_stepping.h"
#include "platform/ui/application.h"
#include "platform/ui/classic_look.h"

namespace devtools {

namespace ui = platform::ui;

namespace {

constexpr int kBuilderBoxHeight = 21;
constexpr int kBuilderBoxLeft = 120;
constexpr int kBuilderFirstRowTop = 40;
constexpr int kBuilderRowHeight = 24;

void fill_builder_list(ui::ComboBox& list, std::span<const char* const> entries) {
    list.Clear();
    for (const char* entry : entries) list.AddItem(entry);
}

}  // namespace

frmUBuilder::frmUBuilder(ui::Application& app, core::Game& game)
    : BorderlessForm(app, game, "frmUBuilder", kInnerWidth, kInnerHeight, kTitleHeight),
      mnuSide(add<ui::Label>(*this, "mnuSide")),
      picSideMenu(add<ui::PictureBox>(*this, "picSideMenu")),
      mnuBritish(add<ui::Label>(picSideMenu, "mnuBritish")),
      mnuGerman(add<ui::Label>(picSideMenu, "mnuGerman")),
      Label1(add_array<ui::Label>(*this, "Label1")),
      txtUName(add<ui::TextBox>(*this, "txtUName")),
      txtMorale(add<ui::TextBox>(*this, "txtMorale")),
      txtExperience(add<ui::TextBox>(*this, "txtExperience")),
      txtReadiness(add<ui::TextBox>(*this, "txtReadiness")),
      txtArrivalT(add<ui::TextBox>(*this, "txtArrivalT")),
      txtDepartTurn(add<ui::TextBox>(*this, "txtDepartTurn")),
      txtNAces(add<ui::TextBox>(*this, "txtNAces")),
      fraTypes(add<ui::PictureBox>(*this, "fraTypes")),
      Label2(add_array<ui::Label>(fraTypes, "Label2")),
      cboACType(add_array<ui::ComboBox>(fraTypes, "cboACType", 1)),
      txtNumAC(add_array<ui::TextBox>(fraTypes, "txtNumAC", 1)),
      txtNumACd(add_array<ui::TextBox>(*this, "txtNumACd", 0)),
      cboPType(add<ui::ComboBox>(*this, "cboPType")),
      cmNewUnit(add<ui::CommandButton>(*this, "cmNewUnit", "New Unit")),
      cmdOK(add<ui::CommandButton>(*this, "cmdOK", "OK")),
      cmdKill(add<ui::CommandButton>(*this, "cmdKill", "Delete")),
      cmdLastU(add<ui::CommandButton>(*this, "cmdLastU", "<--")),
      cmdNextU(add<ui::CommandButton>(*this, "cmdNextU", "-->")) {
    BackColor(ui::look::kFace);
    Caption("Unit Builder");

    // The side menu: its title in a strip under the title, its two entries dropping below.
    mnuSide.Move(6, 18, 40, 17);
    mnuSide.BackStyle(0);
    mnuSide.ForeColor(ui::look::kWindowText);
    mnuSide.Caption("&Side");
    picSideMenu.Move(6, 35, 90, 42);
    picSideMenu.BorderStyle(1);
    picSideMenu.BackColor(ui::look::kWindow);
    picSideMenu.Visible(false);
    for (ui::Label* entry : {&mnuBritish, &mnuGerman}) {
        entry->BackStyle(0);
        entry->ForeColor(ui::look::kWindowText);
    }
    mnuBritish.Move(4, 2, 80, 17);
    mnuBritish.Caption("&British");
    mnuGerman.Move(4, 20, 80, 17);
    mnuGerman.Caption("&German");
    mnuSide.Click = [this] {
        picSideMenu.Visible(!picSideMenu.Visible());
        picSideMenu.ZOrder(0);
    };
    mnuBritish.Click = [this] { mnuSide_Click(core::kBritish); };
    mnuGerman.Click = [this] { mnuSide_Click(core::kGerman); };

    const std::pair<const char*, ui::TextBox*> rows[] = {
        {"Unit Name:", &txtUName},       {"Morale:", &txtMorale},
        {"Experience:", &txtExperience}, {"Readiness:", &txtReadiness},
        {"Arrival Turn:", &txtArrivalT}, {"Departure Turn:", &txtDepartTurn},
        {"Number of Aces:", &txtNAces}};
    for (int row = 0; row < 7; ++row) {
        const int top = kBuilderFirstRowTop + row * kBuilderRowHeight;
        ui::Label& caption = row == 0 ? Label1[0] : add_element(Label1, *this, row);
        dress_label(caption, 8, top + 2, 110, rows[row].first);
        rows[row].second->Move(kBuilderBoxLeft, top, row == 0 ? 194 : 52, kBuilderBoxHeight);
    }

    fraTypes.Move(8, 210, 306, 130);
    fraTypes.BorderStyle(1);
    fraTypes.BackColor(ui::look::kFace);
    dress_label(Label2[0], 6, 2, 120, "Aircraft Types");
    Label2[0].FontBold(true);
    dress_label(add_element(Label2, fraTypes, 1), 56, 18, 100, "Type");
    dress_label(add_element(Label2, fraTypes, 2), 206, 18, 90, "Number");
    for (int k = 1; k <= 4; ++k) {
        const int top = 36 + (k - 1) * 22;
        dress_label(add_element(Label2, fraTypes, 2 + k), 6, top + 2, 48,
                    "Type " + std::to_string(k));
        ui::ComboBox& type = k == 1 ? cboACType[1] : add_element(cboACType, fraTypes, k);
        type.Move(56, top, 146, kBuilderBoxHeight);
        ui::TextBox& ready = k == 1 ? txtNumAC[1] : add_element(txtNumAC, fraTypes, k);
        ready.Move(206, top, 44, kBuilderBoxHeight);
        add_element(txtNumACd, fraTypes, k).Move(254, top, 44, kBuilderBoxHeight);
    }

    dress_label(add_element(Label1, *this, 7), 8, 352, 170, "Primary Aircraft Type (AI):");
    cboPType.Move(180, 350, 134, kBuilderBoxHeight);
    dress_label(add_element(Label1, *this, 8), 8, 378, 170, "Unit Priority:");
    txtNumACd[0].Move(180, 376, 52, kBuilderBoxHeight);
    dress_label(add_element(Label1, *this, 9), 8, 404, 170, "AI Airfield:");
    add_element(txtNumACd, *this, 5).Move(180, 402, 52, kBuilderBoxHeight);

    cmdLastU.Move(8, 448, 48, 28);
    cmdLastU.ToolTipText("Last unit");
    cmdNextU.Move(60, 448, 48, 28);
    cmdNextU.ToolTipText("Next unit");
    cmNewUnit.Move(114, 448, 76, 28);
    cmdOK.Move(194, 448, 50, 28);
    cmdKill.Move(248, 448, 66, 28);
    cmdKill.ToolTipText("Destroy unit");

    // A click into a box empties it; nothing is stored until the next Update_Unit.
    for (ui::TextBox* box :
         {&txtUName, &txtMorale, &txtExperience, &txtArrivalT, &txtDepartTurn, &txtNAces}) {
        box->Click = [box] { box->Text(""); };
    }
    txtNumAC.Click = [this](int k) { txtNumAC[k].Text(""); };
    txtNumACd.Click = [this](int k) { txtNumACd[k].Text(""); };
    cboACType.Click = [this](int k) {
        if (!Editable()) return;
        Set_Unit_Type(this->game(), this->game().Current_Unit, k, cboACType[k].ListIndex());
    };
    cboPType.Click = [this] {
        if (!Editable()) return;
        Set_Primary_Type(this->game(), this->game().Current_Unit, cboPType.ListIndex());
    };
    cmNewUnit.Click = [this] { cmNewUnit_Click(); };
    cmdOK.GotFocus = [this] { cmdOK_GotFocus(); };
    cmdNextU.Click = [this] { cmdNextU_Click(); };
    cmdLastU.Click = [this] { cmdLastU_Click(); };
    cmdKill.Click = [this] { cmdKill_Click(); };
    on_close_box([this] { Unload(); });
}

void frmUBuilder::Form_Load() {
    set_title("  Unit Builder");
    set_title_look(frontend::TitleLook::Neutral);
    place_close_box(14);
    enable_title_drag();
    keep_on_top();

    core::Game& g = game();
    m_state_found = g.Game_State;
    g.Game_State = core::kStateUnitEditor;
    Change_Sides();
    if (const int first = First_Unit_Of_Side(g, g.Player_Side); first != 0) {
        g.Current_Unit = static_cast<int16_t>(first);
        Update_Data();
    }
}

void frmUBuilder::Form_Unload(int& /*Cancel*/) {
    game().Pending_Action = 0;
    // The phase the builder was opened in goes on; a load or a new game while it was open has
    // set a state of its own, which stays.
    if (game().Game_State == core::kStateUnitEditor) game().Game_State = m_state_found;
}

Unit_Boxes frmUBuilder::Boxes() const {
    Unit_Boxes b;
    b.name = txtUName.Text();
    b.morale = txtMorale.Text();
    b.experience = txtExperience.Text();
    b.arrival = txtArrivalT.Text();
    b.departure = txtDepartTurn.Text();
    b.aces = txtNAces.Text();
    b.priority = txtNumACd[0].Text();
    b.ai_airfield = txtNumACd[5].Text();
    for (int k = 1; k <= 4; ++k) {
        b.ready[static_cast<std::size_t>(k - 1)] = txtNumAC[k].Text();
        b.repair[static_cast<std::size_t>(k - 1)] = txtNumACd[k].Text();
    }
    return b;
}

void frmUBuilder::Show_Boxes(const Unit_Boxes& b) {
    txtUName.Text(b.name);
    txtNAces.Text(b.aces);
    for (int k = 1; k <= 4; ++k) {
        txtNumAC[k].Text(b.ready[static_cast<std::size_t>(k - 1)]);
        txtNumACd[k].Text(b.repair[static_cast<std::size_t>(k - 1)]);
    }
    txtNumACd[0].Text(b.priority);
    txtNumACd[5].Text(b.ai_airfield);
    txtMorale.Text(b.morale);
    txtExperience.Text(b.experience);
    txtArrivalT.Text(b.arrival);
    txtDepartTurn.Text(b.departure);
}

void frmUBuilder::Update_Unit(int u) {
    if (!core::kUnits.contains(u)) return;
    txtReadiness.Text(Store_Unit(game(), u, Boxes()));
}

void frmUBuilder::Change_Sides() {
    core::Game& g = game();
    const int side = g.Player_Side;
    if (side == core::kBritish || side == core::kGerman) {
        set_title_look(side == core::kBritish ? frontend::TitleLook::British
                                              : frontend::TitleLook::German);
        for (int k = 1; k <= 4; ++k) fill_builder_list(cboACType[k], Type_Names(side));
        fill_builder_list(cboPType, Primary_Names(side));
    }
    panels::Next_Unit(g);
    Update_Data();
}

void frmUBuilder::Clear_Form() {
    Show_Boxes(Cleared_Boxes(Boxes()));
    for (int k = 1; k <= 4; ++k) cboACType[k].Text("None");
}

void frmUBuilder::Update_Data() {
    const int u = game().Current_Unit;
    if (!core::kUnits.contains(u)) return;
    const Unit_Form form = Unit_Form_Of(game(), u);
    Caption(form.caption);
    set_title("  " + form.caption);
    Show_Boxes(form.boxes);
    for (int k = 1; k <= 4; ++k)
        cboACType[k].Text(form.type_names[static_cast<std::size_t>(k - 1)]);
    cboPType.Text(form.primary);
    txtReadiness.Text(form.readiness);
}

bool frmUBuilder::Editable() {
    if (Can_Edit_Unit(game(), game().Current_Unit, game().Player_Side)) return true;
    core::Play_SFX(game(), kRefusedSound);
    return false;
}

void frmUBuilder::cmNewUnit_Click() {
    core::Game& g = game();
    if (Can_Edit_Unit(g, g.Current_Unit, g.Player_Side)) Update_Unit(g.Current_Unit);
    if (Free_Unit_Slot(g, g.Player_Side) == 0) {
        core::Play_SFX(g, kRefusedSound);
        return;
    }
    Clear_Form();
    const int slot = New_Unit(g, g.Player_Side);
    g.Current_Unit = static_cast<int16_t>(slot);
    // The boxes an empty form leaves alone show the new unit's own values.
    const Unit_Form form = Unit_Form_Of(g, slot);
    Caption(form.caption);
    set_title("  " + form.caption);
    txtArrivalT.Text(form.boxes.arrival);
    txtDepartTurn.Text(form.boxes.departure);
    txtNumACd[0].Text(form.boxes.priority);
    txtNumACd[5].Text(form.boxes.ai_airfield);
    cboPType.Text(form.primary);
    txtReadiness.Text(form.readiness);
}

void frmUBuilder::cmdOK_GotFocus() {
    if (Editable()) Update_Unit(game().Current_Unit);
}

void frmUBuilder::cmdNextU_Click() {
    if (!Editable()) return;
    Update_Unit(game().Current_Unit);
    panels::Next_Unit(game());
    Update_Data();
}

void frmUBuilder::cmdLastU_Click() {
    if (!Editable()) return;
    Update_Unit(game().Current_Unit);
    panels::Previous_Unit(game());
    Update_Data();
}

void frmUBuilder::cmdKill_Click() {
    if (!Editable()) return;
    Delete_Unit(game(), game().Current_Unit);
    panels::Previous_Unit(game());
    Update_Data();
}

void frmUBuilder::mnuSide_Click(int side) {
    picSideMenu.Visible(false);
    core::Game& g = game();
    g.Player_Side = static_cast<int16_t>(side);
    g.views().main_window().show_side_title(side);
    Change_Sides();
}

frmUBuilder* Open_Unit_Builder(core::Game& game) {
    ui::Application* app = frontend::Application_Of(game);
    if (app == nullptr) return nullptr;
    frmUBuilder& window = app->load<frmUBuilder>(game);
    // At the right of the screen, beside the main window's unit panel.
    window.Move((1024 - frmUBuilder::kInnerWidth - 8) * ui::kTwipsPerPixel,
                100 * ui::kTwipsPerPixel);
    window.Show();
    return &window;
}

}  // namespace devtools
