// The video players: the null player, the recording player, the sound track's wave file, the
// FFmpeg module's loading, and every film of the manifest read back through it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "../../support/film_manifest.h"
#include "../../support/temp_folder.h"
#include "platform/video/ffmpeg_player.h"
#include "platform/video/null_player.h"
#include "platform/video/recording_player.h"

namespace platform::video {
namespace {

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

TEST(WriteWave, WritesA16BitPcmHeaderAndTheSamples) {
    test_support::TempFolder folder("wave");
    SoundTrack track{22050, 2, {1, -1, 300, -300}};
    const auto path = folder.path() / "t.wav";
    ASSERT_TRUE(write_wave(track, path));
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(bytes.size(), 44U + 8U);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(bytes[22], 2);                       // channels
    EXPECT_EQ(bytes[24] | bytes[25] << 8, 22050);  // rate
    EXPECT_EQ(bytes[34], 16);                      // bits
    EXPECT_EQ(bytes[40] | bytes[41] << 8, 8);      // data bytes
    EXPECT_EQ(bytes[48] | bytes[49] << 8, 300);
    EXPECT_FALSE(write_wave(SoundTrack{}, folder.path() / "empty.wav"));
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

// Every film of the manifest, as the game reads it: its size and length, a sound track that is
// not silent, and first, middle and last frames that are not blank.
TEST(Films, EveryFilmOpensWithItsSizeLengthSoundAndPictures) {
    const auto films = test_support::read_film_manifest();
    if (films.empty()) GTEST_SKIP() << "no manifest at " << test_support::film_manifest_path();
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

}  // namespace
}  // namespace platform::video
