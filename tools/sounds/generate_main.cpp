// Build step: renders every recipe of the recipe folder into the game's "sounds" folder.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <vector>

#include "recipe.h"
#include "render.h"
#include "sound_list.h"
#include "wav.h"

namespace fs = std::filesystem;
using namespace varnmoor::sounds;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: varnmoor_sound_generator RECIPE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    const fs::path recipes = argv[1];
    const fs::path output = argv[2];
    try {
        // Every sound the game opens must have its recipe; a missing one is a build error, not
        // a silent gap the game would only find at start-up.
        for (const auto& expected : kSoundFiles) {
            const auto path = recipes / (std::string(expected.name) + ".sound");
            if (!fs::exists(path)) {
                std::cerr << path.string() << ": missing recipe for sound " << expected.name
                          << '\n';
                return 1;
            }
        }
        fs::create_directories(output);
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(recipes)) {
            if (entry.path().extension() == ".sound") files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        int count = 0;
        for (const auto& path : files) {
            const Recipe recipe = load_recipe(path);
            const WavData wav = to_wav(render_recipe(recipe), recipe.peak_db);
            write_wav(output / (recipe.name + ".wav"), wav);
            ++count;
        }
        std::cout << "sounds: wrote " << count << " files to " << output.string() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "sounds: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
