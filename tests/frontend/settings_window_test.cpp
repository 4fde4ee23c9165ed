// The scenario settings window on the headless window system: what each opening selects and
// greys, the lock with its mirrored word, choices stored as made, and what OK sends and does in
// each kind of game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../support/recording_views.h"
#include "../support/window_picture.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "frontend/frm_settings.h"
#include "frontend/frm_settings_model.h"
#include "frontend_fixture.h"
#include "game/new_game_setup.h"
#include "platform/render/bitmap.h"

namespace frontend::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

using test_support::Window_Picture;

namespace render = platform::render;
using platform::audio::AudioCall;
using platform::audio::AudioCallKind;
using Sent = std::pair<int, std::string>;

class SettingsWindowTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        game::Start_New_Game(game);
        game.Player_Side = 1;
        peer.install(game);
    }

    // Opens the window as its callers do; `while_open` runs once it is up and must queue what
    // closes it. The joining computer's window does not wait, so the script is played after.
    void open(const std::function<void(frmGLevel&)>& while_open) {
        driver.call([this, while_open] {
            frmGLevel* window = app.loaded<frmGLevel>();
            ASSERT_NE(window, nullptr) << "the settings window is not up";
            while_open(*window);
        });
        frmGLevel* modeless = Open_Scenario_Settings(game);
        EXPECT_EQ(modeless != nullptr, game.Game_Mode == core::kModeClient);
        driver.run();
        EXPECT_EQ(app.loaded<frmGLevel>(), nullptr) << "the window is still loaded";
    }
    void press_ok(frmGLevel& window) { driver.click(window.imgButton[0]); }

    int clicks() {
        int count = 0;
        for (const AudioCall& call : device.calls_of(AudioCallKind::SetVolume)) {
            if (call == AudioCall::volume_set(buffer(18), -3000)) ++count;
        }
        return count;
    }
    bool title_music_stopped() {
        const auto stops = device.calls_of(AudioCallKind::Stop);
        return std::find(stops.begin(), stops.end(), AudioCall::stopped(buffer(19))) != stops.end();
    }

    test_support::RecordingViews peer{{"send_to_peer"}};
    std::vector<Sent>& sent = peer.sent;
};

