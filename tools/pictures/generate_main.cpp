// varnmoor_picture_generator <content dir> <install dir> [stamp file]: draws every picture of
// content/pictures/manifest.txt into the install folder.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "art.h"
#include "image_files.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: " << argv[0] << " <content dir> <install dir> [stamp file]\n";
        return 2;
    }
    try {
        std::filesystem::path content = argv[1], game = argv[2];
        auto entries = pictures::read_manifest(content / "pictures" / "manifest.txt");
        platform::render::FontCache fonts;
        if (!fonts.available()) {
            std::cerr << "no font found: install fonts-liberation or fonts-dejavu\n";
            return 1;
        }
        pictures::ArtContext ctx(content, fonts);
        for (const auto& e : entries) {
            auto picture = pictures::paint_picture(e, ctx);
            if (picture.width() != e.width || picture.height() != e.height) {
                std::cerr << e.picture << ": drawn " << picture.width() << "x" << picture.height()
                          << ", listed " << e.width << "x" << e.height << "\n";
                return 1;
            }
            auto path = pictures::output_path(game, e);
            if (!pictures::write_picture(picture, path)) {
                std::cerr << "cannot write " << path << "\n";
                return 1;
            }
        }
        if (argc > 3) std::ofstream(argv[3]) << entries.size() << " pictures\n";
        std::cout << "Drew " << entries.size() << " pictures into " << game.string() << "\n";
    } catch (const std::exception& ex) {
        std::cerr << "picture generator: " << ex.what() << "\n";
        return 1;
    }
    return 0;
}
