// The raid planner on the real main window: "Plan RAF Raid" opens it (warning without points, with
// the week-1 assistant), a raid is created, typed, aimed, manned and routed through its controls,
// held take-off buttons repeat their step, "Exit Raid Planning" closes it (asking while a raid
// has no aircraft), and the same plan made with no window ends in the same records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/fixture_night.h"
#include "../support/rules_harness.h"
#include "../support/setup_menu_fixture.h"
#include "../support/window_picture.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "frontend/frm_popup.h"
#include "map/logic/map_scroll.h"
#include "map/orders/raid_planner.h"
#include "platform/audio/recording_device.h"
#include "platform/ui/combo_drop_down.h"
#include "platform/ui/keys.h"
#include "simulation/clock.h"
#include "simulation/routes.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace ui = platform::ui;
using frontend::frmAnswer;
using frontend::testing_util::SetupMenu;

constexpr int kPlanRaid = 2;
constexpr int kExitPlanner = 6;
// The sound buffers of the warning (sound 101) and of a refused step (sound 100).
constexpr int kWarningBuffer = 33, kRefusalBuffer = 7;
const platform::render::Color kWhite = platform::render::kWhite;

class MainWindowRaidPlanner : public SetupMenu {
protected:
    frmQRV& window() { return *main_window(); }

    // A British campaign against the computer with the planner open.
    void open_planner() {
        start_new_campaign(core::kBritish);
        game.British_Command_Points = 10;
        click(window().imgPButton[kPlanRaid]);
        ASSERT_TRUE(window().picBMission.Visible());
    }

    // Chooses row `row` of a combo box or list as the player's click does.
    template <class List>
    void choose(List& list, int row) {
        driver.call([&list, row] { list.ListIndex(row); });
        driver.run();
        driver.run_for(50);
    }

    int row_of(const platform::ui::ComboBox& combo, int record) {
        for (int i = 0; i < combo.ListCount(); ++i) {
            if (combo.ItemData(i) == record) return i;
        }
        return -1;
    }

    // The raid shown typed Main Force and aimed at the first city.
    int aim_shown_raid() {
        frmQRV& w = window();
        choose(w.CboMissionT, 0);
        const int city = test_support::Nth_Location(game, core::kKindCity, 2);
        choose(w.cboTargets, row_of(w.cboTargets, city));
        return game.Current_Mission;
    }

    // A raid created, typed Main Force and aimed at the first city.
    int typed_and_aimed_raid() {
        click(window().imgNewM);
        return aim_shown_raid();
    }
};

