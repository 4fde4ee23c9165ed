// The test window in a fixed state, compared pixel for pixel with the stored picture.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/bitmap.h"
#include "test_window_fixture.h"

namespace platform::ui::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;

// Set VARNMOOR_UPDATE_SNAPSHOTS=1 to store the frame drawn now as the new reference (after
// looking at it). On a mismatch the frame drawn is written to the test's working folder.
TEST_F(WidgetTest, TestWindowMatchesItsSnapshot) {
    SampleFolder folder("snapshot");
    win.browse(folder.root());
    win.lstUnits.MultiSelect(2);
    win.lstUnits.ListIndex(2);
    win.lstUnits.Selected(3, true);
    win.lstUnits.Selected(5, true);
    win.File1.ListIndex(1);
    win.txtDiary.TopLine(1);
    win.SetFocus(win.txtFileName);
    win.txtFileName.SelStart(4);
    const render::Bitmap& frame = app.render_frame();

    const fs::path stored = fs::path(VARNMOOR_TEST_DATA) / "snapshots" / "test_window.png";
    const char* update = std::getenv("VARNMOOR_UPDATE_SNAPSHOTS");
    if (update && std::string(update) == "1") {
        fs::create_directories(stored.parent_path());
        ASSERT_TRUE(render::write_png(frame, stored));
        GTEST_SKIP() << "stored " << stored;
    }
    ASSERT_TRUE(fonts.available()) << "the snapshot needs Liberation Sans (fonts-liberation)";
    auto expected = render::load_bitmap(stored);
    ASSERT_TRUE(expected) << "no stored snapshot at " << stored
                          << "; run with VARNMOOR_UPDATE_SNAPSHOTS=1 to make it";
    ASSERT_EQ(expected->width(), frame.width());
    ASSERT_EQ(expected->height(), frame.height());
    int differing = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if ((expected->pixel(x, y).argb() | 0xFF000000u) !=
                (frame.pixel(x, y).argb() | 0xFF000000u))
                ++differing;
    if (differing != 0) {
        fs::path actual = fs::current_path() / "test_window.actual.png";
        render::write_png(frame, actual);
        FAIL() << differing << " pixels differ from " << stored << "; the frame drawn is in "
               << actual;
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::ui::testing
