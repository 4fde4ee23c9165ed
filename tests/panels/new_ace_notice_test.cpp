// The notice the German player sees when one of his Gruppen gets a new ace at the night's end:
// the fixture loaded through the set-up menu for the German side, a Gruppe given a night of
// kills and the force recovery run until it makes an ace, the notice caught while it is up over
// the main window and answered with its OK.
#include <gtest/gtest.h>

#include <string>

#include "../support/window_picture.h"
#include "core/game.h"
#include "core/text.h"
#include "frontend/frm_answer.h"
#include "night_play_fixture.h"
#include "simulation/recovery.h"

namespace panels {
namespace {

class NewAceNotice : public testing_util::NightPlayWindow {};

TEST_F(NewAceNotice, TheGermanPlayerIsToldOfHisGruppesNewAce) {
    load_fixture(core::kGerman);
    ASSERT_EQ(game.Player_Side, core::kGerman);
    ASSERT_NE(game.AI_Side, core::kBothSides);
    frmQRV& w = window();

    int gruppe = 0;
    for (int unit : core::kGermanUnits) {
        if (core::Unit_Available(game, unit, core::kGerman)) {
            gruppe = unit;
            break;
        }
    }
    ASSERT_NE(gruppe, 0) << "no Gruppe in service";
    const std::string name = core::RTrim(game.Units[gruppe].Name.view());
    SCOPED_TRACE(name);

    // A night of many kills gives the Gruppe a chance at an ace each recovery; the recovery
    // runs again until the die makes one. Each time the notice, should it come, is looked at
    // and answered while it waits.
    struct Seen {
        bool up = false;
        std::string text;
        bool modal = false;
        bool ok_shown = false;
        bool yes_shown = false;
    } seen;
    const int aces_before = game.Units[gruppe].Aces;
    for (int night = 0; night < 100 && game.Units[gruppe].Aces == aces_before; ++night) {
        game.Units[gruppe].Night_Kills = 10;
        driver.call([&] {
            auto* box = app.loaded<frontend::frmAnswer>();
            if (box == nullptr) return;
            seen.up = true;
            seen.text = box->lblMsg.Caption();
            seen.modal = box->is_modal();
            seen.ok_shown = box->imgButton[frontend::frmAnswer::kOK].shown_on_screen();
            seen.yes_shown = box->imgButton[frontend::frmAnswer::kYes].shown_on_screen();
            test_support::Window_Picture(app, w, "new-ace-notice");
            driver.click(box->imgButton[frontend::frmAnswer::kOK]);
        });
        simulation::Force_Recovery(game);
        driver.run();
        driver.run_for(50);
    }
    ASSERT_EQ(game.Units[gruppe].Aces, aces_before + 1) << "no ace in 100 recoveries";

    EXPECT_TRUE(seen.up) << "no notice came up";
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.text, " A new ace joins the ranks of " + name);
    EXPECT_TRUE(seen.ok_shown);
    EXPECT_FALSE(seen.yes_shown);
    EXPECT_EQ(game.Answer_Result, "OK");
    EXPECT_EQ(app.loaded<frontend::frmAnswer>(), nullptr) << "the notice is still up";
}

}  // namespace
}  // namespace panels
