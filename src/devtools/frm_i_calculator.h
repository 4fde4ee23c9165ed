// The interception calculator frmICalculator: a tester picks a fighter, a bomber, the light and
// the modifiers and reads the odds of an attack, or prints the analysis tables to the program
// log. Modeless and kept on top.
#pragma once

#include "devtools/logic/interception_model.h"
#include "frontend/borderless.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

namespace devtools {

inline constexpr const char* kCalculatorCaption = "QRV Interception Calculator";

class frmICalculator : public frontend::BorderlessForm {
public:
    static constexpr int kInnerWidth = 520;
    static constexpr int kInnerHeight = 468;
    static constexpr int kTitleHeight = 16;
    // cboPlane(i): 0 attacker, 1 defender, 2 moon, 3 clouds, 4 small raid, 5 ace, 6 technical
    // difference, 7 handicap, 8 the computer's fighter factor.
    static constexpr int kAttackerList = 0, kDefenderList = 1, kMoonList = 2, kCloudList = 3,
                         kSmallRaidList = 4, kAceList = 5, kTechList = 6, kHandicapList = 7,
                         kAIFighterList = 8;

    frmICalculator(platform::ui::Application& app, core::Game& game);

    void Form_Load() override;

    const Calculator& calculator() const { return m_calc; }

    platform::ui::ControlArray<platform::ui::ComboBox>& cboPlane;
    platform::ui::ControlArray<platform::ui::Label>& Label1;
    platform::ui::ControlArray<platform::ui::TextBox>& txt1;
    platform::ui::Label& Label2;
    platform::ui::Label& Label3;
    platform::ui::Label& Label4;
    platform::ui::Label& Label5;
    platform::ui::Label& Label6;
    platform::ui::Label& Label7;
    platform::ui::CommandButton& Command1;
    platform::ui::CommandButton& Command2;

private:
    void cboPlane_Click(int Index);
    void txt1_Click(int Index);
    void Command1_Click();
    void Command2_Click();
    // The factor boxes handed to the model.
    void Read_Boxes();

    Calculator m_calc;
};

// Loads the calculator (or finds it loaded) and shows it without waiting. Without a window
// system nothing is shown.
frmICalculator* Open_Interception_Calculator(core::Game& game);

}  // namespace devtools
