// The whole program on the headless window system, driven through the set-up menu as a player
// does; the steps themselves (clicks, the question box, the scenario settings, the load dialog)
// are the harness's.
#pragma once

#include "startup_test_fixture.h"

namespace frontend::testing_util {

namespace ui = platform::ui;

class SetupMenu : public core::testing_util::StartupTest {
protected:
    frmPlayerSide& menu() { return setup_menu(); }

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
};

}  // namespace frontend::testing_util
