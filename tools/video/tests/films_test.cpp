// The films as the game finds them, and the pieces that make them: manifest, scenes, tracks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "decoder.h"
#include "film.h"
#include "manifest.h"
#include "scene.h"

namespace fs = std::filesystem;

namespace {

const fs::path kContent = VARNMOOR_FILM_CONTENT;
const fs::path kVideo = fs::path(VARNMOOR_GAME_DIR) / "video";

std::vector<films::FilmEntry> manifest() {
    return films::read_manifest(kContent / "manifest.txt");
}

std::string bytes_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FilmManifest, ListsEveryClipOnceAndTheOpening) {
    const auto list = manifest();
    ASSERT_EQ(list.size(), 27u);
    std::set<int> ids;
    int openings = 0;
    for (const auto& f : list) {
        ids.insert(f.ids.begin(), f.ids.end());
        if (f.ids.empty()) {
            ++openings;
            EXPECT_EQ(f.file, "QRV_Opening.wmv");
            EXPECT_EQ(f.width, 768);
            EXPECT_EQ(f.height, 576);
            EXPECT_DOUBLE_EQ(f.length, 30.0);
        } else {
            EXPECT_EQ(f.width, 164) << f.file;
            EXPECT_EQ(f.height, 140) << f.file;
        }
    }
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(ids, (std::set<int>{5,  6,  7,  8,  9,  10, 11, 12, 13, 20, 25, 26, 30,
                                  31, 32, 35, 36, 37, 40, 41, 42, 45, 50, 55, 60, 70}));
}

// Every film opens with FFmpeg as ASF with WMV2 pictures of its size and WMA v2 sound, lasts its
// length to the frame, has a track that is not silent and shows a picture at its first, middle
// and last frames.
TEST(FilmFiles, EachOpensAsAsfWmv2OfItsSizeAndLength) {
    for (const auto& film : manifest()) {
        SCOPED_TRACE(film.file);
        const int n = film.frame_count();
        films::FilmFile f;
        ASSERT_NO_THROW(f = films::read_film(kVideo / film.file, {0, n / 2, -1}));
        EXPECT_EQ(f.container, "asf");
        EXPECT_EQ(f.video_codec, "wmv2");
        EXPECT_EQ(f.audio_codec, "wmav2");
        EXPECT_EQ(f.width, film.width);
        EXPECT_EQ(f.height, film.height);
        EXPECT_EQ(f.frames, n);
        EXPECT_NEAR(f.video_seconds, film.length, 0.04);
        EXPECT_EQ(f.audio_rate, 44100);
        EXPECT_EQ(f.audio_channels, 2);
        // The encoder pads its last block of 2048 samples.
        EXPECT_GE(f.audio_seconds, film.length - 0.01);
        EXPECT_LE(f.audio_seconds, film.length + 0.1);
        EXPECT_GT(f.audio_peak, 0.1);
        EXPECT_GT(f.audio_rms, 0.005);
        ASSERT_EQ(f.pictures.size(), 3u);
        const char* which[] = {"first", "middle", "last"};
        for (int i = 0; i < 3; ++i)
            EXPECT_GT(films::picture_spread(f.pictures[size_t(i)]), 4.0) << which[i] << " frame";
    }
}

// Two runs write the same bytes, so a build is repeatable and the films can be compared.
TEST(FilmFiles, AreBitExact) {
    const auto list = manifest();
    const auto it = std::find_if(list.begin(), list.end(),
                                 [](const auto& f) { return f.file == "Pauke1.wmv"; });
    ASSERT_NE(it, list.end());
    const fs::path dir = fs::temp_directory_path() / "varnmoor_film_test";
    fs::remove_all(dir);
    fs::create_directories(dir / "a");
    fs::create_directories(dir / "b");
    films::make_film(*it, kContent, dir / "a", nullptr);
    films::make_film(*it, kContent, dir / "b", nullptr);
    const std::string a = bytes_of(dir / "a" / it->file);
    EXPECT_GT(a.size(), 1000u);
    EXPECT_EQ(a, bytes_of(dir / "b" / it->file));
    EXPECT_EQ(a, bytes_of(kVideo / it->file)) << "the build's file differs from a fresh one";
    fs::remove_all(dir);
}

TEST(FilmManifest, RefusesMalformedRows) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"five cells", "A.wmv\t164\t140\t5.0\t5\n"},
        {"odd width", "A.wmv\t165\t140\t5.0\t5\tx\n"},
        {"no length", "A.wmv\t164\t140\tlong\t5\tx\n"},
        {"zero length", "A.wmv\t164\t140\t0\t5\tx\n"},
        {"bad id", "A.wmv\t164\t140\t5.0\t5,x\tx\n"},
        {"file twice", "A.wmv\t164\t140\t5.0\t5\tx\nA.wmv\t164\t140\t5.0\t6\tx\n"},
        {"id twice", "A.wmv\t164\t140\t5.0\t5\tx\nB.wmv\t164\t140\t5.0\t5\tx\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(films::parse_manifest(c.text), std::runtime_error);
    }
    const auto ok = films::parse_manifest(
        "# comment\nA.wmv\t164\t140\t7.3\t7,8\tsubject\r\n"
        "B.wmv\t768\t576\t30\t\topening\n");
    ASSERT_EQ(ok.size(), 2u);
    EXPECT_EQ(ok[0].ids, (std::vector<int>{7, 8}));
    EXPECT_TRUE(ok[1].ids.empty());
    EXPECT_EQ(ok[0].stem(), "A");
}

