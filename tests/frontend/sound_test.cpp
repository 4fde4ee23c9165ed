// The sound service: the buffers made at start, every sound id's buffer, volume, loop, refill
// and wait, the sounds that ignore the preference, the relay to the peer, stopping, releasing,
// the event sounds, and missing files or output.
#include "core/sound_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../support/recording_views.h"
#include "frontend/frm_answer.h"
#include "frontend_fixture.h"

namespace frontend::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

using platform::audio::AudioCall;
using platform::audio::AudioCallKind;
using platform::audio::Looping;

TEST_F(FrontendTest, StartLoadsEachFileIntoItsBufferInTheStartOrder) {
    // File loaded at start, by buffer number; buffer 18 starts empty.
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "14"},   {2, "19"},  {3, "20"},  {4, "1"},    {5, "40"},  {6, "5"},   {7, "100"},
        {8, "3"},    {9, "4"},   {10, "18"}, {11, "13"},  {12, "2"},  {13, "16"}, {14, "39"},
        {15, "21"},  {16, "10"}, {17, "12"}, {19, "QRV"}, {20, "9"},  {21, "8"},  {22, "15"},
        {23, "17"},  {24, "7"},  {25, "6"},  {26, "22"},  {27, "23"}, {28, "24"}, {29, "25"},
        {30, "26b"}, {31, "34"}, {32, "32"}, {33, "101"},
    };
    for (const auto& [number, file] : expected) {
        EXPECT_EQ(device.path_of(buffer(number)), sound_file(file)) << "buffer " << number;
    }
    EXPECT_FALSE(buffer(18).valid());

    // A fresh start, to see the order in which the files are read.
    core::Game second{game_config()};
    ModalDialogs second_dialogs{second};
    second.views().install(second_dialogs);
    device.clear_calls();
    ASSERT_TRUE(Init_DirectSound(second));
    std::vector<std::string> order;
    for (const AudioCall& call : device.calls_of(AudioCallKind::Load)) {
        order.push_back(call.path.stem().string());
    }
    const std::vector<std::string> expected_order = {
        "40", "1",  "2",  "3",   "4",  "5",  "6",  "39",  "7",   "8",  "10",
        "12", "13", "14", "15",  "16", "17", "18", "19",  "20",  "21", "22",
        "23", "24", "25", "26b", "9",  "34", "32", "100", "101", "QRV"};
    EXPECT_EQ(order, expected_order);
    EXPECT_TRUE(logged("<-< DirectSound is Initialized"));
}

// One row of the sound table: what playing `id` does to the device and the clock.
struct SoundCase {
    int id;
    int buffer;
    int volume;
    bool loop;
    const char* refill;  // nullptr: none
    int wait_ms;
};

// Sounds that play only with sound effects switched on.
const SoundCase kEffectCases[] = {
    {1, 4, -500, false, nullptr, 0},    {2, 12, -1000, false, nullptr, 0},
    {3, 8, -1000, true, nullptr, 0},    {4, 9, -500, false, nullptr, 0},
    {6, 25, 0, false, nullptr, 0},      {7, 24, -1200, false, nullptr, 0},
    {8, 21, -1500, true, nullptr, 0},   {9, 20, -1500, false, "9", 2000},
    {10, 16, -500, false, nullptr, 0},  {12, 17, -2000, false, nullptr, 0},
    {13, 11, 0, false, nullptr, 0},     {14, 1, -500, false, nullptr, 0},
    {15, 22, 0, false, nullptr, 0},     {16, 13, 0, false, nullptr, 0},
    {18, 10, -1000, false, nullptr, 0}, {19, 2, 0, false, nullptr, 0},
    {20, 3, -500, false, nullptr, 0},   {21, 15, -1000, false, nullptr, 0},
    {22, 26, -1000, false, nullptr, 0}, {23, 27, 0, false, nullptr, 0},
    {24, 28, -500, false, nullptr, 0},  {25, 29, -500, false, nullptr, 0},
    {26, 30, 0, false, nullptr, 0},     {27, 31, 0, false, "27", 1000},
    {28, 31, 0, false, "28", 1000},     {29, 31, 0, false, "29", 1000},
    {30, 31, 0, false, "30", 2000},     {31, 32, 0, false, "31", 1000},
    {32, 32, 0, false, "32", 1000},     {33, 31, 0, false, "33", 1000},
    {34, 31, 0, false, "34", 2000},     {36, 14, -1000, false, "36", 1000},
    {37, 14, -1000, false, "37", 1000}, {38, 14, -1000, false, "38", 0},
    {39, 14, -1000, false, "39", 1000}, {40, 5, 0, false, "40", 1000},
};

// Sounds that play whatever the preference says.
const SoundCase kUnconditionalCases[] = {
    {5, 6, -2000, false, nullptr, 0},
    {17, 23, 0, false, nullptr, 0},
    {100, 7, 0, false, nullptr, 0},
    {101, 33, -500, false, nullptr, 0},
};

