// The notice the German player sees when one of his Gruppen gets a new ace at the night's end:
// the fixture loaded through the set-up menu for the German side, a Gruppe given a night of
// kills and the force recovery run until it makes an ace, the notice box caught while it is up
// over the main window, where it stands and what it says, and closed with its close box.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../support/window_picture.h"
#include "core/game.h"
#include "core/text.h"
#include "core/utilities.h"
#include "frontend/frm_amessage.h"
#include "frontend/frm_answer.h"
#include "night_play_fixture.h"
#include "simulation/recovery.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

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
        std::string title;
        bool modal = false;
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        int expected_left = 0;
        int expected_top = 0;
        bool question_up = false;
    } seen;
    const int aces_before = game.Units[gruppe].Aces;
    for (int night = 0; night < 100 && game.Units[gruppe].Aces == aces_before; ++night) {
        game.Units[gruppe].Night_Kills = 10;
        driver.call([&] {
            auto* box = app.loaded<frontend::frmAMessage>();
            if (box == nullptr) return;
            seen.up = true;
            seen.text = box->lblMsg.Caption();
            seen.title = box->lblTopic.Caption();
            seen.modal = box->is_modal();
            seen.width = box->Width();
            seen.height = box->Height();
            seen.left = box->Left();
            seen.top = box->Top();
            seen.expected_left = static_cast<int>(
                std::round(core::Get_Form_Left(game, 1, frontend::frmAMessage::kWidthTwips)));
            seen.expected_top = static_cast<int>(
                std::round(core::Get_Form_Top(game, 0, frontend::frmAMessage::kNoticeHeightTwips)));
            seen.question_up = app.loaded<frontend::frmAnswer>() != nullptr;
            test_support::Window_Picture(app, w, "new-ace-notice");
            driver.click(box->picExit);
        });
        simulation::Force_Recovery(game);
        driver.run();
        driver.run_for(50);
    }
    ASSERT_EQ(game.Units[gruppe].Aces, aces_before + 1) << "no ace in 100 recoveries";

    EXPECT_TRUE(seen.up) << "no notice box came up";
    EXPECT_FALSE(seen.question_up) << "the question box came up instead";
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.text, " A new ace joins the ranks of " + name);
    EXPECT_EQ(seen.title, "  Varnmoor");
    EXPECT_EQ(seen.width, frontend::frmAMessage::kWidthTwips);
    EXPECT_EQ(seen.height, frontend::frmAMessage::kNoticeHeightTwips);
    EXPECT_EQ(seen.left, seen.expected_left);
    EXPECT_EQ(seen.top, seen.expected_top);
    EXPECT_EQ(app.loaded<frontend::frmAMessage>(), nullptr) << "the notice is still up";
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
