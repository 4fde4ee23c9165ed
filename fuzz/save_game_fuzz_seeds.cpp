// Writes the seed files of the saved-game fuzz run: a week-1 campaign as the starting scenario
// stores it, and a short mid-campaign as the game saves it, with its random generator.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "core/save_game_sample.h"
#include "core/save_game_text.h"
#include "core/state.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: save_game_fuzz_seeds <folder>\n";
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    const struct {
        const char* name;
        int week, raids, journal;
        bool generator;
    } seeds[] = {{"week1.btl", 1, 0, 0, false}, {"week9.btl", 9, 6, 12, true}};
    for (const auto& seed : seeds) {
        core::GameState state;
        core::Fill_Sample_Campaign(state, seed.week, seed.raids, seed.journal, 3);
        // Any state of the generator serves; its increment is odd, as every one is.
        const core::RandomState generator{0x853C49E6748FEA9BULL + static_cast<uint64_t>(seed.week),
                                          0xDA3E39CB94B95BDBULL};
        std::ofstream out(std::string(argv[1]) + "/" + seed.name, std::ios::binary);
        out << core::Game_File_Text(state, seed.name, nullptr,
                                    seed.generator ? &generator : nullptr);
        if (!out) return 1;
    }
    return 0;
}
