// The set-up menu's steps and its hand-over to the main window for each game type and side.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>

#include "../support/setup_menu_fixture.h"
#include "campaign/new_aircraft.h"
#include "campaign/replacements.h"
#include "core/numbers.h"
#include "core/shutdown.h"
#include "frontend/file_dialog_form.h"
#include "frontend/frm_answer.h"
#include "frontend/frm_player_side.h"
#include "frontend/frm_qrv_title.h"
#include "frontend/frm_settings.h"
#include "panels/logic/main_window_model.h"

namespace frontend {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::SetupMenu;
namespace ui = platform::ui;
constexpr int kEscape = 27;

bool shows(const ui::Image& image, ui::PictureSource& pictures, int id) {
    return image.picture() == pictures.resource(id);
}

class SetupMenuBySide : public SetupMenu, public ::testing::WithParamInterface<int> {};

TEST_P(SetupMenuBySide, AgainstTheComputerANewCampaignOpensThePlanningPhase) {
    const int side = GetParam();
    const bool british = side == 1;
    frmPlayerSide& m = menu();
    click(m.imgPOption[1]);
    EXPECT_EQ(game.Game_Mode, core::kModeComputer);
    EXPECT_FALSE(m.picGtype.Visible());
    EXPECT_TRUE(m.picSide.Visible());

    click(m.imgside[side]);
    EXPECT_EQ(game.Player_Side, side);
    EXPECT_EQ(game.AI_Side, british ? 2 : 1);
    EXPECT_EQ(game.Current_Unit, british ? 31 : 1);
    EXPECT_FALSE(m.picSide.Visible());
    EXPECT_TRUE(m.picNgame.Visible());
    EXPECT_TRUE(shows(m.imgNGame[0], pictures, british ? 350 : 571));
    EXPECT_TRUE(shows(m.imgNGame[1], pictures, british ? 352 : 574));
    EXPECT_TRUE(shows(m.imgSymbol, pictures, british ? 583 : 582));
    panels::frmQRV& w = *main_window();
    EXPECT_TRUE(shows(w.imgTitle, pictures, british ? 108 : 109));
    EXPECT_FALSE(w.Visible());

    game.Game_State = 0;
    click_and_accept_settings(m.imgNGame[0]);
    EXPECT_EQ(app.loaded<frmPlayerSide>(), nullptr);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(game.Game_State, core::kStatePlanning);
    EXPECT_EQ(game.Current_Week, 1);
    EXPECT_EQ(game.Game_Day, 1);
    EXPECT_EQ(game.Game_Month, "Aug");
    EXPECT_EQ(game.Current_Mission, 31);
    EXPECT_EQ(game.Map_Zoomed, 0);
    EXPECT_TRUE(w.PicParent2.Visible());
    EXPECT_FALSE(w.picParent.Visible());
    EXPECT_TRUE(shows(w.imgMMenu[3], pictures, 346));
    EXPECT_FALSE(w.imgMMenu[3].Enabled());
    EXPECT_FALSE(w.Timer3.Enabled());
    EXPECT_TRUE(w.picMainMenu.Visible());
    EXPECT_EQ(w.picMainMenu.Left(), 770);
    EXPECT_EQ(w.picMainMenu.Top(), 5);
    EXPECT_TRUE(w.picPlanning.Visible());
    EXPECT_TRUE(shows(w.imgMenuOff, pictures, british ? 635 : 636));
    // The title and command points follow the settings accepted in the settings window.
    EXPECT_EQ(w.lblGameT.Caption(),
              std::string("Single-player ") +
                  panels::Difficulty_Word(side, game.British_Difficulty, game.German_Difficulty));
    EXPECT_EQ(w.lblCPoints.Caption(),
              " Command Points: " +
                  core::Str(british ? game.British_Command_Points : game.German_Command_Points));
    EXPECT_TRUE(shows(w.imgPoster, pictures, british ? 187 : 116));
    // The campaign opens with its week-1 pools, production models and victory level.
    const std::array<int, 12> starting_pools = {13, 1, 12, 1, 0, 0, 0, 5, 15, 18, 8, 0};
    for (std::size_t i = 0; i < campaign::kAircraftPools.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "pool " << campaign::kAircraftPools[i]);
        EXPECT_EQ(game.Replacement_Pool[campaign::kAircraftPools[i]], starting_pools[i]);
    }
    const std::array<int, 6> models = campaign::Current_Models_For_Week(1);
    for (int position : core::kModelPositions) {
        EXPECT_EQ(game.Current_Models[position], models[position - 1]) << "model " << position;
    }
    EXPECT_EQ(game.Victory_Level, 3);
    // Only the player's own kind of location is named on the maps (the half map may leave out a
    // minor name where it has no room); every icon stays.
    for (int t = 1; t <= 100; ++t) {
        const int kind = game.Targets[t].Kind;
        if (kind != core::kKindCity && kind != core::kKindAirfield) continue;
        const bool own = (kind == core::kKindCity) == british;
        EXPECT_EQ(w.lblTarget[t].Visible(), own) << t;
        if (!own) {
            EXPECT_FALSE(w.lblTarget2[t].Visible()) << t;
        }
        EXPECT_TRUE(w.imgTarget2[t].Visible()) << t;
    }
}

