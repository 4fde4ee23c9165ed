// The dialog's geometry in each mode and game type: every control the player sees lies inside the
// line frame under the title strip, and no two of them overlap (the drive list once covered the
// foot of the folder list when the lists stood at their full height).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "file_dialog_test_fixture.h"

namespace core::testing_util {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace render = platform::render;

using FileDialogLayoutTest = FileDialogTest;

TEST_F(FileDialogLayoutTest, VisibleControlsStayInsideTheFrameAndNeverOverlap) {
    const struct {
        const char* name;
        int game_mode;
        int mode;
        bool tall_lists;
    } cases[] = {
        {"load", kModeComputer, kFileDialogLoad, true},
        {"save", kModeComputer, kFileDialogSave, false},
        {"load by e-mail", kModeEmail, kFileDialogLoad, false},
        {"save by e-mail", kModeEmail, kFileDialogSave, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Game_Mode = static_cast<int16_t>(c.game_mode);
        open(c.mode, [&](frmQRVFile& dialog) {
            EXPECT_EQ(dialog.Dir1.Height(),
                      c.tall_lists ? frmQRVFile::kTallDirHeight : frmQRVFile::kShortDirHeight);
            EXPECT_EQ(dialog.File1.Height(),
                      c.tall_lists ? frmQRVFile::kTallFileHeight : frmQRVFile::kShortFileHeight);

            const std::vector<std::pair<const char*, const platform::ui::Control*>> controls = {
                {"Label5", &dialog.Label5},
                {"File1", &dialog.File1},
                {"Dir1", &dialog.Dir1},
                {"Drive1", &dialog.Drive1},
                {"Label2", &dialog.Label2},
                {"txtFileName", &dialog.txtFileName},
                {"lblFileX", &dialog.lblFileX},
                {"Label3", &dialog.Label3},
                {"txtPassW", &dialog.txtPassW},
                {"OK", &dialog.imgAnswer[frmQRVFile::kOK]},
                {"Cancel", &dialog.imgAnswer[frmQRVFile::kCancel]},
            };
            // Inside the lines 2 pixels in from the sides and the foot, below the title strip.
            const render::Rect inside{3, frmQRVFile::kTitleHeight + 1, frmQRVFile::kInnerWidth - 6,
                                      frmQRVFile::kInnerHeight - frmQRVFile::kTitleHeight - 4};
            for (size_t i = 0; i < controls.size(); ++i) {
                const auto& [name, control] = controls[i];
                if (!control->Visible()) continue;
                const render::Rect r = control->bounds();
                EXPECT_TRUE(r.x >= inside.x && r.y >= inside.y && r.right() <= inside.right() &&
                            r.bottom() <= inside.bottom())
                    << name << " leaves the frame";
                for (size_t j = i + 1; j < controls.size(); ++j) {
                    const auto& [other_name, other] = controls[j];
                    if (!other->Visible()) continue;
                    EXPECT_TRUE(r.intersect(other->bounds()).empty())
                        << name << " overlaps " << other_name;
                }
            }
            driver.click(dialog.imgAnswer[frmQRVFile::kCancel]);
        });
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core::testing_util
