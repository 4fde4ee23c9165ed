// The assistant beside the raid planner: offered only in week 1 at the two easiest British
// difficulties, its header by side, its notes from "\Data\Assistant.txt" or a bare window without
// them, kept on top without blocking, moved rather than reread when opened again, and closed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/window_picture.h"
#include "core/game.h"
#include "frontend/application_loop.h"
#include "frontend/borderless.h"
#include "frontend/frm_popup.h"
#include "frontend_fixture.h"
#include "platform/render/bitmap.h"

namespace frontend::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

using test_support::Window_Picture;

namespace fs = std::filesystem;
namespace render = platform::render;

TEST(AssistantWanted, OnlyWeekOneAtVeryEasyOrEasy) {
    const struct {
        int week, difficulty;
        bool wanted;
    } cases[] = {{1, 1, true},  {1, 2, true},  {1, 0, false}, {1, 3, false},
                 {1, 4, false}, {2, 1, false}, {2, 2, false}, {0, 2, false}};
    for (const auto& c : cases) {
        core::Game game;
        game.Current_Week = static_cast<int16_t>(c.week);
        game.British_Difficulty = static_cast<int16_t>(c.difficulty);
        EXPECT_EQ(Assistant_Wanted(game), c.wanted) << c.week << " " << c.difficulty;
        EXPECT_EQ(Open_Assistant(game), nullptr) << "no window system";
    }
}

class AssistantTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        game.Current_Week = 1;
        game.British_Difficulty = 2;
        game.Player_Side = 1;
    }
};

// The installed notes walk the planner's steps in the order the planner opens them, and say
// that a waypoint moves by two clicks, as the map takes it.
TEST_F(AssistantTest, TheNotesFollowThePlannersSteps) {
    frmPopUp* popup = Open_Assistant(game);
    ASSERT_NE(popup, nullptr);
    const std::string text = popup->RichTextBox1.Text();
    const char* steps[] = {"Create a Raid",    "mission type",  "Choose a target",
                           "Assign squadrons", "take-off time", "Check the route"};
    size_t previous = 0;
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        const size_t at = text.find(step);
        ASSERT_NE(at, std::string::npos);
        EXPECT_GT(at, previous);
        previous = at;
    }
    EXPECT_NE(text.find("click its marker on the map"), std::string::npos);
    EXPECT_EQ(text.find("Drag"), std::string::npos);
}

TEST_F(AssistantTest, ShowsTheInstalledNotesUnderTheSidesHeaderAboveTheOtherWindows) {
    ASSERT_TRUE(fs::exists(game_dir() / "Data" / "Assistant.txt"))
        << "the build installs the notes";
    const struct {
        int side;
        const char* header;
        render::Color back;
    } cases[] = {{1, "  Raid Planning", render::rgb(107, 99, 74)},
                 {2, "  Nachtjagd War Diary", render::kBlack}};
    for (const auto& c : cases) {
        game.Player_Side = static_cast<int16_t>(c.side);
        frmPopUp* popup = Open_Assistant(game);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->Visible());
        EXPECT_FALSE(popup->is_modal());
        EXPECT_TRUE(popup->TopMost());
        EXPECT_EQ(popup->lblHeader.Caption(), c.header);
        EXPECT_EQ(popup->lblHeader.BackColor(), c.back);
        EXPECT_TRUE(popup->RichTextBox1.Visible());
        EXPECT_NE(popup->RichTextBox1.Text().find("raid"), std::string::npos);
        EXPECT_EQ(popup->Left(), game.Main_Window_Left + 9700);
        EXPECT_EQ(popup->Top(), game.Main_Window_Top + 3500);
        driver.click(popup->imgExit[0]);
        driver.run();
        EXPECT_EQ(app.loaded<frmPopUp>(), nullptr);
    }
}

TEST_F(AssistantTest, NotOfferedAfterWeekOneOrAtHarderDifficulties) {
    game.British_Difficulty = 3;
    EXPECT_EQ(Open_Assistant(game), nullptr);
    game.British_Difficulty = 1;
    game.Current_Week = 2;
    EXPECT_EQ(Open_Assistant(game), nullptr);
    EXPECT_EQ(app.loaded<frmPopUp>(), nullptr);
}

TEST_F(AssistantTest, OpeningAgainOnlyMovesItAndTheRaidPlannerClosesIt) {
    frmPopUp* popup = Open_Assistant(game);
    ASSERT_NE(popup, nullptr);
    popup->RichTextBox1.Text("read once");
    game.Main_Window_Left = 1500;
    EXPECT_EQ(Open_Assistant(game), popup);
    EXPECT_EQ(popup->Left(), 1500 + 9700);
    EXPECT_EQ(popup->RichTextBox1.Text(), "read once");
    Close_Assistant(game);
    driver.run();
    EXPECT_EQ(app.loaded<frmPopUp>(), nullptr);
    Close_Assistant(game);  // nothing to close
}

// A game whose install folder has no notes, with the real pictures.
class AssistantWithoutNotesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("varnmoor_no_notes_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "Data");
        std::ofstream(folder / "Data" / "Other.txt") << "not the notes";
        fs::create_directory_symlink(game_dir() / "resources", folder / "resources");
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(AssistantWithoutNotesTest, WindowStillOpensBareAndCloses) {
    test_support::HarnessOptions options = test_support::no_data_folder();
    options.install_folder = folder;
    test_support::GameHarness harness(options);
    core::Game& game = harness.game;
    platform::ui::Application& app = harness.app;
    platform::backend::HeadlessDriver& driver = harness.driver;
    game.Current_Week = 1;
    game.British_Difficulty = 1;
    game.Player_Side = 2;
    frmPopUp* popup = Open_Assistant(game);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->RichTextBox1.Visible());
    EXPECT_TRUE(popup->lblHeader.Visible());
    EXPECT_TRUE(popup->imgExit[0].Visible());
    driver.click(popup->imgExit[0]);
    driver.run();
    EXPECT_EQ(app.loaded<frmPopUp>(), nullptr);
}

TEST_F(AssistantTest, Picture) {
    frmPopUp* popup = Open_Assistant(game);
    ASSERT_NE(popup, nullptr);
    const auto shot = Window_Picture(app, *popup, "assistant");
    EXPECT_EQ(shot.pixel(8 + 3, 8 + 7), kBritishTitleBack);
    Close_Assistant(game);
    driver.run();
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend::testing
