// varnmoor_contact_sheets <manifest> <install dir> <out dir> [art filter]: lays every generated
// picture, with its number or name, onto a few large sheets for review. With a filter only the
// pictures whose art starts with it are laid out, enlarged up to eight times, for a closer look.
#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "art.h"

namespace {

using namespace pictures;

constexpr int kSheetW = 2000, kSheetH = 2400;
constexpr int kCellW = 248, kCellH = 200, kLabelH = 30;

Bitmap new_sheet() {
    Bitmap sheet(kSheetW, kSheetH, rgb(58, 58, 62));
    Canvas c(sheet);
    // A light checker shows where pictures are transparent.
    for (int y = 0; y < kSheetH; y += 8)
        for (int x = (y / 8 % 2) * 8; x < kSheetW; x += 16)
            c.fill_rect({x, y, 8, 8}, rgb(70, 70, 74));
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: " << argv[0] << " <manifest> <install dir> <out dir>\n";
        return 2;
    }
    try {
        auto entries = read_manifest(argv[1]);
        std::string filter = argc > 4 ? argv[4] : "";
        std::erase_if(entries, [&](const PictureEntry& e) { return !e.art.starts_with(filter); });
        const double max_scale = filter.empty() ? 4.0 : 8.0;
        std::filesystem::path game = argv[2], out = argv[3];
        std::filesystem::create_directories(out);
        FontCache fonts;
        int sheet_no = 0, col = 0, row = 0, missing = 0;
        Bitmap sheet = new_sheet();
        auto flush = [&] {
            ++sheet_no;
            auto path = out / ((filter.empty() ? "contact_sheet_" : "closer_" + filter + "_") +
                               std::to_string(sheet_no) + ".png");
            platform::render::write_png(sheet, path);
            std::cout << path.string() << "\n";
            sheet = new_sheet();
        };
        const int cols = kSheetW / kCellW, rows = kSheetH / (kCellH + kLabelH);
        for (const auto& e : entries) {
            Canvas c(sheet);
            int x = col * kCellW + 4, y = row * (kCellH + kLabelH) + 4;
            auto picture = platform::render::load_bitmap(output_path(game, e));
            std::string label =
                e.picture + "  " + std::to_string(e.width) + "x" + std::to_string(e.height);
            if (!picture) {
                ++missing;
                c.fill_rect({x, y, kCellW - 8, kCellH - 8}, rgb(160, 20, 20));
                label += " MISSING";
            } else {
                // Small pictures are enlarged by whole steps so their pixels stay readable.
                double scale = std::min(double(kCellW - 8) / picture->width(),
                                        double(kCellH - 8) / picture->height());
                if (scale > 1) scale = std::min(max_scale, std::floor(scale));
                int w = std::max(1, int(picture->width() * scale)),
                    h = std::max(1, int(picture->height() * scale));
                c.blit_scaled(*picture, {x, y, w, h});
                c.draw_rect({x - 1, y - 1, w + 2, h + 2}, rgb(110, 110, 116));
            }
            c.text(fonts, sans(8, true), label, x, y + kCellH - 6, kWhiteSoft);
            c.text(fonts, sans(6.5), e.shows.substr(0, 44), x, y + kCellH + 8, kTan);
            if (++col == cols) {
                col = 0;
                if (++row == rows) {
                    row = 0;
                    flush();
                }
            }
        }
        if (col != 0 || row != 0) flush();
        if (missing) std::cerr << missing << " pictures missing\n";
        return missing ? 1 : 0;
    } catch (const std::exception& ex) {
        std::cerr << "contact sheets: " << ex.what() << "\n";
        return 1;
    }
}
