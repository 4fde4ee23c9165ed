// A whole campaign by e-mail between two headless computers, each side's orders given by the
// computer opponent through the player's own procedures (tests/support/computer_orders.h), the
// turn files carried from one data folder to the other as mail would carry them.
//
// Each week the British computer plans, presses the planning button and saves the ".raf" with its
// password; the German computer loads it, starts its week, plans, gives its night orders before
// every pulse, flies the night and saves the ".njg"; the British computer loads that, plays the
// night back from its journal and turns the week. After each exchange the two computers hold one
// game, compared field by field as two network computers are after a roll-over:
// - the ".raf": the German computer, its week started, against the British game as it was saved;
// - the ".njg": the British computer, the night played back and the week turned, against a
//   witness British computer that loads the same ".njg" and turns the week without playing the
//   night back. The German computer does not turn the week in a game by e-mail: its night ends
//   in the turn file, so the witness stands for the German game carried one step further, and
//   any difference is one the play-back made to the night the German computer saved. Before the
//   play-back the loaded game is also compared with the German game as it was saved.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "../support/computer_orders.h"
#include "../support/email_turns.h"
#include "../support/game_in_step.h"
#include "../support/rules_harness.h"
#include "campaign/checks.h"
#include "campaign/command_points.h"
#include "core/game.h"
#include "core/save_game_blocks.h"
#include "game/file_dialog_actions.h"
#include "game/night_driver.h"
#include "game/night_start.h"
#include "game/weekly_turn.h"
#include "network/turn_replay.h"

namespace network {
namespace {

namespace fs = std::filesystem;

using test_support::Computer_Player;
using test_support::First_Difference;
using test_support::In_Step_Difference;
using test_support::In_Step_Moment;
using test_support::Mail_Turn_File;
using test_support::MailDesk;

constexpr const char* kBritishPassword = "Lancaster";
constexpr const char* kGermanPassword = "Himmelbett";
constexpr int kLastWeek = 44;

test_support::HarnessOptions options(const char* tag) {
    test_support::HarnessOptions o;
    o.scripted_answers = true;
    o.tag = tag;
    return o;
}

// A computer of the game by e-mail: its game, its data folder and its file dialog.
struct Mail_Computer {
    explicit Mail_Computer(const char* tag) : side(options(tag)) {
        desk.game = &side.game;
        desk.install(side.game);
        fs::create_directories(saves());
    }
    fs::path saves() const { return side.game.data_folder() / "Saved Games"; }

