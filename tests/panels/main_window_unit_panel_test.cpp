// The unit panel, the airplane data panel and the raid panel on the real main window: the panels
// dressed for side and phase, the first Gruppe shown when the side is chosen, the controls where
// the panels have them, a Gruppe's record and groups, the airplane data panel's sizes and frames,
// and the raid panel as the German player sees an unplotted and an identified raid.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../support/window_picture.h"
#include "core/game.h"
#include "core/utilities.h"
#include "map/logic/raid_display.h"
#include "map/orders/map_orders.h"
#include "night_play_fixture.h"
#include "panels/logic/main_window_model.h"
#include "panels/logic/plane_data.h"
#include "panels/logic/unit_and_raid_panels.h"
#include "panels/main_window_layout.h"
#include "platform/ui/application.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace ui = platform::ui;
using Place = std::pair<int, int>;

constexpr int kRaid = test_support::kFixtureRaids[0].slot;

Place place(const ui::Control& c) {
    return {c.Left(), c.Top()};
}

class MainWindowUnitPanel : public testing_util::NightPlayWindow {
protected:
    // The German night at its first pulses, the first raid in the air.
    frmQRV& german_night() {
        load_fixture(core::kGerman);
        start_night();
        run_for(16000);
        return window();
    }
};

TEST_F(MainWindowUnitPanel, TheControlsStandWhereThePanelsHaveThem) {
    load_fixture(core::kGerman);
    frmQRV& w = window();
    struct Case {
        const char* name;
        const ui::Control& control;
        const ui::Control& container;
        Place at;
    };
    const Case cases[] = {
        {"lblUName", w.lblUName, w.picUnitData, {16, 24}},
        {"picAlert", w.picAlert, w.picUnitData, {108, 46}},
        {"lblAlert(2)", w.lblAlert[2], w.picAlert, {39, 1}},
        {"imgMMenu(7)", w.imgMMenu[7], w.picUnitData, {106, 19}},
        {"imgMMenu(6)", w.imgMMenu[6], w.picUnitData, {136, 19}},
        {"imgExit(7)", w.imgExit[7], w.picUnitData, {152, 2}},
        {"lblStatus", w.lblStatus, w.PicUnitData2, {10, 0}},
        {"lblFuel", w.lblFuel, w.PicUnitData2, {10, 48}},
        {"lblNkills", w.lblNkills, w.PicUnitData2, {10, 112}},
        {"imgAirplane(3)", w.imgAirplane[3], w.PicUnitData2, {16, 248}},
        {"lblAC(4)", w.lblAC[4], w.PicUnitData2, {0, 332}},
        {"imgMMenu(8)", w.imgMMenu[8], w.PicUnitData2, {138, 10}},
        {"imgMMenu(12)", w.imgMMenu[12], w.PicUnitData2, {138, 10}},
        {"imgMMenu(9)", w.imgMMenu[9], w.PicUnitData2, {138, 38}},
        {"imgMMenu(10)", w.imgMMenu[10], w.PicUnitData2, {138, 66}},
        {"imgMMenu(4)", w.imgMMenu[4], w.picRaids, {96, 20}},
        {"imgMMenu(5)", w.imgMMenu[5], w.picRaids, {66, 20}},
        {"imgPData(2)", w.imgPData[2], w.picPlaneData, {152, 30}},
        {"lblPData(10)", w.lblPData[10], w.picPlaneData, {167, 139}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control.Container(), &c.container);
        EXPECT_EQ(place(c.control), c.at);
    }
    EXPECT_EQ(w.lblAlert[1].ToolTipText(), "Commited Gruppe");
}

