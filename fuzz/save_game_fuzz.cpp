// Feeds arbitrary bytes to the saved-game reader. Whatever it accepts must save again to a
// file that reads back to the very same file: a load never keeps what a save cannot store.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/save_game_text.h"
#include "core/state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    core::GameState state;
    const core::GameFileReadResult read = core::Read_Game_File_Text(state, bytes);
    if (read.failure) return 0;

    // The generator a file carries is written again as it was read.
    const core::RandomState* generator = read.generator ? &*read.generator : nullptr;
    const std::string saved = core::Game_File_Text(state, "fuzz.btl", nullptr, generator);
    core::GameState again;
    const core::GameFileReadResult reread = core::Read_Game_File_Text(again, saved);
    if (reread.failure || reread.generator != read.generator) std::abort();
    if (core::Game_File_Text(again, "fuzz.btl", nullptr, generator) != saved) std::abort();
    return 0;
}
