// The program log of a normal start and of a quit, the data folder choices and the date-time
// group the log is stamped with.
#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <sstream>

#include "../support/startup_test_fixture.h"
#include "core/shutdown.h"
#include "frontend/frm_answer.h"
#include "frontend/frm_player_side.h"
#include "frontend/frm_qrv_title.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

using panels::frmQRV;
using testing_util::StartupTest;

const std::vector<std::string> kAfterBanner = {
    ">>>>> Loading Game Preferences File...",
    "<<<<< Game Preferences are Loaded. <<<<<",
    "",
    ">-> Initializing DirectSound...",
    "<-< DirectSound is Initialized",
    "",
    ">>>>> Loading Splash Screen...",
    "Playing Introductory Music...",
    "<<<<< Splash Screen is Loaded --  2 <<<<<",
    "",
    ">>>>> Loading Game Objects...",
    "<<<<< Game Objects are Loaded <<<<<",
    "",
    ">>>>> Loading Weapons File...",
    "<<<<< Weapons File is Loaded! <<<<<",
    "",
    ">>>>> Loading Random Events File...",
    "<<<<< Random Events File is Loaded! <<<<<",
    "",
    ">>>>> Initialize Game Data...",
    "<<<<< Game Data Initialized. <<<<<",
    ">>>>> Starting a New Game...",
    "***** GAME IS LOADED *****",
};

// The log of a normal start with its data folder in `folder`.
std::vector<std::string> normal_start(const std::filesystem::path& folder) {
    std::vector<std::string> lines = {
        "////////////////////////// Varnmoor Log File //////////////////////////",
        "",
        "Program launched at 121004 Dec",
        "Version 1.1",
        "",
        std::string(82, '/'),
        "",
        "Data Folder: " + folder.string(),
        "",
    };
    lines.insert(lines.end(), kAfterBanner.begin(), kAfterBanner.end());
    // With the opening film built, the title plays it instead of the picture and its music.
    if (std::filesystem::exists(std::filesystem::path(VARNMOOR_GAME_DIR) / "video" /
                                "QRV_Opening.wmv")) {
        const auto music = std::find(lines.begin(), lines.end(), "Playing Introductory Music...");
        const auto at = lines.erase(music);
        lines.insert(at, {"<<<<< Splash Screen (Movie) is Loaded --  2 <<<<<", ""});
        const auto loaded = std::find(lines.begin(), lines.end(), ">>>>> Loading Game Objects...");
        lines.insert(loaded,
                     {">>>>> Opening Video Graphics Data...", "  Video Size:   576 x  768 pixels",
                      "  Screen Size:  768 x  1024 pixels", ""});
    }
    return lines;
}

std::vector<std::string> file_lines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(text, line)) {
        EXPECT_TRUE(!line.empty() && line.back() == '\r') << "line without CR LF: " << line;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST_F(StartupTest, NormalStartWritesTheLogInOrderToTheFirstChoice) {
    start();
    EXPECT_EQ(log(), normal_start(root / "first"));
    const auto log_file = root / "first" / "Data" / "Varnmoor.log";
    EXPECT_EQ(file_lines(log_file), normal_start(root / "first"));
    EXPECT_EQ(game.Data_Folder, (root / "first").string());
    EXPECT_TRUE(std::filesystem::is_directory(root / "first" / "Saved Games"));
    EXPECT_EQ(game.Last_Folder, (root / "first" / "Saved Games").string());
    EXPECT_TRUE(backend.beeps().empty());
    EXPECT_TRUE(backend.full_screen());
}

TEST_F(StartupTest, SecondStartReplacesTheLogOfTheFirst) {
    const auto log_file = root / "first" / "Data" / "Varnmoor.log";
    std::filesystem::create_directories(log_file.parent_path());
    std::ofstream(log_file) << "an old run\r\n";
    start();
    EXPECT_EQ(file_lines(log_file), normal_start(root / "first"));
}

// A log planted as a symbolic link must not redirect the program log onto another file: the
// first choice is refused and the fallback used.
TEST_F(StartupTest, ALogPlantedAsASymbolicLinkIsNotFollowed) {
    const auto victim = root / "victim.txt";
    std::ofstream(victim) << "keep me";
    std::filesystem::create_directories(root / "first" / "Data");
    std::filesystem::create_symlink(victim, root / "first" / "Data" / "Varnmoor.log");
    start();
    std::ifstream in(victim);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "keep me");
    EXPECT_EQ(game.Data_Folder, (root / "fallback").string());
    EXPECT_TRUE(std::filesystem::exists(root / "fallback" / "Data" / "Varnmoor.log"));
}

// A folder that cannot be made: its parent is a file.
std::filesystem::path unusable(const std::filesystem::path& root, const std::string& name) {
    std::ofstream(root / (name + ".file")) << "x";
    return root / (name + ".file") / "Kestrane";
}