class SoundTableTest : public FrontendTest {
protected:
    // Plays the case's id and checks the calls it made and the time it waited.
    void expect_row(const SoundCase& c) {
        SCOPED_TRACE("sound " + std::to_string(c.id));
        device.clear_calls();
        const int64_t start = backend.now_ms();
        Play_SFX(game, c.id);
        const platform::audio::BufferId id = buffer(c.buffer);
        ASSERT_TRUE(id.valid());
        std::vector<AudioCall> expected;
        if (c.refill) expected.push_back(AudioCall::replaced(id, sound_file(c.refill)));
        expected.push_back(AudioCall::volume_set(id, c.volume));
        expected.push_back(
            AudioCall::played(id, c.volume, c.loop ? Looping::Forever : Looping::Once));
        EXPECT_EQ(device.calls(), expected);
        // A wait lasts until the clock is past its length: to its first millisecond after.
        EXPECT_EQ(backend.now_ms() - start, c.wait_ms == 0 ? 0 : c.wait_ms + 1);
    }
};

TEST_F(SoundTableTest, EverySoundIdPlaysItsBufferAtItsVolumeWithItsRefillAndWait) {
    for (const SoundCase& c : kEffectCases) expect_row(c);
    for (const SoundCase& c : kUnconditionalCases) expect_row(c);
}

TEST_F(SoundTableTest, SoundsSwitchedOffPlayNothingAndDoNotWait) {
    game.Play_Sound = false;
    for (const SoundCase& c : kEffectCases) {
        const int64_t start = backend.now_ms();
        Play_SFX(game, c.id);
        EXPECT_TRUE(device.calls().empty()) << c.id;
        EXPECT_EQ(backend.now_ms(), start) << c.id;
    }
    for (const SoundCase& c : kUnconditionalCases) expect_row(c);
}

TEST_F(SoundTableTest, ClickAndMapScrollShareBuffer18FilledOnFirstUse) {
    game.Play_Sound = false;
    Play_SFX(game, core::kClickSound);
    const platform::audio::BufferId shared = buffer(18);
    ASSERT_TRUE(shared.valid());
    const std::vector<AudioCall> first = {
        AudioCall::loaded(shared, sound_file("35")),
        AudioCall::volume_set(shared, -3000),
        AudioCall::played(shared, -3000, Looping::Once),
    };
    EXPECT_EQ(device.calls(), first);

    expect_row({11, 18, -1500, false, "11", 0});
    expect_row({35, 18, -3000, false, "35", 0});
    EXPECT_EQ(buffer(18), shared);
}

TEST_F(SoundTableTest, IdsNoTableListsPlayNothing) {
    for (int id : {-1, 0, 41, 45, 57, 59, 99, 102, 1000}) {
        Play_SFX(game, id);
        EXPECT_TRUE(device.calls().empty()) << id;
    }
}

TEST_F(SoundTableTest, Sound58EndsTheStreamLoopAndPlaysNothing) {
    Play_SFX(game, 8);
    device.clear_calls();
    Play_SFX(game, 58);
    EXPECT_EQ(device.calls(), std::vector<AudioCall>{AudioCall::stopped(buffer(21))});
    EXPECT_FALSE(device.playing(buffer(21)));
}

TEST_F(FrontendTest, RelayGoesToThePeerOnlyDuringTheNightAndNotFromTheClient) {
    test_support::RecordingViews peer;
    peer.install(game);
    const struct {
        int mode;
        int state;
        bool play_sound;
        int id;
        const char* relayed;  // nullptr: nothing sent
    } cases[] = {
        {core::kModeHost, 20, true, 1, "240\xA6 1\xA6"},
        {core::kModeHost, 30, true, 101, "240\xA6 101\xA6"},
        {core::kModeHost, 21, true, 45, "240\xA6 45\xA6"},
        {core::kModeHost, 30, false, 1, "240\xA6 1\xA6"},
        {core::kModeHost, 30, true, 58, "240\xA6 58\xA6"},
        {core::kModeHost, 19, true, 1, nullptr},
        {core::kModeHost, 10, true, 101, nullptr},
        {core::kModeClient, 30, true, 1, nullptr},
        {core::kModeClient, 30, true, 101, nullptr},
        {core::kModeHost, 30, true, 5, nullptr},
        {core::kModeHost, 30, true, 11, nullptr},
        {core::kModeHost, 30, true, 17, nullptr},
        {core::kModeHost, 30, true, 35, nullptr},
        {core::kModeHost, 30, true, 100, nullptr},
    };
    for (const auto& c : cases) {
        peer.sent.clear();
        game.Game_Mode = static_cast<int16_t>(c.mode);
        game.Game_State = static_cast<int16_t>(c.state);
        game.Play_Sound = c.play_sound;
        Play_SFX(game, c.id);
        // The relay is a journalled message, kind 6.
        using Sent = std::pair<int32_t, std::string>;
        const std::vector<Sent> expected =
            c.relayed ? std::vector<Sent>{{6, c.relayed}} : std::vector<Sent>{};
        EXPECT_EQ(peer.sent, expected)
            << "mode " << c.mode << " state " << c.state << " id " << c.id;
    }
}

