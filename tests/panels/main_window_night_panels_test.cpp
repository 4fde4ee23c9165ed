// What the main window tells the player during a night, played by clicks and keys: the clock
// stands while a question or the game's settings are up, a press on the maps of a paused night
// says why it does nothing, and the RAF raid panel shows only the raid picked, with its own times.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "../support/fixture_night.h"
#include "core/sound_effects.h"
#include "frontend/frm_options.h"
#include "frontend/frm_qrv_commo.h"
#include "game/load_game.h"
#include "night_play_fixture.h"
#include "simulation/clock.h"
#include "simulation/routes.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace ui = platform::ui;

constexpr int kQuitGameButton = 13;
constexpr int kOptionsButton = 15;
constexpr int kEndProgramButton = 1;
constexpr int kPlanRaid = 2;
constexpr int kExitPlanner = 6;
constexpr int kPreviousRaidButton = 0;
constexpr int kCancelRaidButton = 3;
// The sound buffer of a refused order (sound 100).
constexpr int kRefusalBuffer = 7;

class MainWindowNightPanels : public testing_util::NightPlayWindow {
protected:
    // A new campaign on `side`, on into its first night until a pulse or two have passed.
    void into_the_night(int side) {
        begin_campaign(side);
        // The British player's night needs a raid, or it ends as it begins.
        if (side == core::kBritish) {
            click(window().imgPButton[kPlanRaid]);
            plan_raid(2);
            click(window().imgExit[kExitPlanner]);
        }
        start_night();
        run_two_pulses();
    }
    void run_two_pulses() {
        StateOnlyRuns state_only(*this);
        const int first = game.Current_Pulse;
        for (int64_t ran = 0; ran < 60000 && game.Current_Pulse < first + 2; ran += 1000) {
            run_for(1000);
        }
        ASSERT_GE(game.Current_Pulse, first + 2) << "the night does not run";
    }
    // The map in front.
    ui::PictureBox& map_in_front() {
        return window().picMap.shown_on_screen() ? window().picMap : window().picMap2;
    }
    int refusals() {
        if (!game.sound_effects()) return 0;
        int n = 0;
        const auto buffer = game.sound_effects()->buffer(kRefusalBuffer);
        for (const auto& call : device.calls_of(platform::audio::AudioCallKind::Play)) {
            if (call.buffer == buffer) ++n;
        }
        return n;
    }
    // Into the night on `side` with the German Pause Feature as given, paused, and a press on
    // the map: the status line then reads `status`, also after the game timer's next events,
    // with the refusal sound when the map took nothing; resumed and paused again it reads
    // "Game Paused" once more.
    void press_a_paused_map(int side, bool german_pause, const std::string& status) {
        into_the_night(side);
        frmQRV& w = window();
        game.German_Pause = german_pause;
        driver.key(' ');
        run_for(1500);
        ASSERT_FALSE(game.Game_Running);
        EXPECT_EQ(w.lblMPStatus.Caption(), "Game Paused");
        const int refused = refusals();

        driver.click_at(map_in_front(), 300, 300);
        run_for(100);
        EXPECT_EQ(w.lblMPStatus.Caption(), status);
        EXPECT_EQ(refusals() - refused, german_pause ? 0 : 1);
        run_for(3000);
        EXPECT_EQ(w.lblMPStatus.Caption(), status);

        driver.key(' ');
        run_for(1500);
        ASSERT_TRUE(game.Game_Running);
        driver.key(' ');
        run_for(1500);
        EXPECT_EQ(w.lblMPStatus.Caption(), "Game Paused");
        driver.key(' ');
        run_for(1500);
    }
    // Raid planning by clicks: a new Main Force raid on the `nth` city, one squadron.
    void plan_raid(int nth) {
        frmQRV& w = window();
        click(w.imgNewM);
        choose(w.CboMissionT, 0);
        const int city = test_support::Nth_Location(game, core::kKindCity, nth);
        driver.click(w.imgTarget[city].shown_on_screen() ? w.imgTarget[city] : w.imgTarget2[city]);
        run_for(50);
        ASSERT_EQ(game.Missions[game.Current_Mission].Target, city);
        choose(w.lstAvailableU, 0);
        ASSERT_GT(game.Missions[game.Current_Mission].Aircraft, 0);
    }
};

