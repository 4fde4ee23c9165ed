// The main menu strip and the window buttons as a player meets them: nothing by night covers the
// commands, the combat reports not even when dragged over them; the maximise button stands in
// sight under the end button and puts the window on the whole screen and back; and every
// stepping and order button wears the face its own tooltip names.
#include <gtest/gtest.h>

#include <string>

#include "../support/window_picture.h"
#include "night_play_fixture.h"
#include "panels/main_menu.h"
#include "panels/main_window/main_window_faces.h"
#include "platform/backend/backend.h"
#include "platform/ui/application.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace ui = platform::ui;
using platform::backend::InputEvent;

class MainWindowMenuStrip : public testing_util::NightPlayWindow {
protected:
    // The control a press at the centre of `c` reaches.
    const ui::Control* hit_at_centre(const ui::Control& c) {
        const platform::render::Point at = c.screen_origin();
        return app.control_at(at.x + c.Width() / 2, at.y + c.Height() / 2);
    }

    // Every button of the main menu strip and the window buttons gets the press aimed at it; one
    // greyed by night (save, send message) swallows it, so nothing under it gets it either.
    void expect_menu_uncovered(frmQRV& w) {
        for (int index : {13, 1, 3, 15, 2, 16, 18, 17}) {
            SCOPED_TRACE(index);
            const ui::Image& button = w.imgMMenu[index];
            ASSERT_TRUE(button.shown_on_screen());
            EXPECT_EQ(hit_at_centre(button), button.Enabled() ? &button : nullptr);
        }
        EXPECT_EQ(hit_at_centre(w.imgExit[1]), &w.imgExit[1]);
        EXPECT_EQ(hit_at_centre(w.imgMaxW), &w.imgMaxW);
    }
};

TEST_F(MainWindowMenuStrip, NothingCoversTheMainMenuByNightNotEvenTheDraggedReports) {
    load_fixture(core::kGerman);
    start_night();
    run_for(16000);
    frmQRV& w = window();
    ASSERT_TRUE(w.picMessages.shown_on_screen());
    EXPECT_LT(w.picMessages.Left() + w.picMessages.Width(), w.picMainMenu.Left())
        << "the reports end short of the menu";
    expect_menu_uncovered(w);

    // The reports dragged by their title over the menu and enlarged there: the menu stays on top.
    const platform::render::Point title = w.Label1.screen_origin();
    driver.press_at(w.Label1, 20, 5);
    driver.move_at(w.Label1, 22, 5, ui::kLeftButton);
    driver.mouse(InputEvent::Type::MouseMove, {title.x + 20 + 500, title.y + 5 + 10},
                 ui::kLeftButton);
    driver.mouse(InputEvent::Type::MouseUp, {title.x + 20 + 500, title.y + 5 + 10},
                 ui::kLeftButton);
    driver.run();
    run_for(50);
    ASSERT_GT(w.picMessages.Left(), 600) << "the drag moved the reports";
    click(w.imgExit[4]);
    w.picMessages.ZOrder(0);
    run_for(50);
    expect_menu_uncovered(w);
    test_support::Window_Picture(app, w, "main-window-reports-under-the-menu");
}

TEST_F(MainWindowMenuStrip, TheMaximiseButtonStandsUnderTheEndButtonAndTogglesFullScreen) {
    begin_campaign(core::kBritish);
    frmQRV& w = window();
    ASSERT_TRUE(w.imgMaxW.shown_on_screen());
    EXPECT_EQ(w.imgMaxW.Container(), &w.picMenu3);
    const platform::render::Point end = w.imgExit[1].screen_origin();
    const platform::render::Point max = w.imgMaxW.screen_origin();
    EXPECT_EQ(end.x, 992);
    EXPECT_EQ(end.y, 5);
    EXPECT_GE(max.y, end.y + w.imgExit[1].Height()) << "under the end button";
    EXPECT_LE(max.x + w.imgMaxW.Width(), 1024) << "inside the frame";
    EXPECT_EQ(w.imgMaxW.Width(), 33);
    EXPECT_EQ(w.imgMaxW.Height(), 28);

    // The start-up put the window on the whole screen.
    ASSERT_EQ(w.WindowState(), 2);
    ASSERT_TRUE(backend.full_screen());
    click(w.imgMaxW);
    EXPECT_EQ(w.WindowState(), 0);
    EXPECT_FALSE(backend.full_screen());
    EXPECT_EQ(w.imgMaxW.picture(), app.pictures().resource(faces::kWindowedFace));
    click(w.imgMaxW);
    EXPECT_EQ(w.WindowState(), 2);
    EXPECT_TRUE(backend.full_screen());
    EXPECT_EQ(w.imgMaxW.picture(), app.pictures().resource(faces::kFullScreenFace));
    EXPECT_TRUE(w.Visible());
}

// Each stepping and order button shows, and is given when pressed and released, the faces named
// for the command its tooltip gives.
TEST_F(MainWindowMenuStrip, EveryButtonWearsTheFacesNamedForItsCommand) {
    load_fixture(core::kGerman);
    start_night();
    run_for(16000);
    frmQRV& w = window();
    const struct Case {
        int index;
        const char* tip;
        faces::Face_Pair face;
        bool shown_now;
    } cases[] = {
        {4, "Next Raid (Click or Press \"W\")", faces::kNextRaid, true},
        {5, "Previous Raid (Click or Press \"Q\")", faces::kPreviousRaid, true},
        {6, "Next Gruppe (Click or Press \"X\")", faces::kNextUnitGerman, true},
        {7, "Previous Gruppe (Click ror Press \"Z\")", faces::kPreviousUnitGerman, true},
        {8, "Intercept a Raid (Click or Press \"A\")", faces::kIntercept, false},
        {9, "Patrol (Click or press \"S\")", faces::kPatrol, false},
        {10, "Return Gruppe to Base (Click or Press \"R\")", faces::kReturnToBase, false},
        {12, "Intercept a Raid", faces::kCityOrder, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        EXPECT_EQ(w.imgMMenu[c.index].ToolTipText(), c.tip);
        EXPECT_EQ(Main_Menu_Face(game, c.index, false), c.face.up);
        EXPECT_EQ(Main_Menu_Face(game, c.index, true), c.face.pressed);
        if (c.shown_now) {
            EXPECT_EQ(w.imgMMenu[c.index].picture(), app.pictures().resource(c.face.up));
        }
    }
    // The British player's unit stepping buttons.
    game.Player_Side = core::kBritish;
    EXPECT_EQ(Main_Menu_Face(game, 6, false), faces::kNextUnitBritish.up);
    EXPECT_EQ(Main_Menu_Face(game, 7, false), faces::kPreviousUnitBritish.up);
    w.select_side();
    EXPECT_EQ(w.imgMMenu[6].picture(), app.pictures().resource(faces::kNextUnitBritish.up));
    EXPECT_EQ(w.imgMMenu[7].picture(), app.pictures().resource(faces::kPreviousUnitBritish.up));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
