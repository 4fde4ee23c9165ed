#include "devtools/frm_target.h"

#include <string>

#include "core/game.h"
#include "devtools/logic/target_editing.h"
#include "devtools/window_style.h"
#include "frontend/application_loop.h"
#include "map/logic/map_scroll.h"
#include "platform/ui/application.h"
#include "platform/ui/classic_look.h"

namespace devtools {

namespace ui = platform::ui;

namespace {

constexpr int kTargetBoxHeight = 21;
constexpr int kNumberWidth = 56;
constexpr int kFirstIndustryTop = 96;
constexpr int kIndustryRowHeight = 24;

void dress_frame(ui::PictureBox& frame, ui::Label& caption, int left, int top, int width,
                 int height, const char* text) {
    frame.Move(left, top, width, height);
    frame.BorderStyle(1);
    frame.BackColor(ui::look::kFace);
    dress_label(caption, 6, 2, width - 16, text);
    caption.FontBold(true);
}

}  // namespace

frmTarget::frmTarget(ui::Application& app, core::Game& game, int location)
    : BorderlessForm(app, game, "frmTarget", kInnerWidth, kInnerHeight, kTitleHeight),
      lblName(add<ui::Label>(*this, "lblName")),
      txtTName(add<ui::TextBox>(*this, "txtTName")),
      lblType(add<ui::Label>(*this, "lblType")),
      cboTtype(add<ui::ComboBox>(*this, "cboTtype")),
      lblFlakS(add<ui::Label>(*this, "lblFlakS")),
      txtFlakS(add<ui::TextBox>(*this, "txtFlakS")),
      lblFuel(add<ui::Label>(*this, "lblFuel")),
      txtFuel(add<ui::TextBox>(*this, "txtFuel")),
      fraAirfield(add<ui::PictureBox>(*this, "fraAirfield")),
      lblAirfield(add<ui::Label>(fraAirfield, "lblAirfield")),
      lblDamage(add<ui::Label>(fraAirfield, "lblDamage")),
      txtDamage(add<ui::TextBox>(fraAirfield, "txtDamage")),
      fraRadar(add<ui::PictureBox>(*this, "fraRadar")),
      lblRadarFrame(add<ui::Label>(fraRadar, "lblRadarFrame")),
      lblRange(add<ui::Label>(fraRadar, "lblRange")),
      txtRange(add<ui::TextBox>(fraRadar, "txtRange")),
      lblRadar(add<ui::Label>(fraRadar, "lblRadar")),
      txtRadar(add<ui::TextBox>(fraRadar, "txtRadar")),
      fraIndustry(add<ui::PictureBox>(*this, "fraIndustry")),
      lblIndustry(add<ui::Label>(fraIndustry, "lblIndustry")),
      lblAcres(add<ui::Label>(fraIndustry, "lblAcres")),
      txtAcres(add<ui::TextBox>(fraIndustry, "txtAcres")),
      lblAcresC(add<ui::Label>(fraIndustry, "lblAcresC")),
      lblAcreUnit(add_array<ui::Label>(fraIndustry, "lblAcreUnit")),
      txtAcresC(add<ui::TextBox>(fraIndustry, "txtAcresC")),
      Label3(add<ui::Label>(fraIndustry, "Label3")),
      cboIndustry(add_array<ui::ComboBox>(fraIndustry, "cboIndustry", 1)),
      txtIvalue(add_array<ui::TextBox>(fraIndustry, "txtIvalue", 1)),
      txtCvalue(add_array<ui::TextBox>(fraIndustry, "txtCvalue", 1)),
      cmdLastT(add<ui::CommandButton>(*this, "cmdLastT", "<---")),
      cmdNextT(add<ui::CommandButton>(*this, "cmdNextT", "--->")),
      cmdKillT(add<ui::CommandButton>(*this, "cmdKillT", "Delete")),
      cmdClose(add<ui::CommandButton>(*this, "cmdClose", "Close")),
      m_location(location) {
    BackColor(ui::look::kFace);

    dress_label(lblName, 12, 30, 96, "Name:");
    txtTName.Move(112, 28, 200, kTargetBoxHeight);
    dress_label(lblType, 12, 56, 96, "Type:");
    cboTtype.Move(112, 54, 140, kTargetBoxHeight);
    cboTtype.Style(ui::kComboDropDownList);
    dress_label(lblFlakS, 12, 82, 96, "FlaK Strength:");
    txtFlakS.Move(112, 80, kNumberWidth, kTargetBoxHeight);
    dress_label(lblFuel, 200, 82, 70, "FlaK Max:");
    txtFuel.Move(272, 80, kNumberWidth, kTargetBoxHeight);

    dress_frame(fraAirfield, lblAirfield, 12, 110, 200, 78, "Airfield Properties");
    dress_label(lblDamage, 8, 34, 70, "Damage:");
    txtDamage.Move(80, 32, kNumberWidth, kTargetBoxHeight);

    dress_frame(fraRadar, lblRadarFrame, 224, 110, 216, 78, "Radar");
    dress_label(lblRange, 8, 24, 130, "Radar Range:");
    txtRange.Move(144, 22, kNumberWidth, kTargetBoxHeight);
    dress_label(lblRadar, 8, 50, 130, "Radar Effectiveness:");
    txtRadar.Move(144, 48, kNumberWidth, kTargetBoxHeight);

    dress_frame(fraIndustry, lblIndustry, 12, 196, 428, 296, "City Properties");
    dress_label(lblAcres, 8, 24, 140, "Original City Size:");
    txtAcres.Move(150, 22, kNumberWidth, kTargetBoxHeight);
    dress_label(lblAcreUnit[0], 212, 24, 50, "Acres");
    dress_label(lblAcresC, 8, 50, 140, "Current City Size:");
    txtAcresC.Move(150, 48, kNumberWidth, kTargetBoxHeight);
    dress_label(add_element(lblAcreUnit, fraIndustry, 1), 212, 50, 50, "Acres");
    // One label heads the three columns, spaced to stand over them.
    dress_label(
        Label3, 8, 76, 400,
        "Industry Type" + std::string(52, ' ') + "Initial" + std::string(23, ' ') + "Current");
    for (int k = 1; k <= 8; ++k) {
        const int top = kFirstIndustryTop + (k - 1) * kIndustryRowHeight;
        ui::ComboBox& kind = k == 1 ? cboIndustry[1] : add_element(cboIndustry, fraIndustry, k);
        kind.Move(8, top, 220, kTargetBoxHeight);
        kind.Style(ui::kComboDropDownList);
        for (const char* entry : kIndustryNames) kind.AddItem(entry);
        ui::TextBox& initial = k == 1 ? txtIvalue[1] : add_element(txtIvalue, fraIndustry, k);
        initial.Move(250, top, kNumberWidth, kTargetBoxHeight);
        ui::TextBox& current = k == 1 ? txtCvalue[1] : add_element(txtCvalue, fraIndustry, k);
        current.Move(320, top, kNumberWidth, kTargetBoxHeight);
        initial.Change = [this, k] {
            Store_Target_Number(this->game(), m_location, Target_Field::Initial_Value,
                                txtIvalue[k].Text(), k);
        };
        current.Change = [this, k] {
            Store_Target_Number(this->game(), m_location, Target_Field::Current_Value,
                                txtCvalue[k].Text(), k);
        };
    }
    cboIndustry.Click = [this](int k) {
        if (m_showing) return;
        Set_Industry_Type(this->game(), m_location, k, cboIndustry[k].ListIndex());
    };

    cmdLastT.Move(12, 502, 80, 28);
    cmdNextT.Move(100, 502, 80, 28);
    cmdKillT.Move(264, 502, 80, 28);
    cmdClose.Move(356, 502, 84, 28);

    const auto store_on_change = [this](ui::TextBox& box, Target_Field field) {
        box.Change = [this, &box, field] {
            Store_Target_Number(this->game(), m_location, field, box.Text());
        };
    };
    store_on_change(txtFlakS, Target_Field::Flak_Strength);
    store_on_change(txtFuel, Target_Field::Flak_Max);
    store_on_change(txtDamage, Target_Field::Status);
    store_on_change(txtRange, Target_Field::Radar_Range);
    store_on_change(txtRadar, Target_Field::Radar_Effectiveness);
    store_on_change(txtAcres, Target_Field::Size_Acres);
    store_on_change(txtAcresC, Target_Field::Intact_Acres);
    // A double click empties the box, which stores 0.
    for (ui::TextBox* box : {&txtDamage, &txtFlakS, &txtFuel, &txtRadar, &txtRange}) {
        box->DblClick = [box] { box->Text(""); };
    }

    txtTName.LostFocus = [this] { txtTName_LostFocus(); };
    cboTtype.Click = [this] { cboTtype_Click(); };
    cmdLastT.Click = [this] { cmdLastT_Click(); };
    cmdNextT.Click = [this] { cmdNextT_Click(); };
    cmdKillT.Click = [this] { cmdKillT_Click(); };
    cmdClose.Click = [this] { Unload(); };
    on_close_box([this] { Unload(); });
}

void frmTarget::Form_Load() {
    set_title("  Target Editor");
    set_title_look(frontend::TitleLook::Neutral);
    place_close_box(14);
    enable_title_drag();
    keep_on_top();
    cboTtype.Clear();
    for (const char* entry : kTargetKindNames) cboTtype.AddItem(entry);
    Get_Target(m_location);
}

void frmTarget::Get_Target(int location) {
    if (!core::kLocations.contains(location)) return;
    m_location = location;
    const Target_Form form = Target_Form_Of(game(), location);
    Caption(form.caption);
    set_title("  " + form.caption);
    txtTName.Text(form.name);
    txtAcres.Text(form.acres);
    txtAcresC.Text(form.acres_current);
    txtFlakS.Text(form.flak_strength);
    txtDamage.Text(form.status);
    txtFuel.Text(form.flak_max);
    txtRadar.Text(form.radar);
    txtRange.Text(form.range);
    m_showing = true;
    if (form.kind >= 0 && form.kind < static_cast<int>(kTargetKindNames.size())) {
        cboTtype.Text(kTargetKindNames[static_cast<std::size_t>(form.kind)]);
    }
    for (int k = 1; k <= 8; ++k) {
        const int type = form.industry[static_cast<std::size_t>(k - 1)];
        if (type >= 0 && type < static_cast<int>(kIndustryNames.size())) {
            cboIndustry[k].Text(kIndustryNames[static_cast<std::size_t>(type)]);
        }
    }
    m_showing = false;
    for (int k = 1; k <= 8; ++k) txtIvalue[k].Text(form.initial[static_cast<std::size_t>(k - 1)]);
    for (int k = 1; k <= 8; ++k) txtCvalue[k].Text(form.current[static_cast<std::size_t>(k - 1)]);
    Enable_City_Block(form.city_block);
}

void frmTarget::Enable_City_Block(bool city) {
    fraIndustry.Enabled(city);
    Label3.ForeColor(city ? ui::look::kWindowText : ui::look::kGrayText);
    for (int k = 1; k <= 8; ++k) {
        cboIndustry[k].Enabled(city);
        txtIvalue[k].Enabled(city);
        txtCvalue[k].Enabled(city);
    }
}

void frmTarget::cboTtype_Click() {
    const int kind = cboTtype.ListIndex();
    if (kind < 0) return;
    Set_Target_Kind(game(), m_location, kind);
    Enable_City_Block(kind == core::kKindCity);
}

void frmTarget::txtTName_LostFocus() {
    Store_Target_Name(game(), m_location, txtTName.Text());
}

void frmTarget::cmdLastT_Click() {
    if (const int found = Previous_Target(game(), m_location); found != 0) Get_Target(found);
}

void frmTarget::cmdNextT_Click() {
    const int found = Next_Target(game(), m_location);
    if (found == 0) return;
    Get_Target(found);
    const core::Target& t = game().Targets[found];
    map::Center_Object(game(), t.X, t.Y);
}

void frmTarget::cmdKillT_Click() {
    if (Delete_Target(game(), m_location)) Unload();
}

frmTarget* Open_Target_Editor(core::Game& game, int location) {
    if (!core::kLocations.contains(location)) return nullptr;
    ui::Application* app = frontend::Application_Of(game);
    if (app == nullptr) return nullptr;
    if (frmTarget* open = app->loaded<frmTarget>()) {
        open->Get_Target(location);
        open->Show();
        return open;
    }
    frmTarget& window = app->load<frmTarget>(game, location);
    // At the right of the screen, leaving the map's left part free for the next click.
    window.Move((1024 - frmTarget::kInnerWidth - 8) * ui::kTwipsPerPixel, 100 * ui::kTwipsPerPixel);
    window.Show();
    return &window;
}

}  // namespace devtools
