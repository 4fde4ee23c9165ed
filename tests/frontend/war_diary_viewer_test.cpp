// The War Diary viewer: its title by side, the night's diary from the data folder or a bare
// window without one, the click before anything else, closing, and printing on "Yes" only, with
// a notice when the printer refuses the job.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../support/temp_folder.h"
#include "core/game.h"
#include "frontend/frm_qrv_report.h"
#include "frontend_fixture.h"
#include "platform/audio/recording_device.h"
#include "platform/render/color.h"
#include "platform/shell/recording_printer.h"

namespace frontend::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;
namespace render = platform::render;
using platform::audio::AudioCallKind;
using platform::shell::PrintJob;
using platform::shell::RecordingPrinter;

class WarDiaryViewerTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        game.set_data_folder(diary_folder.path());
        game.Player_Side = core::kBritish;
    }

    void write_diary(const std::string& text) {
        fs::create_directories(diary_folder.path() / "Data");
        std::ofstream(diary_folder.path() / "Data" / "Radio.txt", std::ios::binary) << text;
    }

    // The viewer as the game opens it, printing to a recording printer.
    frmQRVReport& open() {
        frmQRVReport* viewer = Show_War_Diary(game);
        EXPECT_NE(viewer, nullptr);
        auto recording = std::make_unique<RecordingPrinter>();
        printer = recording.get();
        viewer->use_printer(std::move(recording));
        return *viewer;
    }

    // The buffer the click sound plays.
    platform::audio::BufferId click_buffer() {
        device.clear_calls();
        core::Play_SFX(game, core::kClickSound);
        const auto calls = device.calls_of(AudioCallKind::Play);
        EXPECT_EQ(calls.size(), 1u);
        device.clear_calls();
        return calls.empty() ? platform::audio::BufferId{} : calls.front().buffer;
    }

    test_support::TempFolder diary_folder{"war_diary"};
    RecordingPrinter* printer = nullptr;
};

TEST_F(WarDiaryViewerTest, TitleAndColourBySideWithTheNightsDiary) {
    write_diary("Week 3\r\n17:40 Raid 31 takes off for Hamburg \xE9tat\r\n");
    const struct {
        int side;
        const char* title;
        render::Color back;
    } cases[] = {{core::kBritish, "  Bomber Command War Diary", render::rgb(107, 99, 74)},
                 {core::kGerman, "  Nachtjagd War Diary", render::kBlack}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        game.Player_Side = static_cast<int16_t>(c.side);
        frmQRVReport& viewer = open();
        EXPECT_TRUE(viewer.Visible());
        EXPECT_FALSE(viewer.is_modal());
        EXPECT_TRUE(viewer.TopMost());
        EXPECT_EQ(viewer.lblHeader.Caption(), c.title);
        EXPECT_EQ(viewer.lblHeader.BackColor(), c.back);
        EXPECT_TRUE(viewer.RichTextBox1.Visible());
        EXPECT_NE(viewer.RichTextBox1.Text().find("Raid 31 takes off"), std::string::npos);
        EXPECT_EQ(viewer.imgExit[0].picture(), app.pictures().resource(364));
        EXPECT_EQ(viewer.imgExit[1].picture(), app.pictures().resource(631));
        driver.click(viewer.imgExit[0]);
        driver.run();
        EXPECT_EQ(app.loaded<frmQRVReport>(), nullptr);
    }
}

TEST_F(WarDiaryViewerTest, WithoutADiaryTheTextIsHiddenAndTheButtonsStay) {
    frmQRVReport& viewer = open();
    EXPECT_FALSE(viewer.RichTextBox1.Visible());
    EXPECT_TRUE(viewer.lblHeader.Visible());
    EXPECT_TRUE(viewer.imgExit[0].Visible());
    EXPECT_TRUE(viewer.imgExit[1].Visible());
    // A diary written since is shown when the viewer is opened again.
    write_diary("Week 1\r\n");
    EXPECT_EQ(Show_War_Diary(game), &viewer);
    EXPECT_TRUE(viewer.RichTextBox1.Visible());
}

TEST_F(WarDiaryViewerTest, ClickSoundsFirstThenNoPrintsNothingAndLeavesItOpen) {
    write_diary("Week 1\r\n");
    frmQRVReport& viewer = open();
    const platform::audio::BufferId click = click_buffer();
    driver.click(viewer.imgExit[1]);
    queue_answer("No");
    driver.run();
    driver.run_for(1500);
    ASSERT_FALSE(device.calls_of(AudioCallKind::Play).empty());
    EXPECT_EQ(device.calls_of(AudioCallKind::Play).front().buffer, click);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0], "Are you sure you want to print the War Diary?");
    EXPECT_TRUE(printer->printed().empty());
    EXPECT_EQ(app.loaded<frmQRVReport>(), &viewer);
    EXPECT_EQ(app.MousePointer(), platform::ui::MousePointer::Default);
}

TEST_F(WarDiaryViewerTest, YesHandsTheDiaryAsUtf8ToThePrinterOnceWithOnePagePerSheet) {
    write_diary("Week 1\r\nRaid over K\xF6ln\r\n");
    frmQRVReport& viewer = open();
    driver.click(viewer.imgExit[1]);
    queue_answer("Yes");
    driver.run();
    driver.run_for(1500);
    ASSERT_EQ(printer->printed().size(), 1u);
    EXPECT_NE(printer->printed()[0].text.find("Raid over K\xC3\xB6ln"), std::string::npos);
    EXPECT_EQ(printer->printed()[0].job, (PrintJob{"War Diary", 1, 1}));
    EXPECT_EQ(app.MousePointer(), platform::ui::MousePointer::Default);
    EXPECT_EQ(answered.size(), 1u) << "a job taken needs no notice";
    EXPECT_EQ(app.loaded<frmQRVReport>(), &viewer);
}

TEST_F(WarDiaryViewerTest, ARefusedJobIsToldWithThePrintersWordsAndLogged) {
    write_diary("Week 1\r\n");
    frmQRVReport& viewer = open();
    printer->answer({false, "lp: Error - No default destination."});
    driver.click(viewer.imgExit[1]);
    queue_answer("Yes", [this] { queue_answer("OK"); });
    driver.run();
    driver.run_for(3000);
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[1],
              "The War Diary could not be printed: lp: Error - No default destination.");
    EXPECT_TRUE(
        logged(" ...ERROR: The War Diary could not be printed: lp: Error - No default "
               "destination."));
    EXPECT_EQ(app.MousePointer(), platform::ui::MousePointer::Default);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend::testing
