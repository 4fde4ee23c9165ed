// The replacement orders as rules: pools looked up and drawn from, aircraft added one by one up to
// a group's authorized strength, a type change with its point, returned aircraft and retrained
// crews, and the type list's codes by unit and week.
#include "panels/logic/replacement_orders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/questions.h"
#include "panel_rules_fixture.h"
#include "panels/logic/info_message.h"
#include "panels/logic/replacement_aircraft.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::kBomberType;
using testing_util::kSquadron;
using testing_util::kTwinType;

// Base types: the fixture's He 219 (12) and Lancaster (4), and those the tests change to.
constexpr int kHe219Base = 12, kLancasterBase = 4;
constexpr int kJu88Type = 34, kJu88Base = 11;
constexpr int kHalifaxType = 3, kHalifaxBase = 3;
constexpr int kUnpooledType = 60, kUnpooledBase = 13;
constexpr int kGruppe = 5;

class ReplacementOrdersTest : public testing_util::PanelRulesTest {
protected:
    ReplacementOrdersTest() {
        game.Aircraft_Types[kTwinType].Base_Type = kHe219Base;
        game.Aircraft_Types[kBomberType].Base_Type = kLancasterBase;
        type(kJu88Type, "Ju 88C-6", "1034", 2);
        game.Aircraft_Types[kJu88Type].Base_Type = kJu88Base;
        type(kHalifaxType, "Halifax II", "1003", 3);
        game.Aircraft_Types[kHalifaxType].Base_Type = kHalifaxBase;
        type(kUnpooledType, "Ju 188", "1060", 2);
        game.Aircraft_Types[kUnpooledType].Base_Type = kUnpooledBase;
        game.Current_Models[3] = kJu88Type;
        game.German_Command_Points = 3;
        game.British_Command_Points = 3;
    }

    // Opens the replacement panel on group `group` of `unit` as the unit buttons do.
    void open(int unit, int group, int button) {
        game.Current_Unit = int16_t(unit);
        game.Current_Staffel = int16_t(group);
        game.Unit_Command = 0;
        game.Upgrade_Pending = true;
        Open_Replacement_Panel(game, button);
    }
    void group(int unit, int g, int ready, int in_repair, int experience, int morale = 80) {
        core::Unit& u = game.Units[unit];
        u.AC_Ready[g] = int16_t(ready);
        u.AC_In_Repair[g] = int16_t(in_repair);
        u.Experience = int16_t(experience);
        u.Morale = int16_t(morale);
    }
    bool refused() const {
        const std::vector<int> played = sounds();
        return std::find(played.begin(), played.end(), 101) != played.end();
    }
};

TEST_F(ReplacementOrdersTest, PoolLookUpClampsAtZeroAndABaseTypeWithoutPoolOffersNothing) {
    game.Replacement_Pool[15] = 2;
    ID_Replacements(game, 15, -5);
    EXPECT_EQ(game.Replacement_Pool[15], 0);
    EXPECT_EQ(game.Pool_Count, 0);
    EXPECT_EQ(game.Pool_Label, "Available Fw 190: ");
    game.Replacement_Pool[1] = 7;
    ID_Replacements(game, 1, 0);
    EXPECT_EQ(game.Pool_Count, 7);
    EXPECT_EQ(game.Pool_Label, "Available Wellington X: ");
    for (const int base_type : {0, 6, 8, 13, 16}) {
        SCOPED_TRACE(base_type);
        ID_Replacements(game, 1, 0);
        ID_Replacements(game, base_type, -1);
        EXPECT_EQ(game.Pool_Count, 0) << "the last pool's count is not kept";
        EXPECT_EQ(game.Pool_Label, "");
        EXPECT_EQ(game.Replacement_Pool[1], 7);
    }
}

TEST_F(ReplacementOrdersTest, GroupWithoutPoolGetsNoAircraftAfterAPooledOne) {
    game.Replacement_Pool[kHe219Base] = 5;
    group(kGruppe, 1, 4, 0, 70);
    open(kGruppe, 1, kAddReplacements);
    EXPECT_EQ(game.Pool_Count, 5);
    game.Units[kGruppe].AC_Type[2] = kUnpooledType;
    group(kGruppe, 2, 4, 0, 70);
    open(kGruppe, 2, kAddReplacements);
    EXPECT_EQ(h.recorder.replacement_labels.back(), (core::Replacement_Labels{"", " 0"}));
    clear();
    imgRAc_Click(game);
    EXPECT_TRUE(refused());
    EXPECT_EQ(game.Units[kGruppe].AC_Ready[2], 4);
    EXPECT_EQ(game.Replacement_Pool[kHe219Base], 5);
}