TEST_F(StartupTest, DataFolderChoices) {
    struct Case {
        const char* name;
        bool first_usable, fallback_usable;
        std::vector<std::pair<int, int>> beeps;
        bool log_opened;
    };
    const Case cases[] = {
        {"first choice", true, true, {}, true},
        {"fallback", false, true, {{1000, 100}}, true},
        {"none", false, false, {{1000, 100}, {100, 1000}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path dir = root / c.name;
        std::filesystem::create_directories(dir);
        Startup_Environment env;
        env.first_choice = c.first_usable ? dir / "first" : unusable(dir, "first");
        env.fallback = c.fallback_usable ? dir / "fallback" : unusable(dir, "fallback");
        test_support::HarnessOptions options = test_support::no_data_folder();
        options.tag = "own";  // a temporary folder apart from the fixture's
        test_support::GameHarness own(options);
        Game& own_game = own.game;
        platform::backend::HeadlessBackend& own_backend = own.backend;
        EXPECT_EQ(Open_Log_In_Data_Folder(own_game, env), c.log_opened);
        EXPECT_EQ(own_backend.beeps(), c.beeps);
        const std::filesystem::path chosen = c.first_usable ? *env.first_choice : *env.fallback;
        EXPECT_EQ(own_game.Data_Folder, chosen.string());
        EXPECT_EQ(own_game.data_folder(), chosen);
        EXPECT_EQ(own_game.program_log().is_open(), c.log_opened);
        EXPECT_EQ(std::filesystem::exists(chosen / "Data" / "Varnmoor.log"), c.log_opened);
    }
}

TEST_F(StartupTest, WithoutAnyLogTheGameStillStarts) {
    environment.first_choice = unusable(root, "first");
    environment.fallback = unusable(root, "fallback");
    start();
    EXPECT_FALSE(game.program_log().is_open());
    EXPECT_EQ(game.Current_Week, 1);
    EXPECT_EQ(game.Game_State, kStatePlanning);
    EXPECT_NE(app.loaded<frontend::frmQRVTitle>(), nullptr);
}

TEST_F(StartupTest, QuitFromTheMenuEndsTheLogAfterTheClosingScreen) {
    start();
    leave_title();
    auto* menu = app.loaded<frontend::frmPlayerSide>();
    ASSERT_NE(menu, nullptr);
    driver.click(menu->imgExit);
    driver.call([this] {
        auto* box = app.loaded<frontend::frmAnswer>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->lblMsg.Caption(), kQuitQuestion);
        driver.click(box->imgButton[frontend::frmAnswer::kYes]);
    });
    driver.run();
    ASSERT_TRUE(game.Quitting);
    // The closing screen is up, with the closing picture, until its five seconds are over.
    auto* title = app.loaded<frontend::frmQRVTitle>();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->Visible());
    EXPECT_FALSE(title->lblVersion.Visible());
    EXPECT_EQ(title->imgTitle.Width(), 640);
    EXPECT_FALSE(app.quitting());
    driver.run_for(kClosingScreenMs + 100);
    EXPECT_TRUE(app.quitting());
    const std::vector<std::string> tail = {
        ">>>>> Stopping All SFX!...",
        ">>>>> Stopping All SFX!...",
        ">>>>>>> Ending Game...",
        "<<<<< Game is Over <<<<<",
        "",
        "Program Ended at 121004 Dec",
    };
    ASSERT_GE(log().size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(log().end() - static_cast<long>(tail.size()), log().end()),
              tail);
    EXPECT_FALSE(game.program_log().is_open());
    const auto in_file = file_lines(root / "first" / "Data" / "Varnmoor.log");
    ASSERT_FALSE(in_file.empty());
    EXPECT_EQ(in_file.back(), "Program Ended at 121004 Dec");
}

TEST_F(StartupTest, QuitQuestionOnTheMainWindowKeepsTheGameOnNo) {
    start();
    frmQRV& window = *main_window();
    struct Case {
        int button;
        bool ends;
    };
    for (const Case c :
         {Case{frontend::frmAnswer::kNo, false}, Case{frontend::frmAnswer::kYes, true}}) {
        SCOPED_TRACE(c.button);
        const size_t lines_before = log().size();
        driver.call([this, c] {
            auto* box = app.loaded<frontend::frmAnswer>();
            ASSERT_NE(box, nullptr);
            driver.click(box->imgButton[c.button]);
        });
        const bool unloaded = app.unload(window, platform::ui::kUnloadFromControlMenu);
        EXPECT_EQ(unloaded, c.ends);
        EXPECT_EQ(game.Quitting, c.ends);
        EXPECT_EQ(app.quitting(), c.ends);
        if (!c.ends) {
            // Nothing is logged for a cancelled question.
            EXPECT_EQ(log().size(), lines_before);
            EXPECT_EQ(app.loaded<frmQRV>(), &window);
        }
    }
    EXPECT_EQ(log().back(), "Program Ended at 121004 Dec");
}

TEST(DateTimeGroup, DayHourMinuteAndMonth) {
    struct Case {
        int day, hour, minute, month;
        const char* expected;
    };
    const Case cases[] = {
        {1, 0, 0, 0, "010000 Jan"},
        {12, 10, 4, 11, "121004 Dec"},
        {31, 23, 59, 7, "312359 Aug"},
    };
    for (const Case& c : cases) {
        std::tm t{};
        t.tm_mday = c.day;
        t.tm_hour = c.hour;
        t.tm_min = c.minute;
        t.tm_mon = c.month;
        EXPECT_EQ(Date_Time_Group(t), c.expected);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