TEST_P(SetupMenuBySide, LoadSavedGameThatIsGivenUpReturnsToTheSetupMenuWithAFreshGame) {
    const int side = GetParam();
    frmPlayerSide& m = menu();
    click(m.imgPOption[1]);
    click(m.imgside[side]);
    click_and_cancel_load(m.imgNGame[1]);
    expect_back_at_the_setup_menu();
    EXPECT_TRUE(game.Is_New_Game);
    EXPECT_TRUE(game.Password_Failed);
    EXPECT_EQ(game.Current_Week, 1);
}

INSTANTIATE_TEST_SUITE_P(Sides, SetupMenuBySide, ::testing::Values(1, 2));

class SetupMenuNetwork : public SetupMenu, public ::testing::WithParamInterface<int> {};

TEST_P(SetupMenuNetwork, HostOrJoinHandsOverAtOnceAndArmsTheNetworkStart) {
    frmPlayerSide& m = menu();
    game.Game_State = 0;
    ASSERT_NE(main_window(), nullptr);
    panels::frmQRV& w = *main_window();
    // The network start timer fires at once and stops itself, opening the host or join window.
    int network_starts = 0;
    const std::function<void()> start_network = w.Timer3.Timer;
    w.Timer3.Timer = [&] {
        ++network_starts;
        start_network();
    };
    click(m.imgPOption[GetParam()]);
    EXPECT_EQ(game.Game_Mode, GetParam());
    EXPECT_EQ(app.loaded<frmPlayerSide>(), nullptr);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(game.Game_State, 0);
    EXPECT_TRUE(shows(w.imgMMenu[3], pictures, 342));
    EXPECT_TRUE(w.imgMMenu[3].Enabled());
    EXPECT_EQ(w.lblMPStatus.Left(), 800);
    EXPECT_EQ(w.lblMPStatus.Top(), 40);
    EXPECT_FALSE(w.lblMPStatus.Visible());
    EXPECT_EQ(game.Map_Zoomed, 0);
    driver.run_for(200);
    EXPECT_EQ(network_starts, 1);
    EXPECT_FALSE(w.Timer3.Enabled());
}

INSTANTIATE_TEST_SUITE_P(HostAndJoin, SetupMenuNetwork,
                         ::testing::Values(core::kModeHost, core::kModeClient));

// A game against the computer leaves the computer's side behind; the next game type chosen must
// not let the computer command a human player's units.
class SetupMenuGameType : public SetupMenu, public ::testing::WithParamInterface<int> {};

