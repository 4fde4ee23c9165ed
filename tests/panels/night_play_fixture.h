// The main window with the fixture's saved game loaded through the set-up menu as a player loads
// it, for the tests that play its night: loading for either side, leaving the planning phase,
// the raids' icons on a map and the clock's caption at a pulse.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/fixture_night.h"
#include "../support/setup_menu_fixture.h"
#include "core/game.h"
#include "frontend/file_dialog_form.h"
#include "frontend/frm_answer.h"
#include "frontend/frm_n_aircraft.h"
#include "panels/main_window/frm_qrv.h"

namespace panels::testing_util {

inline constexpr const char* kFixtureName = "fixture_night.btl";
inline constexpr int kExitPlanningButton = 6;
// imgExit(11), which closes the information window.
inline constexpr int kCloseInfoButton = 11;
// A night is at most 97 pulses of 8 ticks of a second each.
inline constexpr int64_t kLongestNightMs = 97 * 8 * 1000;

// Where a raid's icon stands on one map and whether it shows a picture there.
struct Icon_Place {
    int left, top;
    bool shown;
    bool operator==(const Icon_Place&) const = default;
};

// The caption of the clock `pulse` pulses of ten minutes after 16:00.
inline std::string clock_at_pulse(int pulse) {
    const int minutes = 16 * 60 + 10 * pulse;
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d hrs", minutes / 60 % 24, minutes % 60);
    return text;
}

class NightPlayWindow : public frontend::testing_util::SetupMenu {
protected:
    frmQRV& window() { return *main_window(); }

    // The set-up menu's way into a saved game: against the computer, `side`, load, the
    // fixture chosen in the dialog and OK.
    void load_fixture(int side) {
        namespace fs = std::filesystem;
        frontend::frmPlayerSide& m = menu();
        const fs::path saved = game.data_folder() / "Saved Games";
        fs::create_directories(saved);
        fs::copy_file(fs::path(VARNMOOR_TEST_DATA) / test_support::kFixtureNightFile,
                      saved / kFixtureName, fs::copy_options::overwrite_existing);
        click(m.imgPOption[1]);
        click(m.imgside[side]);
        driver.click(m.imgNGame[1]);
        driver.call([this] {
            auto* dialog = app.loaded<frontend::frmQRVFile>();
            ASSERT_NE(dialog, nullptr) << "the load dialog is not up";
            bool listed = false;
            for (int row = 0; row < dialog->File1.ListCount(); ++row) {
                if (dialog->File1.List(row) != kFixtureName) continue;
                listed = true;
                dialog->File1.TopIndex(row);
                driver.click_at(dialog->File1, 10, 5);
            }
            ASSERT_TRUE(listed) << kFixtureName << " is not listed";
            driver.click(dialog->imgAnswer[frontend::frmQRVFile::kOK]);
        });
        driver.run();
        driver.run_for(500);
        ASSERT_EQ(app.loaded<frontend::frmQRVFile>(), nullptr) << "the load dialog is still up";
        ASSERT_EQ(app.loaded<frontend::frmPlayerSide>(), nullptr) << "the set-up menu is still up";
    }

    // "Exit Planning Phase" answered "Yes".
    void start_night() {
        ASSERT_TRUE(window().picPlanning.shown_on_screen()) << "the planning panel is not shown";
        click_and_answer(window().imgPButton[kExitPlanningButton], frontend::frmAnswer::kYes);
        EXPECT_EQ(game.Answer_Text, "Are you sure you want to quit the planning phase?");
    }

    // The places of the fixture's raids' icons on one map, in the fixture's order.
    std::vector<Icon_Place> raid_icons(platform::ui::ControlArray<platform::ui::Image>& icons) {
        std::vector<Icon_Place> places;
        for (const test_support::Fixture_Raid& raid : test_support::kFixtureRaids) {
            places.push_back(icon_place(icons[raid.slot]));
        }
        return places;
    }

    static Icon_Place icon_place(const platform::ui::Image& icon) {
        return {icon.Left(), icon.Top(),
                icon.Visible() && icon.picture() != nullptr && icon.Width() > 0};
    }

    // A new campaign against the computer on `side`, in the planning of week 1.
    void begin_campaign(int side) {
        start_new_campaign(side);
        ASSERT_TRUE(window().picPlanning.shown_on_screen());
    }
    // Picks row `row` of a list or combo box as a player does.
    template <class List>
    void choose(List& list, int row) {
        driver.call([&list, row] { list.ListIndex(row); });
        driver.run();
        driver.run_for(50);
    }

    static int shown_count(const std::vector<Icon_Place>& places) {
        int n = 0;
        for (const Icon_Place& p : places) n += p.shown ? 1 : 0;
        return n;
    }
};

}  // namespace panels::testing_util