TEST_F(ReplacementOrdersTest, StaffelFillsToTwelveThenTheNoticeStopsIt) {
    game.Replacement_Pool[kHe219Base] = 5;
    group(kGruppe, 3, 10, 1, 60, 65);
    open(kGruppe, 3, kAddReplacements);
    imgRAc_Click(game);
    const core::Unit& u = game.Units[kGruppe];
    EXPECT_EQ(u.AC_Ready[3] + u.AC_In_Repair[3], 12);
    EXPECT_EQ(game.Replacement_Pool[kHe219Base], 4);
    EXPECT_EQ(u.Experience, 61);
    EXPECT_EQ(u.Morale, 66);
    EXPECT_EQ(game.Replacement_Type, 0);
    EXPECT_EQ(h.recorder.replacement_labels.back(),
              (core::Replacement_Labels{"Available He 219:", " 4"}));
    EXPECT_EQ(messages_of("25"), (std::vector<std::vector<std::string>>{
                                     {" 5", " 3", " 0", " 12", " 61", " 66", " 0", "1"}}));

    imgRAc_Click(game);
    EXPECT_EQ(game.Answer_Text, "   Staffel is currently at authorized strength!");
    EXPECT_EQ(game.Answer_Title, "  Command Message");
    EXPECT_EQ(u.AC_Ready[3], 11);
    EXPECT_EQ(game.Replacement_Pool[kHe219Base], 4);
}

TEST_F(ReplacementOrdersTest, SquadronTakesItsTwentyFourthAircraftButNoMore) {
    game.Replacement_Pool[kLancasterBase] = 9;
    for (const int strength : {23, 24}) {
        SCOPED_TRACE(strength);
        game.Answer_Text.clear();
        group(kSquadron, 1, strength, 0, 70);
        open(kSquadron, 1, kAddReplacements);
        imgRAc_Click(game);
        const bool full = strength == 24;
        EXPECT_EQ(game.Units[kSquadron].AC_Ready[1], 24);
        EXPECT_EQ(game.Answer_Text, full ? "   Squadron is currently at authorized strength!" : "");
    }
    EXPECT_EQ(game.Replacement_Pool[kLancasterBase], 8);
}

TEST_F(ReplacementOrdersTest, GermanTypeChangeReturnsHalfTheStaffelAndCostsTenExperience) {
    game.Replacement_Pool[kJu88Base] = 4;
    game.Replacement_Pool[kHe219Base] = 0;
    group(kGruppe, 2, 6, 4, 80);
    open(kGruppe, 2, kChangeAircraftType);
    cboReplaceA_Click(game, 2);
    EXPECT_EQ(game.Replacement_Type, kJu88Type);
    EXPECT_EQ(game.Pool_Count, 4);
    clear();
    imgRAc_Click(game);
    const core::Unit& u = game.Units[kGruppe];
    EXPECT_EQ(game.Replacement_Pool[kHe219Base], 5) << "half of 10";
    EXPECT_EQ(game.German_Command_Points, 2);
    EXPECT_EQ(u.AC_Type[2], kJu88Type);
    EXPECT_EQ(u.AC_Ready[2], 1);
    EXPECT_EQ(u.AC_In_Repair[2], 0);
    EXPECT_EQ(u.Experience, 70) << "80 less 10, kept by the pull toward 70";
    EXPECT_EQ(game.Replacement_Pool[kJu88Base], 3);
    EXPECT_FALSE(game.Upgrade_Pending);
    EXPECT_EQ(messages_of("25"), (std::vector<std::vector<std::string>>{
                                     {" 5", " 2", " 34", " 11", " 70", " 80", " 12", "1"}}));

    // The next aircraft is an addition: no point, nothing returned.
    clear();
    imgRAc_Click(game);
    EXPECT_EQ(u.AC_Ready[2], 2);
    EXPECT_EQ(game.German_Command_Points, 2);
    EXPECT_EQ(game.Replacement_Pool[kHe219Base], 5);
}