    test_support::RulesHarness side;
    MailDesk desk;
};

// A fresh game by e-mail for `side` with what the program's start-up gives it; the planning
// phase as the set-up menu leaves it.
void Fresh_Game(core::Game& game, int side) {
    test_support::Fresh_Email_Game(game, side);
    game.Game_State = core::kStatePlanning;
    game.Game_Running = true;
}

// "Exit Planning Phase" on the planning button, answered "Yes": the directive and morale checks,
// then the hand-over the game type calls for.
void Press_Planning_Button(test_support::RulesHarness& side) {
    campaign::Check_British_Plan(side.game);
    side.scripted.answers = {core::kAnswerYes};
    game::Exit_Planning(side.game);
}

std::string Difference_Text(const In_Step_Difference& d, const char* first, const char* second) {
    return d.record + "." + d.field + ": " + first + " " + d.first_value + ", " + second + " " +
           d.second_value;
}

// What a turn file does not carry by design and no player sees on the other computer, taken from
// `from` into `to`:
// - RD_Investment: the count of the research window open now on this computer, set again from
//   the side's own investment (which the file carries) whenever the window opens;
// - the kind of a German sortie slot with nothing flying: every load gives each slot its
//   Gruppe's kind (night fighter or single-engine) from the aircraft the file holds, and an order
//   that sends the Gruppe out sets the kind again; an idle slot's kind shows nowhere.
core::GameState Without_Own_Values(const core::GameState& from, core::GameState to) {
    to.RD_Investment = from.RD_Investment;
    for (int slot : core::kGermanSorties) {
        core::Mission& m = to.Missions[slot];
        if (m.Activity == 0 && from.Missions[slot].Activity == 0) {
            m.Mission_Type = from.Missions[slot].Mission_Type;
        }
    }
    return to;
}

// The fields of a mission record a saved game stores, walked in the file's order: each field's
// address and how to copy it.
struct Stored_Fields {
    std::vector<void*> at;
    std::vector<void (*)(void*, const void*)> copy;
    template <class T>
    void field(T& value) {
        at.push_back(&value);
        copy.push_back([](void* to, const void* from) {
            *static_cast<T*>(to) = *static_cast<const T*>(from);
        });
    }
    template <class T>
    void trimmed(T& value) {
        field(value);
    }
    template <class T>
    void text(T& value) {
        field(value);
    }
    void end_line() {}
};

// `saved` with the fields of the record a saved game stores (`line` walks them) from `read`.
template <class Record, class Line>
Record Stored_From(Record saved, Record read, Line line) {
    Stored_Fields to;
    Stored_Fields from;
    line(to, saved);
    line(from, read);
    for (std::size_t i = 0; i < to.at.size(); ++i) to.copy[i](to.at[i], from.at[i]);
    return saved;
}

// `loaded` with every record field a saved game does not store taken from `saved`: the night's
// counters, losses and radar fields of each flight and each unit, which the week's results add
// up and the file carries, and the map areas every computer works out for itself; and the clock's
// text, which a load writes again from the hour and minute the file holds (the German computer
// saves "1600" with the clock set to 15:50, and the play-back starts the night at 16:00 anyway).
// What a load can be compared in.
core::GameState Stored_Records(const core::GameState& saved, const core::GameState& loaded) {
    namespace file = core::game_file;
    core::GameState taken = loaded;
    for (int slot : core::kMissionSlots) {
        taken.Missions[slot] =
            Stored_From(saved.Missions[slot], loaded.Missions[slot],
                        [](Stored_Fields& io, core::Mission& m) { file::Mission_Line(io, m); });
    }
    for (int unit : core::kUnits) {
        taken.Units[unit] =
            Stored_From(saved.Units[unit], loaded.Units[unit],
                        [](Stored_Fields& io, core::Unit& u) { file::Unit_Line(io, u); });
    }
    for (int t : core::kLocations) {
        taken.Targets[t] =
            Stored_From(saved.Targets[t], loaded.Targets[t],
                        [](Stored_Fields& io, core::Target& r) { file::Target_Line(io, r); });
    }
    taken.Game_Time = saved.Game_Time;
    return taken;
}

class EmailCampaign : public ::testing::Test {
protected:
    // One difference between two games at `when`, told whole; false when there is one.
    bool same(const core::GameState& first, const core::GameState& second, const char* first_name,
              const char* second_name, const std::string& when) {
        const std::optional<In_Step_Difference> d = First_Difference(
            first, Without_Own_Values(first, second), In_Step_Moment::After_Roll_Over);
        if (!d) return true;
        ++differences;
        ADD_FAILURE() << when << ": " << Difference_Text(*d, first_name, second_name);
        return false;
    }

    // The British week: the computer's planning, the planning button, the ".raf" saved and
    // mailed to the German computer.
    fs::path british_turn(int week) {
        core::Game& game = british.side.game;
        british.desk.next_file = british.saves() / ("Week" + std::to_string(week) + ".raf");
        british.desk.saved_text.clear();
        british_computer.plan(game);
        Press_Planning_Button(british.side);
        EXPECT_FALSE(british.desk.saved_text.empty()) << "no British turn file";
        return Mail_Turn_File(british.desk.next_file, german.saves());
    }

