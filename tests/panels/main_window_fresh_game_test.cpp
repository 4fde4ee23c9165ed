// A game quitted in the middle of a night leaves nothing behind in the window: the next new game,
// or a game loaded instead, starts with an empty raid panel, no flights on the overview map and
// the combat reports empty at their place and size, wherever the player had dragged them.
#include <gtest/gtest.h>

#include <string>

#include "../support/window_picture.h"
#include "night_play_fixture.h"
#include "platform/backend/backend.h"
#include "platform/ui/application.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace ui = platform::ui;
using platform::backend::InputEvent;

class MainWindowFreshGame : public testing_util::NightPlayWindow {
protected:
    std::string old_raid_type;

    // Pixels something was drawn on in a picture box's drawing layer.
    static int drawn_pixels(const ui::PictureBox& box) {
        const platform::render::Bitmap& layer = box.layer();
        int drawn = 0;
        for (int y = 0; y < layer.height(); ++y) {
            for (int x = 0; x < layer.width(); ++x) drawn += layer.pixel(x, y).a > 0 ? 1 : 0;
        }
        return drawn;
    }

    // The German night of the fixture under way, the reports dragged down the map and enlarged,
    // then "Quit This Game" answered "Yes".
    void quit_in_the_middle_of_a_night() {
        load_fixture(core::kGerman);
        start_night();
        run_for(16000);
        frmQRV& w = window();
        ASSERT_FALSE(w.lblMType.Caption().empty()) << "the raid panel shows a raid";
        old_raid_type = w.lblMType.Caption().substr(std::string("Raid Type: ").size());
        ASSERT_GT(drawn_pixels(w.picWorld), 0) << "the overview shows the flights";
        ASSERT_GT(w.lstMessages.ListCount(), 0) << "the night has reports";
        const platform::render::Point title = w.Label1.screen_origin();
        driver.press_at(w.Label1, 20, 5);
        driver.move_at(w.Label1, 22, 5, ui::kLeftButton);
        driver.mouse(InputEvent::Type::MouseMove, {title.x + 122, title.y + 305}, ui::kLeftButton);
        driver.mouse(InputEvent::Type::MouseUp, {title.x + 122, title.y + 305}, ui::kLeftButton);
        driver.run();
        run_for(50);
        click(w.imgExit[4]);
        ASSERT_EQ(w.picMessages.Top(), 299) << "the drag moved the reports";
        ASSERT_EQ(w.picMessages.Height(), 141);

        click_and_answer(w.imgMMenu[13], frontend::frmAnswer::kYes);
        run_for(1500);
        expect_back_at_the_setup_menu();
    }

    // A loaded game may show a raid of its own in the raid panel; a new game has none.
    void expect_clean_window(bool new_game) {
        frmQRV& w = window();
        if (new_game) {
            for (const ui::Label* line :
                 {&w.lblRaidNumber, &w.lblMType, &w.lblMAircraftN, &w.lblMHeading, &w.lblMTarget}) {
                EXPECT_EQ(line->Caption(), "") << line->Name();
            }
            EXPECT_EQ(w.imgRaid.picture(), nullptr);
        } else {
            EXPECT_NE(w.lblMType.Caption(), "Raid Type: " + old_raid_type);
        }
        EXPECT_EQ(w.lstInterceptors.ListCount(), 0);
        EXPECT_EQ(drawn_pixels(w.picWorld), 0) << "no flight left on the overview";
        for (int slot : core::kMissionSlots) {
            if (game.Missions[slot].Activity != 0) continue;  // a raid of the loaded game
            SCOPED_TRACE(slot);
            EXPECT_EQ(w.imgMission[slot].Left(), kOffScreen);
            EXPECT_EQ(w.imgMission2[slot].Left(), kOffScreen);
        }
        EXPECT_EQ(w.picMessages.Left(), 187);
        EXPECT_EQ(w.picMessages.Top(), -1);
        EXPECT_EQ(w.picMessages.Height(), 75);
        EXPECT_EQ(w.lstMessages.ListCount(), 0);
        EXPECT_FALSE(w.picMessages.Visible());
    }
};

TEST_F(MainWindowFreshGame, ANewGameAfterQuittingMidNightStartsFromACleanWindow) {
    quit_in_the_middle_of_a_night();
    begin_campaign(core::kGerman);
    expect_clean_window(true);
    // Its first night opens with nothing of the old one.
    start_night();
    run_for(1000);
    EXPECT_EQ(window().picMessages.Left(), 187);
    EXPECT_EQ(window().picMessages.Height(), 75);
    test_support::Window_Picture(app, window(), "main-window-new-game-after-quit");
}

TEST_F(MainWindowFreshGame, AGameLoadedAfterQuittingMidNightStartsFromACleanWindow) {
    quit_in_the_middle_of_a_night();
    load_fixture(core::kBritish);
    expect_clean_window(false);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