TEST_F(MainWindowRaidPlanner, APlayerPlansARaidStepByStep) {
    open_planner();
    frmQRV& w = window();
    EXPECT_EQ(w.lblMenu[3].Caption(), "RAF Mission Planner");
    EXPECT_FALSE(w.CboMissionT.Enabled());
    EXPECT_FALSE(w.imgBMenu[0].Enabled()) << "no raid yet";

    click(w.imgNewM);
    const int slot = game.Current_Mission;
    ASSERT_EQ(slot, 31);
    EXPECT_EQ(game.British_Command_Points, 8);
    EXPECT_EQ(w.lblCPoints.Caption(), " Command Points:  8");
    EXPECT_TRUE(w.CboMissionT.Enabled());
    EXPECT_EQ(w.Label8.ForeColor(), kWhite);

    choose(w.CboMissionT, 0);
    EXPECT_EQ(game.Missions[slot].Mission_Type, core::kMissionMainForce);
    EXPECT_EQ(game.Pending_Action, map::kPickTargetAction);
    EXPECT_EQ(game.Game_State, core::kStateRaidPlanner);
    ASSERT_GT(w.cboTargets.ListCount(), 0);

    const int city = test_support::Nth_Location(game, core::kKindCity, 2);
    choose(w.cboTargets, row_of(w.cboTargets, city));
    const core::Mission& m = game.Missions[slot];
    EXPECT_EQ(m.Target, city);
    EXPECT_EQ(m.Takeoff_Pulse, game.Sunset_Pulse);
    EXPECT_FALSE(w.CboMissionT.Enabled()) << "the type is locked once aimed";
    EXPECT_TRUE(w.imgMTime[0].Enabled());
    EXPECT_TRUE(w.imgpCP[2].Enabled());
    EXPECT_EQ(w.lblTakeOffP.Caption(), simulation::Pulse_To_Time(m.Takeoff_Pulse) + " hrs");
    EXPECT_EQ(w.lblTakeoff.Caption(), w.lblTakeOffP.Caption()) << "the raid panel's copy";
    ASSERT_GT(w.lstAvailableU.ListCount(), 2);

    // Two squadrons by their rows; each row carries its unit.
    const int first = w.lstAvailableU.ItemData(0);
    choose(w.lstAvailableU, 0);
    choose(w.lstAvailableU, 0);
    EXPECT_EQ(game.Units[first].Assigned_Mission, slot);
    EXPECT_EQ(m.Unit_Count, 2);
    EXPECT_EQ(w.lstAssignedU.ListCount(), 2);
    EXPECT_EQ(w.lblACTotal.Caption(), "Number of Planes: " + core::Str(m.Aircraft));
    EXPECT_TRUE(w.imgBMenu[3].Enabled());
    EXPECT_TRUE(w.imgAddAll[1].Enabled());
    EXPECT_TRUE(game.Raid_Planning_Complete);

    // "Move Waypoint 3", then the map's click drops it.
    EXPECT_EQ(w.imgpCP[2].ToolTipText(), "Move Waypoint 3");
    click(w.imgpCP[2]);
    EXPECT_EQ(game.Moving_Waypoint, 12);
    map::Set_Route_Point(game, slot, game.Moving_Waypoint, m.Waypoint3_X - 40, m.Waypoint3_Y + 30);
    run_for(100);
    EXPECT_EQ(w.lblTDistanceP.Caption(), w.lblTDistance.Caption());

    // One step later and back.
    const int takeoff = m.Takeoff_Pulse;
    click(w.imgMTime[1]);
    EXPECT_EQ(m.Takeoff_Pulse, takeoff + 1);
    click(w.imgMTime[0]);
    EXPECT_EQ(m.Takeoff_Pulse, takeoff);

    // The tooltips of the route's markers tell the times.
    w.imgCP2.MouseMove(1, 0, 0, 0, 0);
    EXPECT_EQ(w.imgCP2[1].ToolTipText(), map::Route_Point_Tooltip(game, 1));
    EXPECT_TRUE(w.imgCP2[1].ToolTipText().ends_with(" Hrs"));
    EXPECT_TRUE(w.lblMenu[0].Caption().starts_with("X: ")) << "the developer panel's readout";
    EXPECT_TRUE(w.lblMenu[0].Caption().ends_with("Flight Pulses: " +
                                                 core::Str(game.Targets[city].Pulses_To_Target)));

    test_support::Window_Picture(app, w, "planner-raid");

    click(w.imgExit[kExitPlanner]);
    EXPECT_FALSE(w.picBMission.Visible());
    EXPECT_TRUE(w.picPlanning.Visible());
    EXPECT_EQ(game.Game_State, core::kStatePlanning);
    EXPECT_EQ(m.Activity, core::kActivityOrdered) << "the manned raid stays planned";
}

