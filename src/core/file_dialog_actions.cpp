#include "core/file_dialog_actions.h"

#include <optional>
#include <string_view>

#include "campaign/war_diary.h"
#include "core/game.h"
#include "core/new_game_setup.h"
#include "core/passwords.h"
#include "core/questions.h"
#include "core/save_game.h"
#include "core/save_game_text.h"
#include "core/text.h"
#include "core/utilities.h"
#include "platform/files/text_file.h"

namespace core {

namespace {

constexpr int kNormalCursor = 1;
constexpr int kBusyCursor = 2;

void set_cursor(Game& game, int cursor) {
    game.views().main_window().set_cursor(cursor);
}

void say_password_incorrect(Game& game) {
    game.Answer_Buttons = kButtonsOK;
    game.Answer_Text = "Password is Incorrect!";
    game.Answer_Title = kTitleVarnmoor;
    game.Answer_Style = 1;
    Show_Question_Box(game, 0);
}

// The stored password of the player's side in a game read from a file.
const std::string& side_password(const GameState& state, int side) {
    return side == kBritish ? state.British_Password : state.German_Password;
}

}  // namespace

LoadOutcome Load_Chosen_Game(Game& game, const std::filesystem::path& path,
                             const std::string& typed_password) {
    const std::string path_text = path.string();
    set_cursor(game, kBusyCursor);
    const std::optional<std::string> bytes = platform::files::read_file(path, kMaxGameFileBytes);
    if (!bytes) {
        // The saved-game procedure tells the player, in its own words, that it cannot open it.
        Load_Game_File(game, path);
        set_cursor(game, kNormalCursor);
        return LoadOutcome::Failed;
    }
    // The password is checked on a copy, so a refused turn file never touches the current game.
    GameState staging = game.state();
    if (Read_Game_File_Text(staging, *bytes).failure) {
        Load_Game_Text(game, *bytes, path_text);
        set_cursor(game, kNormalCursor);
        return LoadOutcome::Failed;
    }
    if (game.Game_Mode == kModeEmail) {
        game.Password_Buffer = Decrypt_String(game, side_password(staging, game.Player_Side));
        if (Trim(typed_password) != Trim(game.Password_Buffer)) {
            set_cursor(game, kNormalCursor);
            say_password_incorrect(game);
            Initialize_Game_Data(game);
            Start_New_Game(game);
            game.Password_Failed = true;
            return LoadOutcome::PasswordRefused;
        }
    }
    const bool loaded = Load_Game_Text(game, *bytes, path_text);
    set_cursor(game, kNormalCursor);
    if (!loaded) return LoadOutcome::Failed;
    campaign::Write_Radio_Log(game);
    return LoadOutcome::Loaded;
}

void Store_Side_Passwords(Game& game, const std::string& typed_password) {
    if (game.Game_Mode != kModeEmail) {
        game.British_Password.clear();
        game.German_Password.clear();
        return;
    }
    // Scrambled as typed, blanks and all: the check on loading trims both sides itself.
    std::string scrambled = Encrypt_String(game, typed_password);
    if (game.Player_Side == kBritish) {
        game.British_Password = std::move(scrambled);
    } else if (game.Player_Side == kGerman) {
        game.German_Password = std::move(scrambled);
    }
}

bool Save_Chosen_Game(Game& game, const std::filesystem::path& path,
                      const std::string& typed_password) {
    Store_Side_Passwords(game, typed_password);
    set_cursor(game, kBusyCursor);
    const bool saved = Game_File(game, kGameFileSave, path);
    set_cursor(game, kNormalCursor);
    return saved;
}

void Base_Homeless_German_Units(Game& game) {
    // Unit 31 is looked at too; only a German unit there takes an airfield.
    for (int u : IndexRange{kGermanUnits.first, kGermanUnits.last + 1}) {
        if (!Unit_Available(game, u, kGerman) || game.Units[u].Airfield != 0) continue;
        for (int t : kLocations) {
            Target& field = game.Targets[t];
            if (field.Kind != kKindAirfield || field.Based_Unit != 0) continue;
            field.Based_Unit = static_cast<int16_t>(u);
            game.Units[u].Airfield = static_cast<int16_t>(t);
            break;
        }
    }
}

}  // namespace core
