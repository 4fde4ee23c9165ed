// What the planning map shows after a panel, the planner or its assistant came and went: the
// names the layout gives the side (the British player's cities, the German player's airfields),
// the planned raid's route once the planner is left, and the week-one assistant standing clear
// of the targets the planner asks the player to click.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../support/busy_night.h"
#include "core/scenario_settings.h"
#include "core/text.h"
#include "frontend/frm_amessage.h"
#include "frontend/frm_answer.h"
#include "frontend/frm_popup.h"
#include "map/logic/flight_map.h"
#include "night_play_fixture.h"
#include "panels/frm_qrvcp.h"
#include "panels/logic/info_window.h"
#include "platform/ui/keys.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace render = platform::render;
namespace ui = platform::ui;

constexpr int kWeatherForecast = 0;
constexpr int kPlanRaid = 2;
constexpr int kResearch = 7;
constexpr int kExitPlanner = 6;

class PlanningMapLabels : public testing_util::NightPlayWindow {
protected:
    // Whether every location of `kind` has its name shown on both maps' layout (the close map's
    // label) and every location of the other kind has none.
    void expect_names_of(int kind) {
        frmQRV& w = window();
        for (int t : core::kLocations) {
            const int k = game.Targets[t].Kind;
            if (k != core::kKindCity && k != core::kKindAirfield) continue;
            SCOPED_TRACE(core::Trim(game.Targets[t].Name.view()));
            EXPECT_EQ(w.lblTarget[t].Visible(), k == kind);
            if (k != kind) {
                EXPECT_FALSE(w.lblTarget2[t].Visible());
            }
        }
    }

    // The forecast and the research window name nothing on the map: while each is up and after
    // it has gone, the map keeps the names of the phase and side.
    void check_forecast_and_research(int side) {
        const int kind = side == core::kBritish ? core::kKindCity : core::kKindAirfield;
        begin_campaign(side);
        frmQRV& w = window();
        {
            SCOPED_TRACE("the weather forecast up");
            click(w.imgPButton[kWeatherForecast]);
            ASSERT_TRUE(w.picInfo.Visible());
            expect_names_of(kind);
        }
        {
            SCOPED_TRACE("the weather forecast closed");
            click_past_notices(w.imgExit[testing_util::kCloseInfoButton]);
            ASSERT_FALSE(w.picInfo.Visible());
            expect_names_of(kind);
        }
        bool research_up = false;
        driver.click(w.imgPButton[kResearch]);
        driver.advance(100);
        driver.call([this, kind, &research_up] {
            frmQRVCP* research = app.loaded<frmQRVCP>();
            ASSERT_NE(research, nullptr) << "the research window did not open";
            research_up = true;
            SCOPED_TRACE("the research window up");
            expect_names_of(kind);
            driver.click(research->imgButton[frmQRVCP::kCancel]);
        });
        driver.run();
        run_for(50);
        ASSERT_TRUE(research_up);
        ASSERT_EQ(app.loaded<frmQRVCP>(), nullptr);
        SCOPED_TRACE("the research window closed");
        expect_names_of(kind);
    }
};

TEST_F(PlanningMapLabels, TheGermanAirfieldsKeepTheirNamesAfterTheCommandPointsReport) {
    load_fixture(core::kGerman);
    frmQRV& w = window();
    expect_names_of(core::kKindAirfield);
    driver.call([this] {
        game.Info_List_Kind = core::kInfoCommandPoints;
        View_Info(game);
    });
    driver.run();
    run_for(50);
    ASSERT_TRUE(w.picInfo.Visible());
    click_past_notices(w.imgExit[testing_util::kCloseInfoButton]);
    EXPECT_FALSE(w.picInfo.Visible());
    expect_names_of(core::kKindAirfield);
}