// What the planner's own steps invite (a target, then "think about a spoof") no longer loses a
// raid without a word: "Create a Raid" over a raid without squadrons tells the player it went,
// with its points back. The spoof's list, emptied by "Add All" on the Main Force, says why; the
// Assigned list keeps its place as squadrons leave it; and the type box opens from its text.
TEST_F(MainWindowRaidPlanner, ThePlannerSaysWhatBecomesOfARaidAndWhyItsListIsEmpty) {
    open_planner();
    frmQRV& w = window();
    const int dropped = typed_and_aimed_raid();
    const std::string letter = core::Trim(game.Missions[dropped].Name);
    const int points = game.British_Command_Points;
    click_and_answer(w.imgNewM, frmAnswer::kOK);
    EXPECT_EQ(game.Answer_Text, "Raid " + letter +
                                    " had no squadrons and is cancelled. Its 2 command points "
                                    "are given back.");
    EXPECT_EQ(game.British_Command_Points, points) << "two back, two for the new raid";
    ASSERT_NE(game.Current_Mission, 0) << "the new raid is shown";

    // A Main Force raid takes every squadron, a Mosquito squadron among them.
    const int main_force = aim_shown_raid();
    const int mosquito = w.lstAvailableU.ItemData(0);
    game.Units[mosquito].AC_Type[1] = map::kMosquitoBomber;
    click(w.imgAddAll[0]);
    ASSERT_EQ(game.Units[mosquito].Assigned_Mission, main_force);
    ASSERT_GT(w.lstAssignedU.ListCount(), 12) << "a list long enough to scroll";
    // Scrolled to the middle, a squadron freed there leaves the list where it was.
    const int top = w.lstAssignedU.ListCount() / 2;
    w.lstAssignedU.TopIndex(top);
    ASSERT_EQ(w.lstAssignedU.TopIndex(), top);
    choose(w.lstAssignedU, top + 1);
    EXPECT_EQ(w.lstAssignedU.TopIndex(), top) << "the list jumped back to its top";
    click(w.imgAddAll[0]);
    ASSERT_EQ(w.lstAvailableU.ListCount(), 0) << "every squadron is back in the Main Force";

    // A spoof, its type chosen from a press on the box's text.
    click(w.imgNewM);
    const int spoof = game.Current_Mission;
    ASSERT_NE(spoof, main_force);
    driver.click_at(w.CboMissionT, 30, 10);
    driver.call([&] {
        auto* list = app.loaded<platform::ui::ComboDropDown>();
        ASSERT_NE(list, nullptr) << "a press on the text opened no list";
        const platform::render::Rect r = list->list_rect();
        const platform::render::Point spoof_row{
            r.x + 20, r.y + 1 + list->row_height() + list->row_height() / 2};
        driver.mouse(platform::backend::InputEvent::Type::MouseMove, spoof_row, 0);
        driver.mouse(platform::backend::InputEvent::Type::MouseDown, spoof_row,
                     platform::ui::kLeftButton);
        driver.mouse(platform::backend::InputEvent::Type::MouseUp, spoof_row,
                     platform::ui::kLeftButton);
    });
    driver.run();
    run_for(50);
    ASSERT_EQ(game.Missions[spoof].Mission_Type, core::kMissionSpoof);
    const int city = test_support::Nth_Location(game, core::kKindCity, 3);
    choose(w.cboTargets, row_of(w.cboTargets, city));
    ASSERT_EQ(game.Missions[spoof].Target, city);
    EXPECT_EQ(w.lstAvailableU.ListCount(), 0);
    EXPECT_FALSE(w.lstAvailableU.Visible());
    EXPECT_TRUE(w.lblNoSquadrons.Visible()) << "the empty list says nothing";
    EXPECT_EQ(w.lblNoSquadrons.Caption(),
              "Spoof raids take Mosquito bombers only. All are in Raid\xA0" +
                  core::Trim(game.Missions[main_force].Name) + ".");
    test_support::Window_Picture(app, w, "planner-spoof-without-squadrons");

    // A Mosquito squadron freed from the Main Force is listed for the spoof again.
    click(w.imgBMenu[0]);
    ASSERT_EQ(game.Current_Mission, main_force);
    int row = -1;
    for (int i = 0; i < w.lstAssignedU.ListCount(); ++i) {
        if (w.lstAssignedU.ItemData(i) == mosquito) row = i;
    }
    ASSERT_GE(row, 0);
    choose(w.lstAssignedU, row);
    ASSERT_EQ(game.Units[mosquito].Assigned_Mission, 0);
    click(w.imgBMenu[1]);
    ASSERT_EQ(game.Current_Mission, spoof);
    EXPECT_TRUE(w.lstAvailableU.Visible());
    EXPECT_FALSE(w.lblNoSquadrons.Visible());
    EXPECT_GT(w.lstAvailableU.ListCount(), 0);
}