TEST_F(SettingsWindowTest,
       WeekOneAgainstTheComputerOpensOnTheSidesDefaultsWithTheOtherSidesRowGreyed) {
    const struct {
        int side;
        int british, composition;  // selected after opening, from "Very Hard" and "Historical"
        bool german_row_enabled;
    } cases[] = {{1, 2, 0, false}, {2, 4, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        game.Player_Side = static_cast<int16_t>(c.side);
        game.British_Difficulty = 4;
        game.Gruppe_Composition = 0;
        open([&](frmGLevel& window) {
            EXPECT_EQ(window.lblTopic.Caption(), " Scenario Settings");
            EXPECT_EQ(window.cboHandicap[kBritishDifficultyRow].ListIndex(), c.british);
            EXPECT_EQ(window.cboHandicap[kBritishDifficultyRow].Text(),
                      Setting_Items(1)[c.british]);
            EXPECT_EQ(window.cboHandicap[kGruppeCompositionRow].ListIndex(), c.composition);
            EXPECT_EQ(window.cboHandicap[kGermanDifficultyRow].Enabled(), c.german_row_enabled);
            EXPECT_EQ(window.cboHandicap[kBritishDifficultyRow].Enabled(), !c.german_row_enabled);
            const render::Color white = render::kWhite, grey = render::rgb(128, 128, 128);
            EXPECT_EQ(window.Label2[kGermanDifficultyRow].ForeColor(),
                      c.german_row_enabled ? white : grey);
            EXPECT_EQ(window.Label2[kBritishDifficultyRow].ForeColor(),
                      c.german_row_enabled ? grey : white);
            for (int k = kHe219Row; k <= kGruppeCompositionRow; ++k) {
                EXPECT_TRUE(window.cboHandicap[k].Enabled()) << k;
            }
            // OK is the only way out.
            EXPECT_FALSE(window.picExit.Visible());
            EXPECT_FALSE(window.imgButton[1].Visible());
            EXPECT_TRUE(window.imgButton[0].Visible());
            EXPECT_EQ(window.imgButton[0].Left(), frmGLevel::kOKLeft);
            press_ok(window);
        });
        EXPECT_EQ(game.British_Difficulty, c.british);
        EXPECT_EQ(game.Gruppe_Composition, c.composition);
    }
}

TEST_F(SettingsWindowTest, OpeningSelectsTheStoredCodesWithoutSoundingOrStoringAndTakesTheFocus) {
    game.Game_Mode = core::kModeHost;
    const int16_t codes[] = {3, 1, 1, 2, 2, 1};
    for (int k = 0; k < kSettingCount; ++k) Setting_Variable(game, k) = codes[k];
    device.clear_calls();
    open([&](frmGLevel& window) {
        for (int k = 0; k < kSettingCount; ++k) {
            EXPECT_EQ(window.cboHandicap[k].ListIndex(), codes[k]) << k;
        }
        EXPECT_EQ(clicks(), 0) << "selecting at load is no choice";
        driver.run_for(50);
        EXPECT_EQ(window.ActiveControl(), &window.Command1) << "no list keeps the focus";
        EXPECT_FALSE(window.Timer1.Enabled());
        driver.call([&] { press_ok(window); });
    });
}

TEST_F(SettingsWindowTest, AChoiceIsStoredAtOnceWithTheClickSound) {
    game.Game_Mode = core::kModeEmail;
    open([&](frmGLevel& window) {
        device.clear_calls();
        window.cboHandicap[kHe219Row].ListIndex(2);
        EXPECT_EQ(game.He219_Availability, 2);
        window.cboHandicap[kGermanSetupRow].ListIndex(1);
        EXPECT_EQ(game.German_Setup, 1);
        EXPECT_EQ(clicks(), 2);
        // Text typed into a list's field is never read.
        window.cboHandicap[kBritishNFRow].Text("Early");
        EXPECT_EQ(game.British_NF_Availability, 0);
        press_ok(window);
    });
}

TEST_F(SettingsWindowTest, LockedWindowGreysEveryListAndShowsTheDifficultyAsThePlayerMeetsIt) {
    const struct {
        int mode, week, side, german, british;
        bool locked;
        int own_row;
        const char* own_text;
    } cases[] = {
        {1, 2, 2, 0, 1, true, 0, "Very Hard"}, {1, 2, 2, 3, 0, true, 0, "Hard"},
        {1, 3, 1, 4, 2, true, 1, "Very Easy"}, {4, 1, 2, 0, 0, true, 0, "Historical"},
        {4, 1, 1, 0, 3, false, 1, "Hard"},     {3, 1, 1, 3, 0, true, 1, "Easy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "mode " << c.mode << " week " << c.week << " side " << c.side);
        game.Game_Mode = static_cast<int16_t>(c.mode);
        game.Current_Week = static_cast<int16_t>(c.week);
        game.Player_Side = static_cast<int16_t>(c.side);
        game.German_Difficulty = static_cast<int16_t>(c.german);
        game.British_Difficulty = static_cast<int16_t>(c.british);
        open([&](frmGLevel& window) {
            for (int k = 0; k < kSettingCount; ++k) {
                const bool own_other_row = k <= 1 && k != c.own_row;
                EXPECT_EQ(window.cboHandicap[k].Enabled(), !c.locked && !own_other_row) << k;
            }
            EXPECT_EQ(window.cboHandicap[c.own_row].Text(), c.own_text);
            press_ok(window);
        });
        EXPECT_EQ(game.German_Difficulty, c.german);
        EXPECT_EQ(game.British_Difficulty, c.british);
    }
}

TEST_F(SettingsWindowTest, OkSendsAndClosesByGameType) {
    const std::string separator = "\xA6";
    const struct {
        int mode, side;
        int side_after;
        int messages;
    } cases[] = {
        {1, 1, 1, 0},  // against the computer and by e-mail nothing is sent
        {1, 2, 2, 0}, {4, 1, 1, 0},
        {4, 2, 2, 0}, {2, 1, 2, 2},  // the host plays the German side whatever it chose
        {3, 1, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " side " << c.side);
        game.Game_Mode = static_cast<int16_t>(c.mode);
        game.Player_Side = static_cast<int16_t>(c.side);
        game.Player_Nick = "Pilot Officer";
        sent.clear();
        device.clear_calls();
        const size_t journal = game.Replay_List.size();
        open([&](frmGLevel& window) {
            press_ok(window);
            // A second press while OK waits does not run it again.
            driver.call([&] {
                if (app.loaded<frmGLevel>() == &window) press_ok(window);
            });
        });
        EXPECT_TRUE(title_music_stopped());
        EXPECT_EQ(game.Player_Side, c.side_after);
        EXPECT_EQ(game.Replay_List.size(), journal) << "settings are never journalled";
        ASSERT_EQ(sent.size(), static_cast<size_t>(c.messages));
        for (const Sent& s : sent) EXPECT_EQ(s.first, 5);
        if (c.mode == core::kModeHost) {
            // The settings as this computer has just applied them, then the side for the peer.
            EXPECT_EQ(sent[0].second,
                      core::Scenario_Settings_Message(core::Scenario_Settings_Of(game)));
            EXPECT_EQ(sent[1].second, "8" + separator + "1" + separator);
        } else if (c.mode == core::kModeClient) {
            EXPECT_EQ(sent[0].second, "0" + separator + "15" + separator);
            // The greeting names the player by the nick of the session.
            EXPECT_EQ(sent[1].second, core::Ready_To_Play_Message("Pilot Officer"));
            EXPECT_NE(sent[1].second.find(separator + "Ready to Play..." + separator),
                      std::string::npos);
        }
    }
}

TEST_F(SettingsWindowTest, Picture) {
    game.Game_Mode = core::kModeComputer;
    open([&](frmGLevel& window) {
        driver.run_for(50);
        driver.call([&] {
            const auto shot = Window_Picture(app, window, "scenario-settings-window");
            EXPECT_EQ(shot.pixel(8 + 3, 8 + 7), kNeutralTitleBack);
            press_ok(window);
        });
    });
}

TEST_F(SettingsWindowTest, WithoutAWindowSystemTheSettingsAreAppliedAsTheyStand) {
    core::Game bare;
    game::Start_New_Game(bare);
    bare.Game_Mode = core::kModeComputer;
    bare.Player_Side = 1;
    bare.British_Difficulty = 4;
    EXPECT_EQ(Open_Scenario_Settings(bare), nullptr);
    EXPECT_EQ(bare.British_Difficulty, 4);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend::testing