// The questions and notices of the planning phase leave the map its names, while they are up
// and after a "No": leaving planning, quitting by the close box or by Esc, a Gruppe list that
// may not close yet; and "Yes" with no raid planned turns the week with the new week's names
// under its command points report.
TEST_F(PlanningMapLabels, TheNamesStayUnderTheQuestionsAndNotices) {
    begin_campaign(core::kBritish);
    frmQRV& w = window();
    expect_names_of(core::kKindCity);
    const auto under_question = [&](std::function<void()> ask, const char* question) {
        SCOPED_TRACE(question);
        ask();
        driver.call([&] {
            ASSERT_NE(app.loaded<frontend::frmAnswer>(), nullptr);
            SCOPED_TRACE("while the question is up");
            expect_names_of(core::kKindCity);
        });
        answer_question(frontend::frmAnswer::kNo);
        EXPECT_EQ(game.Answer_Text, question);
        SCOPED_TRACE("after No");
        expect_names_of(core::kKindCity);
    };
    under_question([&] { driver.click(w.imgPButton[testing_util::kExitPlanningButton]); },
                   "Are you sure you want to quit the planning phase?");
    under_question([&] { driver.click(w.imgExit[1]); }, "Are you sure you want to quit Varnmoor?");
    under_question([&] { driver.key(platform::ui::vk::Escape); },
                   "Are you sure you want to quit Varnmoor?");

    game.Directive_Target = 0;
    click_and_answer(w.imgPButton[testing_util::kExitPlanningButton], frontend::frmAnswer::kYes);
    run_for(1000);
    ASSERT_EQ(game.Current_Week, 2) << "no raid flew: the week has turned";
    SCOPED_TRACE("the next week's planning");
    expect_names_of(core::kKindCity);
}

TEST_F(PlanningMapLabels, TheGruppeListThatMayNotCloseLeavesTheNames) {
    begin_campaign(core::kGerman);
    frmQRV& w = window();
    click_past_notices(w.imgPButton[5]);
    ASSERT_TRUE(w.picInfo.Visible());
    for (int unit : core::kGermanUnits) {
        if (game.Units[unit].Status == core::kStatusAlert) {
            game.Units[unit].Status = core::kStatusRest;
        }
    }
    driver.click(w.imgExit[testing_util::kCloseInfoButton]);
    driver.call([&] {
        ASSERT_NE(app.loaded<frontend::frmAMessage>(), nullptr) << "no notice";
        SCOPED_TRACE("while the notice is up");
        expect_names_of(core::kKindAirfield);
        frontend::frmAMessage* notice = app.loaded<frontend::frmAMessage>();
        driver.click_at(*notice, notice->ScaleWidth() - 30, notice->ScaleHeight() - 4);
    });
    driver.run();
    run_for(50);
    EXPECT_TRUE(w.picInfo.Visible()) << "the list stays open";
    expect_names_of(core::kKindAirfield);
}

TEST_F(PlanningMapLabels, TheForecastAndTheResearchWindowLeaveTheBritishCitiesNamed) {
    check_forecast_and_research(core::kBritish);
}

TEST_F(PlanningMapLabels, TheForecastAndTheResearchWindowLeaveTheGermanAirfieldsNamed) {
    check_forecast_and_research(core::kGerman);
}

TEST_F(PlanningMapLabels, TheBritishPlannerShowsTheCitiesAndLeavesThePlannedRaidOnTheMap) {
    load_fixture(core::kBritish);
    frmQRV& w = window();
    expect_names_of(core::kKindCity);

    click(w.imgPButton[kPlanRaid]);
    ASSERT_TRUE(w.picBMission.Visible());
    {
        SCOPED_TRACE("the planner before a mission type is chosen");
        expect_names_of(core::kKindCity);
    }

    click(w.imgExit[kExitPlanner]);
    ASSERT_FALSE(w.picBMission.Visible());
    {
        SCOPED_TRACE("the planning map after the planner");
        expect_names_of(core::kKindCity);
    }
    // The fixture's first raid is planned and aimed: its route stands on the planning map.
    const int raid = test_support::kFixtureRaids[0].slot;
    const auto route = map::Raid_Route_Of(game, raid);
    ASSERT_TRUE(route.has_value());
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(w.linRaid2[k].X1(), route->half_points[k - 1].X);
        EXPECT_EQ(w.linRaid2[k].Y2(), route->half_points[k].Y);
    }
    EXPECT_TRUE(w.imgTargetM2.shown_on_screen());
}