TEST_P(SetupMenuGameType, ChoosingAGameTypeClearsTheComputersSideButAgainstTheComputer) {
    const int mode = GetParam();
    frmPlayerSide& m = menu();
    game.AI_Side = 1;
    click(m.imgPOption[mode]);
    EXPECT_EQ(game.AI_Side, 0);
    if (mode == core::kModeHost || mode == core::kModeClient) return;  // the menu has closed
    click(m.imgside[1]);
    EXPECT_EQ(game.AI_Side, mode == core::kModeComputer ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(EveryGameType, SetupMenuGameType,
                         ::testing::Values(core::kModeComputer, core::kModeHost, core::kModeClient,
                                           core::kModeEmail));

TEST_F(SetupMenu, PlayByEmailBritishNewGameHandsOverWithoutReplay) {
    frmPlayerSide& m = menu();
    click(m.imgPOption[4]);
    click(m.imgside[1]);
    EXPECT_TRUE(m.picNgame.Visible());
    click_and_accept_settings(m.imgNGame[0]);
    EXPECT_EQ(app.loaded<frmPlayerSide>(), nullptr);
    EXPECT_EQ(game.Game_Mode, core::kModeEmail);
    EXPECT_EQ(game.Game_State, core::kStatePlanning);
    EXPECT_EQ(main_window()->lblGameT.Caption().rfind("Play-by-Email - ", 0), 0u);
    EXPECT_FALSE(main_window()->imgMMenu[1].Enabled());
}

TEST_F(SetupMenu, PlayByEmailGermanGoesStraightToTheLoadDialog) {
    frmPlayerSide& m = menu();
    click(m.imgPOption[4]);
    click_and_cancel_load(m.imgside[2]);
    // The new-or-saved step is never shown: the cancelled load goes back to the first step.
    expect_back_at_the_setup_menu();
}

TEST_F(SetupMenu, LeaveShowsTheClosingScreenAndEndsTheProgram) {
    frmPlayerSide& m = menu();
    click(m.imgPOption[6]);
    EXPECT_EQ(app.loaded<frmPlayerSide>(), nullptr);
    EXPECT_TRUE(game.Quitting);
    auto* title = app.loaded<frmQRVTitle>();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->Visible());
    EXPECT_TRUE(shows(title->imgTitle, pictures, 126));
    EXPECT_FALSE(app.quitting());
    driver.run_for(core::kClosingScreenMs + 100);
    EXPECT_TRUE(app.quitting());
}

TEST_F(SetupMenu, QuitButtonAsksAndNoKeepsTheMenu) {
    frmPlayerSide& m = menu();
    click_and_answer(m.imgExit, frmAnswer::kNo);
    EXPECT_FALSE(game.Quitting);
    EXPECT_EQ(app.loaded<frmPlayerSide>(), &m);
    EXPECT_EQ(game.Answer_Text, core::kQuitQuestion);
    EXPECT_EQ(game.Answer_Title, "  Varnmoor");
    click_and_answer(m.imgExit, frmAnswer::kYes);
    EXPECT_TRUE(game.Quitting);
    // The menu stays up under the closing screen until the program ends.
    EXPECT_EQ(app.loaded<frmPlayerSide>(), &m);
}

TEST_F(SetupMenu, EscapeAsksOnlyWithoutASingleModifier) {
    frmPlayerSide& m = menu();
    struct Case {
        int shift;
        bool asks;
    };
    for (const Case c :
         {Case{1, false}, Case{2, false}, Case{4, false}, Case{3, true}, Case{0, true}}) {
        SCOPED_TRACE(c.shift);
        game.Answer_Text.clear();
        driver.key(kEscape, c.shift);
        if (c.asks) {
            answer_question(frmAnswer::kNo);
        } else {
            driver.run_for(50);
        }
        EXPECT_EQ(game.Answer_Text == core::kQuitQuestion, c.asks);
        EXPECT_FALSE(game.Quitting);
        EXPECT_EQ(app.loaded<frmPlayerSide>(), &m);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend
