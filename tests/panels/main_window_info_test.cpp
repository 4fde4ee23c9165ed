// The information window and the panel buttons in the real main window: the planning buttons
// open the unit, airfield and city lists for each side (pictures of each), the boxes enlarge,
// reduce and close the windows, the German player cannot leave the unit list without a Gruppe
// on Alert, and the floating panels are dragged by their titles.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/setup_menu_fixture.h"
#include "../support/window_picture.h"
#include "core/game_messages.h"
#include "core/send_message.h"
#include "frontend/frm_amessage.h"
#include "frontend/frm_n_aircraft.h"
#include "panels/frm_qrvcp.h"
#include "panels/logic/info_lists.h"
#include "panels/main_window/frm_qrv.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using frontend::testing_util::SetupMenu;
namespace ui = platform::ui;

class MainWindowInfo : public SetupMenu {
protected:
    frmQRV& window() { return *main_window(); }

    // A new campaign on `side`: week 1 opens straight into planning, with no report.
    void start(int side) {
        start_new_campaign(side);
        ASSERT_TRUE(window().picPlanning.Enabled());
    }
    void picture(const std::string& name) {
        run_for(200);
        test_support::Window_Picture(app, window(), name);
    }
    // Clicks a list row as the player does: the row selected, then the release.
    void click_row(int list_index) {
        window().lstInfo.ListIndex(list_index);
        window().lstInfo.MouseUp(ui::kLeftButton, 0, 0, 0);
        run_for(50);
    }
    // Closes the notice that `control`'s click puts up, keeping its text.
    std::string click_and_close_notice(const ui::Control& control) {
        std::string text;
        driver.click(control);
        driver.call([this, &text] {
            frontend::frmAMessage* box = app.loaded<frontend::frmAMessage>();
            ASSERT_NE(box, nullptr) << "no notice is up";
            text = game.Answer_Text;
            driver.click_at(*box, box->ScaleWidth() - 30, box->ScaleHeight() - 4);
        });
        driver.run();
        run_for(50);
        return text;
    }
};

TEST_F(MainWindowInfo, TheBritishUnitListAtFullHeight) {
    start(1);
    frmQRV& w = window();
    click_past_notices(w.imgPButton[5]);
    EXPECT_EQ(game.Info_List_Kind, 3);
    EXPECT_TRUE(w.lstInfo.shown_on_screen());
    EXPECT_FALSE(w.picPlanning.Visible());
    EXPECT_EQ(w.picInfo.Height(), 762);
    EXPECT_EQ(w.lstInfo.Height(), 748);
    EXPECT_EQ(w.picInfo.Width(), 837);
    EXPECT_EQ(w.lblHeader.Caption(), kUnitHeader);
    EXPECT_EQ(w.lblMask.Caption(), "Unit Name");
    EXPECT_EQ(w.lstInfo.ListCount(), game.Unit_List_Count);
    EXPECT_GT(game.Unit_List_Count, 0);
    EXPECT_EQ(game.Current_Unit, 31);
    EXPECT_EQ(w.lstInfo.ListIndex(), 0);
    EXPECT_EQ(w.imgExit[11].Left(), 823);
    EXPECT_EQ(w.imgExit[10].Left(), 809);
    EXPECT_EQ(w.imgExit[8].Left(), 795);
    EXPECT_EQ(w.imgMMenu[6].ToolTipText(), "Next Squadron");
    EXPECT_FALSE(w.imgUnitS[1].Visible());
    EXPECT_EQ(w.imgUnitS[5].Top(), 717);
    picture("panels-british-unit-list");

    // A click on the Morale title sorts by morale, the mask over it.
    driver.click_at(w.lblHeader, 4066 / 15 + 1, 5);
    run_for(50);
    EXPECT_EQ(game.Info_Sort_Column, 4);
    EXPECT_EQ(w.lblMask.Caption(), " Morale");
    EXPECT_EQ(w.lblMask.Left(), 288);

    click(w.imgExit[10]);
    EXPECT_EQ(w.picInfo.Height(), 72);
    EXPECT_EQ(w.lstInfo.Height(), 56);
    click(w.imgExit[9]);
    EXPECT_EQ(w.picInfo.Height(), 762);
    EXPECT_EQ(w.lstInfo.Height(), 758);

    click_past_notices(w.imgExit[11]);
    EXPECT_FALSE(w.picInfo.Visible());
    EXPECT_TRUE(w.picPlanning.shown_on_screen());
    EXPECT_EQ(game.Info_List_Kind, 0);
}

