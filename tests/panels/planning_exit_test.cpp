// The planning panel's two ways out of the planning phase: the "Exit Planning Phase" button and
// the panel's close box ask before the night starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/setup_menu_fixture.h"
#include "core/text.h"
#include "frontend/frm_amessage.h"
#include "panels/logic/briefings.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using frontend::frmAnswer;
using frontend::testing_util::SetupMenu;

// imgExit(11), which closes the information window.
constexpr int kCloseInfoButton = 11;

class PlanningExit : public SetupMenu {
protected:
    panels::frmQRV& window() { return *main_window(); }

    // A new British campaign; `button` is answered "No", then "Yes".
    void expect_no_then_yes(const platform::ui::Control& button) {
        const std::filesystem::path autosave = game.data_folder() / "Saved Games" / "AutoSave1.btl";

        click_and_answer(button, frmAnswer::kNo);
        EXPECT_EQ(game.Answer_Text, "Are you sure you want to quit the planning phase?");
        EXPECT_EQ(game.Game_State, core::kStatePlanning);
        EXPECT_FALSE(std::filesystem::exists(autosave));

        click_and_answer(button, frmAnswer::kYes);
        EXPECT_TRUE(std::filesystem::exists(autosave));
        ASSERT_GE(game.Replay_List.size(), 2u);
        EXPECT_EQ(game.Replay_List[1], "5" + std::string(core::kFieldSeparatorText));
    }
};

TEST_F(PlanningExit, ThePlanningButtonAsksAndOnlyYesStartsTheNight) {
    start_new_campaign(1);
    expect_no_then_yes(window().imgPButton[6]);
}

TEST_F(PlanningExit, TheCloseBoxAsksAndOnlyYesStartsTheNight) {
    start_new_campaign(1);
    expect_no_then_yes(window().imgExit[3]);
}

// Against the computer with no raid planned, "Yes" runs the night, which ends at once, and the
// week turns to the planning of 8 Aug; leaving the planning of week 44 ends the campaign with
// only the review buttons left on the planning panel.
TEST_F(PlanningExit, YesTurnsTheWeekAndAfterWeek44OnlyTheReviewButtonsRemain) {
    start_new_campaign(1);
    frmQRV& w = window();
    // Week 1 has no event and so no report: its points stand in the label only.
    EXPECT_FALSE(w.picInfo.Visible());
    EXPECT_EQ(w.lblCPoints.Caption(), " Command Points: " + core::Str(game.British_Command_Points));
    game.Directive_Target = 0;
    click_and_answer(w.imgPButton[6], frmAnswer::kYes);
    run_for(1000);

    EXPECT_EQ(game.Current_Week, 2);
    EXPECT_EQ(game.Game_Day, 8);
    EXPECT_EQ(game.Game_Month, "Aug");
    EXPECT_EQ(w.lblMonth.Caption(), "Aug");
    EXPECT_EQ(game.Game_State, core::kStatePlanning);
    EXPECT_TRUE(w.imgPButton[6].Visible());
    // The notice the new week brings and the command points report are closed as a player does.
    driver.call([this] {
        if (frontend::frmAMessage* notice = app.loaded<frontend::frmAMessage>()) {
            driver.click_at(*notice, notice->ScaleWidth() - 30, notice->ScaleHeight() - 4);
        }
    });
    driver.run();
    run_for(50);
    ASSERT_TRUE(w.picInfo.Visible()) << "the new week opens with its command points report";
    EXPECT_EQ(w.Label14.Caption(), Command_Points_Report_Of(game).Points_Line);
    click(w.imgExit[kCloseInfoButton]);
    ASSERT_EQ(app.loaded<frontend::frmAMessage>(), nullptr);

    game.Current_Week = 44;
    game.Game_Day = 29;
    game.Game_Month = "May";
    game.Directive_Target = 0;
    click_and_answer(w.imgPButton[6], frmAnswer::kYes);
    run_for(1000);

    EXPECT_EQ(game.Current_Week, 45);
    EXPECT_EQ(game.Game_State, core::kStatePlanning);
    EXPECT_TRUE(w.picOpsBriefing.Visible());
    EXPECT_EQ(w.lblDate.Caption(), "End of Game Campaign Status");
    EXPECT_FALSE(w.imgExit[3].Visible());
    for (int index : {0, 2, 6, 7}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(w.imgPButton[index].Visible());
    }
    for (int index : {1, 3, 4, 5}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(w.imgPButton[index].Visible());
    }
    EXPECT_EQ(game.British_Command_Points, 0);
    EXPECT_EQ(game.German_Command_Points, 0);
}

// Before the question, both exits check the week's bombing directive; only the planning button
// also runs the morale check, and only in weeks 2, 6, ..., 42 (it sets Required_Bombers to the
// strength of the moment).
TEST_F(PlanningExit, BothExitsCheckTheDirectiveAndThePlanningButtonTheMoraleInItsWeeks) {
    start_new_campaign(1);
    constexpr int kMoreThanAnyForce = 30000;
    const struct {
        const char* name;
        bool planning_button;
        int week;
        bool morale_checked;
    } cases[] = {
        {"planning button, week 2", true, 2, true},
        {"planning button, week 3", true, 3, false},
        {"planning button, week 42", true, 42, true},
        {"close box, week 2", false, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Current_Week = static_cast<int16_t>(c.week);
        game.Directive_Target = 3;
        game.Required_Bombers = kMoreThanAnyForce;
        game.Directive_Failed = 0;
        const platform::ui::Control& button =
            c.planning_button ? static_cast<const platform::ui::Control&>(window().imgPButton[6])
                              : window().imgExit[3];

        answered.clear();
        driver.click(button);
        queue_answer(frmAnswer::Button_Word(frmAnswer::kOK),
                     [this] { queue_answer(frmAnswer::Button_Word(frmAnswer::kNo)); });
        driver.run();
        driver.run_for(50);

        // The directive's warning first, then the question.
        ASSERT_EQ(answered.size(), 2u);
        EXPECT_TRUE(answered[0].starts_with("WARNING: You are not sending enough planes to "));
        EXPECT_EQ(answered[1], "Are you sure you want to quit the planning phase?");
        EXPECT_EQ(game.Directive_Failed, 1);
        EXPECT_EQ(game.Required_Bombers != kMoreThanAnyForce, c.morale_checked);
        EXPECT_EQ(game.Game_State, core::kStatePlanning);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
