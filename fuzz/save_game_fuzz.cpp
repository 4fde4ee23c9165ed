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
    if (core::Read_Game_File_Text(state, bytes).failure) return 0;

    const std::string saved = core::Game_File_Text(state, state.Game_File_Path.trimmed());
    core::GameState again;
    if (core::Read_Game_File_Text(again, saved).failure) std::abort();
    if (core::Game_File_Text(again, again.Game_File_Path.trimmed()) != saved) std::abort();
    return 0;
}
