// The video players: the null player, the recording player, the FFmpeg module's loading, the
// rate it gives a film, the bound on a film's sound and where the library's messages go, the
// film process that keeps FFmpeg out of the game, and every film of the manifest read back.
#include <gtest/gtest.h>

#include <signal.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "../../support/film_manifest.h"
#include "../../support/skip_or_fail.h"
#include "../../support/temp_folder.h"
#include "encoder.h"
#include "platform/video/ffmpeg_player.h"
#include "platform/video/film_process.h"
#include "platform/video/film_wire.h"
#include "platform/video/module_api.h"
#include "platform/video/null_player.h"
#include "platform/video/recording_player.h"

namespace platform::video {
namespace {
namespace VARNMOOR_UNITY_ID {

int distinct_colours(const render::Bitmap& b) {
    std::set<uint32_t> seen;
    for (int y = 0; y < b.height(); y += 2) {
        for (int x = 0; x < b.width(); x += 2) seen.insert(b.pixel(x, y).argb());
    }
    return int(seen.size());
}

TEST(NullPlayer, OpensNothingAndSaysWhy) {
    NullPlayer player("no module");
    std::string error;
    EXPECT_FALSE(player.open("/any/film.wmv", error));
    EXPECT_EQ(error, "no module");
    EXPECT_FALSE(player.decode_next());
    render::Bitmap out(4, 4);
    EXPECT_FALSE(player.frame(out));
    EXPECT_TRUE(player.sound().empty());
}

TEST(RecordingPlayer, PlaysItsFramesInOrderAndRecordsTheCalls) {
    auto log = std::make_shared<PlayerLog>();
    log->failing.insert("/bad.wmv");
    RecordingPlayer player(log, 3, 8, 6);
    std::string error;
    EXPECT_FALSE(player.open("/bad.wmv", error));
    ASSERT_TRUE(player.open("/good.wmv", error));
    EXPECT_EQ(player.info().frame_count, 3);
    render::Bitmap out(8, 6);
    EXPECT_FALSE(player.frame(out));  // nothing decoded yet
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(player.decode_next());
        ASSERT_TRUE(player.frame(out));
        EXPECT_EQ(out.pixel(3, 3), RecordingPlayer::colour_of(n));
    }
    EXPECT_FALSE(player.decode_next());
    EXPECT_GT(player.sound().peak(), 0);
    player.close();
    EXPECT_EQ(log->calls,
              (std::vector<std::string>{"open /bad.wmv", "open /good.wmv", "decode 0", "frame 0",
                                        "decode 1", "frame 1", "decode 2", "frame 2", "close"}));
}

// A film's claimed rate is held to what a millisecond timer can play.
TEST(FrameRate, IsRoundedAndHeldToAThousandFramesASecond) {
    const struct {
        int numerator, denominator, frames;
    } cases[] = {{25, 1, 25},        {30000, 1001, 30}, {1000, 1, 1000},     {1001, 1, 1000},
                 {2000000, 1, 1000}, {1, 5, 1},         {1, 1000, 1},        {0, 1, 25},
                 {25, 0, 25},        {-25, 1, 25},      {INT32_MAX, 1, 1000}};
    for (const auto& c : cases) {
        EXPECT_EQ(frames_per_second_of(c.numerator, c.denominator), c.frames)
            << c.numerator << "/" << c.denominator;
    }
}

// A short film of a test's own, made with the films' encoder: `frames` pictures at 25 a second
// and `sound_seconds` of a tone.
std::filesystem::path make_film(const std::filesystem::path& path, int frames,
                                double sound_seconds) {
    films::FilmWriter writer(path, 32, 32, 44100, 2);
    render::Bitmap picture(32, 32);
    for (int n = 0; n < frames; ++n) {
        picture.clear(render::rgb(40 + 8 * n % 200, 90, 150));
        writer.add_frame(picture);
    }
    films::Track track;
    const auto samples = static_cast<std::size_t>(sound_seconds * track.rate);
    track.channels.assign(2, std::vector<float>(samples));
    for (std::size_t i = 0; i < samples; ++i) {
        const float tone = 0.5f * std::sin(static_cast<float>(i) * 0.06f);
        track.channels[0][i] = tone;
        track.channels[1][i] = -tone;
    }
    writer.add_sound(track);
    writer.finish();
    return path;
}

std::unique_ptr<VideoPlayer> module_player() {
    std::string note;
    auto module = VideoModuleHandle::load(note);
    if (!module) ADD_FAILURE() << note;
    return module ? module->make_player() : std::make_unique<NullPlayer>(note);
}

std::unique_ptr<FilmProcessPlayer> process_player() {
    const std::filesystem::path server = find_film_server();
    if (server.empty()) ADD_FAILURE() << "no " << film_wire::kFilmServerFile << " found";
    return std::make_unique<FilmProcessPlayer>(server);
}

// Whether this process has the FFmpeg module, and with it FFmpeg's libraries, mapped. (This
// test program links FFmpeg's encoder for its own films; the game loads FFmpeg only through the
// module.)
bool module_mapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find(kVideoModuleFile) != std::string::npos) return true;
    }
    return false;
}