    // The German week from the ".raf": loaded, the week started as the set-up menu starts it,
    // the computer's planning, the planning button, its night orders before every pulse and the
    // night flown to the ".njg", mailed to the British computer.
    std::optional<fs::path> german_turn(int week, const fs::path& raf) {
        core::Game& game = german.side.game;
        Fresh_Game(game, core::kGerman);
        const game::LoadOutcome loaded =
            test_support::Load_Turn_File(game, raf, week == 1 ? "" : kGermanPassword);
        if (loaded != game::LoadOutcome::Loaded) {
            ADD_FAILURE() << "week " << week << ": the German computer could not load the .raf";
            return std::nullopt;
        }
        campaign::Start_Email_German_Week(game);
        const std::string when = "week " + std::to_string(week) + ", the .raf";
        if (!same(british.desk.saved_state, game.state(), "British", "German", when)) {
            return std::nullopt;
        }

        german.desk.next_file = german.saves() / ("Week" + std::to_string(week) + ".njg");
        german.desk.saved_text.clear();
        german_computer.plan(game);
        Press_Planning_Button(german.side);
        const game::Pulse_Hook orders = [&](core::Game& g) { german_computer.night(g); };
        game::Run_Timers(game, test_support::kEmailNightTimerEvents, orders);
        if (german.desk.saved_text.empty()) {
            ADD_FAILURE() << "week " << week << ": no German turn file";
            return std::nullopt;
        }
        return Mail_Turn_File(german.desk.next_file, british.saves());
    }

    // The British computer loads the ".njg", plays it back and turns the week; a witness turns
    // it from the same file without the play-back.
    bool british_playback(int week, const fs::path& njg) {
        core::Game& game = british.side.game;
        Fresh_Game(game, core::kBritish);
        if (test_support::Load_Turn_File(game, njg, kBritishPassword) !=
            game::LoadOutcome::Loaded) {
            ADD_FAILURE() << "week " << week << ": the British computer could not load the .njg";
            return false;
        }
        const std::string when = "week " + std::to_string(week) + ", the .njg";
        if (!same(german.desk.saved_state, Stored_Records(german.desk.saved_state, game.state()),
                  "German", "British", when + " loaded")) {
            return false;
        }
        Replay_PBEM_Turn(game);

        test_support::RulesHarness witness(options("witness"));
        Fresh_Game(witness.game, core::kBritish);
        if (test_support::Load_Turn_File(witness.game, njg, kBritishPassword) !=
            game::LoadOutcome::Loaded) {
            ADD_FAILURE() << "week " << week << ": the witness could not load the .njg";
            return false;
        }
        game::New_Turn(witness.game);
        if (!same(witness.game.state(), game.state(), "German", "British",
                  when + " played back, the week turned")) {
            return false;
        }
        EXPECT_EQ(game.Current_Week, week + 1);
        return !::testing::Test::HasFailure();
    }

    Mail_Computer british{"british"};
    Mail_Computer german{"german"};
    Computer_Player british_computer{core::kBritish, 12};
    Computer_Player german_computer{core::kGerman, 11};
    int differences = 0;
};

TEST_F(EmailCampaign, FortyFourWeeksOfTurnFilesKeepBothComputersInOneGame) {
    british.desk.password = kBritishPassword;
    german.desk.password = kGermanPassword;
    Fresh_Game(british.side.game, core::kBritish);
    int weeks = 0;
    for (int week = 1; week <= kLastWeek; ++week) {
        SCOPED_TRACE("week " + std::to_string(week));
        ASSERT_EQ(british.side.game.Current_Week, week);
        const fs::path raf = british_turn(week);
        const std::optional<fs::path> njg = german_turn(week, raf);
        if (!njg || !british_playback(week, *njg)) break;
        weeks = week;
    }
    std::cout << "by e-mail: " << weeks << " weeks, " << differences << " differences\n";
    EXPECT_EQ(weeks, kLastWeek);
}

}  // namespace
}  // namespace network
