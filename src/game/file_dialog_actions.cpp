#include "game/file_dialog_actions.h"

#include <optional>
#include <string_view>

#include "campaign/war_diary.h"
#include "core/clean_game.h"
#include "core/game.h"
#include "core/game_identity.h"
#include "core/log.h"
#include "core/passwords.h"
#include "core/questions.h"
#include "core/save_game.h"
#include "core/save_game_text.h"
#include "core/text.h"
#include "core/utilities.h"
#include "core/views.h"
#include "game/broken_night.h"
#include "game/load_game.h"
#include "game/turn_file_checks.h"
#include "game/turn_files.h"
#include "game/turn_records.h"
#include "platform/files/text_file.h"

namespace game {

namespace {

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

// Asks `text` with Yes and No in the e-mail game's box; true for "Yes".
bool ask_yes_no(core::Game& game, const std::string& text) {
    game.Answer_Buttons = core::kButtonsYesNo;
    game.Answer_Text = text;
    game.Answer_Title = core::kTitlePBEM;
    game.Answer_Style = 0;
    core::Show_Question_Box(game, 0);
    return game.Answer_Result == core::kAnswerYes;
}

void say_turn_file_taken_as_start(core::Game& game, const std::string& text) {
    game.Answer_Buttons = core::kButtonsOK;
    game.Answer_Text = text;
    game.Answer_Title = core::kTitlePBEM;
    game.Answer_Style = 0;
    core::Show_Question_Box(game, 0);
}

// Why a turn file the player may not load is refused, or none: what it is, then what this
// computer keeps of its game, then (for the British player) whether its journal plays back.
std::optional<std::string> turn_file_refusal(core::Game& game, const core::GameState& staged,
                                             const RecordedGame& recorded,
                                             const std::string& path_text,
                                             const JournalCheck& journal_check) {
    std::optional<std::string> refusal = Turn_File_Refusal(staged, game.Player_Side);
    if (!refusal) refusal = Turn_Record_Refusal(game, staged, recorded);
    if (refusal) {
        game.program_log().error("Turn file refused: " + path_text + ": " + *refusal);
        return refusal;
    }
    // The check writes its own line, with the dispatcher's reason.
    if (game.Player_Side == core::kBritish && journal_check) return journal_check(game, staged);
    return std::nullopt;
}

// A night broken off that the British turn file leads back to: the player is asked, and on "Yes"
// the night's start as this computer kept it becomes the game, to be flown from there (the
// set-up menu starts it); the file itself is not taken.
game::LoadOutcome take_broken_night(core::Game& game, BrokenNight&& night,
                                    const std::string& path_text) {
    const std::string week = std::to_string(night.week);
    if (!ask_yes_no(game, Broken_Night_Question(night.week))) {
        game.program_log().error("Turn file not taken: " + path_text + ": the night of week " +
                                 week + ", broken off, is not flown now");
        return game::LoadOutcome::Refused;
    }
    game::Take_Loaded_Game(game, std::move(night.start), night.generator, path_text);
    campaign::Write_Radio_Log(game);
    game.Broken_Night_Taken = true;
    game.program_log().write_line("The night of week " + week +
                                  ", broken off, is flown from its start: " + path_text);
    return game::LoadOutcome::Loaded;
}

}  // namespace

game::LoadOutcome Load_Chosen_Game(core::Game& game, const std::filesystem::path& path,
                                   const std::string& typed_password,
                                   const JournalCheck& journal_check) {
    const std::string path_text = path.string();
    set_cursor(game, core::kBusyCursor);
    const std::optional<std::string> bytes =
        platform::files::read_file(path, core::kMaxGameFileBytes);
    if (!bytes) {
        // The saved-game procedure tells the player, in its own words, that it cannot open it.
        game::Load_Game_File(game, path);
        set_cursor(game, core::kNormalCursor);
        return game::LoadOutcome::Failed;
    }
    // Every check is made on a copy, so a refused file never touches the current game; the copy
    // is a clean game, so that nothing the file does not hold stays from the current one.
    core::GameState staging = core::Clean_Game(game.state());
    core::GameFileReadResult read = core::Read_Game_File_Text(staging, *bytes);
    if (read.block10_read) core::Trace_Block_10(game, staging);
    set_cursor(game, core::kNormalCursor);
    if (read.failure) {
        game::Report_Load_Failure(game, *read.failure, path_text);
        return game::LoadOutcome::Failed;
    }
    std::optional<std::string> taken_as_start;
    if (game.Game_Mode == core::kModeEmail) {
        RecordedGame recorded = Recorded_Game(game, staging);
        if (!core::Password_Matches(game, Expected_Password(game, staging, recorded),
                                    typed_password)) {
            game.Password_Buffer.clear();
            game.program_log().error("Turn file refused: " + path_text +
                                     ": the password is not the side's");
            say_password_incorrect(game);
            game.Is_New_Game = true;
            game.Password_Failed = true;
            return game::LoadOutcome::PasswordRefused;
        }
        // Kept with the game the file gives, once it is taken.
        staging.Password_Buffer = core::Trim(typed_password);
        if (std::optional<BrokenNight> night = Broken_Night_Of(game, staging, recorded)) {
            night->start.Password_Buffer = staging.Password_Buffer;
            return take_broken_night(game, std::move(*night), path_text);
        }
        if (const std::optional<LostNightStart> lost =
                Lost_Night_Start_Of(game, staging, recorded)) {
            if (!ask_yes_no(game, Lost_Night_Start_Question(*lost))) {
                game.program_log().error("Turn file not taken: " + path_text +
                                         ": the night of week " + std::to_string(lost->week) +
                                         ", broken off without a start, is not flown again now");
                return game::LoadOutcome::Refused;
            }
            // Judged as it was when its night was first begun: the week before is the last flown.
            recorded.record->flown_week = lost->week - 1;
            game.program_log().write_line(
                "The night of week " + std::to_string(lost->week) +
                ", broken off without a start, is flown again: " + path_text);
        }
        if (const std::optional<std::string> refusal =
                turn_file_refusal(game, staging, recorded, path_text, journal_check)) {
            say_turn_file_refused(game, *refusal);
            return game::LoadOutcome::Refused;
        }
        if (const std::optional<std::string> question =
                New_Game_Beside_Another_Question(game, staging, recorded)) {
            if (!ask_yes_no(game, *question)) {
                game.program_log().error("Turn file not taken: " + path_text +
                                         ": the new game it starts is not started now");
                return game::LoadOutcome::Refused;
            }
            game.program_log().write_line("Turn file taken as a new game's start: " + path_text);
        }
        taken_as_start = Taken_As_Start_Notice(game, staging, recorded);
        // A file saved before games had an identity goes on as a game of its own from here.
        if (!core::Is_Game_Identity(staging.Game_Identity)) {
            staging.Game_Identity = core::New_Game_Identity(game.config().identity_bits);
        }
    }
    game::Take_Loaded_Game(game, std::move(staging), read.generator, path_text);
    campaign::Write_Radio_Log(game);
    if (taken_as_start) {
        game.program_log().write_line("Turn file taken as the game's start: " + path_text);
        say_turn_file_taken_as_start(game, *taken_as_start);
    }
    return game::LoadOutcome::Loaded;
}

bool Store_Side_Passwords(core::Game& game, const std::string& typed_password) {
    if (game.Game_Mode != core::kModeEmail) {
        game.British_Password.clear();
        game.German_Password.clear();
        return true;
    }
    // The other side's password stays, in the hashed form whatever form it came in, so that no
    // file saved here carries a password a reader could take back out.
    std::optional<std::string> own = core::Hash_Password(typed_password);
    std::optional<std::string> british = core::Hashed_Form(game, game.British_Password);
    std::optional<std::string> german = core::Hashed_Form(game, game.German_Password);
    if (!own || !british || !german) {
        game.program_log().error("The side passwords cannot be hashed: the turn is not saved");
        return false;
    }
    if (game.Player_Side == core::kBritish) british = std::move(own);
    if (game.Player_Side == core::kGerman) german = std::move(own);
    game.British_Password = std::move(*british);
    game.German_Password = std::move(*german);
    return true;
}

bool Save_Chosen_Game(core::Game& game, const std::filesystem::path& path,
                      const std::string& typed_password) {
    if (!Store_Side_Passwords(game, typed_password)) return false;
    set_cursor(game, core::kBusyCursor);
    const bool saved = game::Game_File(game, core::kGameFileSave, path);
    set_cursor(game, core::kNormalCursor);
    // What this computer hands over is kept, to judge the turn that answers it.
    if (saved && game.Game_Mode == core::kModeEmail) {
        if (const std::optional<std::string> text =
                platform::files::read_file(path, core::kMaxGameFileBytes)) {
            Record_Turn_Handed_Over(game, *text);
        }
    }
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