TEST_F(ReplacementOrdersTest, BritishTypeChangeReturnsReadyAndHalfTheRepairedRoundedToEven) {
    game.Player_Side = core::kBritish;
    game.Replacement_Pool[kLancasterBase] = 0;
    game.Replacement_Pool[kHalifaxBase] = 6;
    group(kSquadron, 1, 20, 3, 80);
    open(kSquadron, 1, kChangeAircraftType);
    EXPECT_EQ(h.recorder.of("fill_replacement_types").back(),
              "Wellington X|Stirling III|Halifax II|Lancaster III|"
              "Mosquito|Fortress III");
    cboReplaceA_Click(game, 2);
    imgRAc_Click(game);
    const core::Unit& u = game.Units[kSquadron];
    EXPECT_EQ(game.Replacement_Pool[kLancasterBase], 22) << "21.5 rounds to the even 22";
    EXPECT_EQ(u.AC_Type[1], kHalifaxType);
    EXPECT_EQ(u.AC_Ready[1], 1);
    EXPECT_EQ(u.Experience, 66) << "65, then one point toward 70";
    EXPECT_EQ(game.British_Command_Points, 2);
    EXPECT_EQ(game.Replacement_Pool[kHalifaxBase], 5);
}

TEST_F(ReplacementOrdersTest, TypeChangeWithoutAPointLeftIsRefusedAtItsFirstAircraft) {
    game.German_Command_Points = 1;
    game.Replacement_Pool[kJu88Base] = 4;
    group(kGruppe, 2, 6, 4, 80);
    open(kGruppe, 2, kChangeAircraftType);
    cboReplaceA_Click(game, 2);
    game.German_Command_Points = 0;  // spent meanwhile, by another order
    clear();
    imgRAc_Click(game);
    EXPECT_TRUE(refused());
    const core::Unit& u = game.Units[kGruppe];
    EXPECT_EQ(u.AC_Type[2], kTwinType);
    EXPECT_EQ(u.AC_Ready[2], 6);
    EXPECT_EQ(u.Experience, 80);
    EXPECT_EQ(game.Replacement_Pool[kJu88Base], 4);
    EXPECT_EQ(game.Replacement_Pool[kHe219Base], 0);
    EXPECT_TRUE(game.Upgrade_Pending) << "the change still waits for its first aircraft";
}

TEST_F(ReplacementOrdersTest, TypeChangeToTheGroupsOwnType) {
    game.Current_Week = 5;  // the list's He 219 is the fixture's type until week 9
    game.Replacement_Pool[kHe219Base] = 4;
    for (const int strength : {12, 11}) {
        SCOPED_TRACE(strength);
        group(kGruppe, 1, strength, 0, 80);
        open(kGruppe, 1, kChangeAircraftType);
        cboReplaceA_Click(game, 3);
        ASSERT_EQ(game.Replacement_Type, kTwinType);
        imgRAc_Click(game);
        const core::Unit& u = game.Units[kGruppe];
        EXPECT_EQ(game.German_Command_Points, 3) << "no point for the own type";
        if (strength == 12) {
            EXPECT_EQ(u.AC_Ready[1], 12);
            EXPECT_EQ(u.Experience, 80);
            EXPECT_EQ(game.Replacement_Pool[kHe219Base], 4);
        } else {
            EXPECT_EQ(u.AC_Ready[1], 12);
            EXPECT_EQ(u.Experience, 70) << "retrained from 80 to 70, not pulled to 79";
            EXPECT_EQ(game.Replacement_Pool[kHe219Base], 3);
        }
    }
}

TEST_F(ReplacementOrdersTest, EmptyPoolRefusesAndShowsZero) {
    game.Replacement_Pool[kHe219Base] = 0;
    group(kGruppe, 1, 4, 0, 70);
    open(kGruppe, 1, kAddReplacements);
    clear();
    imgRAc_Click(game);
    EXPECT_TRUE(refused());
    EXPECT_EQ(game.Units[kGruppe].AC_Ready[1], 4);
    EXPECT_EQ(h.recorder.replacement_labels.back().Count, "0");
    EXPECT_EQ(game.Units[kGruppe].Total_Aircraft, 4 + 3 * 9) << "the total is still counted";
}

