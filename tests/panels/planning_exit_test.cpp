// The planning panel's two ways out of the planning phase: the "Exit Planning Phase" button and
// the panel's close box ask before the night starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/setup_menu_fixture.h"
#include "core/text.h"

namespace panels {
namespace {

using frontend::frmAnswer;
using frontend::testing_util::SetupMenu;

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

}  // namespace
}  // namespace panels
