// A saved game that cannot be read shows the "  File Error!" box and waits for the player's OK.
#include <fstream>

#include "core/save_game.h"
#include "frontend/frm_answer.h"
#include "frontend_fixture.h"
#include "game/load_game.h"

namespace frontend::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

using FileErrorNoticeTest = FrontendTest;

TEST_F(FileErrorNoticeTest, AFailedLoadShowsTheFileErrorBoxUntilOK) {
    const auto folder = std::filesystem::temp_directory_path() / "varnmoor_file_error_notice";
    std::filesystem::create_directories(folder);
    const auto path = folder / "broken.btl";
    std::ofstream(path) << "\"not a saved game\"\n";

    const int week_before = game.Current_Week;
    bool box_was_up = false;
    driver.call([&] {
        frmAnswer* box = app.loaded<frmAnswer>();
        ASSERT_NE(box, nullptr);
        box_was_up = box->Visible();
        EXPECT_EQ(box->lblTopic.Caption(), "  File Error!");
        EXPECT_NE(box->lblMsg.Caption().find("Cannot load "), std::string::npos);
        driver.click(box->imgButton[frmAnswer::kOK]);
    });
    EXPECT_FALSE(game::Load_Game_File(game, path));
    EXPECT_TRUE(box_was_up);
    EXPECT_EQ(game.Answer_Result, "OK");
    EXPECT_EQ(app.loaded<frmAnswer>(), nullptr);
    EXPECT_EQ(game.Current_Week, week_before);
    std::filesystem::remove_all(folder);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend::testing
