// The night's clips: the decision of Play_Video (speed, relay, once a week, busy, sides, the
// preference, the frame's place, title, caption and timer) and the actions that carry it out,
// with the faults of relayed requests and of a game replaced during the clip's wait.
#include "core/video_clips.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/rules_harness.h"
#include "core/event_loop.h"
#include "core/game_messages.h"
#include "core/numbers.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "game/new_game_setup.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

using platform::audio::AudioCall;
using platform::audio::AudioCallKind;
using test_support::HarnessOptions;
using test_support::RulesHarness;

constexpr char kSeparator = '\xA6';

std::string fields(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) {
        text += part;
        text += kSeparator;
    }
    return text;
}

GameState playing_state(int side = kBritish) {
    GameState state;
    state.Game_Speed = 1000;
    state.Game_Mode = kModeComputer;
    state.Player_Side = static_cast<int16_t>(side);
    state.Play_Game_Videos = true;
    return state;
}

TEST(DecideVideo, StepsInOrderDecideTheOutcomeAndTheRelay) {
    struct Case {
        const char* name;
        std::function<void(GameState&)> set_up;
        int clip, side;
        bool busy;
        Video_Outcome outcome;
        bool relay;
    };
    const Case cases[] = {
        {"normal", [](GameState&) {}, 5, 1, false, Video_Outcome::Play, true},
        {"fast speed", [](GameState& s) { s.Game_Speed = 200; }, 5, 1, false,
         Video_Outcome::Nothing, false},
        {"developer speed", [](GameState& s) { s.Game_Speed = 999; }, 5, 1, false,
         Video_Outcome::Nothing, false},
        {"unknown id", [](GameState&) {}, 4, 1, false, Video_Outcome::Nothing, false},
        {"client relays nothing", [](GameState& s) { s.Game_Mode = kModeClient; }, 5, 1, false,
         Video_Outcome::Play, false},
        {"host relays the other side's clip", [](GameState& s) { s.Game_Mode = kModeHost; }, 30, 2,
         false, Video_Outcome::Dropped, true},
        {"played this week", [](GameState& s) { s.Videos_Played[7] = 1; }, 7, 1, false,
         Video_Outcome::Event_Sound, true},
        {"played beats busy", [](GameState& s) { s.Videos_Played[8] = 1; }, 8, 1, true,
         Video_Outcome::Event_Sound, true},
        {"busy", [](GameState&) {}, 5, 1, true, Video_Outcome::Dropped, true},
        {"busy beats videos off", [](GameState& s) { s.Play_Game_Videos = false; }, 8, 0, true,
         Video_Outcome::Dropped, true},
        {"other side", [](GameState&) {}, 30, 2, false, Video_Outcome::Dropped, true},
        {"both sides", [](GameState&) {}, 50, 0, false, Video_Outcome::Play, true},
        {"videos off", [](GameState& s) { s.Play_Game_Videos = false; }, 8, 1, false,
         Video_Outcome::Event_Sound, true},
        {"other side beats videos off", [](GameState& s) { s.Play_Game_Videos = false; }, 8, 2,
         false, Video_Outcome::Dropped, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = playing_state();
        c.set_up(state);
        const Video_Decision decision = Decide_Video(state, c.clip, c.side, 1, c.busy, "/game");
        EXPECT_EQ(decision.outcome, c.outcome);
        EXPECT_EQ(decision.relay, c.relay);
    }
}

TEST(DecideVideo, FrameStandsByThePlayersSide) {
    const struct {
        int side;
        std::optional<int> left, top;
        std::optional<int32_t> back;
    } cases[] = {
        {kBritish, 12, 400, 74 << 16 | 99 << 8 | 107},
        {kGerman, 12, 5, 0},
        {0, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        const Video_Decision decision =
            Decide_Video(playing_state(c.side), 20, 0, 0, false, "/game");
        ASSERT_EQ(decision.outcome, Video_Outcome::Play);
        EXPECT_EQ(decision.display.left, c.left);
        EXPECT_EQ(decision.display.top, c.top);
        EXPECT_EQ(decision.display.caption_back_color, c.back);
    }
}

TEST(DecideVideo, EveryClipHasItsFileTitleTimerAndWeeklyMark) {
    for (const Video_Clip& clip : kVideoClips) {
        SCOPED_TRACE(clip.id);
        const Video_Decision decision = Decide_Video(playing_state(), clip.id, 0, 1, false, "/g");
        ASSERT_EQ(decision.outcome, Video_Outcome::Play);
        EXPECT_EQ(decision.title, "Video - " + Str(clip.id));
        EXPECT_EQ(decision.display.file, "/g/video/" + std::string(clip.file));
        EXPECT_EQ(decision.display.timer_ms, clip.run_ms + 2000);
        const bool repeatable = clip.id == 50 || clip.id == 55 || clip.id == 60;
        EXPECT_EQ(decision.played_after, repeatable ? 0 : 1);
    }
    EXPECT_EQ(Decide_Video(playing_state(), 5, 0, 1, false, "/g").title, "Video -  5");
}

TEST(DecideVideo, CaptionsNameTheSubjectWithoutTrailingBlanks) {
    GameState state = playing_state();
    state.Missions[31].Name = "Hamburg Force   ";
    state.Missions[45].Name = "Last";
    state.Units[0].Name = "Unit Zero";
    state.Units[12].Name = "II./NJG 1";
    state.Units[200].Name = "No. 617 Sqn";
    state.Targets[7].Name = "Berlin";
    state.Targets[100].Name = "Kassel";
    const struct {
        int clip, subject;
        const char* caption;
    } cases[] = {
        {5, 31, "Raid Hamburg Force"},
        {45, 45, "Raid Last"},
        {5, 46, "Raid "},
        {5, 0, "Raid "},
        {7, 200, "No. 617 Sqn"},
        {30, 0, "Unit Zero"},
        {30, 201, ""},
        {30, -1, ""},
        {31, 12, "II./NJG 1 lands!"},
        {31, 300, " lands!"},
        {35, 12, "II./NJG 1: Pauke-Pauke!"},
        {41, 12, "II./NJG 1: Horrido!"},
        {8, 12, ""},
        {42, 12, ""},
        {20, 0, "Radar Detects a New Raid!"},
        {25, 0, "Fighter Control Center"},
        {26, 99, "Fighter Control Center"},
        {50, 7, "Berlin"},
        {70, 100, "Kassel"},
        {60, 0, ""},
        {55, 101, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.clip) + " about " + std::to_string(c.subject));
        const Video_Decision decision = Decide_Video(state, c.clip, 0, c.subject, false, "/g");
        EXPECT_EQ(decision.display.caption, c.caption);
    }
}

TEST(VideoClipMessage, WritesTheFourFieldsInTheStrForm) {
    EXPECT_EQ(Video_Clip_Message(5, 1, 31), fields({"245", " 5", " 1", "0", " 31"}));
    EXPECT_EQ(Video_Clip_Message(70, 0, -2), fields({"245", " 70", " 0", "0", "-2"}));
}

// An event loop whose clock moves only as the game waits, with a hook into each wait.
class SteppingLoop : public EventLoop {
public:
    void do_events() override {
        if (during_wait) during_wait();
    }
    int64_t now_ms() const override { return now; }
    void wait_ms(int ms) override { now += ms; }

    int64_t now = 10000;
    std::function<void()> during_wait;
};

// A game with sound on a recording device and the recording views, playing against the
// computer at normal speed.
class PlayVideoTest : public ::testing::Test {
protected:
    PlayVideoTest() : harness(recorded()) {
        game.Game_Speed = 1000;
        game.Game_Mode = kModeComputer;
        game.Player_Side = kBritish;
        game.Play_Sound = true;
        game.Play_Game_Videos = true;
        EXPECT_TRUE(Init_DirectSound(game));
        harness.device.clear_calls();
    }

    static HarnessOptions recorded() {
        HarnessOptions options;
        options.record_views = true;
        return options;
    }

    // The sounds played since the last look, by the name of their file ("23").
    std::vector<std::string> sounds() {
        std::vector<std::string> names;
        for (const AudioCall& call : harness.device.calls_of(AudioCallKind::Play)) {
            names.push_back(harness.device.path_of(call.buffer).stem().string());
        }
        harness.device.clear_calls();
        return names;
    }
    std::vector<int> shown() {
        std::vector<int> clips;
        for (const Video_Display& d : harness.recorder.videos) clips.push_back(d.clip);
        harness.recorder.videos.clear();
        return clips;
    }

    RulesHarness harness;
    Game& game = harness.game;
};

TEST_F(PlayVideoTest, FastSpeedDoesNothingAtAll) {
    game.Game_Speed = 200;
    game.Game_Mode = kModeHost;
    game.random().script_rolls({3});
    Play_Video(game, 8, 0, 0, 1);
    EXPECT_TRUE(harness.recorder.calls.empty());
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(game.random().scripted_rolls_left(), 1U);
}

TEST_F(PlayVideoTest, HostRelaysEveryRequestAndTheClientNone) {
    game.Game_Mode = kModeHost;
    Play_Video(game, 5, 1, 0, 31);
    Play_Video(game, 30, 2, 0, 4);  // the host plays the British side: not shown here
    ASSERT_EQ(harness.recorder.sent.size(), 2U);
    EXPECT_EQ(harness.recorder.sent[0],
              std::make_pair(kKindJournalled, fields({"245", " 5", " 1", "0", " 31"})));
    EXPECT_EQ(harness.recorder.sent[1].second, fields({"245", " 30", " 2", "0", " 4"}));
    EXPECT_EQ(shown(), std::vector<int>{5});

    harness.recorder.sent.clear();
    game.Game_Mode = kModeClient;
    game.Video_Playing = false;
    Play_Video(game, 6, 1, 0, 32);
    EXPECT_TRUE(harness.recorder.sent.empty());
    EXPECT_EQ(shown(), std::vector<int>{6});
}

TEST_F(PlayVideoTest, ARepeatedClipPlaysItsEventSoundOrNothing) {
    const struct {
        int clip;
        std::vector<std::string> second_sounds;
    } cases[] = {{7, {}}, {8, {"23"}}, {45, {"15"}}, {5, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        Play_Video(game, c.clip, 0, 0, 1);
        EXPECT_EQ(shown(), std::vector<int>{c.clip});
        EXPECT_TRUE(sounds().empty());
        game.Video_Playing = false;
        game.random().script_rolls({2});
        Play_Video(game, c.clip, 0, 0, 1);
        EXPECT_TRUE(shown().empty());
        EXPECT_EQ(sounds(), c.second_sounds);
        EXPECT_EQ(game.random().scripted_rolls_left(), 0U);
    }
}

TEST_F(PlayVideoTest, BombingAndFlakClipsShowEachTimeAndTheFirestormOnceAWeek) {
    for (int clip : {50, 55, 60, 70}) {
        SCOPED_TRACE(clip);
        for (int time = 0; time < 3; ++time) {
            game.Video_Playing = false;
            Play_Video(game, clip, 0, 0, 1);
        }
        EXPECT_EQ(shown().size(), clip == 70 ? 1U : 3U);
        EXPECT_EQ(game.Videos_Played[clip], clip == 70 ? 1 : 0);
    }
}

TEST_F(PlayVideoTest, WithVideosOffOnlySomeEventsHaveASound) {
    game.Play_Game_Videos = false;
    const struct {
        int clip;
        std::vector<std::string> sound;
    } cases[] = {{8, {"23"}},  {45, {"26b"}}, {50, {"1"}}, {55, {"16"}}, {60, {"2"}},
                 {70, {"13"}}, {5, {}},       {7, {}},     {20, {}},     {40, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        game.random().script_rolls({8});
        Play_Video(game, c.clip, 0, 0, 1);
        EXPECT_EQ(sounds(), c.sound);
        EXPECT_TRUE(shown().empty());
        EXPECT_FALSE(game.Video_Playing);
        EXPECT_EQ(game.Videos_Played[c.clip], 0);
    }
    // The refused clip leaves the frame's title alone.
    EXPECT_TRUE(harness.recorder.of("set_video_title").empty());
}

TEST_F(PlayVideoTest, ABusyFrameOrTheOtherSidesClipIsDroppedSilently) {
    Play_Video(game, 5, 1, 0, 31);
    ASSERT_TRUE(game.Video_Playing);
    Play_Video(game, 8, 0, 0, 1);
    Play_Video(game, 30, kGerman, 0, 1);
    EXPECT_EQ(shown(), std::vector<int>{5});
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(game.Videos_Played[8], 0);
    game.Video_Playing = false;
    Play_Video(game, 30, kGerman, 0, 1);
    EXPECT_TRUE(shown().empty());
}

TEST_F(PlayVideoTest, AShownClipTellsTheWindowTitleThenFrame) {
    game.Missions[31].Name = "Essen Force";
    Play_Video(game, 5, 1, 0, 31);
    EXPECT_EQ(harness.recorder.calls,
              (std::vector<std::string>{"set_video_title Video -  5", "show_video 5"}));
    EXPECT_TRUE(game.Video_Playing);
    EXPECT_EQ(game.Videos_Played[5], 1);
    EXPECT_EQ(game.Video_File,
              (std::filesystem::path(VARNMOOR_GAME_DIR) / "video" / "RAFTakeoff.wmv").string());
}

TEST_F(PlayVideoTest, AnUnknownIdIsLoggedAndDoesNothingElse) {
    game.Game_Mode = kModeHost;
    game.random().script_rolls({5});
    for (int clip : {-1, 0, 4, 14, 80, 81, 32767}) {
        SCOPED_TRACE(clip);
        Play_Video(game, clip, 0, 0, 1);
        EXPECT_TRUE(harness.recorder.calls.empty());
        EXPECT_TRUE(sounds().empty());
        EXPECT_EQ(game.program_log().lines().back(), " ...ERROR: No video clip" + Str(clip));
    }
    EXPECT_EQ(game.random().scripted_rolls_left(), 1U);
}

TEST(PlayVideoWithoutWindow, AClipCountsAsOverOnceTheClockPassesItsEnd) {
    SteppingLoop loop;
    core::GameConfig config;
    config.event_loop = &loop;
    Game game(config);
    game.Game_Speed = 1000;
    game.Player_Side = kBritish;
    game.Play_Game_Videos = true;
    Play_Video(game, 5, 1, 0, 31);
    EXPECT_TRUE(game.Video_Playing);
    const int64_t end = loop.now + 8000 + 2000;
    loop.now = end - 1;
    EXPECT_TRUE(Video_Busy(game));
    loop.now = end;
    EXPECT_FALSE(Video_Busy(game));
    Play_Video(game, 6, 1, 0, 31);
    EXPECT_EQ(game.Videos_Played[6], 1);
}

TEST(PlayVideoWithoutWindow, ANewGameDuringTheWaitClearsTheClipAndShowsNothing) {
    SteppingLoop loop;
    core::GameConfig config;
    config.event_loop = &loop;
    Game game(config);
    test_support::RecordingViews recorder;
    recorder.install(game);
    game.Game_Speed = 1000;
    game.Player_Side = kBritish;
    game.Play_Game_Videos = true;
    loop.during_wait = [&] {
        loop.during_wait = nullptr;
        game::Start_New_Game(game);
        game.Game_Speed = 1000;
        game.Player_Side = kBritish;
        game.Play_Game_Videos = true;
    };
    Play_Video(game, 5, 1, 0, 31);
    EXPECT_FALSE(game.Video_Playing);
    EXPECT_TRUE(recorder.videos.empty());
    EXPECT_FALSE(recorder.of("stop_video").empty());
    // The next clip plays.
    Play_Video(game, 6, 1, 0, 31);
    ASSERT_EQ(recorder.videos.size(), 1U);
    EXPECT_EQ(recorder.videos[0].clip, 6);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