// The planner as a player meets it: a city pressed before the raid can take a target gets a
// word on the status line; a city's name picks the target as its icon does; and a waypoint picked
// up and dropped on a name of the half map lands where the pointer was.
TEST_F(PlanningMapLabels, TheRaidPlannerTakesACitysNameAndSaysWhatItNeedsFirst) {
    begin_campaign(core::kBritish);
    frmQRV& w = window();
    game.British_Command_Points = 10;
    click(w.imgPButton[kPlanRaid]);
    ASSERT_TRUE(w.picBMission.Visible());
    const int city = test_support::Nth_Location(game, core::kKindCity, 1);
    ASSERT_TRUE(w.lblTarget2[city].shown_on_screen());

    click(w.imgTarget2[city]);
    EXPECT_TRUE(w.lblMPStatus.Visible());
    EXPECT_EQ(w.lblMPStatus.Caption(), "Create a Raid first");
    click(w.imgNewM);
    EXPECT_FALSE(w.lblMPStatus.Visible()) << "the word goes with the next step";
    click(w.lblTarget2[city]);
    EXPECT_EQ(w.lblMPStatus.Caption(), "Choose the mission type first");
    choose(w.CboMissionT, 0);

    click(w.lblTarget2[city]);
    const int slot = game.Current_Mission;
    EXPECT_EQ(game.Missions[slot].Target, city);
    EXPECT_EQ(w.cboTargets.Text(), game.Targets[city].Name.trimmed());
    EXPECT_FALSE(w.lblMPStatus.Visible());

    // A waypoint picked by its button and dropped on a name of the half map.
    const int other = test_support::Nth_Location(game, core::kKindCity, 2);
    const ui::Label& name = w.lblTarget2[other];
    ASSERT_TRUE(name.shown_on_screen());
    click(w.imgpCP[1]);
    driver.click_at(name, 3, 2);
    run_for(50);
    EXPECT_FLOAT_EQ(game.Missions[slot].Waypoint2_X, 2.0F * (name.Left() + 3));
    EXPECT_FLOAT_EQ(game.Missions[slot].Waypoint2_Y, 2.0F * (name.Top() + 2));
    EXPECT_EQ(game.Missions[slot].Target, city) << "the drop picks no target";
}

TEST_F(PlanningMapLabels, TheWeekOneAssistantCoversNoTargetOfThePlanner) {
    begin_campaign(core::kBritish);
    frmQRV& w = window();
    ASSERT_EQ(game.Current_Week, 1);
    game.British_Difficulty = core::kDifficultyEasy;
    game.British_Command_Points = 10;
    click(w.imgPButton[kPlanRaid]);
    auto* popup = app.loaded<frontend::frmPopUp>();
    ASSERT_NE(popup, nullptr);
    const render::Rect box = popup->screen_rect();
    ASSERT_TRUE(w.PicParent2.shown_on_screen());
    const render::Point map_at = w.PicParent2.screen_origin();
    const render::Rect map{map_at.x, map_at.y, w.PicParent2.Width(), w.PicParent2.Height()};
    EXPECT_TRUE(map.intersect(box) == box) << "the assistant stands over the map";
    int targets_in_view = 0;
    for (int t : core::kLocations) {
        const ui::Image& icon = w.imgTarget2[t];
        if (!icon.Visible()) continue;
        const render::Point at = icon.screen_origin();
        const render::Rect on_screen{at.x, at.y, icon.Width(), icon.Height()};
        if (map.intersect(on_screen).empty()) continue;
        ++targets_in_view;
        SCOPED_TRACE(core::Trim(game.Targets[t].Name.view()));
        EXPECT_TRUE(box.intersect(on_screen).empty());
    }
    EXPECT_GT(targets_in_view, 20);
    const render::Point planner_at = w.picBMission.screen_origin();
    EXPECT_TRUE(
        box.intersect({planner_at.x, planner_at.y, w.picBMission.Width(), w.picBMission.Height()})
            .empty());
}

