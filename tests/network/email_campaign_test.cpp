// A whole campaign by e-mail between two headless computers, each side's orders given by the
// computer opponent through the player's own procedures (tests/support/computer_orders.h), the
// turn files carried from one data folder to the other as mail would carry them.
//
// Each week the British computer plans, presses the planning button and saves the ".raf" with its
// password; the German computer loads it, starts its week, plans, gives its night orders before
// every pulse, flies the night and saves the ".njg"; the British computer loads that, plays the
// night back from its journal and turns the week. After each exchange the two computers hold one
// game, compared field by field as two network computers are after a roll-over:
// - the ".raf": the German computer, the file loaded, against the British game as it was saved,
//   read over a clean game as every load reads it;
// - the ".njg": the British computer, the night played back and the week turned, against a
//   witness that takes the German game as it was saved and turns the week as the British
//   computer turns it, with the generator the file carries. The German computer does not turn
//   the week in a game by e-mail (its night ends in the turn file), so the witness stands for the
//   German game carried one step further, and a difference is one the file or the play-back made
//   to the night the German computer flew. Before the play-back the loaded game is also compared
//   with the German game as it was saved, in what the file stores.
// The week's event is drawn once, on the British computer, and carried to the German one in the
// ".raf": both read and apply the same one each week.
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
#include "core/clean_game.h"
#include "core/game.h"
#include "core/save_game_blocks.h"
#include "core/save_game_text.h"
#include "game/file_dialog_actions.h"
#include "game/load_game.h"
#include "game/night_driver.h"
#include "game/night_start.h"
#include "game/weekly_turn.h"
#include "network/turn_replay.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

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
// - a unit's AC_Type_Sum: the sort key the computer's upgrade pass works out for itself each time
//   it runs, on the computer where it runs; not saved, and shown nowhere;
// - First_Takeoff_Pulse: worked out from the raids by the computer that flies the night, at its
//   first pulse, and kept past the night; not saved. The British computer of a game by e-mail
//   flies no pulse: the play-back takes the night's speed and clock from the journal;
// - the four technology gaps: not saved, and worked out from the research levels (which the file
//   carries) before each use, as the research window opens and as the night starts.
core::GameState Without_Own_Values(const core::GameState& from, core::GameState to) {
    to.Ground_Radar_Gap = from.Ground_Radar_Gap;
    to.Airborne_Radar_Gap = from.Airborne_Radar_Gap;
    to.Doctrine_Gap = from.Doctrine_Gap;
    to.Total_Tech_Gap = from.Total_Tech_Gap;
    to.RD_Investment = from.RD_Investment;
    to.First_Takeoff_Pulse = from.First_Takeoff_Pulse;
    for (int unit : core::kUnits) to.Units[unit].AC_Type_Sum = from.Units[unit].AC_Type_Sum;
    return to;
}

// `saved` as a turn file carries it: written and read back over itself, so that what the file
// stores is as a load reads it (a Single keeps the seven digits a saved game writes; each German
// sortie slot gets its Gruppe's kind, as every load gives it) and what it does not store is as the
// sender left it.
core::GameState As_Carried(const core::GameState& saved) {
    core::GameState read = saved;
    const core::GameFileReadResult result =
        core::Read_Game_File_Text(read, core::Game_File_Text(saved, "x"));
    EXPECT_FALSE(result.failure.has_value()) << "the game does not read back";
    return read;
}

