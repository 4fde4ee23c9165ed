// The real program started headless as main.cpp starts it: its windows install the real views,
// what the rules tell them reaches the controls, both ways out of the load dialog that give up
// (Cancel, a refused turn-file password) bring the set-up menu back over a fresh game, and a
// loaded German e-mail turn starts with the week's command points and event.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../support/save_game_test_util.h"
#include "../support/setup_menu_fixture.h"
#include "core/messages.h"
#include "core/passwords.h"
#include "core/save_game.h"
#include "frontend/modal_dialogs.h"
#include "network/network_session.h"
#include "panels/main_window/frm_qrv.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using frontend::frmAnswer;
using frontend::frmPlayerSide;
using frontend::frmQRVFile;
using frontend::testing_util::SetupMenu;

class RealProgram : public SetupMenu {
protected:
    void post(const std::string& text) {
        game.Message_Text = text;
        core::Post_Message(game);
    }

    // Queues, once the load dialog is up, the choice of `name`, `password` in its password box
    // and OK; `then` runs after.
    void choose_in_load_dialog(const std::string& name, const std::string& password,
                               std::function<void()> then) {
        driver.call([this, name, password, then] {
            frmQRVFile* dialog = app.loaded<frmQRVFile>();
            ASSERT_NE(dialog, nullptr) << "the load dialog is not up";
            bool listed = false;
            for (int row = 0; row < dialog->File1.ListCount(); ++row) {
                if (dialog->File1.List(row) != name) continue;
                listed = true;
                dialog->File1.TopIndex(row);
                driver.click_at(dialog->File1, 10, 5);
            }
            ASSERT_TRUE(listed) << name << " is not listed";
            driver.click(dialog->txtPassW);
            driver.type(password);
            driver.click(dialog->imgAnswer[frmQRVFile::kOK]);
            then();
        });
    }
    // Answers the question box with OK once it is up.
    void answer_ok() { queue_answer(frmAnswer::Button_Word(frmAnswer::kOK)); }

    // A campaign left behind the set-up menu: the fresh game must not keep any of it.
    void leave_a_campaign_behind() {
        game.Current_Week = 17;
        post("Essen bombed");
    }
    void expect_a_fresh_game() {
        EXPECT_EQ(game.Current_Week, 1);
        EXPECT_TRUE(game.Combat_Reports.Items.empty());
        EXPECT_EQ(main_window()->lstMessages.ListCount(), 0);
    }

    std::vector<std::string>& questions = answered;
};

TEST_F(RealProgram, EveryWindowOfTheStartUpInstallsItsRealView) {
    EXPECT_FALSE(game.views().has_main_window());
    EXPECT_FALSE(game.views().has_questions());
    menu();
    frmQRV* window = main_window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(&game.views().main_window(), static_cast<core::MainWindowView*>(window));
    EXPECT_NE(dynamic_cast<frontend::ModalDialogs*>(&game.views().questions()), nullptr);
    // The peer link is the game's network session, whose transport opens in a network game.
    EXPECT_EQ(&game.views().peer_link(),
              static_cast<core::PeerLinkView*>(network::Find_Network(game)));
    EXPECT_NE(network::Find_Network(game), nullptr);
}

TEST_F(RealProgram, UnloadingTheMainWindowRemovesItsViews) {
    menu();
    game.Quitting = true;
    main_window()->Unload();
    driver.run();
    EXPECT_FALSE(game.views().has_main_window());
    EXPECT_FALSE(game.views().has_questions());
}

TEST_F(RealProgram, PostedCombatReportsAreListedNewestSelected) {
    start_new_campaign(1);
    game.Game_Time = "2130";
    const platform::ui::ListBox& list = main_window()->lstMessages;
    post("Bombers crossing the coast");
    post("Flak over Essen");
    ASSERT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.List(0), "2130:  Bombers crossing the coast");
    EXPECT_EQ(list.List(1), "2130:  Flak over Essen");
    EXPECT_EQ(list.ListIndex(), 1);
}

TEST_F(RealProgram, ClearMessagesEmptiesTheListAndResetsTheGameTimerAndPulseButton) {
    start_new_campaign(2);
    frmQRV& w = *main_window();
    post("Nachtjagd alarm");
    w.tmrGame.Interval(200);
    w.Command2.Caption("0.2 sec");
    core::Clear_Messages(game);
    EXPECT_EQ(w.lstMessages.ListCount(), 0);
    EXPECT_EQ(w.tmrGame.Interval(), 1000);
    EXPECT_EQ(w.Command2.Caption(), "1 sec");
}

TEST_F(RealProgram, CancelInTheLoadDialogReturnsToTheSetupMenuWithAFreshGame) {
    frmPlayerSide& m = menu();
    click(m.imgPOption[1]);
    click(m.imgside[1]);
    leave_a_campaign_behind();
    click_and_cancel_load(m.imgNGame[1]);
    expect_back_at_the_setup_menu();
    expect_a_fresh_game();
}