TEST_F(MainWindowInfo, TheGermanUnitListWithTheUnitPanelsKeepsAGruppeOnAlert) {
    start(2);
    frmQRV& w = window();
    click_past_notices(w.imgPButton[5]);
    EXPECT_EQ(w.picInfo.Height(), 214);
    EXPECT_EQ(w.lstInfo.Height(), 210);
    EXPECT_TRUE(w.picUnitData.shown_on_screen());
    EXPECT_TRUE(w.PicUnitData2.Visible());
    EXPECT_TRUE(w.imgUnitS[1].Visible());
    EXPECT_EQ(w.imgUnitS[5].Top(), 166);
    EXPECT_EQ(w.imgMMenu[6].ToolTipText(), "Next Gruppe");
    EXPECT_EQ(game.Current_Unit, 1);
    EXPECT_EQ(w.cboAirfield.ListCount() > 0, true);
    picture("panels-german-unit-list");

    // Every listed Gruppe training: the list cannot close.
    for (int row = 1; row <= game.Unit_List_Count; ++row) {
        game.Units[game.Info_Unit_Ids[row]].Status = core::kStatusTraining;
    }
    EXPECT_EQ(click_and_close_notice(w.imgExit[11]), " At least one gruppen must be on alert!");
    EXPECT_TRUE(w.picInfo.Visible());
    EXPECT_EQ(game.Info_List_Kind, 3);

    // All of them committed: nothing could stand on Alert, and the list closes.
    for (int row = 1; row <= game.Unit_List_Count; ++row) {
        game.Units[game.Info_Unit_Ids[row]].Status = core::kStatusCommitted;
    }
    click(w.imgExit[7]);
    EXPECT_FALSE(w.picInfo.Visible());
    EXPECT_FALSE(w.picUnitData.Visible());
    EXPECT_FALSE(w.imgExit[7].Visible());
}

TEST_F(MainWindowInfo, TheAirfieldListWithTheRepairPanel) {
    start(2);
    frmQRV& w = window();
    click(w.imgPButton[3]);
    EXPECT_EQ(game.Selected_Target, 42);
    EXPECT_EQ(game.Info_List_Kind, 1);
    EXPECT_EQ(w.lblHeader.Caption(), kAirfieldHeader);
    EXPECT_EQ(w.lstInfo.ListCount(), game.Target_List_Count);
    EXPECT_EQ(game.Info_Target_Ids[w.lstInfo.ListIndex() + 1], 42);
    EXPECT_TRUE(w.picAirfield.shown_on_screen());
    EXPECT_EQ(w.picInfo.Height(), 269);
    EXPECT_EQ(w.imgRepair.Enabled(), game.German_Command_Points > 0);
    picture("panels-airfield-list");

    click_row(2);
    EXPECT_EQ(game.Selected_Target, game.Info_Target_Ids[3]);
}

TEST_F(MainWindowInfo, TheCityListWithTheFlakPanel) {
    start(2);
    frmQRV& w = window();
    click(w.imgPButton[1]);
    EXPECT_EQ(game.Selected_Target, 1);
    EXPECT_EQ(game.Info_List_Kind, 2);
    EXPECT_EQ(w.lblHeader.Caption(), kCityHeader);
    EXPECT_EQ(w.lstInfo.ListIndex(), 0);
    EXPECT_TRUE(w.picFlak.shown_on_screen());
    EXPECT_EQ(w.picInfo.Height(), 293);
    EXPECT_EQ(w.lblFlak.Caption(), "City Flak Points: " + core::Str(game.Targets[1].Flak_Strength));
    picture("panels-city-list");

    click_row(3);
    const int city = game.Info_Target_Ids[4];
    EXPECT_EQ(game.Selected_Target, city);
    EXPECT_EQ(w.lblFlak.Caption(),
              "City Flak Points: " + core::Str(game.Targets[city].Flak_Strength));
}

