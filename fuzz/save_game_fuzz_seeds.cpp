// Writes the seed files of the saved-game fuzz run: a week-1 campaign and a short mid-campaign.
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
    } seeds[] = {{"week1.btl", 1, 0, 0}, {"week9.btl", 9, 6, 12}};
    for (const auto& seed : seeds) {
        core::GameState state;
        core::Fill_Sample_Campaign(state, seed.week, seed.raids, seed.journal, 3);
        std::ofstream out(std::string(argv[1]) + "/" + seed.name, std::ios::binary);
        out << core::Game_File_Text(state, seed.name);
        if (!out) return 1;
    }
    return 0;
}