TEST_F(RealProgram, AWrongTurnPasswordReturnsToTheSetupMenuWithAFreshGame) {
    frmPlayerSide& m = menu();
    // The German side's turn file for the British player, with its password.
    core::Game other;
    core::testing_util::fill_mid_campaign(other);
    other.British_Password = core::Encrypt_String(other, "Lanc 7");
    ASSERT_TRUE(core::Save_Game_File(other, game.data_folder() / "Saved Games" / "Turn 9.njg"));

    click(m.imgPOption[4]);
    click(m.imgside[1]);
    leave_a_campaign_behind();
    driver.click(m.imgNGame[1]);
    choose_in_load_dialog("Turn 9.njg", "Lanc 8", [this] { answer_ok(); });
    driver.run();
    driver.run_for(50);
    EXPECT_EQ(questions, std::vector<std::string>{"Password is Incorrect!"});
    EXPECT_TRUE(game.Password_Failed);
    expect_back_at_the_setup_menu();
    expect_a_fresh_game();
}

// The set-up menu's hand-over starts the week's German command points and event only for the
// German e-mail player, whose turn begins with them; a saved game loaded against the computer keeps
// the points it was saved with.
class SetupMenuHandOver : public RealProgram {
protected:
    // Accepts the scenario settings once they come up, a few passes of the loop after the load.
    void queue_accept_settings(int passes = 100) {
        driver.call([this, passes] {
            auto* settings = app.loaded<frontend::frmGLevel>();
            if (settings == nullptr && passes > 0) {
                driver.advance(1);
                queue_accept_settings(passes - 1);
                return;
            }
            ASSERT_NE(settings, nullptr) << "the scenario settings are not up";
            driver.click(settings->imgButton[0]);
        });
    }

    // The German side's week 23, saved as `file` with its points spent, loaded through the
    // set-up menu for a game of `mode` and its scenario settings accepted.
    void load_week_23(int mode, const std::string& file) {
        frmPlayerSide& m = menu();
        core::Game other;
        core::testing_util::fill_mid_campaign(other);
        other.Game_Mode = static_cast<int16_t>(mode);
        other.Player_Side = core::kGerman;
        other.German_Password = core::Encrypt_String(other, "Nacht!");
        other.German_Command_Points = 0;
        other.British_Command_Points = 0;
        // By e-mail the German player loads only a British turn, planned and not yet flown.
        if (mode == core::kModeEmail) core::testing_util::make_british_turn(other);
        sent_directive = other.Directive_Target;
        ASSERT_TRUE(core::Save_Game_File(other, game.data_folder() / "Saved Games" / file));

        click(m.imgPOption[mode == core::kModeEmail ? 4 : 1]);
        driver.click(m.imgside[2]);
        if (mode != core::kModeEmail) driver.click(m.imgNGame[1]);
        // This computer keeps no record of the e-mail game: the turn is taken as its start, and
        // the notice says so.
        choose_in_load_dialog(file, "Nacht!", [this, mode] {
            if (mode != core::kModeEmail) return queue_accept_settings();
            queue_answer(frmAnswer::Button_Word(frmAnswer::kOK),
                         [this] { queue_accept_settings(); });
        });
        driver.run();
        driver.run_for(50);
        ASSERT_EQ(app.loaded<frmPlayerSide>(), nullptr) << "the set-up menu did not hand over";
        ASSERT_EQ(game.Current_Week, 23);
    }

    // The directive the saved game holds.
    int sent_directive = 0;
};

TEST_F(SetupMenuHandOver, TheGermanEmailPlayerStartsTheLoadedWeekWithItsPointsAndEvent) {
    game.Info_List_Kind = 0;
    ASSERT_NO_FATAL_FAILURE(load_week_23(core::kModeEmail, "Turn 23.raf"));
    ASSERT_TRUE(core::kWeekEvents.contains(game.Current_Event));
    const core::Week_Event& event = game.Week_Events[game.Current_Event];
    const int german = game.German_CP_Base + (event.Side == core::kGerman ? event.Value : 0);
    EXPECT_EQ(game.German_Command_Points, german);
    // The British computer's directive and points as spent stay as the turn file brought them.
    EXPECT_GT(sent_directive, 0);
    EXPECT_EQ(game.Directive_Target, sent_directive);
    EXPECT_EQ(game.British_Command_Points, 0);
    EXPECT_EQ(game.Info_List_Kind, 5) << "the command points report";
    EXPECT_EQ(main_window()->lblCPoints.Caption(), " Command Points: " + core::Str(german));
}

TEST_F(SetupMenuHandOver, ASavedGameAgainstTheComputerKeepsItsPoints) {
    game.Info_List_Kind = 0;
    ASSERT_NO_FATAL_FAILURE(load_week_23(core::kModeComputer, "Week 23.btl"));
    // The week's allowance would have replaced the spent points.
    ASSERT_GT(game.German_CP_Base, 0);
    EXPECT_EQ(game.German_Command_Points, 0);
    EXPECT_NE(game.Info_List_Kind, 5);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
