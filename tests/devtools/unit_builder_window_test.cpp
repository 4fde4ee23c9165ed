// The unit builder's window: opening in state 200 on the side's first unit with the side's
// lists, the type choices, "OK" on focus, "New Unit" and its refusal, "Delete", the buttons
// refusing when there is no unit to edit, the side menu, and the state it was opened in given back
// on closing.
#include <gtest/gtest.h>

#include <string>

#include "../support/window_picture.h"
#include "devtools/frm_u_builder.h"
#include "devtools_fixture.h"
#include "platform/ui/application.h"

namespace devtools::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

class UnitBuilderWindowTest : public DevtoolsWindowTest {
protected:
    frmUBuilder& open(int side) {
        game.Player_Side = static_cast<int16_t>(side);
        frmUBuilder* window = Open_Unit_Builder(game);
        EXPECT_NE(window, nullptr);
        run_for(50);
        return *window;
    }
};

TEST_F(UnitBuilderWindowTest, OpensInItsOwnStateOnTheSidesFirstUnit) {
    game.Pending_Action = 100;
    frmUBuilder& w = open(core::kGerman);
    const int first = First_Unit_Of_Side(game, core::kGerman);
    EXPECT_EQ(game.Game_State, core::kStateUnitEditor);
    EXPECT_EQ(game.Current_Unit, first);
    EXPECT_EQ(w.Caption(), "Unit Number: " + std::to_string(first));
    EXPECT_EQ(w.txtUName.Text(), game.Units[first].Name.trimmed());
    EXPECT_EQ(w.cboACType[1].Text(), game.Aircraft_Types[game.Units[first].AC_Type[1]].Name.str());
    EXPECT_EQ(w.cboACType[3].ListCount(), 42);
    EXPECT_EQ(w.cboPType.ListCount(), 9);
    EXPECT_EQ(w.cboPType.List(4), "11 - Ju 88");
    test_support::Window_Picture(app, w, "devtools-unit-builder");
    w.Unload();
    run_for(20);
    EXPECT_EQ(game.Game_State, core::kStatePlanning);
    EXPECT_EQ(game.Pending_Action, 0);
}

// Closed, the builder gives back the phase it was opened in: planning goes on as planning, a
// night as a night.
TEST_F(UnitBuilderWindowTest, ClosingGivesBackTheStateItWasOpenedIn) {
    for (const int state : {0, core::kStatePlanning, core::kStateRaidPlanner, core::kStatePulse,
                            core::kStateNightRunning}) {
        SCOPED_TRACE(state);
        game.Game_State = static_cast<int16_t>(state);
        frmUBuilder& w = open(core::kBritish);
        EXPECT_EQ(game.Game_State, core::kStateUnitEditor);
        w.Unload();
        run_for(20);
        EXPECT_EQ(game.Game_State, state);
    }
    // A state set while it was open (a load, a new game) is the game's own and stays.
    game.Game_State = core::kStatePlanning;
    frmUBuilder& w = open(core::kBritish);
    game.Game_State = core::kStateNightRunning;
    w.Unload();
    run_for(20);
    EXPECT_EQ(game.Game_State, core::kStateNightRunning);
}

TEST_F(UnitBuilderWindowTest, TypeChoicesAreStoredAtOnce) {
    frmUBuilder& w = open(core::kGerman);
    const int unit = game.Current_Unit;
    w.cboACType[2].ListIndex(2);
    EXPECT_EQ(w.cboACType[2].Text(), "Do217J-2");
    EXPECT_EQ(game.Units[unit].AC_Type[2], 11);
    w.cboPType.ListIndex(4);
    EXPECT_EQ(game.Units[unit].Primary_Type, 11);
}

TEST_F(UnitBuilderWindowTest, OkStoresTheBoxesWithTheReadiness) {
    frmUBuilder& w = open(core::kBritish);
    const int unit = game.Current_Unit;
    w.txtMorale.Text("90");
    w.txtExperience.Text("80");
    w.txtNumAC[1].Text("20");
    w.txtNumACd[1].Text("10");
    click(w.cmdOK);
    EXPECT_EQ(w.txtReadiness.Text(), "72");
    EXPECT_EQ(game.Units[unit].Readiness, 72);
    EXPECT_EQ(game.Units[unit].AC_Ready[1], 20);
    EXPECT_EQ(game.Units[unit].AC_In_Repair[1], 4);
    w.cboACType[1].ListIndex(3);
    EXPECT_EQ(game.Units[unit].AC_Type[1], 3) << "Halifax II";
}

TEST_F(UnitBuilderWindowTest, AnEmptiedMoraleBoxStoresZeroOnTheNextStep) {
    frmUBuilder& w = open(core::kBritish);
    const int unit = game.Current_Unit;
    click(w.txtMorale);
    EXPECT_EQ(w.txtMorale.Text(), "");
    click(w.cmdNextU);
    EXPECT_EQ(game.Units[unit].Morale, 0);
}

