// Leaving the planning phase and starting the night: the question, the automatic save, the
// computer's turn, the empty journal, the war diary, the window laid out for the night, the
// ambience, the clock and what the panels show first.
#include "game/night_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "../support/recording_views.h"
#include "../support/rules_harness.h"
#include "core/data_files.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/questions.h"
#include "core/save_game.h"
#include "core/save_game_text.h"
#include "core/scenario_settings.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "core/utilities.h"
#include "game/load_game.h"
#include "game/new_game_setup.h"

namespace game {
namespace {
namespace VARNMOOR_UNITY_ID {

using platform::audio::AudioCall;
using platform::audio::AudioCallKind;

const std::string kNightBegins = "5" + std::string(core::kFieldSeparatorText);

// What the game holds at the moment the window is first laid out for the night.
struct Layout_Moment {
    int game_state = 0;
    int planning_done = 0;
    int32_t execution_seconds = 0;
    bool time_on = false;
    bool mp_status_on = false;
    int32_t replay_count = 0;
    int raid_result_count = 0;
    bool diary_open = false;
};

// The recorder, with the night's window calls in one ordered list and the state seen at the
// first layout and the first clock display.
class NightView : public test_support::RecordingViews {
public:
    explicit NightView(core::Game& game) : m_game(game) {}

    std::vector<std::string> order;
    std::optional<Layout_Moment> first_layout;
    std::optional<std::pair<int, int>> first_clock;

    void set_timer(core::NightTimer which, bool on) override {
        order.push_back("set_timer " + std::to_string(static_cast<int>(which)) + " " +
                        std::to_string(on));
    }
    void lay_out_for_phase() override {
        order.push_back("lay_out_for_phase");
        if (first_layout) return;
        first_layout = Layout_Moment{m_game.Game_State,
                                     m_game.Planning_Done,
                                     m_game.Execution_Seconds,
                                     core::Timer_On(m_game, core::NightTimer::Time),
                                     core::Timer_On(m_game, core::NightTimer::MPStatus),
                                     m_game.Replay_Count,
                                     m_game.Raid_Result_Count,
                                     m_game.war_diary().is_open()};
    }
    void show_planning_panel(bool show) override {
        order.push_back("show_planning_panel " + std::to_string(show));
    }
    void hide_planning_cover() override {
        RecordingViews::hide_planning_cover();
        order.push_back("hide_planning_cover");
    }
    void hide_network_status() override {
        RecordingViews::hide_network_status();
        order.push_back("hide_network_status");
    }
    void show_empty_raid_panel() override { order.push_back("show_empty_raid_panel"); }
    void show_raid_panel(const core::Raid_Panel_Display& panel) override {
        RecordingViews::show_raid_panel(panel);
        order.push_back("show_raid_panel");
    }
    void show_clock(const core::Clock_Display& clock) override {
        RecordingViews::show_clock(clock);
        if (!first_clock) first_clock = {m_game.Game_Hour, m_game.Game_Minute};
    }

    // Where `call` first stands in `order`; the end when it is missing.
    std::size_t position_of(const std::string& call) const {
        return static_cast<std::size_t>(std::find(order.begin(), order.end(), call) -
                                        order.begin());
    }

private:
    core::Game& m_game;
};

test_support::HarnessOptions answering(std::deque<std::string> answers) {
    test_support::HarnessOptions options;
    options.scripted_answers = true;
    options.answers = std::move(answers);
    return options;
}

// A fresh campaign in week 1, 8 August in its data folder, against the computer, the British
// player on the question's "Yes".
class NightStartTest : public ::testing::Test, protected test_support::RulesHarness {
protected:
    explicit NightStartTest(std::deque<std::string> answers = {core::kAnswerYes})
        : RulesHarness(answering(std::move(answers))), view(game) {
        view.install(game);
    }

    void SetUp() override {
        ASSERT_TRUE(core::Data_File_IO(game, core::kLoadAircraftFile));
        game::Start_New_Game(game);
        game.Game_Mode = core::kModeComputer;
        game.Player_Side = core::kBritish;
        game.AI_Side = core::kGerman;
        game.Game_Day = 8;
        game.Game_Month = "Aug";
        view.order.clear();
        view.first_layout.reset();
        view.first_clock.reset();
    }

