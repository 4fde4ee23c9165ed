// Saving through the dialog: a new name, the overwrite question answered both ways after OK and
// after a double-click, an empty name, a clicked name with blanks, the keys the name box
// refuses, the message to the other computer of a network game, and a campaign saved through
// the dialog that loads again through it into a fresh game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/game_messages.h"
#include "core/save_game_text.h"
#include "core/send_message.h"
#include "file_dialog_test_fixture.h"
#include "platform/files/text_file.h"

namespace core::testing_util {
namespace {
namespace VARNMOOR_UNITY_ID {

class FileDialogSaveTest : public FileDialogTest {
protected:
    void SetUp() override {
        FileDialogTest::SetUp();
        fill_mid_campaign(game);
        std::filesystem::create_directories(saved_games());
    }

    std::string file_bytes(const std::string& name) const {
        return platform::files::read_file(saved_games() / name).value_or("");
    }
    Sent peer_save_message(const std::string& name) const {
        return {kKindMessage, Save_Copy_Message(name)};
    }
};

TEST_F(FileDialogSaveTest, NewNameIsSavedWithTheExtensionAndAnnouncedToThePeer) {
    const struct {
        int game_mode;
        bool announced;
    } cases[] = {{kModeComputer, false}, {kModeHost, true}, {kModeClient, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game_mode);
        game.Game_Mode = static_cast<int16_t>(c.game_mode);
        const std::string name = "Week 23 mode " + std::to_string(c.game_mode);
        sent.clear();
        calls.clear();
        game.Last_Folder = "/nowhere/at/all";
        const FileDialogResult result = open(kFileDialogSave, [&](frmQRVFile& dialog) {
            EXPECT_EQ(dialog.lblTopic.Caption(), " Save a Game");
            EXPECT_EQ(dialog.Label5.Caption(), "Save in...");
            EXPECT_TRUE(dialog.txtFileName.Visible());
            EXPECT_EQ(dialog.lblFileX.Caption(), ".btl");
            EXPECT_FALSE(dialog.txtPassW.Visible());
            EXPECT_EQ(dialog.Dir1.Height(), frmQRVFile::kShortDirHeight);
            EXPECT_EQ(dialog.File1.Height(), frmQRVFile::kShortFileHeight);
            EXPECT_EQ(dialog.Dir1.Path(), saved_games().string()) << "a folder that is gone";
            type_into(dialog.txtFileName, name);
            driver.click(dialog.imgAnswer[frmQRVFile::kOK]);
        });
        EXPECT_EQ(result, FileDialogResult::Saved);
        // The file names itself, not the folder it is in, and carries the game's generator.
        const std::string bytes = file_bytes(name + ".btl");
        const RandomState generator = game.random().state();
        EXPECT_EQ(first_difference(
                      bytes, Game_File_Text(game.state(), name + ".btl", nullptr, &generator)),
                  "");
        EXPECT_EQ(sent, c.announced ? std::vector<Sent>{peer_save_message(name + ".btl")}
                                    : std::vector<Sent>{});
        EXPECT_TRUE(calls.empty());
        EXPECT_FALSE(game.Is_New_Game);
        EXPECT_FALSE(game.Password_Failed);
        // A save by OK does not move the folder the next dialog opens in.
        EXPECT_EQ(game.Last_Folder, "/nowhere/at/all");
        EXPECT_TRUE(game.British_Password.empty());
        EXPECT_TRUE(game.German_Password.empty());
    }
}

TEST_F(FileDialogSaveTest, OverwriteAfterOKAsksAndOnlyYesWrites) {
    game.Game_Mode = kModeHost;
    const struct {
        const char* answer;
        bool written;
    } cases[] = {{"Yes", true}, {"No", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        std::ofstream(saved_games() / "Berlin.btl", std::ios::binary) << "old";
        sent.clear();
        questions.clear();
        bool kept_open = false;
        std::string name_after;
        const FileDialogResult result = open(kFileDialogSave, [&](frmQRVFile& dialog) {
            click_file(dialog, "Berlin.btl");
            driver.click(dialog.imgAnswer[frmQRVFile::kOK]);
            answer_question(c.answer, [&] {
                frmQRVFile* still = app.loaded<frmQRVFile>();
                if (still == nullptr) return;
                kept_open = true;
                name_after = still->txtFileName.Text();
                driver.click(still->imgAnswer[frmQRVFile::kCancel]);
            });
        });
        EXPECT_EQ(questions,
                  std::vector<std::string>{"Are you sure you want to overwrite the current file?"});
        EXPECT_EQ(result, c.written ? FileDialogResult::Saved : FileDialogResult::Cancelled);
        EXPECT_EQ(file_bytes("Berlin.btl") != "old", c.written);
        EXPECT_EQ(kept_open, !c.written);
        EXPECT_EQ(name_after, "") << "a refused overwrite empties the name box";
        // An overwrite is never announced.
        EXPECT_TRUE(sent.empty());
    }
}

TEST_F(FileDialogSaveTest, DoubleClickAsksThenSendsTheWholeGameOrClosesWithoutSaving) {
    game.Game_Mode = kModeHost;
    const struct {
        const char* answer;
        FileDialogResult result;
        std::vector<std::string> calls;
    } cases[] = {
        {"Yes", FileDialogResult::Saved, {"send_game_state Berlin.btl"}},
        {"No", FileDialogResult::NotSaved, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        std::ofstream(saved_games() / "Berlin.btl", std::ios::binary) << "old";
        calls.clear();
        sent.clear();
        game.Last_Folder.clear();
        const FileDialogResult result = open(kFileDialogSave, [&](frmQRVFile& dialog) {
            double_click_file(dialog, "Berlin.btl");
            answer_question(c.answer);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(file_bytes("Berlin.btl") == "old", c.result != FileDialogResult::Saved);
        // The panels' redraws may tell the peer of a raid icon; no save message goes.
        EXPECT_TRUE(std::none_of(sent.begin(), sent.end(), [](const auto& message) {
            return message.second.rfind("9\xA6", 0) == 0;
        })) << "the whole game goes instead of the save message";
        EXPECT_EQ(game.Last_Folder, saved_games().string());
    }
}

TEST_F(FileDialogSaveTest, EmptyNameIsRefusedAndNothingIsWritten) {
    const FileDialogResult result = open(kFileDialogSave, [&](frmQRVFile& dialog) {
        type_into(dialog.txtFileName, "   ");
        driver.click(dialog.imgAnswer[frmQRVFile::kOK]);
        driver.call([&] {
            EXPECT_NE(app.loaded<frmQRVFile>(), nullptr);
            EXPECT_EQ(refusal_sounds(), 1);
            driver.click(dialog.imgAnswer[frmQRVFile::kCancel]);
        });
    });
    EXPECT_EQ(result, FileDialogResult::Cancelled);
    EXPECT_FALSE(std::filesystem::exists(saved_games() / ".btl"));
    EXPECT_FALSE(std::filesystem::exists(saved_games() / "   .btl"));
    // Cancel in save mode returns to the game.
    EXPECT_FALSE(game.Is_New_Game);
    EXPECT_FALSE(game.Password_Failed);
    EXPECT_FALSE(called("return_to_setup_menu"));
}

TEST_F(FileDialogSaveTest, ClickedNameLosesItsBlanksAndSavesANewFile) {
    std::ofstream(saved_games() / "Week 5 Ruhr.btl", std::ios::binary) << "old";
    open(kFileDialogSave, [&](frmQRVFile& dialog) {
        click_file(dialog, "Week 5 Ruhr.btl");
        driver.call([&] { EXPECT_EQ(dialog.txtFileName.Text(), "Week5Ruhr"); });
        driver.click(dialog.imgAnswer[frmQRVFile::kOK]);
    });
    EXPECT_EQ(file_bytes("Week 5 Ruhr.btl"), "old");
    EXPECT_TRUE(std::filesystem::exists(saved_games() / "Week5Ruhr.btl"));
}

TEST_F(FileDialogSaveTest, NameBoxDropsRefusedKeysWithTheRefusalSound) {
    const struct {
        const char* typed;
        const char* kept;
        int refused;
    } cases[] = {
        {"Hamburg", "Hamburg", 0},
        {"Ham\"burg", "Hamburg", 1},
        {"a/b\\c", "abc", 2},
        {"x\xA6y", "xy", 1},
        {"\xBA\xBC\xBE\xBF\xDC\xDE", "", 6},
        {"K\xF6ln 1943", "K\xF6ln 1943", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        device.clear_calls();
        std::string text;
        open(kFileDialogSave, [&](frmQRVFile& dialog) {
            type_into(dialog.txtFileName, c.typed);
            driver.call([&] {
                text = dialog.txtFileName.Text();
                driver.click(dialog.imgAnswer[frmQRVFile::kCancel]);
            });
        });
        EXPECT_EQ(text, c.kept);
        EXPECT_EQ(refusal_sounds(), c.refused);
    }
}

TEST_F(FileDialogSaveTest, CampaignSavedThroughTheDialogLoadsAgainIntoAFreshGame) {
    game.Current_Week = 23;
    open(kFileDialogSave, [&](frmQRVFile& dialog) {
        type_into(dialog.txtFileName, "Winter campaign");
        driver.click(dialog.imgAnswer[frmQRVFile::kOK]);
    });
    const std::string saved_text = Game_File_Text(game.state(), "p");

    Game fresh{game_config()};
    frontend::ModalDialogs fresh_dialogs{fresh};
    fresh.views().install(fresh_dialogs);
    recorder.install(fresh);
    calls.clear();
    ASSERT_NE(first_difference(Game_File_Text(fresh.state(), "p"), saved_text), "");
    driver.call([&] {
        frmQRVFile* dialog = app.loaded<frmQRVFile>();
        ASSERT_NE(dialog, nullptr);
        click_file(*dialog, "Winter campaign.btl");
        driver.click(dialog->imgAnswer[frmQRVFile::kOK]);
    });
    EXPECT_EQ(Show_File_Dialog(fresh, kFileDialogLoad), FileDialogResult::Loaded);
    EXPECT_EQ(first_difference(Game_File_Text(fresh.state(), "p"), saved_text), "");
    EXPECT_EQ(fresh.Game_File_Path.trimmed(),
              (saved_games() / "Winter campaign.btl").string().substr(0, 100));
    EXPECT_TRUE(war_diary_rebuilt(fresh));
    EXPECT_FALSE(fresh.Password_Failed);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core::testing_util
