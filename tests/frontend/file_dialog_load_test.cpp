// Loading through the dialog as a player does: choosing a saved game and pressing OK or
// double-clicking it, OK with nothing chosen, a file that cannot be read, a path longer than
// the game's path variable, Cancel and Esc.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/save_game_text.h"
#include "core/utilities.h"
#include "file_dialog_test_fixture.h"
#include "platform/files/text_file.h"
#include "platform/ui/keys.h"

namespace core::testing_util {
namespace {
namespace VARNMOOR_UNITY_ID {

class FileDialogLoadTest : public FileDialogTest {
protected:
    void SetUp() override {
        FileDialogTest::SetUp();
        // The game on disk is a mid-campaign one; the running game is a fresh week 1.
        Game other;
        fill_mid_campaign(other);
        campaign_path = saved_games() / "Week 23 Berlin.btl";
        std::filesystem::create_directories(saved_games());
        write_game(other, campaign_path);
        campaign_text = Game_File_Text(other.state(), "p");
        other_replay_count = other.Replay_Count;
        fill_week_one(game);
    }

    std::string game_text() const { return Game_File_Text(game.state(), "p"); }

    // The game's text once the icon redraws of the main window's layout after the load are
    // taken out of its message journal again (they are journalled as every icon message is);
    // anything else the journal gained fails.
    std::string game_text_without_redraws(int32_t file_count) {
        for (int32_t entry = file_count + 1; entry <= game.Replay_Count; ++entry) {
            EXPECT_EQ(game.Replay_List[static_cast<std::size_t>(entry)].rfind("111", 0), 0u);
        }
        if (game.Replay_Count > file_count) {
            game.Replay_Count = file_count;
            game.Replay_List.resize(static_cast<std::size_t>(file_count) + 1);
        }
        return game_text();
    }

