// The clip table of the code and the films' manifest agree: every clip's file, size and run
// time, and the opening video.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "../support/film_manifest.h"
#include "../support/skip_or_fail.h"
#include "core/video_clips.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

TEST(VideoManifest, AgreesWithTheClipTable) {
    const std::vector<test_support::Film_Entry> films = test_support::read_film_manifest();
    if (films.empty())
        VARNMOOR_SKIP_OR_FAIL("no manifest at " << test_support::film_manifest_path());
    std::map<std::string, test_support::Film_Entry> by_file;
    for (const auto& film : films) by_file[film.file] = film;
    EXPECT_EQ(films.size(), kVideoClips.size() + 1);

    auto check = [&](const Video_Clip& clip) {
        SCOPED_TRACE(std::string(clip.file));
        const auto found = by_file.find(std::string(clip.file));
        ASSERT_NE(found, by_file.end());
        const test_support::Film_Entry& film = found->second;
        EXPECT_EQ(film.width, clip.width);
        EXPECT_EQ(film.height, clip.height);
        EXPECT_NEAR(film.seconds * 1000, clip.run_ms, 0.5);
        if (clip.id == 0) {
            EXPECT_TRUE(film.clips.empty());
        } else {
            EXPECT_EQ(film.clips, std::vector<int>{clip.id});
        }
    };
    for (const Video_Clip& clip : kVideoClips) check(clip);
    check(kOpeningVideo);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