TEST_F(FrontendTest, RelayInAGameAgainstTheComputerGoesIntoTheJournal) {
    game.Game_State = core::kStateNightRunning;
    const int32_t before = game.Replay_Count;
    Play_SFX(game, 4);
    Play_SFX(game, 5);
    ASSERT_EQ(game.Replay_Count, before + 1);
    EXPECT_EQ(game.Replay_List.back(), "240\xA6 4\xA6");
}

TEST_F(FrontendTest, StopAllStopsEveryFilledEffectBufferButNeverTheDialogSound) {
    const auto stopped_numbers = [this] {
        std::vector<int> numbers;
        for (const AudioCall& call : device.calls_of(AudioCallKind::Stop)) {
            for (int n = 1; n <= core::kSoundBufferCount; ++n) {
                if (buffer(n) == call.buffer) numbers.push_back(n);
            }
        }
        return numbers;
    };
    std::vector<int> all_but_18;
    for (int n = 1; n <= 32; ++n) {
        if (n != 18) all_but_18.push_back(n);
    }
    Stop_All_SFX(game);
    EXPECT_EQ(stopped_numbers(), all_but_18);
    EXPECT_EQ(device.calls().size(), all_but_18.size()) << "no call for the empty buffer";
    EXPECT_TRUE(logged(">>>>> Stopping All SFX!..."));

    Play_SFX(game, core::kClickSound);
    Play_SFX(game, core::kOpeningSound);
    device.clear_calls();
    Stop_All_SFX(game);
    std::vector<int> all;
    for (int n = 1; n <= 32; ++n) all.push_back(n);
    EXPECT_EQ(stopped_numbers(), all);
    EXPECT_TRUE(device.playing(buffer(core::kDialogSoundBuffer)));
}

TEST_F(FrontendTest, EventSoundRollsForEveryCodeAndMapsTheEvents) {
    const struct {
        int code;
        int roll;
        std::optional<int> buffer;  // the buffer of the sound it plays
    } cases[] = {
        {8, 3, 27},
        {45, 1, 22},
        {45, 5, 22},
        {45, 6, 30},
        {45, 10, 30},
        {50, 7, 4},
        {55, 2, 13},
        {60, 9, 12},
        {70, 4, 11},
        {7, 8, std::nullopt},
        {5, 2, std::nullopt},
        {0, 1, std::nullopt},
        {71, 10, std::nullopt},
    };
    for (const auto& c : cases) {
        device.clear_calls();
        game.random().script_rolls({c.roll});
        Event_Sound(game, c.code);
        EXPECT_EQ(game.random().scripted_rolls_left(), 0U) << c.code;
        EXPECT_EQ(game.Dieroll, c.roll) << c.code;
        const auto plays = device.calls_of(AudioCallKind::Play);
        if (c.buffer) {
            ASSERT_EQ(plays.size(), 1U) << c.code;
            EXPECT_EQ(plays[0].buffer, buffer(*c.buffer)) << c.code << " roll " << c.roll;
        } else {
            EXPECT_TRUE(plays.empty()) << c.code;
        }
    }
}

TEST_F(FrontendTest, EventSoundRollIsTheGamesOwnDieOfTen) {
    for (int i = 0; i < 200; ++i) {
        Event_Sound(game, 0);
        EXPECT_GE(game.Dieroll, 1);
        EXPECT_LE(game.Dieroll, 10);
    }
}

TEST_F(FrontendTest, PlayBufferRestartsOrContinuesAndLoops) {
    device.clear_calls();
    Play_Buffer(game, core::kAmbienceBuffer, true, true);
    Play_Buffer(game, core::kTitleMusicBuffer, false, false);
    Play_Buffer(game, 18, true, false);  // still empty: nothing to play
    const std::vector<AudioCall> expected = {
        AudioCall::played(buffer(core::kAmbienceBuffer), 0, Looping::Forever),
        AudioCall::played(buffer(core::kTitleMusicBuffer), 0, Looping::Once,
                          platform::audio::Restart::Continue),
    };
    EXPECT_EQ(device.calls(), expected);
}

