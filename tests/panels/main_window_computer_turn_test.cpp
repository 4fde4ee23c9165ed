// The computer's planning turn seen from the main window: leaving planning against the German
// computer has it repair its airfields and refit its Gruppen before the night, and the
// developer's posture marker lands on the overview map in the posture's colour.
#include <gtest/gtest.h>

#include <string>

#include "../support/setup_menu_fixture.h"
#include "core/save_game.h"
#include "core/utilities.h"
#include "game/load_game.h"
#include "opponent/ai_posture.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using frontend::frmAnswer;
using frontend::testing_util::SetupMenu;

class MainWindowComputerTurn : public SetupMenu {
protected:
    panels::frmQRV& window() { return *main_window(); }
};

TEST_F(MainWindowComputerTurn, LeavingPlanningLetsTheGermanComputerRepairAndRefit) {
    start_new_campaign(1);
    ASSERT_EQ(game.AI_Side, core::kGerman);
    int airfield = 0;
    int gruppe = 0;
    for (int location : core::kLocations) {
        if (game.Targets[location].Kind == core::kKindAirfield) airfield = location;
    }
    for (int unit : core::kGermanUnits) {
        if (core::Unit_Available(game, unit, core::kGerman)) gruppe = unit;
    }
    ASSERT_NE(airfield, 0);
    ASSERT_NE(gruppe, 0);
    game.Targets[airfield].Status = 10;
    // The Gruppe with the most aircraft in repair, refitted first.
    game.Units[gruppe].AC_In_Repair[1] = 11;
    game.Units[gruppe].Morale = 50;
    game.German_Command_Points = 10;
    // The developer's level keeps the game as the computer's turn left it, before the night.
    game.Test_Level = 0;

    click_and_answer(window().imgPButton[6], frmAnswer::kYes);

    core::GameConfig config;
    config.install_folder = VARNMOOR_GAME_DIR;
    core::Game planned(config);
    ASSERT_TRUE(game::Load_Game_File(planned, game.data_folder() / "Saved Games" / "AITurn.btl"));
    EXPECT_EQ(planned.Targets[airfield].Status, 25);
    EXPECT_EQ(planned.Units[gruppe].AC_In_Repair[1], 0);
    EXPECT_EQ(planned.Units[gruppe].Morale, 65);
    EXPECT_EQ(game.AI_Side, core::kGerman);
}

// A dot of radius 10 for each side, red, yellow or green by posture, beside the force level.
TEST_F(MainWindowComputerTurn, ThePostureMarkerIsDrawnOnTheOverviewMapInItsColour) {
    start_new_campaign(1);
    frmQRV& w = window();
    const struct {
        int side;
        int posture;
        int x;
        platform::render::Color colour;
    } cases[] = {
        {core::kBritish, opponent::kCareful, 90, platform::render::rgb(255, 0, 0)},
        {core::kGerman, opponent::kModerate, 115, platform::render::rgb(255, 255, 0)},
        {core::kGerman, opponent::kAggressive, 115, platform::render::rgb(0, 0xC0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.posture);
        const int kept_style = w.picMap2.FillStyle();

        w.show_posture_marker(c.side, c.posture, 42);

        const platform::render::Bitmap& layer = w.picMap2.layer();
        ASSERT_GT(layer.width(), c.x);
        EXPECT_EQ(layer.pixel(c.x, 250).argb(), c.colour.argb());
        EXPECT_EQ(w.picMap2.FillStyle(), kept_style);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