TEST_F(UnitBuilderWindowTest, NewUnitTakesTheFirstFreeSlotOfTheSide) {
    frmUBuilder& w = open(core::kBritish);
    const int before = game.Current_Unit;
    game.Units[before].Arrival_Turn = 9;
    w.txtArrivalT.Text("9");
    const int free = Free_Unit_Slot(game, core::kBritish);
    ASSERT_GE(free, core::kBritishUnits.first);
    click(w.cmNewUnit);
    EXPECT_EQ(game.Current_Unit, free);
    EXPECT_EQ(game.Units[free].Side, core::kBritish);
    EXPECT_EQ(game.Units[free].Airfield, 0);
    EXPECT_EQ(w.Caption(), "Unit Number: " + std::to_string(free));
    EXPECT_EQ(w.txtUName.Text(), "None");
    EXPECT_EQ(w.txtMorale.Text(), "70");
    EXPECT_EQ(w.txtArrivalT.Text(), "0") << "the new unit's own arrival, not the last unit's";

    // With every British slot in use the button is refused and nothing changes.
    for (int u : core::kBritishUnits) game.Units[u].In_Use = 1;
    w.txtUName.Text("Kept");
    const std::size_t refused = refusals();
    click(w.cmNewUnit);
    EXPECT_EQ(refusals(), refused + 1);
    EXPECT_EQ(game.Current_Unit, free);
    EXPECT_EQ(w.txtUName.Text(), "Kept");
    EXPECT_EQ(w.Caption(), "Unit Number: " + std::to_string(free));
}

TEST_F(UnitBuilderWindowTest, DeleteFreesTheUnitAndShowsTheOneSteppedTo) {
    frmUBuilder& w = open(core::kBritish);
    const int unit = game.Current_Unit;
    game.Units[unit].Airfield = 9;
    game.Targets[9].Based_Unit = static_cast<int16_t>(unit);
    // The side's first unit steps back past the first slot to the side's last unit in use.
    int last = 0;
    for (int u : core::kUnits) {
        if (u != unit && game.Units[u].In_Use > 0 && game.Units[u].Side == core::kBritish) last = u;
    }
    ASSERT_NE(last, 0);
    click(w.cmdKill);
    EXPECT_EQ(game.Current_Unit, last);
    EXPECT_EQ(w.txtUName.Text(), game.Units[last].Name.trimmed());
    EXPECT_EQ(game.Units[unit].In_Use, 0);
    EXPECT_EQ(game.Targets[9].Based_Unit, 0);
    EXPECT_EQ(w.Caption(), "Unit Number: " + std::to_string(game.Current_Unit));
    EXPECT_EQ(Free_Unit_Slot(game, core::kBritish) <= unit, true);
}

TEST_F(UnitBuilderWindowTest, WithoutAUnitToEditTheButtonsOnlySound) {
    for (int u : core::kGermanUnits) game.Units[u].In_Use = 0;
    frmUBuilder& w = open(core::kGerman);
    const auto units = game.Units;
    const std::size_t refused = refusals();
    click(w.cmdNextU);
    click(w.cmdLastU);
    click(w.cmdKill);
    click(w.cmdOK);
    EXPECT_EQ(refusals(), refused + 4);
    EXPECT_EQ(game.Units, units);
    game.Current_Unit = 250;
    click(w.cmdNextU);
    EXPECT_EQ(refusals(), refused + 5);
    click(w.cmNewUnit);
    EXPECT_EQ(game.Current_Unit, core::kGermanUnits.first) << "a new unit still can be made";
    EXPECT_EQ(game.Units[core::kGermanUnits.first].Side, core::kGerman);
}

TEST_F(UnitBuilderWindowTest, TheSideMenuChangesTheSidePlayedAndTheLists) {
    frmUBuilder& w = open(core::kBritish);
    EXPECT_EQ(w.cboACType[1].ListCount(), 10);
    EXPECT_EQ(w.cboPType.ListCount(), 8);
    click(w.mnuSide);
    EXPECT_TRUE(w.picSideMenu.Visible());
    recorder.calls.clear();
    click(w.mnuGerman);
    EXPECT_FALSE(w.picSideMenu.Visible());
    EXPECT_EQ(game.Player_Side, core::kGerman);
    EXPECT_EQ(recorder.of("show_side_title"), std::vector<std::string>{"2"});
    EXPECT_EQ(w.cboACType[1].ListCount(), 42);
    EXPECT_EQ(w.cboPType.List(0), "None");
    EXPECT_EQ(w.cboPType.List(8), "15 - Fw 190");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace devtools::testing