// The assistant stands over the map: a waypoint carried and dropped at a point under it lands on
// the map there, as it would with the box moved aside; the box is not the drop's target.
TEST_F(PlanningMapLabels, AWaypointDroppedUnderTheAssistantLandsOnTheMap) {
    begin_campaign(core::kBritish);
    frmQRV& w = window();
    game.British_Difficulty = core::kDifficultyEasy;
    game.British_Command_Points = 10;
    click(w.imgPButton[kPlanRaid]);
    auto* popup = app.loaded<frontend::frmPopUp>();
    ASSERT_NE(popup, nullptr);
    click(w.imgNewM);
    choose(w.CboMissionT, 0);
    click(w.imgTarget2[test_support::Nth_Location(game, core::kKindCity, 1)]);
    const int slot = game.Current_Mission;
    ASSERT_GT(game.Missions[slot].Target, 0);

    click(w.imgpCP[1]);
    ASSERT_GT(game.Moving_Waypoint, 0);
    const render::Rect box = popup->screen_rect();
    const render::Point drop{box.x + box.w / 2, box.y + box.h / 2};
    ASSERT_TRUE(w.picMap2.shown_on_screen());
    const render::Point map_at = w.picMap2.screen_origin();
    driver.click_at(*popup, box.w / 2, box.h / 2);
    run_for(50);
    EXPECT_EQ(game.Moving_Waypoint, 0) << "the drop did not reach the map";
    EXPECT_FLOAT_EQ(game.Missions[slot].Waypoint2_X, 2.0F * (drop.x - map_at.x));
    EXPECT_FLOAT_EQ(game.Missions[slot].Waypoint2_Y, 2.0F * (drop.y - map_at.y));
    EXPECT_EQ(app.loaded<frontend::frmPopUp>(), popup) << "the box stays up";
    SCOPED_TRACE("with nothing carried the box takes its presses again");
    popup->RichTextBox1.TopLine(0);
    driver.wheel(popup->RichTextBox1, -1);
    driver.run();
    EXPECT_EQ(popup->RichTextBox1.TopLine(), 3) << "the box's notes did not scroll";
}

// A network player who has left planning and waits for the other's plan keeps the planning
// map's names: the joiner its cities, the host its airfields.
class PlanningMapLabelsWaiting : public PlanningMapLabels {
protected:
    void leave_planning_first(int side, int mode, int kind) {
        begin_campaign(side);
        frmQRV& w = window();
        game.Game_Mode = static_cast<int16_t>(mode);
        game.Directive_Target = 0;
        expect_names_of(kind);
        click_and_answer(w.imgPButton[testing_util::kExitPlanningButton],
                         frontend::frmAnswer::kYes);
        run_for(1000);
        ASSERT_EQ(game.Game_State, core::kStatePlanning) << "no wait for the other player";
        ASSERT_TRUE(w.imgMenuOff.Visible()) << "the planning buttons are not covered";
        expect_names_of(kind);
    }
};

TEST_F(PlanningMapLabelsWaiting, TheJoinerWaitingForTheHostKeepsTheCityNames) {
    leave_planning_first(core::kBritish, core::kModeClient, core::kKindCity);
}

TEST_F(PlanningMapLabelsWaiting, TheHostWaitingForTheJoinerKeepsTheAirfieldNames) {
    leave_planning_first(core::kGerman, core::kModeHost, core::kKindAirfield);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