TEST_F(MainWindowRaidPlanner, LeavingWithAnEmptyRaidAsksAndOnlyYesCancelsIt) {
    open_planner();
    frmQRV& w = window();
    const int manned = typed_and_aimed_raid();
    click(w.imgAddAll[0]);
    ASSERT_GT(game.Missions[manned].Aircraft, 0);
    const int empty = typed_and_aimed_raid();
    ASSERT_NE(empty, manned);
    const int points = game.British_Command_Points;

    // The names the planner's map shows stay while the question is up.
    std::vector<int> named;
    for (int t : core::kLocations) {
        if (w.lblTarget.exists(t) && w.lblTarget[t].Visible()) named.push_back(t);
    }
    ASSERT_FALSE(named.empty());
    driver.click(w.imgExit[kExitPlanner]);
    driver.call([&] {
        for (int t : named) EXPECT_TRUE(w.lblTarget[t].Visible()) << "location " << t;
    });
    answer_question(frmAnswer::kNo);
    EXPECT_EQ(game.Answer_Text, "Raid planning is incomplete - Are you sure you want to exit?");
    EXPECT_TRUE(w.picBMission.Visible());
    EXPECT_EQ(game.Missions[empty].Activity, core::kActivityOrdered);

    click_and_answer(w.imgExit[kExitPlanner], frmAnswer::kYes);
    EXPECT_FALSE(w.picBMission.Visible());
    EXPECT_EQ(game.Missions[empty].Activity, 0);
    EXPECT_EQ(game.Missions[empty].Mission_Type, 0);
    EXPECT_EQ(game.Missions[manned].Activity, core::kActivityOrdered);
    EXPECT_EQ(game.British_Command_Points, points + 2);
}

// With no other raid aimed yet, "Next Raid" can end on an empty slot: the planner opens no steps
// there, so no raid gets a type or a target without its points having been paid.
TEST_F(MainWindowRaidPlanner, NextRaidOpensOnlyARaidThatWasPaidFor) {
    open_planner();
    frmQRV& w = window();
    const int aimed = typed_and_aimed_raid();
    click(w.imgAddAll[0]);
    click(w.imgNewM);
    const int typed = game.Current_Mission;
    choose(w.CboMissionT, 0);
    ASSERT_NE(typed, aimed);
    click(w.imgBMenu[1]);
    ASSERT_EQ(game.Current_Mission, aimed) << "the typed raid has no target and is stepped over";
    click(w.imgBMenu[3]);
    const int points = game.British_Command_Points;

    click(w.imgBMenu[1]);
    EXPECT_FALSE(map::Raid_Slot_In_Use(game, game.Current_Mission));
    EXPECT_FALSE(w.CboMissionT.Enabled());
    EXPECT_FALSE(w.cboTargets.Enabled());

    click_and_answer(w.imgExit[kExitPlanner], frmAnswer::kYes);
    EXPECT_EQ(game.British_Command_Points, points + 2) << "the typed raid's points, no more";
    for (int slot : core::kBritishRaids) EXPECT_FALSE(map::Raid_Slot_In_Use(game, slot)) << slot;
}