TEST_F(MainWindowInfo, TheBoxesResizeAndClosePanels) {
    start(1);
    frmQRV& w = window();
    w.picMessages.Visible(true);
    w.picMessages.ZOrder(0);
    click(w.imgExit[4]);
    EXPECT_EQ(w.picMessages.Height(), 141);
    EXPECT_EQ(w.Shape1.Height(), 141);
    EXPECT_EQ(w.Shape2.Height(), 123);
    EXPECT_EQ(w.lstMessages.Height(), 121);
    click(w.imgExit[5]);
    EXPECT_EQ(w.picMessages.Height(), 75);
    EXPECT_EQ(w.Shape2.Height(), 58);
    EXPECT_EQ(w.lstMessages.Height(), 56);

    w.picPlaneData.Visible(true);
    w.picPlaneData.Move(300, 300);
    w.picPlaneData.ZOrder(0);
    click(w.imgExit[13]);
    EXPECT_FALSE(w.picPlaneData.Visible());

    // The research window's place, and the weather's.
    driver.click(w.imgPButton[7]);
    driver.advance(100);
    driver.call([this] {
        frmQRVCP* research = app.loaded<frmQRVCP>();
        ASSERT_NE(research, nullptr);
        EXPECT_EQ(research->Left(), 6300);
        EXPECT_EQ(research->Top(), 4500);
        driver.click(research->imgExit[frmQRVCP::kCloseBox]);
    });
    driver.run();
    run_for(50);
    EXPECT_EQ(app.loaded<frmQRVCP>(), nullptr);
    click(w.imgPButton[0]);
    EXPECT_EQ(w.lblHeader.Caption(), " Tonight's Forecast");
    EXPECT_FALSE(w.picPlanning.Visible());
    for (const auto& [index, tip] :
         {std::pair{3, "Exit Planning Phase"}, std::pair{11, "Close Information Window"},
          std::pair{8, "Help"}}) {
        EXPECT_EQ(w.imgExit[index].ToolTipText(), tip);
    }
    EXPECT_EQ(w.imgPButton[3].ToolTipText(), "Review NJG Airfield Status ");
    EXPECT_EQ(w.imgPButton[0].Top(), 88);
    EXPECT_EQ(w.imgPButton[4].Top(), 24);
}

// The boxes of the developer panel, the main menu and the window controls, and the faces every
// box and planning button wears while held.
TEST_F(MainWindowInfo, TheRemainingBoxesAndTheFacesOfAPress) {
    start(1);
    frmQRV& w = window();
    w.picMenu1.Move(305, 595);
    w.picMenu1.Visible(true);
    w.picMenu1.ZOrder(0);
    run_for(20);
    click(w.imgExit[0]);
    EXPECT_FALSE(w.picMenu1.Visible());

    // The main menu's box only takes the location labels off the map: the city list the
    // planning button opened, with its labels shown, stays open.
    click(w.imgPButton[1]);
    int city = 0;
    for (int t : core::kLocations) {
        if (game.Targets[t].Kind == core::kKindCity) {
            city = t;
            break;
        }
    }
    ASSERT_NE(city, 0);
    ASSERT_TRUE(w.lblTarget[city].Visible()) << "the city list names the cities";
    driver.call([&w] { w.imgExit.Click(2); });
    driver.run();
    run_for(50);
    EXPECT_FALSE(w.lblTarget[city].Visible());
    EXPECT_TRUE(w.picInfo.Visible());
    EXPECT_EQ(game.Info_List_Kind, 2);
    EXPECT_EQ(game.Game_State, core::kStatePlanning);

    // "End Varnmoor" asks first; "No" keeps the game.
    driver.call([&w] { w.imgExit.Click(1); });
    answer_question(frontend::frmAnswer::kNo);
    EXPECT_EQ(app.loaded<frmQRV>(), &w);
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(game.Quitting);

    const struct {
        const char* what;
        ui::ControlArray<ui::Image>& array;
        int index, side, pressed, normal;
    } faces[] = {
        {"enlarge reports", w.imgExit, 4, 1, 361, 360},
        {"reduce information", w.imgExit, 10, 1, 363, 362},
        {"help", w.imgExit, 8, 1, 616, 615},
        {"campaign status", w.imgExit, 12, 1, 321, 320},
        {"end program", w.imgExit, 1, 1, 634, 633},
        {"weather", w.imgPButton, 0, 1, 371, 370},
        {"research", w.imgPButton, 7, 1, 621, 620},
        {"unit status, British", w.imgPButton, 5, 1, 381, 380},
        {"unit status, German", w.imgPButton, 5, 2, 381, 382},
    };
    for (const auto& c : faces) {
        SCOPED_TRACE(c.what);
        game.Player_Side = static_cast<int16_t>(c.side);
        c.array.MouseDown(c.index, ui::kLeftButton, 0, 0, 0);
        EXPECT_EQ(c.array[c.index].picture(), pictures.resource(c.pressed));
        c.array.MouseUp(c.index, ui::kLeftButton, 0, 0, 0);
        EXPECT_EQ(c.array[c.index].picture(), pictures.resource(c.normal));
    }
}

