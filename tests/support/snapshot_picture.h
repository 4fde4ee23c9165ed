// Golden pictures: a picture compared pixel for pixel with tests/data/snapshots/<name>.png.
// VARNMOOR_UPDATE_SNAPSHOTS=1 stores the picture drawn now instead (after looking at it); on a
// mismatch the picture drawn is written beside the test as <name>.actual.png.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/bitmap.h"

namespace test_support {

inline void Expect_Snapshot(const platform::render::Bitmap& picture, const std::string& name) {
    namespace fs = std::filesystem;
    namespace render = platform::render;
    const fs::path stored = fs::path(VARNMOOR_TEST_DATA) / "snapshots" / (name + ".png");
    const char* update = std::getenv("VARNMOOR_UPDATE_SNAPSHOTS");
    if (update && std::string(update) == "1") {
        fs::create_directories(stored.parent_path());
        EXPECT_TRUE(render::write_png(picture, stored)) << "could not store " << stored;
        return;
    }
    const auto expected = render::load_bitmap(stored);
    ASSERT_TRUE(expected) << "no stored picture at " << stored
                          << "; run with VARNMOOR_UPDATE_SNAPSHOTS=1 to make it";
    ASSERT_EQ(expected->width(), picture.width()) << name;
    ASSERT_EQ(expected->height(), picture.height()) << name;
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if ((expected->pixel(x, y).argb() | 0xFF000000u) !=
                (picture.pixel(x, y).argb() | 0xFF000000u)) {
                ++differing;
            }
        }
    }
    if (differing != 0) {
        const fs::path actual = fs::current_path() / (name + ".actual.png");
        render::write_png(picture, actual);
        ADD_FAILURE() << differing << " pixels differ from " << stored
                      << "; the picture drawn is in " << actual;
    }
}

}  // namespace test_support