// A waypoint picked up with its button and dropped on a leg of its own route lands where it was
// pressed, on either map, as a press anywhere else on the map does.
TEST_F(MainWindowRaidPlanner, AWaypointDroppedOnItsOwnLegLandsThere) {
    open_planner();
    frmQRV& w = window();
    const int slot = typed_and_aimed_raid();
    ASSERT_GT(game.Missions[slot].Target, 0);
    struct Case {
        const char* name;
        bool close_map;
        int waypoint;  // 1..6
        int leg;       // 1..8, from home through the waypoints and the target back home
    };
    // Waypoint 2 on the leg that leads to it, waypoint 5 on the leg that leaves it.
    const Case cases[] = {{"overview", false, 2, 2}, {"close map", true, 5, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const core::Mission& m = game.Missions[slot];
        if (c.close_map != w.picMap.shown_on_screen()) {
            driver.key('C');
            run_for(50);
        }
        ui::PictureBox& map = c.close_map ? w.picMap : w.picMap2;
        ASSERT_TRUE(map.shown_on_screen());
        if (c.close_map) {
            // The middle of the leg from waypoint 4 to waypoint 5 into the view.
            map::Center_Object(game, (m.Waypoint4_X + m.Waypoint5_X) / 2,
                               (m.Waypoint4_Y + m.Waypoint5_Y) / 2);
            run_for(50);
        }
        const ui::Line& leg = (c.close_map ? w.linRaid : w.linRaid2)[c.leg];
        const int x = (leg.X1() + leg.X2()) / 2;
        const int y = (leg.Y1() + leg.Y2()) / 2;
        const int at_x = x - leg.Left(), at_y = y - leg.Top();
        const platform::render::Point on_screen = leg.screen_origin();
        ASSERT_EQ(app.control_at(on_screen.x + at_x, on_screen.y + at_y), &leg)
            << "the leg is not under the pointer";

        click(w.imgpCP[c.waypoint - 1]);
        ASSERT_EQ(game.Moving_Waypoint, 9 + c.waypoint);
        driver.click_at(leg, at_x, at_y);
        run_for(50);
        EXPECT_EQ(game.Moving_Waypoint, 0) << "the waypoint is still picked up";
        const float scale = c.close_map ? 1.0F : 2.0F;
        const float moved_x = c.waypoint == 2 ? m.Waypoint2_X : m.Waypoint5_X;
        const float moved_y = c.waypoint == 2 ? m.Waypoint2_Y : m.Waypoint5_Y;
        EXPECT_FLOAT_EQ(moved_x, scale * static_cast<float>(x));
        EXPECT_FLOAT_EQ(moved_y, scale * static_cast<float>(y));
    }
}

TEST_F(MainWindowRaidPlanner, CancelAndAddAllThroughTheButtons) {
    open_planner();
    frmQRV& w = window();
    const int slot = typed_and_aimed_raid();
    EXPECT_FALSE(w.imgBMenu[3].Enabled()) << "an empty raid is not cancelled by the button";
    click(w.imgAddAll[0]);
    const int squadrons = game.Missions[slot].Unit_Count;
    ASSERT_GT(squadrons, 0);
    EXPECT_EQ(w.lstAssignedU.ListCount(), squadrons);
    EXPECT_EQ(w.lstAvailableU.ListCount(), 0);
    const int points = game.British_Command_Points;
    click(w.imgBMenu[3]);
    EXPECT_EQ(game.Current_Mission, 0);
    EXPECT_EQ(game.Missions[slot].Activity, 0);
    EXPECT_EQ(game.British_Command_Points, points + 2);
    EXPECT_EQ(w.lstAssignedU.ListCount(), 0);
    EXPECT_FALSE(w.imgBMenu[0].Enabled());
}

// "Plan RAF Raid" opens the planner whatever the points; without any it warns first (the points
// flash, sound 101), and in week 1 at the easy difficulties the assistant comes up beside it.
// "Exit Raid Planning" takes the assistant away again.
TEST_F(MainWindowRaidPlanner, PlanRafRaidWarnsWithoutPointsAndBringsTheWeekOneAssistant) {
    start_new_campaign(core::kBritish);
    ASSERT_EQ(game.Current_Week, 1);
    frmQRV& w = window();
    game.Play_Sound = true;
    struct Case {
        const char* name;
        int points, difficulty;
        bool warned, assistant;
    };
    const Case cases[] = {
        {"points left, normal difficulty", 3, 3, false, false},
        {"one point left, very easy", 1, 1, false, true},
        {"no points, easy", 0, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.British_Command_Points = static_cast<int16_t>(c.points);
        game.British_Difficulty = static_cast<int16_t>(c.difficulty);
        device.clear_calls();
        click(w.imgPButton[kPlanRaid]);
        EXPECT_TRUE(w.picBMission.Visible());
        EXPECT_EQ(game.Current_Mission, 0);
        EXPECT_EQ(w.tmrFlash.Enabled(), c.warned);
        const auto warning = game.sound_effects()->buffer(kWarningBuffer);
        int warnings = 0;
        for (const auto& call : device.calls_of(platform::audio::AudioCallKind::Play)) {
            warnings += call.buffer == warning;
        }
        EXPECT_EQ(warnings, c.warned ? 1 : 0);
        EXPECT_EQ(app.loaded<frontend::frmPopUp>() != nullptr, c.assistant);

        click(w.imgExit[kExitPlanner]);
        EXPECT_FALSE(w.picBMission.Visible());
        EXPECT_EQ(app.loaded<frontend::frmPopUp>(), nullptr);
    }
    EXPECT_EQ(game.British_Command_Points, 0) << "opening the planner spends nothing";
}

// Holding a take-off button steps the take-off on every tick of tmrButtonP (repeat codes 3 and 4)
// and once more by the release's click; past a limit each step is refused with sound 100.
TEST_F(MainWindowRaidPlanner, HeldTakeOffButtonsRepeatTheirStepUpToTheLimits) {
    open_planner();
    frmQRV& w = window();
    game.Play_Sound = true;
    const int slot = typed_and_aimed_raid();
    core::Mission& m = game.Missions[slot];
    ASSERT_EQ(m.Takeoff_Pulse, game.Sunset_Pulse);
    ASSERT_GT(m.Fuel, 0);
    const auto face = [&w](int id) { return w.app().pictures().resource(id); };
    const auto refusals = [this] {
        const auto buffer = game.sound_effects()->buffer(kRefusalBuffer);
        int count = 0;
        for (const auto& call : device.calls_of(platform::audio::AudioCallKind::Play)) {
            count += call.buffer == buffer;
        }
        return count;
    };
    struct Case {
        const char* name;
        int button;  // 0 earlier, 1 later
        int from;    // the take-off before the press
        int repeat;  // Repeat_Button while held
        int pressed_face, face;
        int to;       // the take-off after three ticks and the release's click
        int refused;  // steps refused with sound 100
    };
    const int sunset = game.Sunset_Pulse;
    const int latest = map::kLastLandingPulse - m.Fuel;
    const Case cases[] = {
        {"later, well inside", 1, sunset, 4, 430, 429, sunset + 4, 0},
        {"later, one step from the limit", 1, latest - 1, 4, 430, 429, latest, 3},
        {"earlier, two steps from sunset", 0, sunset + 2, 3, 432, 431, sunset, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m.Takeoff_Pulse = static_cast<int16_t>(c.from);
        device.clear_calls();
        driver.press(w.imgMTime[c.button]);
        run_for(950);
        EXPECT_EQ(game.Repeat_Button, c.repeat);
        EXPECT_EQ(w.imgMTime[c.button].picture(), face(c.pressed_face));
        driver.release(w.imgMTime[c.button]);
        run_for(700);
        EXPECT_EQ(game.Repeat_Button, 0);
        EXPECT_FALSE(w.tmrButtonP.Enabled());
        EXPECT_EQ(w.imgMTime[c.button].picture(), face(c.face));
        EXPECT_EQ(m.Takeoff_Pulse, c.to);
        EXPECT_EQ(refusals(), c.refused);
        EXPECT_EQ(w.lblTakeOffP.Caption(), simulation::Pulse_To_Time(m.Takeoff_Pulse) + " hrs");
    }
}

// The same raids planned by the same calls, once with the main window loaded and once with no
// window at all, end in the same records.
TEST_F(MainWindowRaidPlanner, TheSameCallsGiveTheSameRecordsWithAndWithoutTheWindow) {
    open_planner();
    test_support::RulesHarness rules;
    static_cast<core::GameState&>(rules.game) = game;
    rules.game.random().set_state(game.random().state());

    // A Main Force raid with the first squadron listed, then another taking all the rest.
    auto plan = [](core::Game& g) {
        map::Start_Planning(g);
        const int targets[] = {test_support::Nth_Location(g, core::kKindCity, 4),
                               test_support::Nth_Location(g, core::kKindCity, 6)};
        for (int i = 0; i < 2; ++i) {
            map::Create_Raid(g);
            const int slot = g.Current_Mission;
            map::Set_Mission_Type(g, slot, core::kMissionMainForce);
            map::Choose_Target(g, slot, targets[i]);
            if (i == 0) {
                map::Assign_Squadron(g, slot,
                                     map::Get_Available_Units(g, slot).available.at(0).record);
            } else {
                map::Assign_All(g, slot);
            }
            map::Set_Route_Point(g, slot, 11, g.Missions[slot].Waypoint2_X + 90,
                                 g.Missions[slot].Waypoint2_Y - 20);
            map::Takeoff_Later(g, slot);
        }
    };
    plan(game);
    plan(rules.game);
    int raids = 0;
    for (int slot : core::kBritishRaids) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(game.Missions[slot], rules.game.Missions[slot]);
        raids += game.Missions[slot].Aircraft > 0;
    }
    EXPECT_EQ(raids, 2);
    for (int unit : core::kUnits) {
        SCOPED_TRACE(unit);
        EXPECT_EQ(game.Units[unit], rules.game.Units[unit]);
    }
    EXPECT_EQ(game.British_Command_Points, rules.game.British_Command_Points);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
