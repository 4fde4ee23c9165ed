// The night's clips in a real night: a busy night flown in the main window at the game timer's
// normal speed, every clip the night asks for that the British player may see reaching the
// video frame, each once a week but the flak clip of the cities, which shows whenever it is
// asked for.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../support/busy_night.h"
#include "core/game.h"
#include "core/video_clips.h"
#include "night_play_fixture.h"
#include "platform/video/recording_player.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace video = platform::video;

using testing_util::kLongestNightMs;

class MainWindowNightClips : public testing_util::NightPlayWindow {
protected:
    // The clips whose films the video frame opened, in order, each with the frames it drew of
    // the film before it closed.
    struct Shown {
        int clip;
        int frames_drawn;
    };
    std::vector<Shown> clips_shown() const {
        std::map<std::string, int> by_path;
        for (const core::Video_Clip& clip : core::kVideoClips) {
            by_path["open " + core::Video_Path(game.install_folder().string(), clip.file)] =
                clip.id;
        }
        std::vector<Shown> shown;
        for (const std::string& call : films->calls) {
            if (const auto found = by_path.find(call); found != by_path.end()) {
                shown.push_back({found->second, 0});
            } else if (call.starts_with("frame ") && !shown.empty()) {
                ++shown.back().frames_drawn;
            }
        }
        return shown;
    }

    std::shared_ptr<video::PlayerLog> films = std::make_shared<video::PlayerLog>();
};

TEST_F(MainWindowNightClips, ABusyNightAtNormalSpeedShowsItsClipsOnceAWeek) {
    load_fixture(core::kBritish);
    frmQRV& w = window();
    // Nine raids more beside the fixture's three, as the busy night plans them.
    int cities = 3;
    int airfields = 1;
    for (int i = 3; i < 12; ++i) {
        const test_support::Fixture_Raid raid = test_support::Busy_Night_Raid(i);
        const int target =
            raid.type == core::kMissionIntruder
                ? test_support::Nth_Location(game, core::kKindAirfield, ++airfields, true)
                : test_support::Nth_Location(game, core::kKindCity, ++cities);
        driver.call([this, raid, target] { test_support::Plan_Fixture_Raid(game, raid, target); });
    }
    game.Game_Speed = 1000;
    game.Play_Game_Videos = true;
    // Films of a second each: the frame draws them, and the clip holds it for its run time.
    w.MMControl1.set_player_factory(
        [this] { return std::make_unique<video::RecordingPlayer>(films, 25); });
    start_night();
    for (int64_t ran = 0; ran < kLongestNightMs && game.Current_Week == 1; ran += 8000) {
        run_for(8000);
    }
    ASSERT_EQ(game.Current_Week, 2) << "the night did not end";

    const std::vector<Shown> shown = clips_shown();
    std::map<int, int> times;
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.clip);
        ++times[s.clip];
        EXPECT_GT(s.frames_drawn, 0) << "the film never reached the window";
    }
    // The British player's clips of the night: the bombers' and the fighters' take-off, the raids
    // and their fighters in flight, a day fighter's kill, a bomber's crash, flak over an airfield
    // and the cities, a bombing run, and the landings; the German side's (radar, the controllers,
    // the Gruppen's take-offs) are not his. The flak clips show whenever they are asked for (the
    // city flak more than once on this night, the airfield flak at least once), every other clip
    // of this night once. The fighters' take-off may fall while another clip still plays, and a
    // clip asked for then is dropped: it shows at most once.
    std::map<int, int> once = times;
    EXPECT_GE(once[60], 2);
    EXPECT_GE(once[55], 1);
    EXPECT_LE(once[6], 1);
    once.erase(60);
    once.erase(55);
    once.erase(6);
    EXPECT_EQ(once,
              (std::map<int, int>{
                  {5, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 1}, {13, 1}, {42, 1}, {45, 1}, {50, 1}}));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
