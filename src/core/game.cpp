#include "core/game.h"

#include "core/computer_name.h"
#include "core/new_game.h"

namespace core {

Game::Game(GameConfig config) : m_config(std::move(config)), m_random(m_config.seed) {
    // Until the start-up opens it on disk, the program log keeps its lines in memory, so that
    // procedures can log from the first moment and tests can read what they wrote.
    m_program_log.open_in_memory();
    // The war diary takes thousands of lines a night: they are written a pulse at a time.
    m_war_diary.set_buffered(true);
    Set_Startup_Values(*this);
    Set_New_Game_Values(*this);
    Player_Nick = Get_Computer_Name();
    // A session needs a name for every player, also on a machine that gives none.
    if (Player_Nick.empty()) Player_Nick = "Player";
}

Game::~Game() = default;

}  // namespace core
