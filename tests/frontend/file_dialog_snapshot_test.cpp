// Pictures of the dialog as a player sees it, for each side and mode: the title strip wears the
// side's colours on screen, and each picture is written beside the test for review.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../support/window_picture.h"
#include "file_dialog_test_fixture.h"
#include "frontend/borderless.h"
#include "platform/render/bitmap.h"

namespace core::testing_util {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace render = platform::render;

class FileDialogSnapshotTest : public FileDialogTest {
protected:
    // The window's area of the frame, for a look at its pixels and for review.
    render::Bitmap capture(const platform::ui::Form& window, const std::string& name) {
        return test_support::Window_Picture(app, window, name);
    }
};

TEST_F(FileDialogSnapshotTest, EachSideSeesItsColoursInEveryMode) {
    std::filesystem::create_directories(saved_games() / "Campaign 1943");
    std::filesystem::create_directories(saved_games() / "By e-mail");
    for (const char* name : {"AutoSave1.btl", "AAR.btl", "Week 12 Ruhr.btl", "Week 12.raf",
                             "Turn 13.njg", "Hamburg.raf", "Berlin winter.njg"}) {
        std::ofstream(saved_games() / name) << "x";
    }
    const struct {
        int side;
        int game_mode;
        int mode;
        const char* name;
        render::Color look;
    } cases[] = {
        {1, kModeComputer, kFileDialogLoad, "file_dialog_british_load",
         frontend::kBritishTitleBack},
        {2, kModeComputer, kFileDialogSave, "file_dialog_german_save", frontend::kGermanTitleBack},
        {1, kModeEmail, kFileDialogSave, "file_dialog_british_email_save",
         frontend::kBritishTitleBack},
        {2, kModeEmail, kFileDialogLoad, "file_dialog_german_email_load",
         frontend::kGermanTitleBack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Player_Side = static_cast<int16_t>(c.side);
        game.Game_Mode = static_cast<int16_t>(c.game_mode);
        open(c.mode, [&](frmQRVFile& dialog) {
            if (dialog.File1.ListCount() > 0) click_file(dialog, dialog.File1.List(0));
            if (dialog.txtPassW.Visible()) type_into(dialog.txtPassW, "Nachtjagd");
            driver.call([&] {
                const render::Bitmap shot = capture(dialog, c.name);
                // Inside the title strip, left of its text.
                EXPECT_EQ(shot.pixel(8 + 2, 8 + 7), c.look);
                driver.click(dialog.imgAnswer[frmQRVFile::kCancel]);
            });
        });
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core::testing_util
