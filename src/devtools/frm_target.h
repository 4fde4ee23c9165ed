// The target editor frmTarget: one map location shown and changed in memory (name, kind, flak,
// airfield damage, radar and a city's size and industries), stepping to the locations in use,
// deleting one. Modeless and kept on top; it edits the location it shows.
#pragma once

#include "frontend/borderless.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"

namespace devtools {

class frmTarget : public frontend::BorderlessForm {
public:
    static constexpr int kInnerWidth = 452;
    static constexpr int kInnerHeight = 540;
    static constexpr int kTitleHeight = 16;

    // Opens on location `location` (1..100).
    frmTarget(platform::ui::Application& app, core::Game& game, int location);

    void Form_Load() override;

    // Shows location `location` (1..100) and makes it the one the editor edits.
    void Get_Target(int location);
    // The location shown and edited.
    int location() const { return m_location; }

    platform::ui::Label& lblName;
    platform::ui::TextBox& txtTName;
    platform::ui::Label& lblType;
    platform::ui::ComboBox& cboTtype;
    platform::ui::Label& lblFlakS;
    platform::ui::TextBox& txtFlakS;
    platform::ui::Label& lblFuel;
    platform::ui::TextBox& txtFuel;
    platform::ui::PictureBox& fraAirfield;
    platform::ui::Label& lblAirfield;
    platform::ui::Label& lblDamage;
    platform::ui::TextBox& txtDamage;
    platform::ui::PictureBox& fraRadar;
    platform::ui::Label& lblRadarFrame;
    platform::ui::Label& lblRange;
    platform::ui::TextBox& txtRange;
    platform::ui::Label& lblRadar;
    platform::ui::TextBox& txtRadar;
    platform::ui::PictureBox& fraIndustry;
    platform::ui::Label& lblIndustry;
    platform::ui::Label& lblAcres;
    platform::ui::TextBox& txtAcres;
    platform::ui::Label& lblAcresC;
    platform::ui::ControlArray<platform::ui::Label>& lblAcreUnit;
    platform::ui::TextBox& txtAcresC;
    platform::ui::Label& Label3;
    platform::ui::ControlArray<platform::ui::ComboBox>& cboIndustry;
    platform::ui::ControlArray<platform::ui::TextBox>& txtIvalue;
    platform::ui::ControlArray<platform::ui::TextBox>& txtCvalue;
    platform::ui::CommandButton& cmdLastT;
    platform::ui::CommandButton& cmdNextT;
    platform::ui::CommandButton& cmdKillT;
    platform::ui::CommandButton& cmdClose;

private:
    void cboTtype_Click();
    void txtTName_LostFocus();
    void cmdLastT_Click();
    void cmdNextT_Click();
    void cmdKillT_Click();
    // The city block takes input for a city only.
    void Enable_City_Block(bool city);

    int m_location;
    // Set while Get_Target fills the lists, which is no choice of the tester's.
    bool m_showing = false;
};

// Opens the target editor on location `location` (1..100), the map's target-editor mode's
// click: loaded and shown without waiting, or, when it is already open, showing that location.
// Nothing happens for another number or without a window system.
frmTarget* Open_Target_Editor(core::Game& game, int location);

}  // namespace devtools