// A new player pauses the night to learn the panels: the Gruppe's buttons, greyed while paused,
// still name their orders and keys.
TEST_F(MainWindowUnitPanel, EveryOrderButtonNamesItsOrderEvenWhilePaused) {
    frmQRV& w = german_night();
    game.German_Pause = false;
    click(w.imgMMenu[16]);
    ASSERT_FALSE(game.Game_Running) << "paused";
    ASSERT_FALSE(w.PicUnitData2.Enabled());
    const struct {
        int index;
        const char* tip;
    } cases[] = {
        {6, "Next Gruppe (Click or Press \"X\")"},
        {7, "Previous Gruppe (Click ror Press \"Z\")"},
        {8, "Intercept a Raid (Click or Press \"A\")"},
        {9, "Patrol (Click or press \"S\")"},
        {10, "Return Gruppe to Base (Click or Press \"R\")"},
        {4, "Next Raid (Click or Press \"W\")"},
        {5, "Previous Raid (Click or Press \"Q\")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        const ui::Image& button = w.imgMMenu[c.index];
        ASSERT_TRUE(button.shown_on_screen());
        driver.move_at(button, 4, 4);
        run_for(ui::Tooltip::kDelayMs + 50);
        EXPECT_EQ(app.tooltip(), &button);
        EXPECT_EQ(button.ToolTipText(), c.tip);
        if (c.index == 10) test_support::Window_Picture(app, w, "panels-tooltip-paused-night");
    }
}

TEST_F(MainWindowUnitPanel, SetupGuiBySideAndPhase) {
    load_fixture(core::kGerman);
    frmQRV& w = window();
    struct Case {
        const char* name;
        int side, state;
        int details_height, raids_height;
        bool unit_panels, raids;
        Place exit_planning;
    };
    const Case cases[] = {
        {"German planning", core::kGerman, core::kStatePlanning, 350, -1, false, false, {10, 216}},
        {"British planning",
         core::kBritish,
         core::kStatePlanning,
         250,
         -1,
         false,
         false,
         {10, 248}},
        {"German night", core::kGerman, core::kStateNightRunning, 345, 250, true, true, {10, 216}},
        {"British night",
         core::kBritish,
         core::kStateNightRunning,
         345,
         320,
         false,
         true,
         {10, 248}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Game_State = core::kStatePlanning;
        game.Player_Side = static_cast<int16_t>(c.side);
        Setup_GUI(w);
        game.Game_State = static_cast<int16_t>(c.state);
        Setup_GUI(w);
        EXPECT_EQ(w.PicUnitData2.Height(), c.details_height);
        if (c.raids_height > 0) {
            EXPECT_EQ(w.picRaids.Height(), c.raids_height);
        }
        EXPECT_EQ(w.picUnitData.Visible(), c.unit_panels);
        EXPECT_EQ(w.PicUnitData2.Visible(), c.unit_panels);
        EXPECT_EQ(w.picRaids.Visible(), c.raids);
        EXPECT_EQ(place(w.imgPButton[6]), c.exit_planning);
    }
}

TEST_F(MainWindowUnitPanel, SetupGuiAtTheCampaignsEnd) {
    load_fixture(core::kBritish);
    frmQRV& w = window();
    struct Case {
        int week, test_level;
        bool panels_shown;
        int button1_top;
    };
    // The planning buttons stay where the end of the campaign put them after week 44, and so do
    // the panels; the last week is planned with them. At test level 0 everything comes back.
    const Case cases[] = {
        {43, 2, true, 120}, {44, 2, true, 120}, {45, 2, false, 56}, {45, 0, true, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE("week " + std::to_string(c.week) + " level " + std::to_string(c.test_level));
        game.Game_State = core::kStatePlanning;
        game.Current_Week = static_cast<int16_t>(c.week);
        game.Test_Level = static_cast<int16_t>(c.test_level);
        w.imgPButton[1].Top(56);
        Setup_GUI(w);
        EXPECT_EQ(w.picPlanning.Visible(), c.panels_shown);
        EXPECT_EQ(w.picOpns.Visible(), c.panels_shown);
        EXPECT_EQ(w.picMainMenu.Visible(), c.panels_shown);
        EXPECT_EQ(w.imgPButton[1].Top(), c.button1_top);
    }
}

TEST_F(MainWindowUnitPanel, SelectSideShowsTheFirstGruppeAtAlertOrCommitted) {
    load_fixture(core::kGerman);
    frmQRV& w = window();
    std::vector<int> in_service;
    for (int unit : core::kGermanUnits) {
        game.Units[unit].Status = core::kStatusRest;
        if (core::Unit_Available(game, unit, core::kGerman)) in_service.push_back(unit);
    }
    ASSERT_GE(in_service.size(), 2u);
    const int first = in_service[0], second = in_service[1];
    game.Units[first].Status = core::kStatusCommitted;
    game.Units[second].Status = core::kStatusAlert;
    Select_Side(game);
    EXPECT_EQ(game.Current_Unit, first);
    EXPECT_EQ(w.lblUName.Caption(), game.Units[first].Name.trimmed());
    EXPECT_EQ(game.Current_Mission, 31);

    // None: the panel keeps what it showed and the current unit is left past the Gruppen.
    game.Units[first].Status = core::kStatusRecovery;
    game.Units[second].Status = core::kStatusTraining;
    Select_Side(game);
    EXPECT_EQ(game.Current_Unit, 31);
    EXPECT_EQ(w.lblUName.Caption(), game.Units[first].Name.trimmed());
}

TEST_F(MainWindowUnitPanel, SelectSideShowsTheFirstRaid) {
    load_fixture(core::kBritish);
    frmQRV& w = window();
    game.Current_Mission = 0;
    Select_Side(game);
    EXPECT_EQ(game.Current_Mission, 31);
    EXPECT_EQ(w.lblRaidNumber.Caption(), "Raid " + game.Missions[31].Name);
}

TEST_F(MainWindowUnitPanel, AMissingSquadronInsigniaShowsTheCrest) {
    load_fixture(core::kBritish);
    frmQRV& w = window();
    const int squadron = 40;
    game.Units[squadron].Insignia = 9999;
    Get_Unit(game, squadron, 1);
    EXPECT_EQ(w.imgUInsignia.picture(), w.app().pictures().resource(187));
    EXPECT_EQ(w.imgUInsignia.Top(), 45);
    game.Units[squadron].Insignia = 1140;
    Get_Unit(game, squadron, 1);
    EXPECT_NE(w.imgUInsignia.picture(), w.app().pictures().resource(187));
}

TEST_F(MainWindowUnitPanel, TheGermanNightWithUnitPanelAndTabs) {
    frmQRV& w = german_night();
    ASSERT_TRUE(core::kGermanUnits.contains(game.Current_Unit));
    const core::Unit& u = game.Units[game.Current_Unit];
    EXPECT_TRUE(w.picUnitData.shown_on_screen());
    EXPECT_TRUE(w.PicUnitData2.shown_on_screen());
    EXPECT_TRUE(w.picAlert.shown_on_screen());
    EXPECT_EQ(w.lblUName.Caption(), u.Name.trimmed());
    EXPECT_TRUE(w.ImgUInsignia2.Visible());
    EXPECT_TRUE(w.imgAirplane[1].Visible());
    EXPECT_EQ(w.lblAC[1].Caption().find(" out of"), std::string::npos)
        << "by night the type ends it";
    EXPECT_EQ(w.lblNLosses.Caption().rfind("Total Losses : ", 0), 0u);
    test_support::Window_Picture(app, w, "panels-german-night-unit-panel");
}

TEST_F(MainWindowUnitPanel, TwoAircraftTypesCompared) {
    frmQRV& w = german_night();
    // The right button on the first Staffel's picture opens the panel for its type.
    driver.press(w.imgAirplane[1], ui::kRightButton);
    driver.release(w.imgAirplane[1], ui::kRightButton);
    run_for(50);
    EXPECT_EQ(game.Current_Staffel, 1);
    EXPECT_EQ(place(w.shpStaffel), (Place{14, 146})) << "the frame round the picture";
    EXPECT_TRUE(w.picPlaneData.shown_on_screen());
    struct Sizes {
        int width;
        Place at;
        int close_left;
    };
    auto expect_sizes = [&w](const Sizes& s) {
        EXPECT_EQ(w.picPlaneData.Width(), s.width);
        EXPECT_EQ(w.picPlaneData.Height(), 158);
        EXPECT_EQ(place(w.picPlaneData), s.at);
        EXPECT_EQ(w.imgExit[13].Left(), s.close_left);
        EXPECT_EQ(w.Shape6[0].Width(), s.width);
        EXPECT_EQ(w.Shape6[0].Height(), 158);
        EXPECT_EQ(w.Shape6[1].Width(), s.width - 4);
        EXPECT_EQ(w.Shape6[1].Height(), 141);
    };
    expect_sizes({152, {200, 400}, 138});
    EXPECT_EQ(w.lblPData[0].Caption(),
              game.Aircraft_Types[game.Selected_Aircraft_Type].Name.trimmed());

    // A newer type offered beside it.
    game.Replacement_Aircraft_Type = 39;
    Plane_Data(game, 2);
    run_for(50);
    expect_sizes({288, {350, 250}, 274});
    EXPECT_EQ(w.lblPData[11].Caption(), game.Aircraft_Types[39].Name.trimmed());
    EXPECT_EQ(w.lblPData[7].Caption().rfind("Firepower: ", 0), 0u);
    test_support::Window_Picture(app, w, "panels-two-aircraft-types");

    // The left button frames another Staffel and closes the panel.
    driver.click(w.imgAirplane[2]);
    run_for(50);
    EXPECT_FALSE(w.picPlaneData.Visible());
    EXPECT_EQ(game.Current_Staffel, 2);
}

TEST_F(MainWindowUnitPanel, TheRaidPanelAsTheGermanPlayerSeesIt) {
    frmQRV& w = german_night();
    core::Mission& m = game.Missions[kRaid];
    ASSERT_GT(m.Mission_Type, 0);
    game.Current_Mission = kRaid;

    m.Plotted = 0;
    m.Identified = 0;
    map::Get_Raid(game, kRaid);
    EXPECT_EQ(w.lblRaidNumber.Caption(), "Unknown");
    EXPECT_EQ(w.lblMAircraftN.Caption(), "Strength: Unknown");
    EXPECT_TRUE(w.picInterceptors.Visible());
    EXPECT_EQ(w.lblInterceptors.Caption(), "Intercepting Units: 0");
    EXPECT_FALSE(w.lstInterceptors.Enabled());
    test_support::Window_Picture(app, w, "planner-raid-panel-unplotted");

    m.Plotted = 1;
    m.Identified = 1;
    game.Missions[game.Current_Unit].Target_Mission = kRaid;
    map::Get_Raid(game, kRaid);
    EXPECT_EQ(w.lblRaidNumber.Caption(), "Raid " + m.Name);
    EXPECT_EQ(w.lblMAircraftN.Caption(), "Strength: " + map::Raid_Size_Word(m.Aircraft));
    EXPECT_EQ(w.lblInterceptors.Caption(), "Intercepting Units:");
    ASSERT_EQ(w.lstInterceptors.ListCount(), 1);
    EXPECT_EQ(w.lstInterceptors.ItemData(0), game.Current_Unit);
    EXPECT_TRUE(w.lstInterceptors.Enabled());
    test_support::Window_Picture(app, w, "planner-raid-panel-identified");

    // A row selects its unit by number, whatever unit the panel showed before.
    const int interceptor = game.Current_Unit;
    game.Current_Unit = 31;
    w.lstInterceptors.ListIndex(0);
    EXPECT_EQ(game.Current_Unit, interceptor);
}

// The raid panel's word of refusal stands only while it is true. Said of the shown raid by A and
// a click on its icon, it goes (and the raid's lines come back) once the raid is plotted or sets
// off, when another raid is shown and when the next pulse redraws the panel; the raid redrawn as
// it stood keeps it.
TEST_F(MainWindowUnitPanel, TheRaidPanelsWordOfRefusalGoesOnceItIsNoLongerTrue) {
    frmQRV& w = german_night();
    core::Mission& m = game.Missions[kRaid];
    ASSERT_GT(m.Mission_Type, 0);
    const core::Mission flying = m;
    const std::string not_plotted =
        "This raid is not plotted yet: no Gruppe can be sent against it.";
    const std::string forming_up =
        "This raid is still forming up: a Gruppe can go once it is on its way.";
    const auto plotted_on_its_way = [this, &m] {
        m.Plotted = 1;
        m.Identified = 1;
        m.Activity = core::kActivityFlying;
        map::Get_Raid(game, kRaid);
    };
    const auto next_pulse = [this] {
        StateOnlyRuns state_only(*this);
        const int pulse = game.Current_Pulse;
        for (int64_t ran = 0; ran < 20000 && game.Current_Pulse == pulse; ran += 250) {
            run_for(250);
        }
        ASSERT_GT(game.Current_Pulse, pulse) << "no pulse ran";
    };
    struct Case {
        const char* name;
        int plotted, activity;
        const std::string& word;
        std::function<void()> then;
        bool stays;
    };
    const Case cases[] = {
        {"redrawn as it stood", 0, core::kActivityFlying, not_plotted,
         [this] { map::Get_Raid(game, kRaid); }, true},
        {"plotted", 0, core::kActivityFlying, not_plotted, plotted_on_its_way, false},
        {"on its way", 1, core::kActivityAssemblingLast, forming_up, plotted_on_its_way, false},
        {"another raid shown", 0, core::kActivityFlying, not_plotted,
         [this] { map::Get_Raid(game, kRaid + 1); }, false},
        {"the next pulse", 0, core::kActivityFlying, not_plotted, next_pulse, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m = flying;
        m.Plotted = static_cast<int16_t>(c.plotted);
        m.Identified = 0;
        m.Activity = static_cast<int16_t>(c.activity);
        game.Current_Mission = kRaid;
        map::Get_Raid(game, kRaid);
        if (game.Pending_Action != map::kModeIntercept) driver.key('A');
        run_for(50);
        ASSERT_EQ(game.Pending_Action, map::kModeIntercept) << "A set no intercept mode";
        click(w.imgRaid);
        ASSERT_TRUE(w.lblRaidWord.shown_on_screen());
        ASSERT_EQ(w.lblRaidWord.Caption(), c.word);

        c.then();
        EXPECT_EQ(w.lblRaidWord.Visible(), c.stays);
        if (!c.stays && game.Missions[kRaid].Plotted > 0) {
            EXPECT_EQ(w.lblRaidNumber.Caption(), "Raid " + m.Name) << "the raid's lines are back";
        }
    }
}

// A press on a flight's heading line is the map's: with a patrol order pending, the Gruppe patrols
// at the point pressed, as it would a pixel beside the line.
TEST_F(MainWindowUnitPanel, APressOnAFlightsHeadingLineIsTheMaps) {
    frmQRV& w = german_night();
    const int gruppe = game.Current_Unit;
    ASSERT_TRUE(core::kGermanSorties.contains(gruppe));
    // A point of a shown heading line of the map in front where the line, not an icon, is under
    // the pointer; the night runs on, a pulse at a time, until a plotted raid shows one.
    ui::PictureBox& map = w.picMap2.shown_on_screen() ? w.picMap2 : w.picMap;
    ui::ControlArray<ui::Line>& lines = &map == &w.picMap2 ? w.linFacing2 : w.linFacing;
    const ui::Line* line = nullptr;
    int x = 0, y = 0;
    const auto find_line = [&] {
        for (int slot : core::kBritishRaids) {
            if (!lines.exists(slot) || !lines[slot].shown_on_screen()) continue;
            const ui::Line& l = lines[slot];
            for (int step = 10; step >= 5; --step) {
                const int px = l.X1() + (l.X2() - l.X1()) * step / 10;
                const int py = l.Y1() + (l.Y2() - l.Y1()) * step / 10;
                const platform::render::Point at = l.screen_origin();
                if (app.control_at(at.x + px - l.Left(), at.y + py - l.Top()) != &l) continue;
                line = &l;
                x = px;
                y = py;
                return;
            }
        }
    };
    find_line();
    for (int pulse = 0; pulse < 40 && line == nullptr && game.Game_State != core::kStatePlanning;
         ++pulse) {
        {
            StateOnlyRuns state_only(*this);
            run_for(8000);
        }
        find_line();
    }
    ASSERT_NE(line, nullptr) << "no heading line is clear of the icons";

    driver.key('S');
    run_for(50);
    ASSERT_EQ(game.Pending_Action, map::kModePatrol);
    driver.click_at(*line, x - line->Left(), y - line->Top());
    run_for(50);
    const float scale = &map == &w.picMap2 ? 2.0F : 1.0F;
    EXPECT_EQ(game.Pending_Action, 0) << "the press did not reach the map";
    EXPECT_FLOAT_EQ(game.Missions[gruppe].Dest_X, scale * static_cast<float>(x));
    EXPECT_FLOAT_EQ(game.Missions[gruppe].Dest_Y, scale * static_cast<float>(y));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