// Closing the command points report announces the week's aircraft; after week 1 it saves.
TEST_F(MainWindowInfo, TheCommandPointsReportSavesOnCloseAfterWeekOne) {
    start(1);
    frmQRV& w = window();
    const std::filesystem::path autosave = game.data_folder() / "Saved Games" / "AutoSave2.btl";
    for (int week : {1, 2}) {
        SCOPED_TRACE(week);
        game.Current_Week = static_cast<int16_t>(week);
        game.Info_List_Kind = 5;
        w.view_info();
        run_for(50);
        EXPECT_FALSE(w.picPlanning.Enabled());
        click_past_notices(w.imgExit[11]);
        EXPECT_TRUE(w.picPlanning.Enabled());
        EXPECT_EQ(std::filesystem::exists(autosave), week == 2);
    }
}

TEST_F(MainWindowInfo, TheClientsWeatherButtonTellsTheHost) {
    start(1);
    test_support::RecordingViews peer;
    game.views().install(static_cast<core::PeerLinkView&>(peer));
    game.Game_Mode = core::kModeClient;
    click(window().imgPButton[0]);
    ASSERT_EQ(peer.sent.size(), 1u);
    EXPECT_EQ(peer.sent[0].second, core::Planning_Button_Message());
    game.Game_Mode = core::kModeComputer;
    game.views().remove(static_cast<const core::PeerLinkView&>(peer));
}

TEST_F(MainWindowInfo, TitlesDragTheirPanelsButNotTheRaidPanel) {
    start(1);
    frmQRV& w = window();
    const struct {
        const char* what;
        ui::Control& title;
        ui::PictureBox& panel;
        bool moves;
    } cases[] = {
        {"Label1", w.Label1, w.picMessages, true},
        {"lblMenu(0)", w.lblMenu[0], w.picMenu1, true},
        {"lblMenu(1)", w.lblMenu[1], w.picMainMenu, true},
        {"lblMenu(6)", w.lblMenu[6], w.picPlaneData, true},
        {"lblMenu(2)", w.lblMenu[2], w.picRaids, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.panel.Move(300, 300);
        c.panel.Visible(true);
        c.panel.ZOrder(0);
        // The developer panel's title has no place of its own yet: it gets one left of the map,
        // where no panel covers it; the main menu's title gets its height.
        if (c.title.Width() == 0) c.title.Move(0, 400, 17, 15);
        if (c.title.Height() == 0) c.title.Height(15);
        c.title.Visible(true);
        c.title.ZOrder(0);
        run_for(20);
        driver.press_at(c.title, 5, 5);
        driver.move_at(c.title, 6, 5, ui::kLeftButton);
        driver.move_at(c.title, 6 + 15, 5 + 10, ui::kLeftButton);
        driver.release_at(c.title, 6 + 15, 5 + 10);
        run_for(50);
        EXPECT_EQ(c.panel.Left(), c.moves ? 315 : 300);
        EXPECT_EQ(c.panel.Top(), c.moves ? 310 : 300);
        c.panel.Visible(false);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