// `saved` as a computer that loads its turn file holds it: written and read back over a clean
// game, with what a load recomputes recomputed, so that what the file does not store is as in a
// game not played yet (a load never keeps the values a night left on the computer that loads it:
// a unit's map area, its aircraft damaged tonight), and what it stores is as a load reads it.
core::GameState As_Read(const core::GameState& saved, const fs::path& install_folder) {
    core::GameConfig config;
    config.install_folder = install_folder;
    core::Game reader(config);
    reader.state() = core::Clean_Game(saved);
    const core::GameFileReadResult result =
        core::Read_Game_File_Text(reader.state(), core::Game_File_Text(saved, "x"));
    EXPECT_FALSE(result.failure.has_value()) << "the game does not read back";
    game::Recompute_Loaded_Game(reader);
    return reader.state();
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

// The game as `saved`, with everything a saved game stores taken from `loaded`: what a load can
// be compared in. Left as saved are what a turn file does not carry by design: the night's
// counters, losses and radar fields of each flight and each unit (the week's results, which the
// file carries, add them up), the night's running values (its pulse and tallies, started afresh
// by the play-back), the map areas and the derived values every computer works out for itself.
// The clock's text is left too: a load writes it again from the hour and minute the file holds
// (the German computer saves "1600" with the clock at 15:50; the play-back starts the night at
// 16:00 anyway).
core::GameState Stored_State(const core::GameState& saved, const core::GameState& loaded) {
    namespace file = core::game_file;
    core::GameState taken = saved;
    core::GameState read = loaded;
    auto blocks = [](Stored_Fields& io, core::GameState& state) {
        std::string path;
        int32_t entries = 0;
        int16_t results = 0;
        file::Block_1(io, state, path, entries, results);
        file::Block_2(io, state);
        file::Block_3(io, state);
        file::Block_10(io, state);
        file::Block_11(io, state);
    };
    {
        Stored_Fields to;
        Stored_Fields from;
        blocks(to, taken);
        blocks(from, read);
        // The path and the two counts are the walk's own locals: skip them.
        for (std::size_t i = 0; i < to.at.size(); ++i) {
            const bool local = i == 0 || i == 6 || i == 7;
            if (!local) to.copy[i](to.at[i], from.at[i]);
        }
    }
    taken.Game_Time = saved.Game_Time;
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
    taken.Campaign_Weeks = loaded.Campaign_Weeks;
    taken.Raid_Results = loaded.Raid_Results;
    taken.Raid_Result_Count = loaded.Raid_Result_Count;
    taken.Replay_List = loaded.Replay_List;
    taken.Replay_Count = loaded.Replay_Count;
    taken.Aircraft_Types = loaded.Aircraft_Types;
    taken.Week_Events = loaded.Week_Events;
    taken.Map_Regions = loaded.Map_Regions;
    return taken;
}

// `loaded` with the week's event of `saved`: a saved game does not hold the event or its text
// as such. The British turn file carries the week's event in its journal, which the German
// computer takes as it starts the week (compared then); after the last week no week draws one.
core::GameState With_Week_Event(const core::GameState& saved, core::GameState loaded) {
    loaded.Current_Event = saved.Current_Event;
    loaded.Week_Event_Text = saved.Week_Event_Text;
    return loaded;
}

// The week's event text as the player of `side` reads it: the daylight event names on the German
// computer the Gruppe it struck there, which the British computer does not learn by name.
bool Same_Event_Text(const core::GameState& british, const core::GameState& german) {
    const core::Week_Event& event = german.Week_Events[german.Current_Event];
    const bool daylight =
        event.Kind == campaign::kEventDaylight20 || event.Kind == campaign::kEventDaylight30;
    return daylight || british.Week_Event_Text == german.Week_Event_Text;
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
        raids += british_computer.plan(game).raids;
        Press_Planning_Button(british.side);
        if (british.desk.saved_state.Directive_Target > 0) ++directives;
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
            ADD_FAILURE() << "week " << week << ": the German computer could not load the .raf: "
                          << (german.side.scripted.asked.empty()
                                  ? std::string("no notice")
                                  : german.side.scripted.asked.back());
            return std::nullopt;
        }
        const std::string when = "week " + std::to_string(week) + ", the .raf";
        const core::GameState sent = As_Read(british.desk.saved_state, game.install_folder());
        if (!same(sent, With_Week_Event(sent, game.state()), "British", "German", when)) {
            return std::nullopt;
        }
        network::Start_Email_German_Week(game);
        // Both players read and apply the one event the British computer drew.
        if (week > 1) {
            ++events;
            EXPECT_EQ(game.Current_Event, british.desk.saved_state.Current_Event) << when;
            EXPECT_TRUE(Same_Event_Text(british.desk.saved_state, game.state()))
                << when << ": " << british.desk.saved_state.Week_Event_Text.trimmed() << " / "
                << game.Week_Event_Text.trimmed();
        }

        german.desk.next_file = german.saves() / ("Week" + std::to_string(week) + ".njg");
        german.desk.saved_text.clear();
        german_computer.plan(game);
        Press_Planning_Button(german.side);
        const game::Pulse_Hook orders = [&](core::Game& g) {
            night_orders += static_cast<int>(german_computer.night(g).orders.size());
        };
        game::Run_Timers(game, test_support::kEmailNightTimerEvents, orders);
        if (german.desk.saved_text.empty()) {
            ADD_FAILURE() << "week " << week << ": no German turn file";
            return std::nullopt;
        }
        return Mail_Turn_File(german.desk.next_file, british.saves());
    }

    // The British computer loads the ".njg", plays it back and turns the week; the witness turns
    // the German game as it was saved.
    bool british_playback(int week, const fs::path& njg) {
        core::Game& game = british.side.game;
        Fresh_Game(game, core::kBritish);
        if (test_support::Load_Turn_File(game, njg, kBritishPassword) !=
            game::LoadOutcome::Loaded) {
            ADD_FAILURE() << "week " << week << ": the British computer could not load the .njg: "
                          << (british.side.scripted.asked.empty()
                                  ? std::string("no notice")
                                  : british.side.scripted.asked.back());
            return false;
        }
        const std::string when = "week " + std::to_string(week) + ", the .njg";
        const core::GameState sent = As_Carried(german.desk.saved_state);
        if (!same(sent, Stored_State(sent, game.state()), "German", "British", when + " loaded")) {
            return false;
        }
        const std::size_t lines_before = game.program_log().lines().size();
        Replay_PBEM_Turn(game);
        for (std::size_t i = lines_before; i < game.program_log().lines().size(); ++i) {
            const std::string& line = game.program_log().lines()[i];
            EXPECT_EQ(line.find("not played back"), std::string::npos) << line;
            EXPECT_EQ(line.find("refused"), std::string::npos) << line;
        }
        for (std::size_t r = 1; r < game.Raid_Results.size(); ++r) {
            sorties += game.Raid_Results[r].Aircraft;
        }

        // The German computer's night as it saved it, turned as the British computer turns the
        // week, with the generator the turn file carries.
        test_support::RulesHarness witness(options("witness"));
        Fresh_Game(witness.game, core::kBritish);
        witness.game.state() = sent;
        witness.game.random().set_state(german.desk.saved_dice);
        witness.game.Player_Side = core::kBritish;
        game::New_Turn(witness.game);
        // After the last week no new week draws an event: each keeps the one it last drew.
        const core::GameState& turned = witness.game.state();
        const bool over = game.Current_Week > kLastWeek;
        if (!same(turned, over ? With_Week_Event(turned, game.state()) : game.state(), "German",
                  "British", when + " played back, the week turned")) {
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
    // What the campaign played: the raids the British computer planned, the German computer's
    // night orders, the aircraft that took off, the weeks with a bombing directive.
    int raids = 0;
    int night_orders = 0;
    int sorties = 0;
    int directives = 0;
    int events = 0;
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
    EXPECT_GT(raids, kLastWeek) << "the British computer planned too little";
    EXPECT_GT(night_orders, kLastWeek) << "the German computer gave too few night orders";
    EXPECT_GT(sorties, 0);
    EXPECT_GT(directives, 0) << "no week had a bombing directive to carry";
    EXPECT_EQ(events, kLastWeek - 1) << "every week after the first carried its event";
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
