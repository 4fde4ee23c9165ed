// A raid bombing its city as the British player sees it in the real main window: the fixture
// night loaded through the set-up menu and played until the Main Force raid bombs its target,
// with the explosion over the city on both maps, the city's bombed icon and the bombing reports
// in the list, caught while the explosion still runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../support/window_picture.h"
#include "core/game.h"
#include "core/text.h"
#include "night_play_fixture.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::kLongestNightMs;

constexpr const test_support::Fixture_Raid& kMainForce = test_support::kFixtureRaids[0];

class MainWindowBombing : public testing_util::NightPlayWindow {
protected:
    std::vector<std::string> reports() {
        std::vector<std::string> lines;
        const platform::ui::ListBox& list = window().lstMessages;
        for (int i = 0; i < list.ListCount(); ++i) lines.push_back(list.List(i));
        return lines;
    }
    static bool has_line(const std::vector<std::string>& lines, const std::string& text) {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    bool shows_file(const platform::ui::Image& icon, const char* file) {
        return icon.picture() != nullptr &&
               icon.picture() == app.pictures().file(game.install_folder() / "icons" / file);
    }
};

TEST_F(MainWindowBombing, TheMainForceRaidBombsItsCity) {
    load_fixture(core::kBritish);
    ASSERT_EQ(game.Player_Side, core::kBritish);
    frmQRV& w = window();
    start_night();

    // The night runs until the explosion starts over a target.
    {
        StateOnlyRuns state_only(*this);
        for (int64_t ran = 0;
             ran < kLongestNightMs && game.Current_Week == 1 && !w.tmrBomb.Enabled(); ran += 100) {
            run_for(100);
        }
    }
    ASSERT_TRUE(w.tmrBomb.Enabled()) << "no raid bombed, pulse " << game.Current_Pulse;
    // A few frames of the explosion, still well inside its run.
    run_for(300);
    ASSERT_TRUE(w.tmrBomb.Enabled()) << "the explosion is already over";

    const int city = game.Missions[kMainForce.slot].Target;
    ASSERT_GT(city, 0);
    const core::Target& target = game.Targets[city];
    const std::string name = core::Trim(target.Name.view());
    SCOPED_TRACE(name);

    // The reports of the bombing in the list.
    const std::vector<std::string> listed = reports();
    EXPECT_TRUE(has_line(listed, "Bombers attack " + name + "!"))
        << ::testing::PrintToString(listed);
    EXPECT_TRUE(has_line(listed, "Bombs Dropped:")) << ::testing::PrintToString(listed);
    EXPECT_TRUE(has_line(listed, "Die Roll: ")) << ::testing::PrintToString(listed);

    // The explosion centred on the city on the large map and at half scale on the overview,
    // showing a frame of the animation, in front of the map.
    const auto centre = [](const platform::ui::Image& p) {
        return std::pair{p.Left() + 16, p.Top() + 16};
    };
    EXPECT_EQ(centre(w.imgBombing),
              (std::pair{static_cast<int>(target.X), static_cast<int>(target.Y)}));
    EXPECT_EQ(centre(w.imgBombing2),
              (std::pair{static_cast<int>(target.X / 2), static_cast<int>(target.Y / 2)}));
    EXPECT_NE(w.imgBombing2.picture(), nullptr);
    EXPECT_TRUE(w.imgBombing2.shown_on_screen());

    // The city shows its bombed icon on both maps.
    EXPECT_TRUE(shows_file(w.imgTarget[city], "city5.bmp") ||
                shows_file(w.imgTarget[city], "smallcity5.bmp"));
    EXPECT_TRUE(shows_file(w.imgTarget2[city], "city5.bmp") ||
                shows_file(w.imgTarget2[city], "smallcity5.bmp"));

    test_support::Window_Picture(app, w, "main-window-bombing-british");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