TEST_F(FrontendTest, ReleaseClosesTheOutputAndLaterSoundsDoNothing) {
    Release_DirectSound(game);
    EXPECT_EQ(device.calls(),
              (std::vector<AudioCall>{AudioCall::released_all(), AudioCall::closed()}));
    EXPECT_EQ(game.sound_effects(), nullptr);
    device.clear_calls();
    Play_SFX(game, core::kClickSound);
    Play_SFX(game, 1);
    Stop_All_SFX(game);
    Release_DirectSound(game);
    EXPECT_TRUE(device.calls().empty());
}

TEST(SoundWithoutStartTest, PlaysNothingButStillRelaysAndWaitsNowhere) {
    core::Game game;
    game.Play_Sound = true;
    game.Game_Mode = core::kModeComputer;
    game.Game_State = core::kStateNightRunning;
    Play_SFX(game, 9);
    Play_SFX(game, core::kClickSound);
    Stop_All_SFX(game);
    ASSERT_GE(game.Replay_Count, 1);
    EXPECT_EQ(game.Replay_List.back(), "240\xA6 9\xA6");
}

// A missing or unreadable file leaves its sound silent: logged once, no box, the program goes on.
TEST_F(FrontendTest, MissingSoundFileAtStartLeavesItsBufferEmptyLogsOnceAndGoesOn) {
    core::Game second{game_config()};
    ModalDialogs second_dialogs{second};
    second.views().install(second_dialogs);
    device.fail_loads_of(sound_file("26b"));
    device.fail_loads_of(sound_file("21"), platform::audio::LoadError::NotAWave);
    EXPECT_TRUE(Init_DirectSound(second));
    EXPECT_EQ(app.loaded<frmAnswer>(), nullptr) << "no box per missing file";
    EXPECT_FALSE(app.quitting());

    const auto count_of = [&](const std::string& line) {
        const auto& lines = second.program_log().lines();
        return std::count(lines.begin(), lines.end(), line);
    };
    for (const char* file : {"26b", "21"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(count_of(" ...ERROR: Unable to Find SFX: " + sound_file(file).string() + " ***"),
                  1);
    }
    // Their buffers (30 and 15) stay empty; every file after them was still loaded.
    core::SoundEffects& sound = *second.sound_effects();
    EXPECT_FALSE(sound.buffer(30).valid());
    EXPECT_FALSE(sound.buffer(15).valid());
    for (int number : {19, 20, 31, 32, 33}) EXPECT_TRUE(sound.buffer(number).valid()) << number;

    // Their sounds play nothing, as often as they are asked for, and log nothing more.
    second.Play_Sound = true;
    device.clear_calls();
    for (int round = 0; round < 2; ++round) {
        Play_SFX(second, 26);
        Play_SFX(second, 21);
    }
    EXPECT_TRUE(device.calls_of(AudioCallKind::Play).empty());
    EXPECT_EQ(count_of(" ...ERROR: Unable to Find SFX: " + sound_file("26b").string() + " ***"), 1);
    Play_SFX(second, 1);
    EXPECT_EQ(device.calls_of(AudioCallKind::Play).size(), 1U) << "the others still play";
}

TEST_F(FrontendTest, MissingFileOfARefillIsLoggedOnceAndThatSoundStaysSilent) {
    device.fail_loads_of(sound_file("33"));
    const std::string line = " ...ERROR: Unable to Find SFX: " + sound_file("33").string() + " ***";
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Play_SFX(game, 33);
        for (const AudioCall& call : device.calls_of(AudioCallKind::Play)) {
            EXPECT_NE(call.buffer, buffer(31)) << "the old sound of the buffer played instead";
        }
        const auto& lines = game.program_log().lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1);
    }
    EXPECT_EQ(app.loaded<frmAnswer>(), nullptr);
    EXPECT_FALSE(app.quitting());
    // The buffer it shares is refilled by the next sound that uses it, which plays.
    device.clear_calls();
    Play_SFX(game, 27);
    EXPECT_EQ(device.calls_of(AudioCallKind::Play).size(), 1U);
}

TEST_F(FrontendTest, NoOutputAtAllIsReportedAndEndsTheProgram) {
    platform::audio::RecordingDevice dead;
    dead.set_open_result(false);
    core::GameConfig on_dead = game_config();
    on_dead.audio_device = &dead;
    core::Game second{on_dead};
    ModalDialogs second_dialogs{second};
    second.views().install(second_dialogs);
    std::string shown;
    driver.call([&] {
        auto* box = app.loaded<frmAnswer>();
        ASSERT_NE(box, nullptr);
        shown = box->lblMsg.Caption();
        driver.click(box->imgButton[frmAnswer::kOK]);
    });
    EXPECT_FALSE(Init_DirectSound(second));
    EXPECT_EQ(shown, "DirectSound Initialization Failed");
    const auto& lines = second.program_log().lines();
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), " ...ERROR: DirectSound Initialization Failed "),
        lines.end());
    EXPECT_TRUE(app.quitting());
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend::testing
