// The whole program on the headless window system, driven through the set-up menu as a player
// does: the title, the menu's steps, the question box, the scenario settings and the load dialog.
#pragma once

#include "../support/startup_test_fixture.h"
#include "frontend/file_dialog_form.h"
#include "frontend/frm_answer.h"
#include "frontend/frm_player_side.h"
#include "frontend/frm_qrv_title.h"
#include "frontend/frm_settings.h"

namespace frontend::testing_util {

namespace ui = platform::ui;

class SetupMenu : public core::testing_util::StartupTest {
protected:
    frmPlayerSide& menu() {
        if (!app.loaded<frmPlayerSide>()) {
            start();
            driver.run_for(kTitlePictureMs + 300);
        }
        return *app.loaded<frmPlayerSide>();
    }
    void click(const ui::Control& c) {
        driver.click(c);
        driver.run_for(50);
    }
    // Clicks a control that opens the question box, and answers it with `button`.
    void click_and_answer(const ui::Control& c, int button) {
        driver.click(c);
        answer_then_settle(button);
    }
    void answer_then_settle(int button) {
        driver.call([this, button] {
            auto* box = app.loaded<frmAnswer>();
            ASSERT_NE(box, nullptr);
            driver.click(box->imgButton[button]);
        });
        driver.run();
        driver.run_for(50);
    }
    // Clicks a control that opens the scenario settings, and accepts them.
    void click_and_accept_settings(const ui::Control& c) {
        driver.click(c);
        driver.call([this] {
            auto* settings = app.loaded<frmGLevel>();
            ASSERT_NE(settings, nullptr);
            driver.click(settings->imgButton[0]);
        });
        driver.run();
        driver.run_for(50);
    }
    // Clicks a control that opens the load dialog, and cancels it.
    void click_and_cancel_load(const ui::Control& c) {
        driver.click(c);
        driver.call([this] {
            auto* dialog = app.loaded<frontend::frmQRVFile>();
            ASSERT_NE(dialog, nullptr);
            driver.click(dialog->imgAnswer[frontend::frmQRVFile::kCancel]);
        });
        driver.run();
        driver.run_for(50);
    }
    // The set-up menu is up again at its game-type step, over the hidden main window.
    void expect_back_at_the_setup_menu() {
        frmPlayerSide* back = app.loaded<frmPlayerSide>();
        ASSERT_NE(back, nullptr) << "the set-up menu is not back";
        EXPECT_TRUE(back->Visible());
        EXPECT_TRUE(back->picGtype.Visible());
        EXPECT_FALSE(back->picSide.Visible());
        EXPECT_FALSE(back->picNgame.Visible());
        EXPECT_FALSE(main_window()->Visible());
    }
    // Against the computer, on `side`, a new campaign with the default settings: the main window
    // in the planning phase of week 1.
    void start_new_campaign(int side) {
        frmPlayerSide& m = menu();
        click(m.imgPOption[1]);
        click(m.imgside[side]);
        click_and_accept_settings(m.imgNGame[0]);
    }
};

}  // namespace frontend::testing_util
