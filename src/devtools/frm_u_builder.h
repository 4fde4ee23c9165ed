// The unit builder frmUBuilder: the tester looks through the air units of the side played, edits
// them in memory, makes new ones in free slots of the side and deletes them; its side menu
// changes the side played. Game_State is 200 while it is open.
#pragma once

#include "devtools/logic/unit_building.h"
#include "frontend/borderless.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"

namespace devtools {

class frmUBuilder : public frontend::BorderlessForm {
public:
    // 4830 x 7290 twips.
    static constexpr int kInnerWidth = 322;
    static constexpr int kInnerHeight = 486;
    static constexpr int kTitleHeight = 16;

    frmUBuilder(platform::ui::Application& app, core::Game& game);

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // The boxes written into unit `u`.
    void Update_Unit(int u);
    // The lists refilled for Player_Side, then the next unit of the side shown.
    void Change_Sides();
    // The boxes of an empty form.
    void Clear_Form();
    // Units(Current_Unit) shown.
    void Update_Data();

    platform::ui::Label& mnuSide;
    platform::ui::PictureBox& picSideMenu;
    platform::ui::Label& mnuBritish;
    platform::ui::Label& mnuGerman;
    platform::ui::ControlArray<platform::ui::Label>& Label1;
    platform::ui::TextBox& txtUName;
    platform::ui::TextBox& txtMorale;
    platform::ui::TextBox& txtExperience;
    platform::ui::TextBox& txtReadiness;
    platform::ui::TextBox& txtArrivalT;
    platform::ui::TextBox& txtDepartTurn;
    platform::ui::TextBox& txtNAces;
    platform::ui::PictureBox& fraTypes;
    platform::ui::ControlArray<platform::ui::Label>& Label2;
    platform::ui::ControlArray<platform::ui::ComboBox>& cboACType;
    platform::ui::ControlArray<platform::ui::TextBox>& txtNumAC;
    platform::ui::ControlArray<platform::ui::TextBox>& txtNumACd;
    platform::ui::ComboBox& cboPType;
    platform::ui::CommandButton& cmNewUnit;
    platform::ui::CommandButton& cmdOK;
    platform::ui::CommandButton& cmdKill;
    platform::ui::CommandButton& cmdLastU;
    platform::ui::CommandButton& cmdNextU;

private:
    void cmNewUnit_Click();
    void cmdOK_GotFocus();
    void cmdNextU_Click();
    void cmdLastU_Click();
    void cmdKill_Click();
    void mnuSide_Click(int side);
    // True when the selection names a unit the buttons may read and write; otherwise sound 101.
    bool Editable();
    Unit_Boxes Boxes() const;
    void Show_Boxes(const Unit_Boxes& boxes);

    // The game's state when the builder opened, given back when it closes.
    int16_t m_state_found = 0;
};

// Loads the unit builder (or finds it loaded) and shows it without waiting. Without a window
// system nothing is shown.
frmUBuilder* Open_Unit_Builder(core::Game& game);

}  // namespace devtools
