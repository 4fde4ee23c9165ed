// The main window's command buttons: their faces, the refusals while the raid planner is open,
// and a campaign saved from the main menu that loads again from the set-up menu.
#include <gtest/gtest.h>

#include "../support/setup_menu_fixture.h"
#include "panels/main_menu.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace ui = platform::ui;
using frontend::testing_util::SetupMenu;

class MainMenu : public SetupMenu {
protected:
    panels::frmQRV& window() { return *main_window(); }

    // Clicks a file of the load dialog's list by its name.
    void click_file(frontend::frmQRVFile& dialog, const std::string& name) {
        for (int row = 0; row < dialog.File1.ListCount(); ++row) {
            if (dialog.File1.List(row) != name) continue;
            dialog.File1.TopIndex(row);
            const int y = 2 + (row - dialog.File1.TopIndex()) * dialog.File1.row_height() + 3;
            driver.click_at(dialog.File1, 10, y);
            return;
        }
        ADD_FAILURE() << name << " is not listed";
    }
};

TEST_F(MainMenu, ButtonFacesFollowThePressAndTheGameState) {
    start_new_campaign(1);
    ui::Image& zoom = window().imgMMenu[2];
    const struct {
        int index;
        int zoomed, running, speed;
        int pressed, normal;
    } cases[] = {
        {1, 0, 0, 1000, 337, 336},  {13, 0, 0, 1000, 341, 340}, {2, 1, 0, 1000, 335, 332},
        {2, 0, 0, 1000, 333, 334},  {16, 0, 1, 1000, 540, 543}, {16, 0, 0, 1000, 539, 544},
        {18, 0, 0, 1000, 613, 610}, {18, 0, 0, 200, 611, 612},  {18, 0, 0, 100, 611, 0},
        {17, 0, 0, 1000, 592, 593},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        game.Map_Zoomed = static_cast<int16_t>(c.zoomed);
        game.Game_Running = c.running != 0;
        game.Game_Speed = static_cast<int16_t>(c.speed);
        EXPECT_EQ(Main_Menu_Face(game, c.index, true), c.pressed);
        EXPECT_EQ(Main_Menu_Face(game, c.index, false), c.normal);
    }
    // A press shows the pressed face on the real button, the release the normal one.
    game.Map_Zoomed = 0;
    imgMMenu_MouseDown(game, 2);
    EXPECT_EQ(zoom.picture(), pictures.resource(333));
    imgMMenu_MouseUp(game, 2);
    EXPECT_EQ(zoom.picture(), pictures.resource(334));
}

TEST_F(MainMenu, SaveQuitAndPauseAreRefusedWhileTheRaidPlannerIsOpen) {
    start_new_campaign(1);
    for (int index : {1, 13, 16}) {
        SCOPED_TRACE(index);
        game.Game_State = core::kStateRaidPlanner;
        window().picBMission.Visible(true);
        driver.call([this] {
            auto* box = app.loaded<frontend::frmAnswer>();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->lblMsg.Caption(), "Exit the Raid Planner before continuing further!");
            driver.click(box->imgButton[frontend::frmAnswer::kOK]);
        });
        imgMMenu_Click(game, index);
        EXPECT_EQ(app.loaded<frontend::frmQRVFile>(), nullptr);
        EXPECT_TRUE(window().picBMission.Visible());
        EXPECT_EQ(game.Game_State, core::kStateRaidPlanner);
    }
}

TEST_F(MainMenu, QuitThisGameAnsweredNoKeepsTheCampaign) {
    start_new_campaign(2);
    game.German_Command_Points = 77;
    click_and_answer(window().imgMMenu[13], frontend::frmAnswer::kNo);
    EXPECT_EQ(app.loaded<frontend::frmPlayerSide>(), nullptr);
    EXPECT_TRUE(window().Visible());
    EXPECT_EQ(game.German_Command_Points, 77);
}

TEST_F(MainMenu, CampaignSavedFromTheMainMenuLoadsAgainFromTheSetupMenu) {
    start_new_campaign(1);
    game.British_Command_Points = 42;
    game.Units[31].Morale = 55;
    game.Units[32].Experience = 66;

    // Save through the main menu's diskette.
    driver.click(window().imgMMenu[1]);
    driver.call([this] {
        auto* dialog = app.loaded<frontend::frmQRVFile>();
        ASSERT_NE(dialog, nullptr);
        driver.click(dialog->txtFileName);
        driver.type("Week one");
        driver.click(dialog->imgAnswer[frontend::frmQRVFile::kOK]);
    });
    driver.run();
    driver.run_for(50);
    EXPECT_EQ(app.loaded<frontend::frmQRVFile>(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(root / "first" / "Saved Games" / "Week one.btl"));

    // Quit this game: the set-up menu returns with a fresh campaign behind it.
    click_and_answer(window().imgMMenu[13], frontend::frmAnswer::kYes);
    driver.run_for(1500);
    frontend::frmPlayerSide* m = app.loaded<frontend::frmPlayerSide>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->Visible());
    EXPECT_TRUE(m->picGtype.Visible());
    EXPECT_FALSE(window().Visible());
    EXPECT_NE(game.British_Command_Points, 42);

    // Load it again through the set-up menu.
    click(m->imgPOption[1]);
    click(m->imgside[1]);
    driver.click(m->imgNGame[1]);
    driver.call([this] {
        auto* dialog = app.loaded<frontend::frmQRVFile>();
        ASSERT_NE(dialog, nullptr);
        click_file(*dialog, "Week one.btl");
        driver.click(dialog->imgAnswer[frontend::frmQRVFile::kOK]);
    });
    driver.run();
    driver.run_for(50);
    EXPECT_EQ(app.loaded<frontend::frmPlayerSide>(), nullptr);
    EXPECT_TRUE(window().Visible());
    EXPECT_EQ(game.Game_State, core::kStatePlanning);
    EXPECT_EQ(game.British_Command_Points, 42);
    EXPECT_EQ(game.Units[31].Morale, 55);
    EXPECT_EQ(game.Units[32].Experience, 66);
    EXPECT_EQ(game.Current_Week, 1);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