// Behind either quit question and the game's settings the night stood still no longer runs on:
// no pulse passes while they are up, and the night goes on once they are answered or closed.
TEST_F(MainWindowNightPanels, TheNightStandsWhileAQuestionOrTheSettingsAreUp) {
    into_the_night(core::kGerman);
    frmQRV& w = window();
    const struct {
        const char* name;
        const ui::Control& opens;
        std::function<void()> close;
    } cases[] = {
        {"Are you sure you want to quit this game?", w.imgMMenu[kQuitGameButton],
         [this] {
             driver.click(app.loaded<frontend::frmAnswer>()->imgButton[frontend::frmAnswer::kNo]);
         }},
        {"Are you sure you want to quit Varnmoor?", w.imgExit[kEndProgramButton],
         [this] {
             driver.click(app.loaded<frontend::frmAnswer>()->imgButton[frontend::frmAnswer::kNo]);
         }},
        {"Game Settings", w.imgMMenu[kOptionsButton],
         [this] { driver.click(app.loaded<frontend::frmQRVOptions>()->picExit); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int pulse = game.Current_Pulse;
        const std::string time = game.Game_Time;
        bool up = false;
        driver.click(c.opens);
        driver.advance(40000);
        driver.call([&] {
            up = app.loaded<frontend::frmAnswer>() != nullptr ||
                 app.loaded<frontend::frmQRVOptions>() != nullptr;
            EXPECT_EQ(game.Current_Pulse, pulse) << "a pulse passed unseen";
            EXPECT_EQ(game.Game_Time, time);
            if (up) c.close();
        });
        driver.run();
        run_for(300);
        EXPECT_TRUE(up) << "nothing came up";
        EXPECT_EQ(app.loaded<frontend::frmAnswer>(), nullptr);
        EXPECT_EQ(app.loaded<frontend::frmQRVOptions>(), nullptr);
        StateOnlyRuns state_only(*this);
        run_for(20000);
        EXPECT_GT(game.Current_Pulse, pulse) << "the night does not go on";
    }
}

// With the German Pause Feature off (as it starts), a press on the map or the Gruppe panel of a
// paused night sounds the refusal and the status line says why and names the option, until the
// night goes on; a British player is told to resume. With the option on, the map takes orders.
TEST_F(MainWindowNightPanels, APressOnAPausedGermanNightSaysWhyAndNamesTheOption) {
    press_a_paused_map(core::kGerman, false, simulation::kPausedPressGerman);
    // The Gruppe panel says the same.
    driver.key(' ');
    run_for(1500);
    ASSERT_FALSE(game.Game_Running);
    driver.click(window().PicUnitData2);
    run_for(100);
    EXPECT_EQ(window().lblMPStatus.Caption(), simulation::kPausedPressGerman);
}

TEST_F(MainWindowNightPanels, APressOnAPausedBritishNightSaysToResume) {
    press_a_paused_map(core::kBritish, false, simulation::kPausedPressBritish);
}

TEST_F(MainWindowNightPanels, WithTheGermanPauseFeatureThePausedMapTakesThePress) {
    press_a_paused_map(core::kGerman, true, "Game Paused");
}

// Quit This Game in the night: the new game's small clock has its sweep hand at rest, not where
// the quit night's last tick left it.
TEST_F(MainWindowNightPanels, QuitThisGameSetsTheSweepHandBackWithTheClock) {
    into_the_night(core::kGerman);
    frmQRV& w = window();
    const auto hand = [&w] {
        return std::array{w.linTimer2.X1(), w.linTimer2.Y1(), w.linTimer2.X2(), w.linTimer2.Y2()};
    };
    const std::array<int, 4> at_rest{12, 12, 12, 5};
    ASSERT_NE(hand(), at_rest) << "the night's ticks moved the hand";
    click_and_answer(w.imgMMenu[kQuitGameButton], frontend::frmAnswer::kYes);
    run_for(2000);
    ASSERT_NE(app.loaded<frontend::frmPlayerSide>(), nullptr) << "the set-up menu is not back";
    EXPECT_EQ(game.Current_Pulse, 0);
    EXPECT_EQ(hand(), at_rest);
}

// The night's keys reach the main window whatever had the focus before the game was loaded: the
// radio's line, which stays up and kept on top, or the load dialog's list, which went with it.
TEST_F(MainWindowNightPanels, TheNightsKeysReachTheMainWindowAfterALoad) {
    menu();
    frontend::frmQRVCommo* radio = frontend::Show_Radio(game);
    ASSERT_NE(radio, nullptr);
    click(radio->txtOMsg);
    ASSERT_EQ(app.focused(), &radio->txtOMsg);
    load_fixture(core::kGerman);
    ASSERT_TRUE(radio->Visible());
    SCOPED_TRACE("the radio's line had the focus when a game came in, as a sent game comes");
    click(radio->txtOMsg);
    ASSERT_EQ(app.focused(), &radio->txtOMsg);
    bool loaded = false;
    driver.call([this, &loaded] {
        loaded = game::Load_Game_File(
            game, game.data_folder() / "Saved Games" / testing_util::kFixtureName);
    });
    driver.run();
    run_for(100);
    ASSERT_TRUE(loaded);
    start_night();
    run_two_pulses();
    ASSERT_EQ(game.Game_Speed, 1000);
    driver.key('D');
    run_for(100);
    EXPECT_EQ(game.Game_Speed, 200) << "D did not reach the night";
}

// A raid just created has no target and so no times: the planner and the raid panel show none,
// not those of the raid planned before it. The night then shows the raid of the first slot with
// its own times.
TEST_F(MainWindowNightPanels, TheRaidPanelShowsTheTimesOfTheRaidItShowsOnly) {
    begin_campaign(core::kBritish);
    frmQRV& w = window();
    click(w.imgPButton[kPlanRaid]);
    plan_raid(2);
    ASSERT_EQ(game.Current_Mission, 31);
    ASSERT_FALSE(w.lblTakeOffP.Caption().empty());
    click(w.imgNewM);
    ASSERT_EQ(game.Current_Mission, 32);
    for (const ui::Label* label : {&w.lblTakeOffP, &w.lblTOTP, &w.lblLandingP, &w.lblTDistanceP,
                                   &w.lblTakeoff, &w.lblTOT, &w.lblLanding, &w.lblTDistance}) {
        SCOPED_TRACE(label->Name());
        EXPECT_EQ(label->Caption(), "");
    }
    // Left without aircraft, the new raid goes as the planner closes.
    driver.click(w.imgExit[kExitPlanner]);
    queue_answer("Yes");
    driver.run();
    run_for(500);
    ASSERT_EQ(game.Missions[32].Mission_Type, 0);

    start_night();
    const auto measure = simulation::Raid_Route_Measure_Of(game, 31);
    ASSERT_TRUE(measure.has_value());
    EXPECT_EQ(w.lblRaidNumber.Caption(), "Raid " + game.Missions[31].Name);
    EXPECT_EQ(w.lblTakeoff.Caption(), measure->texts.lblTakeoff);
    EXPECT_EQ(w.lblTOT.Caption(), measure->texts.lblTOT);
    EXPECT_EQ(w.lblLanding.Caption(), measure->texts.lblLanding);
    EXPECT_EQ(w.lblTDistance.Caption(), measure->texts.lblTDistance);
    EXPECT_NE(w.lblTakeoff.Caption(), "");
}

// With no raid in the first slot, the night's raid panel stands empty until a raid is picked:
// nothing of the raid the planner showed last.
TEST_F(MainWindowNightPanels, TheRaidPanelStandsEmptyUntilARaidIsPicked) {
    begin_campaign(core::kBritish);
    frmQRV& w = window();
    click(w.imgPButton[kPlanRaid]);
    plan_raid(2);
    plan_raid(3);
    ASSERT_EQ(game.Current_Mission, 32);
    click(w.imgBMenu[kPreviousRaidButton]);
    ASSERT_EQ(game.Current_Mission, 31);
    click(w.imgBMenu[kCancelRaidButton]);
    ASSERT_EQ(game.Missions[31].Mission_Type, 0);
    click(w.imgExit[kExitPlanner]);
    ASSERT_EQ(game.Game_State, core::kStatePlanning);

    start_night();
    ASSERT_TRUE(w.picRaids.shown_on_screen());
    for (const ui::Label* label :
         {&w.lblRaidNumber, &w.lblMType, &w.lblMAircraftN, &w.lblMHeading, &w.lblMTarget,
          &w.lblTakeoff, &w.lblTOT, &w.lblLanding, &w.lblTDistance}) {
        SCOPED_TRACE(label->Name());
        EXPECT_EQ(label->Caption(), "");
    }
    {
        StateOnlyRuns state_only(*this);
        run_for(20000);
    }
    EXPECT_EQ(w.lblTakeoff.Caption(), "") << "still none picked";
    // Next Raid picks raid 32 and shows it with its times.
    click(w.imgMMenu[4]);
    EXPECT_EQ(game.Current_Mission, 32);
    EXPECT_EQ(w.lblRaidNumber.Caption(), "Raid " + game.Missions[32].Name);
    EXPECT_NE(w.lblTakeoff.Caption(), "");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
