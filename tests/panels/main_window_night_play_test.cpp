// A night played in the real main window as a player plays it: the fixture's saved game loaded
// from the set-up menu through the load dialog, the planning phase left with "Yes", then the
// clock, the raids' icons on both maps and the combat reports while the night runs, and the next
// week's planning once it is over; for the British player and for the German one.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../support/window_picture.h"
#include "night_play_fixture.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::clock_at_pulse;
using testing_util::Icon_Place;
using testing_util::kLongestNightMs;

class MainWindowNightPlay : public testing_util::NightPlayWindow {
protected:
    // Runs the virtual clock a pulse at a time until the night is over or `limit_ms` has
    // passed; returns the combat reports listed on the way, each once.
    std::set<std::string> run_until_next_week(int64_t limit_ms) {
        constexpr int64_t kPulseMs = 8000;
        std::set<std::string> reports;
        StateOnlyRuns state_only(*this);
        for (int64_t ran = 0; ran < limit_ms && game.Current_Week == 1; ran += kPulseMs) {
            run_for(kPulseMs);
            const platform::ui::ListBox& list = window().lstMessages;
            for (int i = 0; i < list.ListCount(); ++i) reports.insert(list.List(i));
        }
        return reports;
    }

    // The night plays from 16:00 with the raids moving on both maps and reports coming in, and
    // ends in the planning of week 2. `picture` is taken mid-night.
    void play_the_night(const std::string& picture) {
        const auto began = std::chrono::steady_clock::now();
        frmQRV& w = window();
        start_night();
        // The clock ran on from 16:00 to the first take-off, ten minutes a pulse.
        EXPECT_EQ(w.lblTime.Caption(), clock_at_pulse(game.Current_Pulse));
        EXPECT_EQ(game.Current_Week, 1);

        // Until the raids are all up and flying.
        {
            StateOnlyRuns state_only(*this);
            for (int64_t ran = 0;
                 ran < kLongestNightMs &&
                 (shown_count(raid_icons(w.imgMission)) < 3 || game.Current_Pulse < 14);
                 ran += 1000) {
                run_for(1000);
            }
        }
        ASSERT_EQ(shown_count(raid_icons(w.imgMission)), 3) << "pulse " << game.Current_Pulse;
        ASSERT_EQ(shown_count(raid_icons(w.imgMission2)), 3);
        // The overview is the map in front.
        EXPECT_TRUE(w.imgMission2[31].shown_on_screen());
        const int pulse_before = game.Current_Pulse;
        const std::string time_before = w.lblTime.Caption();
        EXPECT_EQ(time_before, clock_at_pulse(pulse_before));
        const auto close_before = raid_icons(w.imgMission);
        const auto overview_before = raid_icons(w.imgMission2);
        // Three pulses: eight ticks each, plus the 300 ms of each report posted in them.
        {
            StateOnlyRuns state_only(*this);
            for (int64_t waited = 0; waited < 3 * 20000 && game.Current_Pulse < pulse_before + 3;
                 waited += 250) {
                run_for(250);
            }
        }
        ASSERT_EQ(game.Current_Pulse, pulse_before + 3);
        EXPECT_EQ(w.lblTime.Caption(), clock_at_pulse(pulse_before + 3));
        const auto close_after = raid_icons(w.imgMission);
        const auto overview_after = raid_icons(w.imgMission2);
        for (std::size_t i = 0; i < close_before.size(); ++i) {
            SCOPED_TRACE(test_support::kFixtureRaids[i].name);
            EXPECT_NE(close_after[i], close_before[i]);
            EXPECT_NE(overview_after[i], overview_before[i]);
        }
        const int reports_mid_night = w.lstMessages.ListCount();
        EXPECT_GT(reports_mid_night, 0);
        test_support::Window_Picture(app, w, picture);

        const std::set<std::string> reports = run_until_next_week(kLongestNightMs);
        // The raids' landings come in as reports before the week ends.
        EXPECT_GT(reports.size(), static_cast<std::size_t>(reports_mid_night));
        EXPECT_TRUE(std::any_of(reports.begin(), reports.end(), [](const std::string& r) {
            return r.find("landed") != std::string::npos;
        })) << ::testing::PrintToString(reports);
        EXPECT_EQ(game.Current_Week, 2);
        EXPECT_EQ(game.Game_State, core::kStatePlanning);
        EXPECT_TRUE(w.picPlanning.shown_on_screen());
        EXPECT_TRUE(w.picInfo.Visible()) << "the new week opens with its command points report";
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        // About 2.5 s of real time for a night of over ten virtual minutes.
        RecordProperty("night_seconds", std::to_string(seconds));
    }
};

TEST_F(MainWindowNightPlay, TheBritishPlayerFliesTheFixtureNight) {
    load_fixture(core::kBritish);
    ASSERT_EQ(game.Player_Side, core::kBritish);
    ASSERT_EQ(game.Current_Week, 1);
    play_the_night("main-window-night-british");
}

TEST_F(MainWindowNightPlay, TheGermanPlayerWatchesTheComputersRaids) {
    load_fixture(core::kGerman);
    ASSERT_EQ(game.Player_Side, core::kGerman);
    ASSERT_EQ(game.AI_Side, core::kBritish);
    play_the_night("main-window-night-german");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
