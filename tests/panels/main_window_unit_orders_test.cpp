// The unit command panel, the flak and the repair buttons in the real main window: the buttons'
// faces, the replacement button held down, the status chosen for several selected units and the
// unit panel following it, and a flak point moved by a click.
#include <gtest/gtest.h>

#include <string>

#include "../support/setup_menu_fixture.h"
#include "frontend/frm_n_aircraft.h"
#include "panels/logic/replacement_orders.h"
#include "panels/main_window/frm_qrv.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using frontend::testing_util::SetupMenu;
namespace ui = platform::ui;

class MainWindowUnitOrders : public SetupMenu {
protected:
    frmQRV& window() { return *main_window(); }

    // The German planning phase of week 1 with the list of `kind` open.
    void open_list(int planning_button) {
        start_new_campaign(core::kGerman);
        click_past_notices(window().imgPButton[planning_button]);
    }
    ui::Picture face(int id) { return window().app().pictures().resource(id); }
};

TEST_F(MainWindowUnitOrders, HeldReplacementButtonIssuesAnAircraftEveryTickAndOneOnRelease) {
    open_list(5);
    frmQRV& w = window();
    const int u = game.Current_Unit;
    ASSERT_TRUE(core::kGermanUnits.contains(u));
    core::Unit& unit = game.Units[u];
    unit.AC_Ready[1] = 2;
    unit.AC_In_Repair[1] = 0;
    const int base = game.Aircraft_Types[unit.AC_Type[1]].Base_Type;
    game.Replacement_Pool[base] = 20;
    game.Current_Staffel = 1;

    driver.press(w.imgUnitS[kAddReplacements]);
    run_for(50);
    EXPECT_EQ(w.imgUnitS[kAddReplacements].picture(), face(510)) << "the pressed face";
    driver.release(w.imgUnitS[kAddReplacements]);
    run_for(400);
    EXPECT_EQ(w.imgUnitS[kAddReplacements].picture(), face(515));
    EXPECT_TRUE(w.imgRAc.Visible());
    EXPECT_TRUE(w.lblReplaceA[0].Visible());
    EXPECT_EQ(w.lblReplaceA[0].Caption(), " 20");
    EXPECT_FALSE(w.cboReplaceA.Visible());

    driver.press(w.imgRAc);
    run_for(950);
    EXPECT_EQ(unit.AC_Ready[1], 5) << "three ticks of 300 ms";
    EXPECT_EQ(game.Repeat_Button, 5);
    driver.release(w.imgRAc);
    run_for(700);
    EXPECT_EQ(unit.AC_Ready[1], 6) << "one more by the release's click, and no tick after it";
    EXPECT_EQ(game.Repeat_Button, 0);
    EXPECT_FALSE(w.tmrButtonP.Enabled());
    EXPECT_EQ(game.Replacement_Pool[base], 16);
    EXPECT_EQ(w.lblReplaceA[0].Caption(), " 16");
}

TEST_F(MainWindowUnitOrders, StatusChosenForTheSelectedRowsLeavesTheLastOneSelected) {
    open_list(5);
    frmQRV& w = window();
    ASSERT_GE(w.lstInfo.ListCount(), 4);
    for (int row = 1; row <= 4; ++row) {
        game.Units[game.Info_Unit_Ids[row]].Status = core::kStatusAlert;
    }
    click(w.imgUnitS[2]);
    run_for(300);
    EXPECT_TRUE(w.cboUStatus.Visible());
    EXPECT_EQ(w.lstInfo.MultiSelect(), 2);
    driver.call([&w] {
        w.lstInfo.ListIndex(-1);
        w.lstInfo.Selected(1, true);
        w.lstInfo.Selected(3, true);
        w.cboUStatus.ListIndex(2);
    });
    run_for(300);
    EXPECT_EQ(game.Units[game.Info_Unit_Ids[1]].Status, core::kStatusAlert);
    EXPECT_EQ(game.Units[game.Info_Unit_Ids[2]].Status, core::kStatusRest);
    EXPECT_EQ(game.Units[game.Info_Unit_Ids[3]].Status, core::kStatusAlert);
    EXPECT_EQ(game.Units[game.Info_Unit_Ids[4]].Status, core::kStatusRest);
    EXPECT_EQ(w.lstInfo.SelCount(), 1);
    EXPECT_TRUE(w.lstInfo.Selected(3));
    EXPECT_EQ(game.Info_List_Row, 4);
    EXPECT_NE(w.lstInfo.List(3).find("Rest"), std::string::npos) << w.lstInfo.List(3);
}

// The Gruppe Status panel follows a status change at once, whether by the keys 1, 2, 3 or by the
// status list: it shows the changed Gruppe with its new status, as the unit list does.
TEST_F(MainWindowUnitOrders, TheUnitPanelShowsTheNewStatusOfTheGruppeChanged) {
    open_list(5);
    frmQRV& w = window();
    ASSERT_GE(w.lstInfo.ListCount(), 2);
    // The first row picked as a player picks it: its Gruppe is the one the panel shows.
    game.Units[game.Info_Unit_Ids[1]].Status = core::kStatusAlert;
    driver.click_at(w.lstInfo, 10, 5);
    run_for(300);
    const int shown = game.Info_Unit_Ids[1];
    ASSERT_EQ(game.Current_Unit, shown);
    ASSERT_EQ(w.lblStatus.Caption(), "Status: Alert");
    const struct {
        const char* how;
        int status;
        const char* caption;
    } cases[] = {{"key 2", core::kStatusTraining, "Status: Training"},
                 {"key 3", core::kStatusRest, "Status: Rest"},
                 {"key 1", core::kStatusAlert, "Status: Alert"},
                 {"list", core::kStatusRest, "Status: Rest"},
                 {"list", core::kStatusTraining, "Status: Training"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " " + c.caption);
        if (std::string(c.how) == "list") {
            click(w.imgUnitS[2]);
            run_for(300);
            driver.call([&w, &c] { w.cboUStatus.ListIndex(c.status); });
        } else {
            driver.key('1' + c.status);
        }
        run_for(300);
        ASSERT_EQ(game.Current_Unit, shown);
        EXPECT_EQ(game.Units[shown].Status, c.status);
        EXPECT_EQ(w.lblStatus.Caption(), c.caption);
        EXPECT_NE(w.lstInfo.List(0).find(c.caption + std::string("Status: ").size()),
                  std::string::npos)
            << w.lstInfo.List(0);
    }
}

TEST_F(MainWindowUnitOrders, FlakButtonMovesAPointToTheSelectedCity) {
    open_list(1);
    frmQRV& w = window();
    ASSERT_TRUE(w.picFlak.Visible());
    const int city = game.Selected_Target;
    ASSERT_EQ(game.Targets[city].Kind, core::kKindCity);
    game.Flak_Reserves = 3;
    game.Targets[city].Flak_Strength = 2;
    game.Targets[city].Flak_Max = 2;
    driver.press(w.imgChangeFlak[0]);
    run_for(50);
    EXPECT_EQ(w.imgChangeFlak[0].picture(), face(565));
    driver.release(w.imgChangeFlak[0]);
    run_for(100);
    EXPECT_EQ(w.imgChangeFlak[0].picture(), face(564));
    EXPECT_EQ(game.Targets[city].Flak_Strength, 3);
    EXPECT_EQ(game.Flak_Reserves, 2);
    EXPECT_EQ(w.lblFlak.Caption(), "City Flak Points:  3");
    EXPECT_EQ(w.LblFlakR.Caption(), "Flak Reserves:  2");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