// The sound a film's opening decodes is bounded by the film's picture: a track that runs (or
// claims to run) far longer fills no more than the picture's length and a second.
TEST(VideoModule, TheSoundTrackIsBoundByThePicturesLength) {
    test_support::TempFolder folder("module");
    const auto film = make_film(folder.path() / "long_track.wmv", 10, 20.0);
    auto player = module_player();
    std::string error;
    ASSERT_TRUE(player->open(film, error)) << error;
    const SoundTrack& track = player->sound();
    ASSERT_FALSE(track.empty());
    ASSERT_GT(track.rate, 0);
    const double seconds = double(track.samples.size()) / track.channels / track.rate;
    EXPECT_GT(seconds, 0.3);
    EXPECT_LE(seconds, 10 / 25.0 + 1.0);
    EXPECT_GT(track.peak(), 0);
}

// What the decoding library has to say about a damaged film goes to the player's log sink,
// never to the terminal; a player without a sink keeps quiet.
TEST(VideoModule, TheLibrarysMessagesGoToTheLogNotTheTerminal) {
    test_support::TempFolder folder("module");
    const auto film = make_film(folder.path() / "damaged.wmv", 50, 2.0);
    std::string bytes;
    {
        std::ifstream in(film, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(bytes.size(), 8000U);
    // The packets after the header scrambled: the header still opens the film.
    for (std::size_t i = bytes.size() / 3; i < bytes.size() * 2 / 3; i += 7) {
        bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
    }
    std::ofstream(film, std::ios::binary | std::ios::trunc) << bytes;

    // The same with the film decoded in the game's own process and in the film process.
    const struct {
        bool in_process;
        bool with_sink;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in_process ? "the module in this process" : "the film process");
        SCOPED_TRACE(c.with_sink ? "with a sink" : "without");
        std::vector<std::string> lines;
        std::unique_ptr<VideoPlayer> player;
        if (c.in_process) {
            player = module_player();
        } else {
            player = process_player();
        }
        if (c.with_sink)
            player->set_log([&lines](const std::string& line) { lines.push_back(line); });
        ::testing::internal::CaptureStderr();
        std::string error;
        if (player->open(film, error)) {
            for (int n = 0; n < 100 && player->decode_next(); ++n) {
            }
            player->close();
        }
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        if (c.with_sink) {
            EXPECT_FALSE(lines.empty()) << "the damage went unremarked";
            EXPECT_LE(lines.size(), 21U);
            for (const std::string& line : lines) {
                EXPECT_FALSE(line.empty());
                EXPECT_EQ(line.find('\n'), std::string::npos) << line;
            }
        }
    }
}

TEST(VideoModule, LoadsBesideTheProgramAndRefusesAnythingElse) {
    std::string note;
    auto module = VideoModuleHandle::load(note);
    ASSERT_NE(module, nullptr) << note;
    auto player = module->make_player();
    EXPECT_EQ(player->name(), "ffmpeg");
    std::string error;
    EXPECT_FALSE(player->open("/no/such/film.wmv", error));
    EXPECT_FALSE(error.empty());

    test_support::TempFolder folder("module");
    const auto bogus = folder.path() / "bogus.so";
    std::ofstream(bogus) << "not a library";
    EXPECT_EQ(VideoModuleHandle::load_from(bogus, note), nullptr);
    EXPECT_FALSE(note.empty());
}

// The film process and the module are taken from the program's own folder and nowhere else:
// copies of them one folder up (a program unpacked below the shared temporary folder, where
// other users can write) are never run or loaded, and the note says what the game has instead.
TEST(FilmLookup, TheFilmProgramsAreTakenFromBesideTheProgramAlone) {
    namespace fs = std::filesystem;
    test_support::TempFolder root("lookup");
    const fs::path server = program_folder() / film_wire::kFilmServerFile;
    const fs::path module = program_folder() / kVideoModuleFile;
    ASSERT_TRUE(fs::exists(server)) << "the build puts the film process beside this program";
    ASSERT_TRUE(fs::exists(module)) << "the build puts the module beside this program";
    const fs::path beside = root.path() / "beside";
    const fs::path alone = root.path() / "beside" / "alone";
    fs::create_directories(alone);
    for (const fs::path& file : {server, module}) {
        fs::copy_file(file, beside / file.filename());
    }
    const auto film = make_film(root.path() / "short.wmv", 4, 0.2);

    SCOPED_TRACE("a program with neither beside it");
    EXPECT_TRUE(find_film_server(alone).empty());
    std::string note;
    EXPECT_EQ(VideoModuleHandle::load(note, alone), nullptr);
    auto none = make_default_player(note, alone);
    EXPECT_EQ(none->name(), "null");
    EXPECT_NE(note.find(std::string("no ") + film_wire::kFilmServerFile +
                        " beside the program in " + alone.string()),
              std::string::npos)
        << note;
    EXPECT_NE(note.find(kVideoModuleFile), std::string::npos) << note;
    std::string error;
    EXPECT_FALSE(none->open(film, error));

    SCOPED_TRACE("a program with the module beside it and no film process");
    fs::copy_file(module, alone / kVideoModuleFile);
    note.clear();
    auto in_process = make_default_player(note, alone);
    EXPECT_EQ(in_process->name(), "ffmpeg");
    EXPECT_NE(note.find((alone / kVideoModuleFile).string()), std::string::npos) << note;

    SCOPED_TRACE("a program with both beside it");
    EXPECT_EQ(find_film_server(beside), beside / film_wire::kFilmServerFile);
    note.clear();
    auto process = make_default_player(note, beside);
    EXPECT_TRUE(note.empty()) << note;
    EXPECT_TRUE(process->open(film, error)) << error;
}

// The film process shows a film exactly as the module does in the game's own process: the same
// size, rate, sound and pixels, frame by frame to the end.
TEST(FilmProcess, PlaysAFilmAsTheModuleDoes) {
    test_support::TempFolder folder("process");
    const auto film = make_film(folder.path() / "short.wmv", 12, 1.0);
    auto here = module_player();
    auto there = process_player();
    std::string error;
    ASSERT_TRUE(here->open(film, error)) << error;
    ASSERT_TRUE(there->open(film, error)) << error;
    EXPECT_EQ(there->info().width, here->info().width);
    EXPECT_EQ(there->info().height, here->info().height);
    EXPECT_EQ(there->info().frame_count, here->info().frame_count);
    EXPECT_EQ(there->info().frames_per_second, here->info().frames_per_second);
    EXPECT_EQ(there->sound().rate, here->sound().rate);
    EXPECT_EQ(there->sound().channels, here->sound().channels);
    EXPECT_TRUE(there->sound().samples == here->sound().samples);
    render::Bitmap mine(40, 30), theirs(40, 30);
    int frames = 0;
    for (;;) {
        const bool more = here->decode_next();
        ASSERT_EQ(there->decode_next(), more) << "frame " << frames;
        if (!more) break;
        ++frames;
        ASSERT_TRUE(here->frame(mine));
        ASSERT_TRUE(there->frame(theirs));
        EXPECT_TRUE(mine == theirs) << "frame " << frames;
        EXPECT_EQ(there->frame_number(), here->frame_number());
    }
    EXPECT_EQ(frames, 12);
    EXPECT_FALSE(there->open(folder.path() / "no such film.wmv", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(there->is_open());
}

// A film process that dies in the middle of a film ends that film: no frame, no signal that
// would end the game, and the next film plays in a process of its own.
TEST(FilmProcess, ADeadProcessEndsTheFilmNotTheGame) {
    test_support::TempFolder folder("process");
    const auto film = make_film(folder.path() / "short.wmv", 12, 1.0);
    auto player = process_player();
    std::string error;
    ASSERT_TRUE(player->open(film, error)) << error;
    ASSERT_TRUE(player->decode_next());
    ASSERT_GT(player->process(), 0);
    ::kill(player->process(), SIGKILL);
    render::Bitmap out(32, 32);
    EXPECT_FALSE(player->frame(out));
    EXPECT_FALSE(player->decode_next());
    EXPECT_FALSE(player->is_open());
    ASSERT_TRUE(player->open(film, error)) << error;
    EXPECT_TRUE(player->decode_next());
    EXPECT_TRUE(player->frame(out));
}

// The game plays its films through the film process, so that a film leaves none of FFmpeg's
// libraries in the game: they held more than 20 MB there after the opening film. Played in a
// fresh process of its own, since other tests here load the module into this one.
TEST(FilmProcess, AFilmLeavesNoLibraryOfFfmpegInTheGame) {
    test_support::TempFolder folder("process");
    const auto film = make_film(folder.path() / "short.wmv", 12, 1.0);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool before = module_mapped();
            std::string note;
            auto player = make_default_player(note);
            std::string error;
            const bool played = player->open(film, error) && player->decode_next();
            player->close();
            const bool unmapped = !module_mapped();
            // The child ran this test from its start and made a folder of its own, which
            // _Exit would leave behind.
            std::error_code ignored;
            std::filesystem::remove_all(folder.path(), ignored);
            std::_Exit(!before && played && unmapped ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Every film of the manifest, as the game reads it: its size and length, a sound track that is
// not silent, and first, middle and last frames that are not blank.
TEST(Films, EveryFilmOpensWithItsSizeLengthSoundAndPictures) {
    const auto films = test_support::read_film_manifest();
    if (films.empty()) {
        VARNMOOR_SKIP_OR_FAIL("no manifest at " << test_support::film_manifest_path());
    }
    std::string note;
    auto module = VideoModuleHandle::load(note);
    ASSERT_NE(module, nullptr) << note;
    EXPECT_EQ(films.size(), 27U);
    for (const auto& film : films) {
        SCOPED_TRACE(film.file);
        auto player = module->make_player();
        std::string error;
        const auto path = std::filesystem::path(VARNMOOR_GAME_DIR) / "video" / film.file;
        ASSERT_TRUE(player->open(path, error)) << error;
        const VideoInfo info = player->info();
        EXPECT_EQ(info.width, film.width);
        EXPECT_EQ(info.height, film.height);
        EXPECT_EQ(info.frames_per_second, 25);
        EXPECT_GT(player->sound().peak(), 0);
        // The run time to the frame: a part of a frame's 40 ms is a whole frame.
        const long run_ms = std::lround(film.seconds * 1000);
        const int expected_frames = int((run_ms + 39) / 40);
        const std::set<int> looked_at = {0, expected_frames / 2, expected_frames - 1};
        render::Bitmap out(film.width, film.height);
        int decoded = 0;
        while (player->decode_next()) {
            ++decoded;
            if (!looked_at.contains(player->frame_number())) continue;
            ASSERT_TRUE(player->frame(out));
            EXPECT_GT(distinct_colours(out), 4) << "frame " << player->frame_number();
        }
        EXPECT_EQ(decoded, expected_frames);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::video
