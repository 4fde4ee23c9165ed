// The game options window: boxes set from the preferences without acting, each click acting at
// once (sound, the network video setting, the range ring), "Save Preferences" writing the
// preferences file's bytes and the close box leaving the file as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../support/recording_views.h"
#include "../support/window_picture.h"
#include "core/game.h"
#include "frontend/frm_options.h"
#include "frontend_fixture.h"
#include "platform/render/bitmap.h"

namespace frontend::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

using test_support::Window_Picture;

namespace fs = std::filesystem;
using platform::audio::AudioCallKind;
using Sent = std::pair<int, std::string>;

class OptionsWindowTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        folder = fs::temp_directory_path() /
                 ("varnmoor_options_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        game.set_data_folder(folder);
        peer.install(game);
        set_preferences(true, true, true, true, false);
    }
    void TearDown() override { fs::remove_all(folder); }

    void set_preferences(bool sound, bool videos, bool opening, bool ranges, bool pause) {
        game.Play_Sound = sound;
        game.Play_Game_Videos = videos;
        game.Play_Opening_Video = opening;
        game.Show_Gruppe_Ranges = ranges;
        game.German_Pause = pause;
    }

    // Opens the window modally; `while_open` must queue what closes it.
    void open(const std::function<void(frmQRVOptions&)>& while_open) {
        driver.call([this, while_open] {
            frmQRVOptions* window = app.loaded<frmQRVOptions>();
            ASSERT_NE(window, nullptr) << "the options window is not up";
            while_open(*window);
        });
        Open_Game_Options(game, [this](int unit) { rings.push_back(unit); });
        EXPECT_EQ(app.loaded<frmQRVOptions>(), nullptr) << "the window is still loaded";
    }

    fs::path preferences_file() const { return folder / "Data" / "Preferences.dat"; }
    std::string file_bytes() const {
        std::ifstream in(preferences_file(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static std::string words(std::initializer_list<int> values) {
        std::string bytes;
        for (int v : values) {
            bytes += static_cast<char>(v & 0xFF);
            bytes += static_cast<char>((v >> 8) & 0xFF);
        }
        return bytes;
    }
    size_t stops() { return device.calls_of(AudioCallKind::Stop).size(); }

    fs::path folder;
    test_support::RecordingViews peer{{"send_to_peer"}};
    std::vector<Sent>& sent = peer.sent;
    std::vector<int> rings;
};

TEST_F(OptionsWindowTest, BoxesShowThePreferencesInTheirRowsWithoutActing) {
    const bool patterns[][5] = {{true, true, true, true, false},
                                {false, false, false, false, true},
                                {true, false, true, false, true}};
    for (const auto& p : patterns) {
        set_preferences(p[0], p[1], p[2], p[3], p[4]);
        game.Game_Mode = core::kModeHost;
        game.Current_Unit = 12;
        sent.clear();
        device.clear_calls();
        open([&](frmQRVOptions& window) {
            EXPECT_EQ(window.lblTopic.Caption(), "  Game Settings");
            // The close box stands 13 pixels in from the right edge, 2 below the top.
            EXPECT_EQ(window.picExit.Left(), window.ScaleWidth() - 13);
            EXPECT_EQ(window.picExit.Top(), 2);
            const int boxes[] = {frmQRVOptions::kSound, frmQRVOptions::kGameVideos,
                                 frmQRVOptions::kOpeningVideo, frmQRVOptions::kGruppeRanges,
                                 frmQRVOptions::kGermanPause};
            int last_top = -1;
            for (int row = 0; row < 5; ++row) {
                const int k = boxes[row];
                EXPECT_EQ(window.chkOptions[k].Value(), p[row] ? 1 : 0) << k;
                EXPECT_GT(window.chkOptions[k].Top(), last_top) << "rows out of order";
                last_top = window.chkOptions[k].Top();
                EXPECT_EQ(window.Label1[k].Top(), window.chkOptions[k].Top());
                EXPECT_GT(window.Label1[k].Left(), window.chkOptions[k].Left());
            }
            driver.click(window.picExit);
        });
        EXPECT_TRUE(sent.empty()) << "opening sends nothing";
        EXPECT_TRUE(rings.empty());
        EXPECT_EQ(stops(), 0u);
    }
}

TEST_F(OptionsWindowTest, EachClickActsAtOnce) {
    // The box clicked, the game type and the selected unit, and what must follow.
    const struct {
        int box, mode, unit;
        bool stops_sounds;
        int messages;
        int rings;
    } cases[] = {
        {frmQRVOptions::kSound, 1, 12, true, 0, 0},
        {frmQRVOptions::kGameVideos, 2, 12, false, 1, 0},
        {frmQRVOptions::kGameVideos, 3, 12, false, 1, 0},
        {frmQRVOptions::kGameVideos, 1, 12, false, 0, 0},
        {frmQRVOptions::kGameVideos, 4, 12, false, 0, 0},
        {frmQRVOptions::kOpeningVideo, 2, 12, false, 0, 0},
        {frmQRVOptions::kGruppeRanges, 1, 12, false, 0, 1},
        {frmQRVOptions::kGruppeRanges, 1, 1, false, 0, 1},
        {frmQRVOptions::kGruppeRanges, 1, 30, false, 0, 1},
        {frmQRVOptions::kGruppeRanges, 1, 31, false, 0, 0},
        {frmQRVOptions::kGruppeRanges, 1, 0, false, 0, 0},
        {frmQRVOptions::kGermanPause, 2, 12, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "box " << c.box << " mode " << c.mode << " unit " << c.unit);
        set_preferences(true, true, true, true, false);
        game.Game_Mode = static_cast<int16_t>(c.mode);
        game.Current_Unit = static_cast<int16_t>(c.unit);
        sent.clear();
        rings.clear();
        bool was_on = false;
        open([&](frmQRVOptions& window) {
            was_on = window.chkOptions[c.box].Value() == 1;
            device.clear_calls();
            // Off and on again: each click is one action.
            for (int click = 0; click < 2; ++click) {
                driver.click(window.chkOptions[c.box]);
                driver.call([&, click] {
                    const bool on = window.chkOptions[c.box].Value() == 1;
                    EXPECT_EQ(on, click == 1 ? was_on : !was_on);
                    const bool settings[] = {game.Play_Opening_Video, false,
                                             game.Play_Sound,         game.Play_Game_Videos,
                                             game.Show_Gruppe_Ranges, game.German_Pause};
                    EXPECT_EQ(settings[c.box], on) << "the setting follows at once";
                    if (click == 0) {
                        EXPECT_EQ(stops() > 0, c.stops_sounds);
                    }
                });
            }
            driver.call([&] { driver.click(window.picExit); });
        });
        ASSERT_EQ(sent.size(), static_cast<size_t>(2 * c.messages));
        if (c.messages > 0) {
            EXPECT_EQ(sent[0], Sent(5,
                                    "14\xA6"
                                    "0\xA6"));
            EXPECT_EQ(sent[1], Sent(5,
                                    "14\xA6"
                                    "1\xA6"));
        }
        EXPECT_EQ(rings, std::vector<int>(2 * c.rings, c.unit));
    }
}

TEST_F(OptionsWindowTest, SavePreferencesWritesTheFileAndClosesTheCloseBoxDoesNot) {
    fs::create_directories(preferences_file().parent_path());
    // A reserved word that nothing reads but the file keeps.
    std::ofstream(preferences_file(), std::ios::binary) << words({-1, -1, -1, -1, 0, 0x1234});
    const std::string before = file_bytes();

    open([&](frmQRVOptions& window) {
        driver.click(window.chkOptions[frmQRVOptions::kGameVideos]);
        driver.click(window.chkOptions[frmQRVOptions::kGermanPause]);
        driver.click(window.picExit);
    });
    EXPECT_FALSE(game.Play_Game_Videos) << "changes stay for the run";
    EXPECT_TRUE(game.German_Pause);
    EXPECT_EQ(file_bytes(), before) << "the close box saves nothing";

    open([&](frmQRVOptions& window) {
        driver.click(window.chkOptions[frmQRVOptions::kOpeningVideo]);
        driver.click(window.imgButton);
    });
    EXPECT_EQ(file_bytes(), words({-1, 0, 0, -1, -1, 0x1234}));
    EXPECT_TRUE(logged(">>>>> Saving Game Preferences File..."));
}

TEST_F(OptionsWindowTest, Picture) {
    open([&](frmQRVOptions& window) {
        const auto shot = Window_Picture(app, window, "options");
        EXPECT_EQ(shot.pixel(8 + 3, 8 + 7), kNeutralTitleBack);
        driver.click(window.picExit);
    });
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend::testing
