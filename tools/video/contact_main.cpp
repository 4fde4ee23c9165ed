// Lays out contact strips of the films for review: for each film a row of frames spread over its
// length, decoded from the file the game plays, written as contact/video-<name>.png.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>

#include "decoder.h"
#include "manifest.h"
#include "platform/render/canvas.h"

namespace fs = std::filesystem;
using platform::render::Bitmap;
using platform::render::Canvas;

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: varnmoor_film_strips MANIFEST VIDEO_DIR OUTPUT_DIR\n";
        return 2;
    }
    try {
        const auto list = films::read_manifest(argv[1]);
        const fs::path video = argv[2];
        const fs::path out = argv[3];
        fs::create_directories(out);
        for (const auto& film : list) {
            // Eight frames for a clip, six (at half size) for the large opening.
            const int count = film.width > 400 ? 6 : 8;
            const int n = film.frame_count();
            std::vector<int> keep;
            for (int i = 0; i < count; ++i)
                keep.push_back(std::min(n - 1, i * (n - 1) / (count - 1)));
            const auto file = films::read_film(video / film.file, keep);
            const int scale = film.width > 400 ? 2 : 1;
            const int w = film.width / scale, h = film.height / scale, gap = 4;
            Bitmap strip(count * (w + gap) + gap, h + 2 * gap, platform::render::rgb(40, 40, 40));
            Canvas c(strip);
            for (int i = 0; i < count; ++i)
                c.blit_scaled(file.pictures[size_t(i)], {gap + i * (w + gap), gap, w, h});
            const auto path = out / ("video-" + film.stem() + ".png");
            if (!platform::render::write_png(strip, path))
                throw std::runtime_error("cannot write " + path.string());
        }
        std::cout << "film strips: " << list.size() << " strips in " << out.string() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "film strips: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
