#include "game/file_dialog_actions.h"

#include <optional>
#include <string_view>

#include "campaign/war_diary.h"
#include "core/game.h"
#include "core/log.h"
#include "core/passwords.h"
#include "core/questions.h"
#include "core/save_game.h"
#include "core/save_game_text.h"
#include "core/text.h"
#include "core/utilities.h"
#include "game/load_game.h"
#include "game/turn_files.h"
#include "platform/files/text_file.h"

namespace game {

namespace {

constexpr int kNormalCursor = 1;
constexpr int kBusyCursor = 2;

void set_cursor(core::Game& game, int cursor) {
    game.views().main_window().set_cursor(cursor);
}

void say_password_incorrect(core::Game& game) {
    game.Answer_Buttons = core::kButtonsOK;
    game.Answer_Text = "Password is Incorrect!";
    game.Answer_Title = core::kTitleVarnmoor;
    game.Answer_Style = 1;
    core::Show_Question_Box(game, 0);
}

void say_turn_file_refused(core::Game& game, const std::string& text) {
    game.Answer_Buttons = core::kButtonsOK;
    game.Answer_Text = text;
    game.Answer_Title = core::kTitlePBEM;
    game.Answer_Style = 1;
    core::Show_Question_Box(game, 0);
}

// The stored password of the player's side in a game read from a file.
const std::string& side_password(const core::GameState& state, int side) {
    return side == core::kBritish ? state.British_Password : state.German_Password;
}

}  // namespace

game::LoadOutcome Load_Chosen_Game(core::Game& game, const std::filesystem::path& path,
                                   const std::string& typed_password,
                                   const JournalCheck& journal_check) {
    const std::string path_text = path.string();
    set_cursor(game, kBusyCursor);
    const std::optional<std::string> bytes =
        platform::files::read_file(path, core::kMaxGameFileBytes);
    if (!bytes) {
        // The saved-game procedure tells the player, in its own words, that it cannot open it.
        game::Load_Game_File(game, path);
        set_cursor(game, kNormalCursor);
        return game::LoadOutcome::Failed;
    }
    // Every check is made on a copy, so a refused file never touches the current game.
    core::GameState staging = game.state();
    core::GameFileReadResult read = core::Read_Game_File_Text(staging, *bytes);
    if (read.block10_read) core::Trace_Block_10(game, staging);
    set_cursor(game, kNormalCursor);
    if (read.failure) {
        game::Report_Load_Failure(game, *read.failure, path_text);
        return game::LoadOutcome::Failed;
    }
    if (game.Game_Mode == core::kModeEmail) {
        game.Password_Buffer = core::Decrypt_String(game, side_password(staging, game.Player_Side));
        staging.Password_Buffer = game.Password_Buffer;
        if (core::Trim(typed_password) != core::Trim(game.Password_Buffer)) {
            game.program_log().error("Turn file refused: " + path_text +
                                     ": the password is not the side's");
            say_password_incorrect(game);
            game.Is_New_Game = true;
            game.Password_Failed = true;
            return game::LoadOutcome::PasswordRefused;
        }
        std::optional<std::string> refusal = Turn_File_Refusal(staging, game.Player_Side);
        if (refusal) {
            game.program_log().error("Turn file refused: " + path_text + ": " + *refusal);
        } else if (game.Player_Side == core::kBritish && journal_check) {
            // The check writes its own line, with the dispatcher's reason.
            refusal = journal_check(game, staging);
        }
        if (refusal) {
            say_turn_file_refused(game, *refusal);
            return game::LoadOutcome::Refused;
        }
    }
    game::Take_Loaded_Game(game, std::move(staging), read.generator, path_text);
    campaign::Write_Radio_Log(game);
    return game::LoadOutcome::Loaded;
}

void Store_Side_Passwords(core::Game& game, const std::string& typed_password) {
    if (game.Game_Mode != core::kModeEmail) {
        game.British_Password.clear();
        game.German_Password.clear();
        return;
    }
    // Scrambled as typed, blanks and all: the check on loading trims both sides itself.
    std::string scrambled = core::Encrypt_String(game, typed_password);
    if (game.Player_Side == core::kBritish) {
        game.British_Password = std::move(scrambled);
    } else if (game.Player_Side == core::kGerman) {
        game.German_Password = std::move(scrambled);
    }
}

bool Save_Chosen_Game(core::Game& game, const std::filesystem::path& path,
                      const std::string& typed_password) {
    Store_Side_Passwords(game, typed_password);
    set_cursor(game, kBusyCursor);
    const bool saved = game::Game_File(game, core::kGameFileSave, path);
    set_cursor(game, kNormalCursor);
    return saved;
}

void Base_Homeless_German_Units(core::Game& game) {
    // Unit 31 is looked at too; only a German unit there takes an airfield.
    for (int u : core::IndexRange{core::kGermanUnits.first, core::kGermanUnits.last + 1}) {
        if (!core::Unit_Available(game, u, core::kGerman) || game.Units[u].Airfield != 0) continue;
        for (int t : core::kLocations) {
            core::Target& field = game.Targets[t];
            if (field.Kind != core::kKindAirfield || field.Based_Unit != 0) continue;
            field.Based_Unit = static_cast<int16_t>(u);
            game.Units[u].Airfield = static_cast<int16_t>(t);
            break;
        }
    }
}

}  // namespace game