// The one-line notice: Info_Message in the question box with the game's title, one OK and the
// plain style, whatever the box showed before.
TEST_F(ReplacementOrdersTest, TheOneLineNoticeShowsInfoMessage) {
    h.scripted.install(game);
    game.Answer_Title = "  Something else";
    game.Answer_Buttons = "YesNo";
    game.Answer_Style = 2;
    game.Info_Message = "   A notice ";
    Info_Msg(game);
    EXPECT_EQ(h.scripted.asked, (std::vector<std::string>{"   A notice "}));
    EXPECT_EQ(game.Answer_Title, core::kTitleVarnmoor);
    EXPECT_EQ(game.Answer_Buttons, core::kButtonsOK);
    EXPECT_EQ(game.Answer_Style, 0);
    EXPECT_EQ(game.Answer_Result, "OK");
}

TEST_F(ReplacementOrdersTest, GroupWithoutTypeIsToldToChangeType) {
    h.scripted.install(game);
    game.Units[kGruppe].AC_Type[4] = 0;
    open(kGruppe, 4, kAddReplacements);
    EXPECT_EQ(game.Info_Message, "   Use 'Change Aircraft Type' to equip this unit! ");
    EXPECT_EQ(h.scripted.asked, (std::vector<std::string>{game.Info_Message}));
    EXPECT_EQ(game.Answer_Title, core::kTitleVarnmoor);
    EXPECT_EQ(h.recorder.of("show_unit_command_controls").back(), "type- replacement-");
}

struct CodeCase {
    const char* name;
    int unit;
    int week;
    int position;
    int code;  // 0: none
};

TEST_F(ReplacementOrdersTest, TypeCodesByUnitPositionAndWeek) {
    game.Units[108] = game.Units[kSquadron];
    game.Units[50] = game.Units[kSquadron];
    game.Units[20].AC_Type[1] = testing_util::kSingleType;
    const CodeCase cases[] = {
        {"squadron 108's Mosquito in week 30", 108, 30, 4, 6},
        {"squadron 108's Mosquito in week 31", 108, 31, 4, 7},
        {"squadron 50's Mosquito", 50, 31, 4, 5},
        {"Fortress", 50, 10, 5, 9},
        {"no seventh British type", 50, 10, 6, 0},
        {"Do 217 in week 3", kGruppe, 3, 0, 12},
        {"Do 217 in week 4", kGruppe, 4, 0, 14},
        {"Bf 110 in week 5", kGruppe, 5, 1, 26},
        {"Bf 110 in week 9", kGruppe, 9, 1, 29},
        {"Bf 110 in week 14", kGruppe, 14, 1, 30},
        {"Bf 110 in week 15", kGruppe, 15, 1, 31},
        {"Ju 88 in week 23", kGruppe, 23, 2, 36},
        {"Ju 88 in week 36", kGruppe, 36, 2, 37},
        {"He 219 in week 27", kGruppe, 27, 3, 39},
        {"He 219 in week 28", kGruppe, 28, 3, 42},
        {"no fifth twin-engine type", kGruppe, 10, 4, 0},
        {"Bf 109 in week 23", 20, 23, 0, 47},
        {"Fw 190 in week 24", 20, 24, 1, 50},
        {"no third single-engine type", 20, 24, 2, 0},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        game.Current_Week = int16_t(c.week);
        const std::optional<int> code = Replacement_Type_Code(game, c.unit, c.position);
        EXPECT_EQ(code.value_or(0), c.code);
    }
}

TEST_F(ReplacementOrdersTest, GermanTypeListByEngines) {
    game.Current_Models[1] = 14;
    game.Current_Models[2] = kTwinType;
    game.Current_Models[4] = kTwinType;
    game.Current_Models[5] = testing_util::kSingleType;
    game.Current_Models[6] = testing_util::kSingleType;
    type(14, "Do 217N-2", "1014", 2);
    EXPECT_EQ(Replacement_Type_Names(game, kGruppe),
              (std::vector<std::string>{"Do 217N-2", "Bf 110G-4", "Ju 88C-6", "Bf 110G-4"}));
    game.Units[20].AC_Type[2] = testing_util::kSingleType;
    EXPECT_EQ(Replacement_Type_Names(game, 20),
              (std::vector<std::string>{"Fw 190A-5", "Fw 190A-5"}));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
