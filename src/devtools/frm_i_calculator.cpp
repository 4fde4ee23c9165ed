#include "devtools/frm_i_calculator.h"

#include <array>

#include "core/game.h"
#include "core/numbers.h"
#include "devtools/window_style.h"
#include "frontend/application_loop.h"
#include "platform/ui/application.h"
#include "platform/ui/classic_look.h"

namespace devtools {

namespace ui = platform::ui;

namespace {

constexpr int kRowTop = 74;
constexpr int kCalculatorRowHeight = 26;
constexpr int kCalculatorCaptionLeft = 12;
constexpr int kCaptionWidth = 232;
constexpr int kCalculatorBoxLeft = 248;
constexpr int kBoxWidth = 52;
constexpr int kChooserLeft = 308;
constexpr int kChooserWidth = 96;
constexpr int kSecondChooserLeft = 410;
constexpr int kControlHeight = 21;

struct Chooser_Item {
    const char* text;
    int value;
};

// The choosers that write a number into their row's box, with their items.
struct Box_Chooser {
    int list;
    int row;
    std::array<Chooser_Item, 5> items;
    int count;
};
constexpr std::array<Box_Chooser, 4> kBoxChoosers{{
    {frmICalculator::kTechList,
     kRowAirToAir,
     {{{"British +2", 3}, {"British +1", 6}, {"Parity", 9}, {"German +1", 12}, {"German +2", 15}}},
     5},
    {frmICalculator::kSmallRaidList, kRowSmallRaid, {{{"No", 0}, {"Yes", -15}}}, 2},
    {frmICalculator::kAceList, kRowAce, {{{"No", 0}, {"Yes", 30}}}, 2},
    {frmICalculator::kHandicapList, kRowHandicap, {{{"None", 0}, {"Easy", -5}, {"Hard", 5}}}, 3},
}};

constexpr std::array<const char*, kFactorRows> kRowCaptions{"1.  Air-to-Air Technical Difference",
                                                            "2.  Illumination",
                                                            "3.  Speed Advantage",
                                                            "4.  Nightfighter Radar",
                                                            "5.  Morale",
                                                            "6.  Experience",
                                                            "7.  Small Raid Factor (< 25 a/c)",
                                                            "8.  Ace Factor ",
                                                            "9.  Handicap ",
                                                            "10. AI Fighter Factor",
                                                            "11. Additional Modifiers:"};

constexpr std::array<const char*, 3> kMoonItems{"No Moon", "Half-Moon", "Full-Moon"};
constexpr std::array<int, 3> kMoonValues{kNoMoon, kHalfMoon, kFullMoon};
constexpr std::array<const char*, 4> kCloudItems{"No Clouds", "Scattered", "Broken", "Overcast"};

}  // namespace

frmICalculator::frmICalculator(ui::Application& app, core::Game& game)
    : BorderlessForm(app, game, "frmICalculator", kInnerWidth, kInnerHeight, kTitleHeight),
      cboPlane(add_array<ui::ComboBox>(*this, "cboPlane")),
      Label1(add_array<ui::Label>(*this, "Label1")),
      txt1(add_array<ui::TextBox>(*this, "txt1")),
      Label2(add<ui::Label>(*this, "Label2")),
      Label3(add<ui::Label>(*this, "Label3")),
      Label4(add<ui::Label>(*this, "Label4")),
      Label5(add<ui::Label>(*this, "Label5")),
      Label6(add<ui::Label>(*this, "Label6")),
      Label7(add<ui::Label>(*this, "Label7")),
      Command1(add<ui::CommandButton>(*this, "Command1", "Calculate Results")),
      Command2(add<ui::CommandButton>(*this, "Command2", "Print Analysis")) {
    BackColor(ui::look::kFace);
    Caption(kCalculatorCaption);

    dress_label(Label2, kCalculatorCaptionLeft, 26, 200, "Attacking Plane");
    dress_label(Label3, 268, 26, 200, "Defending Plane");
    cboPlane[0].Move(kCalculatorCaptionLeft, 44, 240, kControlHeight);
    add_element(cboPlane, *this, kDefenderList).Move(268, 44, 240, kControlHeight);

    for (int k = 0; k < kFactorRows; ++k) {
        const int top = kRowTop + k * kCalculatorRowHeight;
        ui::Label& caption = k == 0 ? Label1[0] : add_element(Label1, *this, k);
        dress_label(caption, kCalculatorCaptionLeft, top + 2, kCaptionWidth, kRowCaptions[k]);
        ui::TextBox& box = k == 0 ? txt1[0] : add_element(txt1, *this, k);
        box.Move(kCalculatorBoxLeft, top, kBoxWidth, kControlHeight);
    }
    const auto chooser = [this](int list, int row, int left) {
        ui::ComboBox& combo = add_element(cboPlane, *this, list);
        combo.Move(left, kRowTop + row * kCalculatorRowHeight, kChooserWidth, kControlHeight);
        combo.Style(ui::kComboDropDownList);
        return &combo;
    };
    chooser(kMoonList, kRowIllumination, kChooserLeft);
    chooser(kCloudList, kRowIllumination, kSecondChooserLeft);
    for (const Box_Chooser& c : kBoxChoosers) {
        ui::ComboBox* combo = chooser(c.list, c.row, kChooserLeft);
        // The technical difference is filled as the window loads; the others are fixed.
        if (c.list == kTechList) continue;
        for (int i = 0; i < c.count; ++i) combo->AddItem(c.items[static_cast<std::size_t>(i)].text);
    }
    ui::ComboBox* ai = chooser(kAIFighterList, kRowAIFighter, kChooserLeft);
    // These two show a text that is none of their items as the window opens.
    cboPlane[kHandicapList].Style(ui::kComboDropDown);
    ai->Style(ui::kComboDropDown);
    ai->AddItem("None");
    ai->AddItem("Yes");

    const int results = kRowTop + kFactorRows * kCalculatorRowHeight + 8;
    dress_label(Label4, kCalculatorCaptionLeft, results, kCaptionWidth,
                "Probability of Interception:");
    dress_label(Label6, kCalculatorBoxLeft, results, 200, "0%");
    dress_label(Label5, kCalculatorCaptionLeft, results + 22, kCaptionWidth,
                "Probability of Kill / Damaged:");
    dress_label(Label7, kCalculatorBoxLeft, results + 22, 200, "0%");
    Label6.FontBold(true);
    Label7.FontBold(true);
    Command1.Move(96, kInnerHeight - 40, 150, 28);
    Command2.Move(274, kInnerHeight - 40, 150, 28);

    cboPlane.Click = [this](int index) { cboPlane_Click(index); };
    txt1.Click = [this](int index) { txt1_Click(index); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    on_close_box([this] { Unload(); });
}

void frmICalculator::Form_Load() {
    set_title(std::string("  ") + kCalculatorCaption);
    set_title_look(frontend::TitleLook::Neutral);
    place_close_box(14);
    enable_title_drag();
    keep_on_top();

    core::Game& g = game();
    m_calc = Calculator{};
    Set_Attacker(m_calc, 1);
    Set_Defender(m_calc, 1);
    for (int list : {kAttackerList, kDefenderList, kMoonList, kCloudList, kTechList}) {
        cboPlane[list].Clear();
    }
    // Opening at no moon and no clouds, so that the chooser, the box and the model agree.
    m_calc.Cloud_Level = kNoClouds;
    m_calc.Moon_Value = kNoMoon;
    txt1[kRowAirToAir].Text("9");
    txt1[kRowIllumination].Text(core::Str(Get_LightF(m_calc)));
    txt1[kRowSpeed].Text(core::Str(SpeedD(g, m_calc)));
    txt1[kRowRadar].Text("0");
    txt1[kRowMorale].Text("90");
    txt1[kRowExperience].Text("90");
    for (int k = kRowSmallRaid; k <= kRowAdditional; ++k) txt1[k].Text("0");

    for (int list : {kAttackerList, kDefenderList}) {
        for (int type = kFirstListedType; type <= kLastListedType; ++type) {
            cboPlane[list].AddItem(g.Aircraft_Types[type].Name.trimmed());
        }
    }
    for (const char* item : kMoonItems) cboPlane[kMoonList].AddItem(item);
    for (const char* item : kCloudItems) cboPlane[kCloudList].AddItem(item);
    for (const Chooser_Item& item : kBoxChoosers[0].items) cboPlane[kTechList].AddItem(item.text);

    cboPlane[kMoonList].Text("No Moon");
    cboPlane[kCloudList].Text("No Clouds");
    cboPlane[kSmallRaidList].Text("No");
    cboPlane[kAceList].Text("No");
    cboPlane[kTechList].Text("Parity");
    // The handicap and the computer's factor read "No" until one of their items is chosen.
    cboPlane[kHandicapList].Text("No");
    cboPlane[kAIFighterList].Text("No");

    // Selecting the attacker runs its chooser: type 12, its speed and radar in the boxes.
    cboPlane[kAttackerList].ListIndex(11);
    cboPlane[kDefenderList].Text(g.Aircraft_Types[1].Name.trimmed());
}

void frmICalculator::cboPlane_Click(int Index) {
    const int chosen = cboPlane[Index].ListIndex();
    if (chosen < 0) return;
    core::Game& g = game();
    switch (Index) {
        case kAttackerList:
            Set_Attacker(m_calc, chosen + 1);
            txt1[kRowSpeed].Text(core::Str(SpeedD(g, m_calc)));
            txt1[kRowRadar].Text(core::Str(g.Aircraft_Types[m_calc.Attacker_Type].EW));
            return;
        case kDefenderList:
            Set_Defender(m_calc, chosen + 1);
            txt1[kRowSpeed].Text(core::Str(SpeedD(g, m_calc)));
            return;
        case kMoonList:
            m_calc.Moon_Value = static_cast<int16_t>(kMoonValues[static_cast<std::size_t>(chosen)]);
            txt1[kRowIllumination].Text(core::Str(Get_LightF(m_calc)));
            return;
        case kCloudList:
            m_calc.Cloud_Level = static_cast<int16_t>(chosen + 1);
            txt1[kRowIllumination].Text(core::Str(Get_LightF(m_calc)));
            return;
        case kAIFighterList:
            txt1[kRowAIFighter].Text(chosen == 0 ? "0" : core::Number_Text(g.AI_Fighter_Factor));
            return;
        default:
            break;
    }
    for (const Box_Chooser& c : kBoxChoosers) {
        if (c.list != Index || chosen >= c.count) continue;
        txt1[c.row].Text(core::Number_Text(c.items[static_cast<std::size_t>(chosen)].value));
    }
}

void frmICalculator::txt1_Click(int Index) {
    txt1[Index].Text("");
}

void frmICalculator::Read_Boxes() {
    for (int k = 0; k < kFactorRows; ++k)
        m_calc.Boxes[static_cast<std::size_t>(k)] = txt1[k].Text();
}

void frmICalculator::Command1_Click() {
    Read_Boxes();
    const Calculation_Result result = Calculate_Results(game(), m_calc);
    Label6.Caption(result.chance);
    Label7.Caption(result.kill_and_damaged);
}

void frmICalculator::Command2_Click() {
    Read_Boxes();
    Print_Analysis(game(), m_calc);
}

frmICalculator* Open_Interception_Calculator(core::Game& game) {
    ui::Application* app = frontend::Application_Of(game);
    if (app == nullptr) return nullptr;
    frmICalculator& window = app->load<frmICalculator>(game);
    // In the middle of the screen, over the maps.
    window.Move((1024 - frmICalculator::kInnerWidth) / 2 * ui::kTwipsPerPixel,
                (768 - frmICalculator::kInnerHeight) / 2 * ui::kTwipsPerPixel);
    window.Show();
    return &window;
}

}  // namespace devtools
