// Compares the pictures of docs/screenshots with those the window tests drew in this build, pixel
// by pixel: every committed picture, but the excluded ones, must have been drawn again and be the
// same. Run by CTest after the window tests; prints what differs and how to bring the pictures up
// to date.
//   compare_screenshots COMMITTED_DIR DRAWN_DIR [--exclude NAME.png]...
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/render/bitmap.h"

namespace {

namespace fs = std::filesystem;
namespace render = platform::render;

struct Difference {
    int pixels = 0;
    int left = 0, top = 0, right = -1, bottom = -1;
};

// Pixels whose colour differs (alpha aside: the pictures are opaque), and where they lie.
Difference differing(const render::Bitmap& a, const render::Bitmap& b) {
    Difference d;
    d.left = a.width();
    d.top = a.height();
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if ((a.pixel(x, y).argb() | 0xFF000000u) == (b.pixel(x, y).argb() | 0xFF000000u))
                continue;
            ++d.pixels;
            d.left = std::min(d.left, x);
            d.top = std::min(d.top, y);
            d.right = std::max(d.right, x);
            d.bottom = std::max(d.bottom, y);
        }
    }
    return d;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s COMMITTED_DIR DRAWN_DIR [--exclude NAME.png]...\n",
                     argv[0]);
        return 2;
    }
    const fs::path committed = argv[1];
    const fs::path drawn = argv[2];
    std::set<std::string> excluded;
    for (int i = 3; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--exclude") excluded.insert(argv[i + 1]);
    }

    std::vector<fs::path> pictures;
    for (const fs::directory_entry& entry : fs::directory_iterator(committed)) {
        if (entry.path().extension() == ".png") pictures.push_back(entry.path());
    }
    std::sort(pictures.begin(), pictures.end());

    int compared = 0, failed = 0;
    for (const fs::path& picture : pictures) {
        const std::string name = picture.filename().string();
        if (excluded.count(name) != 0) continue;
        ++compared;
        const std::optional<render::Bitmap> expected = render::load_bitmap(picture);
        const std::optional<render::Bitmap> actual = render::load_bitmap(drawn / name);
        if (!expected) {
            std::printf("%s: the committed picture cannot be read\n", name.c_str());
            ++failed;
        } else if (!actual) {
            std::printf("%s: not drawn by the window tests\n", name.c_str());
            ++failed;
        } else if (expected->width() != actual->width() || expected->height() != actual->height()) {
            std::printf("%s: %d x %d committed, %d x %d drawn\n", name.c_str(), expected->width(),
                        expected->height(), actual->width(), actual->height());
            ++failed;
        } else if (const Difference d = differing(*expected, *actual); d.pixels > 0) {
            std::printf("%s: %d pixels differ, within (%d, %d) to (%d, %d)\n", name.c_str(),
                        d.pixels, d.left, d.top, d.right, d.bottom);
            ++failed;
        }
    }
    std::printf("%d of %d pictures of %s differ from those drawn in %s\n", failed, compared,
                committed.string().c_str(), drawn.string().c_str());
    if (failed > 0) {
        std::printf(
            "Look at the pictures drawn, then bring docs/screenshots up to date with "
            "scripts/screenshots.\n");
    }
    return failed > 0 ? 1 : 0;
}