    // Takes `unit` off its airfield, which is free again.
    void take_off_airfield(int unit) {
        core::Unit& u = game.Units[unit];
        if (u.Airfield > 0) game.Targets[u.Airfield].Based_Unit = 0;
        u.Airfield = 0;
    }

    std::filesystem::path autosave_path() const {
        return folder.path() / "Saved Games" / "AutoSave1.btl";
    }

    // The autosave read into a game of its own.
    std::unique_ptr<core::Game> load_autosave() const {
        core::GameConfig config;
        config.install_folder = VARNMOOR_GAME_DIR;
        auto loaded = std::make_unique<core::Game>(config);
        EXPECT_TRUE(game::Load_Game_File(*loaded, autosave_path()));
        return loaded;
    }

    // German Gruppen in service now, some of which are then taken off their airfields.
    std::vector<int> available_gruppen() const {
        std::vector<int> found;
        for (int unit : core::kGermanUnits) {
            if (core::Unit_Available(game, unit, core::kGerman)) found.push_back(unit);
        }
        return found;
    }

    NightView view;
};

TEST_F(NightStartTest, TheQuestionIsAskedWithItsWordsAndTitle) {
    game::Exit_Planning(game);
    ASSERT_EQ(scripted.asked.size(), 1u);
    EXPECT_EQ(scripted.asked[0], "Are you sure you want to quit the planning phase?");
    EXPECT_EQ(game.Answer_Title, "  Varnmoor");
    EXPECT_EQ(game.Answer_Buttons, "Yes/No");
}

// Anything but "Yes" (also a box closed without a button) leaves the planning phase as it was.
class RefusedExitTest : public NightStartTest, public ::testing::WithParamInterface<const char*> {
protected:
    RefusedExitTest() : NightStartTest(answers_for(GetParam())) {}
    static std::deque<std::string> answers_for(const std::string& answer) {
        if (answer.empty()) return {};
        return {answer};
    }
};

TEST_P(RefusedExitTest, LeavesEverythingAsItWas) {
    game.Replay_List.push_back("journal entry");
    game.Replay_Count = 1;
    const std::string before = core::Game_File_Text(game, "x");

    game::Exit_Planning(game);

    EXPECT_EQ(scripted.asked.size(), 1u);
    EXPECT_EQ(core::Game_File_Text(game, "x"), before);
    EXPECT_EQ(game.Game_State, core::kStatePlanning);
    EXPECT_TRUE(view.sent.empty());
    EXPECT_TRUE(view.order.empty());
    EXPECT_FALSE(std::filesystem::exists(autosave_path()));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Data" / "Radio.txt"));
    EXPECT_FALSE(game.war_diary().is_open());
}

INSTANTIATE_TEST_SUITE_P(Answers, RefusedExitTest, ::testing::Values("No", "Cancel", ""));

TEST_F(NightStartTest, YesStartsTheNightOnlyWhereThisComputerRunsItNow) {
    const struct {
        const char* name;
        int mode, side;
        bool starts;
    } cases[] = {
        {"against the computer, British", core::kModeComputer, core::kBritish, true},
        {"against the computer, German", core::kModeComputer, core::kGerman, true},
        {"e-mail, German", core::kModeEmail, core::kGerman, true},
        {"e-mail, British", core::kModeEmail, core::kBritish, false},
        {"network host", core::kModeHost, core::kBritish, false},
        {"network client", core::kModeClient, core::kGerman, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(autosave_path());
        game.Game_State = core::kStatePlanning;
        game.Game_Mode = static_cast<int16_t>(c.mode);
        game.Player_Side = static_cast<int16_t>(c.side);
        scripted.answers = {core::kAnswerYes};
        view.order.clear();

        game::Exit_Planning(game);

        EXPECT_EQ(std::filesystem::exists(autosave_path()), c.starts);
        EXPECT_EQ(view.position_of("lay_out_for_phase") < view.order.size(), c.starts);
        if (!c.starts) {
            EXPECT_EQ(game.Game_State, core::kStatePlanning);
        }
    }
}

TEST_F(NightStartTest, TheComputerPlaysBothSidesAndIsBackOnBoth) {
    for (int ai_side : {0, 1, 2, 3}) {
        SCOPED_TRACE(ai_side);
        game.AI_Side = static_cast<int16_t>(ai_side);
        game::Start_Execution(game);
        EXPECT_EQ(game.AI_Side, ai_side);
    }
}

// In a morale-check week the British computer's plan is judged after its planning turn, the
// player's when the player leaves planning (not here); the German computer's turn checks nothing.
TEST_F(NightStartTest, TheBritishComputersPlanMeetsTheMoraleCheckAfterItsTurn) {
    const struct {
        int player, ai;
        bool checked;
    } cases[] = {
        {core::kGerman, core::kBritish, true},
        {0, core::kBothSides, true},
        {core::kBritish, core::kGerman, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ai);
        SetUp();
        game.Current_Week = 2;
        game.Test_Level = 0;
        game.Player_Side = static_cast<int16_t>(c.player);
        game.AI_Side = static_cast<int16_t>(c.ai);
        const std::size_t from = game.program_log().lines().size();

        game::Start_Execution(game);

        const std::vector<std::string>& log = game.program_log().lines();
        const bool checked = std::any_of(
            log.begin() + static_cast<long>(from), log.end(),
            [](const auto& line) { return line.rfind("Morale Check Dieroll: ", 0) == 0; });
        EXPECT_EQ(checked, c.checked);
    }
}

TEST_F(NightStartTest, AFirstPlayerDirectedWeekPlacesEveryUnbasedGruppeBeforeTheAutosave) {
    const std::vector<int> gruppen = available_gruppen();
    ASSERT_GE(gruppen.size(), 3u);
    // A Gruppe out of service without an airfield stays without one.
    int out_of_service = 0;
    for (int unit : core::kGermanUnits) {
        if (!core::Unit_Available(game, unit, core::kGerman)) out_of_service = unit;
    }
    const struct {
        const char* name;
        int setup, week;
        bool placed;
    } cases[] = {
        {"player-directed, week 1", core::kSetupPlayerDirected, 1, true},
        {"historical, week 1", core::kLevelHistorical, 1, false},
        {"random, week 1", core::kSetupRandom, 1, false},
        {"player-directed, week 2", core::kSetupPlayerDirected, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.German_Setup = static_cast<int16_t>(c.setup);
        game.Current_Week = static_cast<int16_t>(c.week);
        // The German computer has no points to move Gruppen to their planned airfields with, so
        // only the placement gives them airfields.
        game.German_Command_Points = 0;
        const std::vector<int> in_service = available_gruppen();
        for (int unit : in_service) take_off_airfield(unit);
        if (out_of_service > 0) take_off_airfield(out_of_service);

        game::Start_Execution(game);

        const std::unique_ptr<core::Game> saved = load_autosave();
        for (int unit : in_service) {
            SCOPED_TRACE(unit);
            EXPECT_EQ(saved->Units[unit].Airfield > 0, c.placed);
            EXPECT_EQ(game.Units[unit].Airfield > 0, c.placed);
        }
        if (out_of_service > 0) {
            EXPECT_EQ(saved->Units[out_of_service].Airfield, 0);
        }
    }
}

TEST_F(NightStartTest, TheHostTellsTheClientOfEachPlacement) {
    game.Game_Mode = core::kModeHost;
    game.German_Setup = core::kSetupPlayerDirected;
    const std::vector<int> gruppen = available_gruppen();
    for (int unit : gruppen) take_off_airfield(unit);

    game::Start_Execution(game);

    for (int unit : gruppen) {
        SCOPED_TRACE(unit);
        const std::string placed = core::Airfield_Assign_Message(unit, game.Units[unit].Airfield);
        // Assign_Airfield tells the other computer itself; the night's start tells it again.
        EXPECT_EQ(std::count(view.sent.begin(), view.sent.end(),
                             std::make_pair(core::kKindMessage, placed)),
                  2);
    }
}

TEST_F(NightStartTest, TheAutosaveHoldsThePreviousNightWhichIsThenEmptied) {
    game.Raid_Results.resize(3);
    game.Raid_Results[1] = core::Raid_Result{31, 4, 1, 17, 250, 3, 2, 1, 0, 40};
    game.Raid_Results[2] = core::Raid_Result{34, 4, 3, 22, 0, 0, 1, 0, 0, 12};
    game.Raid_Result_Count = 2;
    game.Replay_List = {"", "old entry one", "old entry two"};
    game.Replay_Count = 2;

    game::Start_Execution(game);

    const std::unique_ptr<core::Game> saved = load_autosave();
    EXPECT_EQ(saved->Raid_Result_Count, 2);
    ASSERT_EQ(saved->Raid_Results.size(), 3u);
    EXPECT_EQ(saved->Raid_Results[1], (core::Raid_Result{31, 4, 1, 17, 250, 3, 2, 1, 0, 40}));
    EXPECT_EQ(saved->Raid_Results[2], (core::Raid_Result{34, 4, 3, 22, 0, 0, 1, 0, 0, 12}));
    EXPECT_EQ(saved->Replay_Count, 2);

    EXPECT_EQ(game.Raid_Result_Count, 0);
    EXPECT_EQ(game.Raid_Results.size(), 1u);
    ASSERT_GE(game.Replay_Count, 1);
    EXPECT_EQ(game.Replay_List[1], kNightBegins);
}

TEST_F(NightStartTest, TheWarDiaryBeginsAfreshWithTheNightsHeader) {
    const std::filesystem::path diary = folder.path() / "Data" / "Radio.txt";
    std::filesystem::create_directories(diary.parent_path());
    std::ofstream(diary) << "last night's diary\r\n";

    game::Start_Execution(game);

    std::ifstream in(diary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    ASSERT_GE(lines.size(), 2u);
    const std::string stars(12, '*');
    EXPECT_EQ(lines[0], stars + "Operational Summary for  8 Aug" + stars);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "last night's diary"), 0);
}

TEST_F(NightStartTest, TheWindowIsLaidOutForTheNightWithItsTimers) {
    game.Planning_Done = 2;
    game.Execution_Seconds = 99;
    core::Set_Timer(game, core::NightTimer::MPStatus, true);
    view.order.clear();

    game::Start_Execution(game);

    ASSERT_TRUE(view.first_layout.has_value());
    const Layout_Moment& at = *view.first_layout;
    EXPECT_EQ(at.game_state, core::kStatePulse);
    EXPECT_EQ(at.planning_done, 0);
    EXPECT_EQ(at.execution_seconds, 0);
    EXPECT_TRUE(at.time_on);
    EXPECT_FALSE(at.mp_status_on);
    EXPECT_EQ(at.replay_count, 1);
    EXPECT_EQ(at.raid_result_count, 0);
    EXPECT_TRUE(at.diary_open);

    const std::string time_on =
        "set_timer " + std::to_string(static_cast<int>(core::NightTimer::Time)) + " 1";
    const std::string mp_status_off =
        "set_timer " + std::to_string(static_cast<int>(core::NightTimer::MPStatus)) + " 0";
    const std::vector<std::string> in_order = {"hide_planning_cover",   time_on,
                                               mp_status_off,           "hide_network_status",
                                               "show_planning_panel 0", "lay_out_for_phase"};
    for (std::size_t i = 0; i < in_order.size(); ++i) {
        SCOPED_TRACE(in_order[i]);
        ASSERT_LT(view.position_of(in_order[i]), view.order.size());
        if (i > 0) {
            EXPECT_LT(view.position_of(in_order[i - 1]), view.position_of(in_order[i]));
        }
    }
    // "5" opens the night in the journal; it is not sent to anybody in a game on one computer.
    EXPECT_TRUE(view.sent.empty());
}

TEST_F(NightStartTest, TheClockShowsFourInTheAfternoonBeforeTheFirstPulse) {
    game.Game_Hour = 9;
    game.Game_Minute = 30;
    game.Current_Pulse = 7;

    game::Start_Execution(game);

    ASSERT_TRUE(view.first_clock.has_value());
    EXPECT_EQ(view.first_clock->first, 16);
    EXPECT_EQ(view.first_clock->second, 0);
    EXPECT_EQ(game.Current_Pulse, 0);
}

TEST_F(NightStartTest, TheAmbienceIsTurnedDownAndPlaysOnlyWithSound) {
    ASSERT_TRUE(core::Init_DirectSound(game));
    const platform::audio::BufferId ambience = game.sound_effects()->buffer(core::kAmbienceBuffer);
    ASSERT_TRUE(ambience.valid());
    for (bool play_sound : {true, false}) {
        SCOPED_TRACE(play_sound);
        game.Play_Sound = play_sound;
        device.clear_calls();

        game::Start_Execution(game);

        const std::vector<AudioCall> calls = device.calls();
        const auto volume = std::find(calls.begin(), calls.end(),
                                      AudioCall::volume_set(ambience, game::kNightAmbienceVolume));
        ASSERT_NE(volume, calls.end());
        const auto played = std::find(calls.begin(), calls.end(),
                                      AudioCall::played(ambience, game::kNightAmbienceVolume,
                                                        platform::audio::Looping::Forever));
        EXPECT_EQ(played != calls.end(), play_sound);
        if (play_sound) {
            EXPECT_LT(volume, played);
        }
    }
}

TEST_F(NightStartTest, ThePanelsShowRaid31AndTheGermanPlayersFirstReadyGruppe) {
    const std::vector<int> gruppen = available_gruppen();
    ASSERT_GE(gruppen.size(), 3u);
    const int first = gruppen[0], second = gruppen[1], third = gruppen[2];
    // The British player's unit is not chosen here.
    constexpr int kNotLooked = -1;
    const struct {
        const char* name;
        int side;
        int first_status, second_status, third_status;
        int unit_after;
    } cases[] = {
        {"British player", core::kBritish, 0, 0, 0, kNotLooked},
        {"German: the first on alert", core::kGerman, core::kStatusAlert, core::kStatusAlert,
         core::kStatusAlert, first},
        {"German: past the resting to the committed", core::kGerman, core::kStatusRest,
         core::kStatusCommitted, core::kStatusAlert, second},
        {"German: past training and recovery", core::kGerman, core::kStatusTraining,
         core::kStatusRecovery, core::kStatusAlert, third},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Player_Side = static_cast<int16_t>(c.side);
        // The computer plays the other side, so its readiness review leaves these Gruppen alone.
        game.AI_Side =
            static_cast<int16_t>(c.side == core::kGerman ? core::kBritish : core::kGerman);
        for (int unit : core::kGermanUnits) game.Units[unit].Status = core::kStatusRest;
        game.Units[first].Status = static_cast<int16_t>(c.first_status);
        game.Units[second].Status = static_cast<int16_t>(c.second_status);
        game.Units[third].Status = static_cast<int16_t>(c.third_status);
        game.Current_Unit = 5;
        game.Current_Mission = 40;
        // The night before is still under way with the British computer's raids: plan again.
        game.Game_State = core::kStatePlanning;

        game::Start_Execution(game);

        EXPECT_EQ(game.Current_Mission, 31);
        if (c.unit_after != kNotLooked) {
            EXPECT_EQ(game.Current_Unit, c.unit_after);
        }
    }
}

// Last night's raid lines (or planning's last raid) are gone as the night starts, before its
// first raid is shown; a raid the German side has not plotted shows no type or heading.
TEST_F(NightStartTest, TheRaidPanelStartsTheNightEmpty) {
    for (int side : {core::kBritish, core::kGerman}) {
        SCOPED_TRACE(side);
        game.Player_Side = static_cast<int16_t>(side);
        game.AI_Side = static_cast<int16_t>(side == core::kGerman ? core::kBritish : core::kGerman);
        game.Game_State = core::kStatePlanning;
        view.order.clear();
        view.raid_panels.clear();

        game::Start_Execution(game);

        const std::size_t emptied = view.position_of("show_empty_raid_panel");
        ASSERT_LT(emptied, view.order.size());
        EXPECT_LT(emptied, view.position_of("lay_out_for_phase"));
        EXPECT_LT(emptied, view.position_of("show_raid_panel"));
        for (const core::Raid_Panel_Display& panel : view.raid_panels) {
            EXPECT_TRUE(panel.lblMType.has_value() && panel.lblMHeading.has_value())
                << "a line left from the raid shown before";
        }
    }
}

TEST_F(NightStartTest, WithNoGruppeReadyTheSearchEndsPastTheGruppen) {
    game.Player_Side = core::kGerman;
    game.AI_Side = core::kBritish;
    for (int unit : core::kGermanUnits) game.Units[unit].Status = core::kStatusTraining;

    game::Start_Execution(game);

    EXPECT_EQ(game.Current_Unit, core::kGermanUnits.last + 1);
}

TEST_F(NightStartTest, ASecondStartWhileTheNightStartsOrRunsDoesNothing) {
    // A call while the first is still busy with its autosave.
    class Reentering : public NightView {
    public:
        using NightView::NightView;
        core::Game* game = nullptr;
        int reentered = 0;
        void set_cursor(int cursor) override {
            if (game != nullptr && reentered++ == 0) game::Start_Execution(*game);
            NightView::set_cursor(cursor);
        }
    } reentering(game);
    reentering.install(game);
    reentering.game = &game;

    game::Start_Execution(game);

    EXPECT_GE(reentering.reentered, 1);
    // tmrTime is switched on once: the night the first call started (and, without raids,
    // ended at once).
    const std::string time_on =
        "set_timer " + std::to_string(static_cast<int>(core::NightTimer::Time)) + " 1";
    EXPECT_EQ(std::count(reentering.order.begin(), reentering.order.end(), time_on), 1);
    EXPECT_FALSE(game.Night_Starting);

    for (int state : {core::kStatePulse, core::kStateReplaying, core::kStateNightRunning}) {
        SCOPED_TRACE(state);
        game.Game_State = static_cast<int16_t>(state);
        reentering.order.clear();
        reentering.game = nullptr;
        game.Replay_Count = 0;
        game::Start_Execution(game);
        EXPECT_TRUE(reentering.order.empty());
        EXPECT_EQ(game.Replay_Count, 0);
    }
}

TEST_F(NightStartTest, BelowTestLevelOneTheDeveloperKeepsTwoMoreSaves) {
    const std::filesystem::path saved_games = folder.path() / "Saved Games";
    const auto final_saves = [&saved_games] {
        int found = 0;
        for (const auto& entry : std::filesystem::directory_iterator(saved_games)) {
            const std::string name = entry.path().filename().string();
            if (name.size() > 9 && name.ends_with("Final.btl")) ++found;
        }
        return found;
    };
    const struct {
        const char* name;
        int test_level, week;
        bool computer_turn_saved;
        int final_saves;
    } cases[] = {
        {"test level 0, week 5", 0, 5, true, 0},
        {"test level 0, week 44", 0, 44, true, 1},
        {"test level 1, week 44", 1, 44, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(saved_games);
        game.Game_State = core::kStatePlanning;
        game.Test_Level = static_cast<int16_t>(c.test_level);
        game.Current_Week = static_cast<int16_t>(c.week);
        game.AI_Side = core::kBothSides;

        game::Start_Execution(game);

        EXPECT_TRUE(std::filesystem::exists(autosave_path()));
        EXPECT_EQ(std::filesystem::exists(saved_games / "AITurn.btl"), c.computer_turn_saved);
        EXPECT_EQ(final_saves(), c.final_saves);
    }
}

// The British player of an e-mail game: the turn file, then the set-up menu with a fresh game.
class BritishEmailExitTest : public NightStartTest {
protected:
    void SetUp() override {
        NightStartTest::SetUp();
        game.Game_Mode = core::kModeEmail;
        game.Player_Side = core::kBritish;
        // The plan: a raid in slot 31.
        game.Missions[31].Mission_Type = 1;
        view.calls.clear();
    }
};

TEST_F(BritishEmailExitTest, ASavedTurnFileEndsTheTurnWithAFreshGameInTheSetupMenu) {
    view.save_results = {core::FileDialogResult::Saved};
    game.program_log().open_in_memory();
    game.Test_Level = 0;

    game::Exit_Planning(game);

    EXPECT_EQ(view.of("show_save_dialog").size(), 1u);
    EXPECT_EQ(view.of("open_setup_menu").size(), 1u);
    EXPECT_EQ(view.of("hide").size(), 1u);
    EXPECT_EQ(game.Missions[31].Mission_Type, 0);
    const auto& log = game.program_log().lines();
    EXPECT_NE(std::find(log.begin(), log.end(), "RAF PBEM file has been saved."), log.end());
    // The night is the German player's: nothing of it ran here.
    EXPECT_FALSE(std::filesystem::exists(autosave_path()));
    EXPECT_TRUE(view.sent.empty());
    EXPECT_EQ(scripted.asked.size(), 1u);
}

TEST_F(BritishEmailExitTest, ATurnFileNotSavedKeepsThePlanAndThePlanningPhase) {
    for (core::FileDialogResult result :
         {core::FileDialogResult::Cancelled, core::FileDialogResult::NotSaved,
          core::FileDialogResult::NotShown}) {
        SCOPED_TRACE(static_cast<int>(result));
        view.calls.clear();
        view.save_results = {result};
        scripted.answers = {core::kAnswerYes};
        scripted.asked.clear();
        const std::string before = core::Game_File_Text(game, "x");

        game::Exit_Planning(game);

        EXPECT_EQ(view.of("show_save_dialog").size(), 1u);
        EXPECT_TRUE(view.of("open_setup_menu").empty());
        EXPECT_TRUE(view.of("hide").empty());
        EXPECT_EQ(core::Game_File_Text(game, "x"), before);
        EXPECT_EQ(game.Game_State, core::kStatePlanning);
        // No second question: only the one about leaving planning.
        EXPECT_EQ(scripted.asked.size(), 1u);
    }
}

TEST_F(NightStartTest, TheGermanEmailPlayerIsAskedAgainUntilTheTurnFileIsSavedOrRefused) {
    using R = core::FileDialogResult;
    const struct {
        const char* name;
        int side;
        std::deque<R> dialog;
        std::deque<std::string> answers;
        bool saved;
        std::size_t dialogs, questions;
    } cases[] = {
        {"German, saved at once", core::kGerman, {R::Saved}, {}, true, 1, 0},
        {"German, cancelled, No", core::kGerman, {R::Cancelled}, {"No"}, false, 1, 1},
        {"German, cancelled, Yes, saved",
         core::kGerman,
         {R::Cancelled, R::Saved},
         {"Yes"},
         true,
         2,
         1},
        {"German, not saved, Yes, cancelled, No",
         core::kGerman,
         {R::NotSaved, R::Cancelled},
         {"Yes", "No"},
         false,
         2,
         2},
        {"British, cancelled", core::kBritish, {R::Cancelled}, {"Yes"}, false, 1, 0},
    };
    game.Game_Mode = core::kModeEmail;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Player_Side = static_cast<int16_t>(c.side);
        view.calls.clear();
        view.save_results = c.dialog;
        scripted.answers = c.answers;
        scripted.asked.clear();

        EXPECT_EQ(game::Save_Turn_File(game), c.saved);

        EXPECT_EQ(view.of("show_save_dialog").size(), c.dialogs);
        ASSERT_EQ(scripted.asked.size(), c.questions);
        for (const std::string& asked : scripted.asked) {
            EXPECT_EQ(asked, "The turn file has not been saved. Save it now?");
        }
        if (c.questions > 0) {
            EXPECT_EQ(game.Answer_Title, "  Varnmoor PBEM");
            EXPECT_EQ(game.Answer_Buttons, "Yes/No");
        }
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace game
