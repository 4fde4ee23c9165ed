// After a game against the computer, the next game's type decides whether the computer commands
// the German night fighters: a network host and a German play-by-e-mail game never let it
// command a human player's Gruppen.
#include <gtest/gtest.h>

#include "../support/setup_menu_fixture.h"
#include "game/flight_steps.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using frontend::testing_util::SetupMenu;

class ComputerSideAfterGame : public SetupMenu {
protected:
    // A game against the computer as the British (the computer German), then "Quit This Game"
    // back to the set-up menu.
    frontend::frmPlayerSide& after_a_game_against_the_computer() {
        start_new_campaign(core::kBritish);
        EXPECT_EQ(game.AI_Side, core::kGerman);
        EXPECT_TRUE(fighter_control_runs()) << "the computer commands against a British player";
        click_and_answer(main_window()->imgMMenu[13], frontend::frmAnswer::kYes);
        driver.run_for(1500);
        frontend::frmPlayerSide* m = app.loaded<frontend::frmPlayerSide>();
        EXPECT_NE(m, nullptr);
        return *m;
    }

    // Whether the pulse's fighter step lets the computer command: a raid plotted over a Gruppe's
    // airfield, and the computer's log open to show the step ran.
    bool fighter_control_runs() {
        int gruppe = 0;
        for (int unit : core::kGermanUnits) {
            if (core::kLocations.contains(game.Units[unit].Airfield)) {
                gruppe = unit;
                break;
            }
        }
        if (gruppe == 0) {
            ADD_FAILURE() << "no Gruppe has an airfield";
            return false;
        }
        const core::Target& field = game.Targets[game.Units[gruppe].Airfield];
        core::Mission& raid = game.Missions[35];
        raid.Side = core::kBritish;
        raid.Mission_Type = core::kMissionMainForce;
        raid.Activity = core::kActivityFlying;
        raid.Aircraft = 300;
        raid.X = field.X;
        raid.Y = field.Y;
        raid.Plotted = 1;
        const int16_t level = game.Test_Level;
        game.Test_Level = 0;
        game.ai_log().open_in_memory();
        game::Step_Computer_Fighters(game);
        const bool ran = !game.ai_log().lines().empty();
        game.ai_log().close();
        game.Test_Level = level;
        raid = core::Mission();
        return ran;
    }
};

TEST_F(ComputerSideAfterGame, ANetworkHostNeverRunsTheFighterControl) {
    frontend::frmPlayerSide& m = after_a_game_against_the_computer();
    click(m.imgPOption[core::kModeHost]);
    EXPECT_EQ(game.Game_Mode, core::kModeHost);
    EXPECT_EQ(game.AI_Side, 0);
    EXPECT_FALSE(fighter_control_runs());
}

TEST_F(ComputerSideAfterGame, AGermanEmailGameNeverRunsTheFighterControl) {
    frontend::frmPlayerSide& m = after_a_game_against_the_computer();
    click(m.imgPOption[core::kModeEmail]);
    driver.click(m.imgside[core::kGerman]);
    // While the German player picks the turn file, the game is theirs.
    driver.call([this] {
        EXPECT_EQ(game.Game_Mode, core::kModeEmail);
        EXPECT_EQ(game.Player_Side, core::kGerman);
        EXPECT_EQ(game.AI_Side, 0);
        EXPECT_FALSE(fighter_control_runs());
    });
    cancel_load();
    EXPECT_FALSE(fighter_control_runs());
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