    std::filesystem::path campaign_path;
    std::string campaign_text;
    int32_t other_replay_count = 0;
};

TEST_F(FileDialogLoadTest, ChosenGameLoadsByOKOrDoubleClick) {
    const struct {
        const char* how;
        bool double_click;
    } cases[] = {{"OK", false}, {"double click", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        fill_week_one(game);
        calls.clear();
        forget_war_diary();
        game.Last_Folder.clear();
        const FileDialogResult result = open(kFileDialogLoad, [&](frmQRVFile& dialog) {
            EXPECT_EQ(dialog.lblTopic.Caption(), " Load a Game");
            EXPECT_EQ(dialog.Label5.Caption(), "Look in...");
            EXPECT_FALSE(dialog.txtFileName.Visible());
            EXPECT_FALSE(dialog.txtPassW.Visible());
            EXPECT_EQ(dialog.Dir1.Path(), saved_games().string());
            EXPECT_EQ(rows(dialog.File1), std::vector<std::string>{"Week 23 Berlin.btl"});
            if (c.double_click) {
                double_click_file(dialog, "Week 23 Berlin.btl");
            } else {
                click_file(dialog, "Week 23 Berlin.btl");
                driver.click(dialog.imgAnswer[frmQRVFile::kOK]);
            }
        });
        EXPECT_EQ(result, FileDialogResult::Loaded);
        EXPECT_EQ(first_difference(game_text_without_redraws(other_replay_count), campaign_text),
                  "");
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(war_diary_rebuilt());
        EXPECT_FALSE(game.Password_Failed);
        EXPECT_EQ(game.File_Dialog_Mode, kFileDialogClosed);
        EXPECT_EQ(game.Last_Folder, saved_games().string());
        EXPECT_EQ(game.Last_Drive, saved_games().string());
    }
}

TEST_F(FileDialogLoadTest, OKWithNothingChosenIsRefusedAndLoadsNothing) {
    // A path the game used before must never be loaded in place of a choice.
    game.Game_File_Path = campaign_path.string();
    const std::string before = game_text();
    const FileDialogResult result = open(kFileDialogLoad, [&](frmQRVFile& dialog) {
        driver.click(dialog.imgAnswer[frmQRVFile::kOK]);
        driver.call([&] {
            EXPECT_NE(app.loaded<frmQRVFile>(), nullptr) << "OK closed the dialog";
            EXPECT_EQ(refusal_sounds(), 1);
            driver.click(dialog.imgAnswer[frmQRVFile::kCancel]);
        });
    });
    EXPECT_EQ(result, FileDialogResult::Cancelled);
    EXPECT_EQ(game_text(), before);
    EXPECT_FALSE(war_diary_rebuilt());
    // Leaving the load dialog without a game goes back to the set-up menu.
    EXPECT_TRUE(game.Is_New_Game);
    EXPECT_TRUE(game.Password_Failed);
    EXPECT_TRUE(called("return_to_setup_menu"));
}

TEST_F(FileDialogLoadTest, FailedLoadKeepsTheGameSaysSoAndStaysOpen) {
    const auto broken = saved_games() / "Broken.btl";
    std::string text = platform::files::read_file(campaign_path).value();
    text.resize(text.size() / 2);
    std::ofstream(broken, std::ios::binary) << text;
    // A file listed but gone by the time OK is pressed.
    const auto vanished = saved_games() / "Vanished.btl";
    std::ofstream(vanished) << "x";

    // A file that does not read says what is wrong with it; one that is gone cannot say more.
    const struct {
        const char* name;
        const char* problem;
    } cases[] = {{"Broken.btl", "\r\nThe file is cut short."}, {"Vanished.btl", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        game.Answer_Text.clear();
        const StateSnapshot before(game.state());
        const FileDialogResult result = open(kFileDialogLoad, [&](frmQRVFile& dialog) {
            click_file(dialog, c.name);
            driver.call([&] {
                if (std::string(c.name) == "Vanished.btl") std::filesystem::remove(vanished);
                driver.click(dialog.imgAnswer[frmQRVFile::kOK]);
                answer_if_asked("OK", [&] {
                    EXPECT_NE(app.loaded<frmQRVFile>(), nullptr) << "went on as if loaded";
                    driver.click(dialog.imgAnswer[frmQRVFile::kCancel]);
                });
            });
        });
        EXPECT_EQ(result, FileDialogResult::Cancelled);
        // Only the path variable that the click on the file set has changed.
        StateSnapshot after(game.state());
        after.path = before.path;
        EXPECT_TRUE(after == before);
        EXPECT_EQ(game.Answer_Title, "  File Error!");
        EXPECT_EQ(game.Answer_Text,
                  "Cannot load ... " + (saved_games() / c.name).string() + c.problem);
        EXPECT_FALSE(war_diary_rebuilt());
    }
}

TEST_F(FileDialogLoadTest, LongFolderIsOpenedByItsWholePath) {
    const auto deep = saved_games() / std::string(70, 'a') / std::string(70, 'b');
    std::filesystem::create_directories(deep);
    std::filesystem::copy_file(campaign_path, deep / "Week 23 Berlin.btl");
    const std::string whole = (deep / "Week 23 Berlin.btl").string();
    ASSERT_GT(whole.size(), 100U);
    // Where the path cut to 100 characters would lead, the running game's own week 1 waits.
    const std::filesystem::path cut = whole.substr(0, 100);
    std::error_code error;
    if (std::filesystem::is_directory(cut.parent_path(), error) &&
        !std::filesystem::exists(cut, error)) {
        write_game(game, cut);
    }
    game.Last_Folder = deep.string();
    game.Last_Drive = saved_games().string();
    const FileDialogResult result = open(kFileDialogLoad, [&](frmQRVFile& dialog) {
        EXPECT_EQ(dialog.Dir1.Path(), deep.string());
        EXPECT_EQ(dialog.Drive1.Drive(), saved_games().string());
        click_file(dialog, "Week 23 Berlin.btl");
        driver.click(dialog.imgAnswer[frmQRVFile::kOK]);
    });
    EXPECT_EQ(result, FileDialogResult::Loaded);
    EXPECT_EQ(first_difference(game_text(), campaign_text), "");
}

TEST_F(FileDialogLoadTest, FolderAndDriveChangesKeepThePattern) {
    std::filesystem::create_directories(saved_games() / "Archive");
    std::ofstream(saved_games() / "Archive" / "Week 2.btl") << "x";
    std::ofstream(saved_games() / "Archive" / "notes.txt") << "x";
    open(kFileDialogLoad, [&](frmQRVFile& dialog) {
        dialog.Dir1.Path((saved_games() / "Archive").string());
        EXPECT_EQ(dialog.File1.Path(), (saved_games() / "Archive").string());
        EXPECT_EQ(rows(dialog.File1), std::vector<std::string>{"Week 2.btl"});
        dialog.Drive1.Drive("File System");
        EXPECT_EQ(dialog.Dir1.Path(), "/");
        EXPECT_EQ(dialog.File1.Path(), "/");
        EXPECT_EQ(dialog.File1.Pattern(), "*.btl");
        driver.key(platform::ui::vk::Escape);
    });
}

TEST_F(FileDialogLoadTest, EscClosesUnlessShiftCtrlOrAltAloneIsHeld) {
    const struct {
        int shift;
        bool closes;
    } cases[] = {
        {0, true},
        {platform::ui::kShiftMask, false},
        {platform::ui::kCtrlMask, false},
        {platform::ui::kAltMask, false},
        {platform::ui::kShiftMask | platform::ui::kCtrlMask, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shift);
        game.Is_New_Game = false;
        bool stayed_open = false;
        const FileDialogResult result = open(kFileDialogLoad, [&](frmQRVFile&) {
            driver.key(platform::ui::vk::Escape, c.shift);
            driver.call([&] {
                if (frmQRVFile* dialog = app.loaded<frmQRVFile>()) {
                    stayed_open = true;
                    driver.click(dialog->picExit);
                }
            });
        });
        EXPECT_EQ(result, FileDialogResult::Cancelled);
        EXPECT_EQ(stayed_open, !c.closes);
        // Esc changes no flag; the close box is Cancel.
        EXPECT_EQ(game.Is_New_Game, !c.closes);
    }
}

TEST_F(FileDialogLoadTest, DoubleClickBasesGermanUnitsLeftWithoutAnAirfield) {
    Game other;
    fill_mid_campaign(other);
    // Unit 3 lost its airfield; unit 40 is British and stays as it is.
    for (int t = 1; t <= 100; ++t) {
        if (other.Targets[t].Based_Unit == 3) other.Targets[t].Based_Unit = 0;
    }
    other.Units[3].Airfield = 0;
    other.Units[40].Airfield = 0;
    ASSERT_TRUE(Unit_Available(other, 3, 2));
    write_game(other, saved_games() / "Homeless.btl");
    open(kFileDialogLoad, [&](frmQRVFile& dialog) { double_click_file(dialog, "Homeless.btl"); });
    const int field = game.Units[3].Airfield;
    ASSERT_NE(field, 0);
    EXPECT_EQ(game.Targets[field].Kind, kKindAirfield);
    EXPECT_EQ(game.Targets[field].Based_Unit, 3);
    for (int t = 1; t < field; ++t) {
        if (game.Targets[t].Kind == kKindAirfield) {
            EXPECT_NE(game.Targets[t].Based_Unit, 0) << t;
        }
    }
    EXPECT_EQ(game.Units[40].Airfield, 0);
}

TEST_F(FileDialogLoadTest, ClosingAfterTheLastWeekEndsTheGameAboveTestLevel0) {
    const struct {
        int week;
        int test_level;
        bool ends;
    } cases[] = {{45, 2, true}, {45, 1, true}, {45, 0, false}, {44, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "week " << c.week << " level " << c.test_level);
        calls.clear();
        game.Current_Week = static_cast<int16_t>(c.week);
        game.Test_Level = static_cast<int16_t>(c.test_level);
        open(kFileDialogSave, [&](frmQRVFile& dialog) { driver.key(platform::ui::vk::Escape); });
        EXPECT_EQ(called("end_of_game"), c.ends);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core::testing_util