TEST(FilmManifest, FramesCoverTheLength) {
    struct Case {
        double length;
        int frames;
    };
    // 25 a second; a length between two frames takes the later one.
    for (const Case c : {Case{8.0, 200}, Case{7.3, 183}, Case{3.1, 78}, Case{11.1, 278},
                         Case{30.0, 750}, Case{0.04, 1}, Case{0.041, 2}}) {
        SCOPED_TRACE(c.length);
        films::FilmEntry f;
        f.length = c.length;
        EXPECT_EQ(f.frame_count(), c.frames);
    }
}

TEST(SceneMotion, ConstantsRangesAndKeyFrames) {
    varnmoor::sounds::Params p("test", "");
    struct Case {
        const char* text;
        double t;
        double value;
    };
    const Case cases[] = {
        {"5", 0, 5},
        {"5", 9, 5},
        {"0..80", 0, 0},
        {"0..80", 2, 40},
        {"0..80", 4, 80},
        {"0..80", 6, 80},
        {"-10..10", 1, -5},
        {"10@1,30@3", 0, 10},
        {"10@1,30@3", 2, 20},
        {"10@1,30@3", 5, 30},
        {"0@0,8@1,8@2,0@3", 1.5, 8},
        {"0@0,8@1,8@2,0@3", 2.5, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.t));
        EXPECT_DOUBLE_EQ(films::Motion::parse(c.text, 4.0, p).at(c.t), c.value);
    }
    for (const char* bad : {"", "x", "1..", "5@", "1@2,2@1", "3@x"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(films::Motion::parse(bad, 4.0, p), varnmoor::sounds::RecipeError);
    }
}

TEST(SceneFile, RefusesWhatWouldDrawTheWrongFilm) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"layer before a shot", "sky\nshot 0..2\n"},
        {"gap between shots", "shot 0..1\n  sky\nshot 1.5..2\n  sky\n"},
        {"short of the length", "shot 0..1.5\n  sky\n"},
        {"unknown layer", "shot 0..2\n  skyy\n"},
        {"misspelt parameter", "shot 0..2\n  moon radius=4\n"},
        {"bad colour", "shot 0..2\n  sky top=mauve\n"},
        {"backward shot", "shot 0..2\nshot 2..1\n"},
        {"unknown aircraft", "shot 0..2\n  plane type=comet\n"},
        {"text without fonts", "shot 0..2\n  text text=\"Title\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(films::parse_scene(c.text, 164, 140, 2.0, "test", nullptr),
                     varnmoor::sounds::RecipeError);
    }
}

TEST(SceneFile, PaintsTheShotOfEachMomentWithItsLayers) {
    // Red sky, then a green one: the frame takes the shot its time falls in.
    auto scene = films::parse_scene(
        "shot 0..1\n  sky top=#ff0000 bottom=#ff0000 # red\nshot 1..2\n  sky top=#00ff00 "
        "bottom=#00ff00\n",
        16, 12, 2.0, "test", nullptr);
    platform::render::Bitmap b(16, 12);
    scene.paint(b, 0.5);
    EXPECT_EQ(b.pixel(8, 6), platform::render::rgb(255, 0, 0));
    scene.paint(b, 1.0);
    EXPECT_EQ(b.pixel(8, 6), platform::render::rgb(0, 255, 0));
    // A fade darkens but stops short of black.
    auto faded = films::parse_scene("shot 0..2 fadein=1\n  sky top=white bottom=white\n", 16, 12,
                                    2.0, "test", nullptr);
    faded.paint(b, 0.0);
    EXPECT_GT(b.pixel(8, 6).r, 20);
    EXPECT_LT(b.pixel(8, 6).r, 80);
}

TEST(FilmTrack, MustMatchTheFilm) {
    const fs::path dir = fs::temp_directory_path() / "varnmoor_film_track_test";
    fs::create_directories(dir);
    struct Case {
        const char* name;
        const char* header;
    };
    const Case cases[] = {
        {"wrong length", "sound length=3 channels=2 rate=44100"},
        {"mono", "sound length=2 channels=1 rate=44100"},
        {"low rate", "sound length=2 channels=2 rate=22050"},
        {"looped", "sound length=2 channels=2 rate=44100 loop=0.2"},
    };
    films::FilmEntry film;
    film.file = "T.wmv";
    film.length = 2.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir / "T.sound") << c.header << "\nlayer length=2\n  noise\n";
        EXPECT_THROW(films::make_track(film, dir), std::runtime_error);
    }
    std::ofstream(dir / "T.sound") << "sound length=2 channels=2 rate=44100 peak=-6\n"
                                      "layer length=2\n  noise\n";
    const auto track = films::make_track(film, dir);
    ASSERT_EQ(track.channels.size(), 2u);
    EXPECT_EQ(track.channels[0].size(), 88200u);
    float peak = 0;
    for (const auto& ch : track.channels)
        for (float v : ch) peak = std::max(peak, std::abs(v));
    EXPECT_NEAR(peak, std::pow(10.0, -6.0 / 20.0), 1e-4);
    fs::remove_all(dir);
}

}  // namespace
