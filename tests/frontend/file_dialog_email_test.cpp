// Turn files of a game by e-mail: each side's patterns, saving a turn with the side's password
// (kept only as a hash), loading the other side's turn with the right password, a wrong one, a
// side that never saved, an older file's scrambled passwords, and the password box's refused
// keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "campaign/units.h"
#include "campaign/victory.h"
#include "campaign/weekly_stats.h"
#include "core/game_identity.h"
#include "core/passwords.h"
#include "core/save_game_text.h"
#include "file_dialog_test_fixture.h"
#include "game/load_game.h"
#include "game/new_game_setup.h"
#include "platform/files/text_file.h"
#include "simulation/clock.h"
#include "simulation/recovery.h"

namespace core::testing_util {
namespace {
namespace VARNMOOR_UNITY_ID {

class FileDialogEmailTest : public FileDialogTest {
protected:
    void SetUp() override {
        FileDialogTest::SetUp();
        game.Game_Mode = kModeEmail;
        std::filesystem::create_directories(saved_games());
    }

    // A mid-campaign turn file as a version before this one saved it, whose sides hold these
    // passwords scrambled and which has no game identity: the German night for a ".njg", the
    // British planning for a ".raf".
    std::string write_turn(const std::string& name, const std::string& british,
                           const std::string& german) {
        Game other;
        fill_mid_campaign(other);
        if (name.ends_with(".njg")) {
            make_german_turn(other);
        } else {
            make_british_turn(other);
        }
        other.British_Password = Encrypt_String(other, british);
        other.German_Password = Encrypt_String(other, german);
        write_game(other, saved_games() / name);
        // A load shows the clock's hour and minute, the hand-over's 15:50, as its text.
        other.Game_Time = simulation::Clock_Display_Of(other.state()).Game_Time;
        return Game_File_Text(other.state(), "p");
    }
    std::string file_bytes(const std::string& name) const {
        return platform::files::read_file(saved_games() / name).value_or("");
    }
    // Loads `name` through the dialog with `typed` in the password box, answering the notice
    // when one is `asked`: a refusal's, or the one that tells a turn taken on this computer,
    // which keeps no record of its game, as the game's start.
    FileDialogResult load_turn(const std::string& name, const std::string& typed,
                               bool asked = true) {
        return open(kFileDialogLoad, [&, asked](frmQRVFile& dialog) {
            click_file(dialog, name);
            if (!typed.empty()) type_into(dialog.txtPassW, typed);
            driver.click(dialog.imgAnswer[frmQRVFile::kOK]);
            if (asked) answer_question("OK");
        });
    }
    // The game as the file held it: a file without an identity is given one as it is taken.
    std::string text_without_identity() const {
        GameState state = game.state();
        state.Game_Identity.clear();
        return Game_File_Text(state, "p");
    }
};

TEST_F(FileDialogEmailTest, EachSideSeesTheOtherSidesTurnsAndSavesItsOwn) {
    std::filesystem::create_directories(saved_games() / "Archive");
    for (const char* name : {"Campaign.btl", "Week 3.raf", "Week 3.njg"}) {
        std::ofstream(saved_games() / name) << "x";
        std::ofstream(saved_games() / "Archive" / (std::string("Old ") + name)) << "x";
    }
    const struct {
        int side;
        int mode;
        const char* listed;
        const char* extension;
    } cases[] = {
        {1, kFileDialogLoad, ".njg", ""},
        {1, kFileDialogSave, ".raf", ".raf"},
        {2, kFileDialogLoad, ".raf", ""},
        {2, kFileDialogSave, ".njg", ".njg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "side " << c.side << " mode " << c.mode);
        game.Player_Side = static_cast<int16_t>(c.side);
        open(c.mode, [&](frmQRVFile& dialog) {
            EXPECT_TRUE(dialog.txtPassW.Visible());
            EXPECT_TRUE(dialog.Label3.Visible());
            EXPECT_EQ(dialog.txtFileName.Visible(), c.mode == kFileDialogSave);
            if (c.mode == kFileDialogSave) {
                EXPECT_EQ(dialog.lblFileX.Caption(), c.extension);
            }
            EXPECT_EQ(dialog.Dir1.Height(), frmQRVFile::kShortDirHeight);
            EXPECT_EQ(dialog.File1.Height(), frmQRVFile::kShortFileHeight);
            EXPECT_EQ(rows(dialog.File1),
                      std::vector<std::string>{"Week 3" + std::string(c.listed)});
            dialog.Dir1.Path((saved_games() / "Archive").string());
            EXPECT_EQ(rows(dialog.File1),
                      std::vector<std::string>{"Old Week 3" + std::string(c.listed)});
            driver.click(dialog.imgAnswer[frmQRVFile::kCancel]);
        });
    }
}

TEST_F(FileDialogEmailTest, SavingATurnStoresOnlyTheSidesPasswordAndReturnsToTheSetupMenu) {
    const struct {
        int side;
        const char* file;
    } cases[] = {{1, "Turn 24.raf"}, {2, "Turn 24.njg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        fill_mid_campaign(game);
        game.Player_Side = static_cast<int16_t>(c.side);
        game.British_Password = Encrypt_String(game, "old british");
        game.German_Password = Encrypt_String(game, "old german");
        calls.clear();
        const FileDialogResult result = open(kFileDialogSave, [&](frmQRVFile& dialog) {
            type_into(dialog.txtFileName, "Turn 24");
            type_into(dialog.txtPassW, " Lanc 7 ");
            driver.click(dialog.imgAnswer[frmQRVFile::kOK]);
        });
        EXPECT_EQ(result, FileDialogResult::Saved);
        const std::string& own = c.side == 1 ? game.British_Password : game.German_Password;
        const std::string& other = c.side == 1 ? game.German_Password : game.British_Password;
        // Both kept as hashes, the older scrambled one too: the file gives neither back.
        EXPECT_TRUE(Is_Password_Hash(own));
        EXPECT_TRUE(Is_Password_Hash(other));
        EXPECT_TRUE(Password_Matches(game, own, "Lanc 7"));
        EXPECT_FALSE(Password_Matches(game, own, "Lanc 8"));
        EXPECT_TRUE(Password_Matches(game, other, c.side == 1 ? "old german" : "old british"));
        const std::string bytes = file_bytes(c.file);
        for (const std::string& plain :
             {std::string("Lanc 7"), std::string("old german"), std::string("old british")}) {
            EXPECT_EQ(bytes.find(plain), std::string::npos) << plain;
            EXPECT_EQ(bytes.find(Encrypt_String(game, plain)), std::string::npos) << plain;
        }
        EXPECT_NE(Decrypt_String(game, own), " Lanc 7 ");
        Game reader;
        ASSERT_TRUE(game::Load_Game_File(reader, saved_games() / c.file));
        EXPECT_EQ(reader.British_Password, game.British_Password);
        EXPECT_EQ(reader.German_Password, game.German_Password);
        EXPECT_TRUE(game.Is_New_Game);
        EXPECT_TRUE(game.Password_Failed);
        EXPECT_EQ(calls, std::vector<std::string>{"return_to_setup_menu"});
    }
}

TEST_F(FileDialogEmailTest, TheRightPasswordLoadsTheOtherSidesTurn) {
    const std::string british_turn = write_turn("Turn 23.raf", "Lanc 7", "Nacht!");
    const std::string german_turn = write_turn("Turn 23.njg", "Lanc 7", "Nacht!");
    const struct {
        int side;
        const char* file;
        const char* typed;
        const char* buffer;
    } cases[] = {
        {1, "Turn 23.njg", "Lanc 7", "Lanc 7"},
        {1, "Turn 23.njg", "  Lanc 7   ", "Lanc 7"},
        {2, "Turn 23.raf", "Nacht!", "Nacht!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.file << " [" << c.typed << "]");
        fill_week_one(game);
        game.Player_Side = static_cast<int16_t>(c.side);
        calls.clear();
        forget_war_diary();
        questions.clear();
        EXPECT_EQ(load_turn(c.file, c.typed), FileDialogResult::Loaded);
        EXPECT_EQ(
            first_difference(text_without_identity(), c.side == 1 ? german_turn : british_turn),
            "");
        EXPECT_TRUE(Is_Game_Identity(game.Game_Identity));
        EXPECT_EQ(game.Password_Buffer, c.buffer);
        EXPECT_FALSE(game.Password_Failed);
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(war_diary_rebuilt());
        EXPECT_EQ(questions, std::vector<std::string>{"This computer keeps no record of this "
                                                      "game: the file is taken as the game's "
                                                      "start for you."});
    }
}

// The refused turn file is never taken: the game stays as it was until the set-up menu, called
// back, starts a fresh one.
TEST_F(FileDialogEmailTest, AWrongPasswordLeavesTheGameTheSetupMenuAndTheTurnFileUntouched) {
    write_turn("Turn 23.njg", "Lanc 7", "Nacht!");
    const std::string file_before = file_bytes("Turn 23.njg");
    game.Player_Side = 1;
    fill_mid_campaign(game, 99);
    const std::string game_before = Game_File_Text(game.state(), "p");

    EXPECT_EQ(load_turn("Turn 23.njg", "Lanc 8"), FileDialogResult::PasswordRefused);
    EXPECT_EQ(questions, std::vector<std::string>{"Password is Incorrect!"});
    EXPECT_EQ(game.Answer_Title, "  Varnmoor");
    EXPECT_EQ(first_difference(Game_File_Text(game.state(), "p"), game_before), "");
    EXPECT_TRUE(game.Is_New_Game);
    EXPECT_TRUE(game.Password_Failed);
    EXPECT_EQ(game.Password_Buffer, "") << "a refused file gives its password to no one";
    // The war diary is never rebuilt from a refused turn.
    EXPECT_EQ(calls, std::vector<std::string>{"return_to_setup_menu"});
    EXPECT_EQ(file_bytes("Turn 23.njg"), file_before);
}

TEST_F(FileDialogEmailTest, ASideThatNeverSavedPassesOnlyAnEmptyOrBlankEntry) {
    write_turn("First.njg", "", "Nacht!");
    const struct {
        const char* typed;
        bool passes;
    } cases[] = {{"", true}, {"   ", true}, {"x", false}, {" Lanc ", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.typed + "]");
        game.Player_Side = 1;
        questions.clear();
        EXPECT_EQ(load_turn("First.njg", c.typed),
                  c.passes ? FileDialogResult::Loaded : FileDialogResult::PasswordRefused);
        EXPECT_EQ(game.Password_Failed, !c.passes);
    }
}

TEST_F(FileDialogEmailTest, EveryCharacterThePasswordBoxTakesSurvivesATurnAndBack) {
    std::string every;
    for (const auto& [plain, code] : Password_Table()) every += plain;
    // Blanks at the ends of a password never count: the blank stands inside it.
    ASSERT_EQ(every.front(), ' ');
    std::rotate(every.begin(), every.begin() + 1, every.begin() + 10);
    game.Player_Side = 1;
    fill_mid_campaign(game);
    // The sample's units held to the strengths every game keeps them within.
    for (int u : kUnits) campaign::Check_Unit_Strength(game, u);
    game.Game_Identity = New_Game_Identity();
    open(kFileDialogSave, [&](frmQRVFile& dialog) {
        type_into(dialog.txtFileName, "Turn 30");
        type_into(dialog.txtPassW, every);
        driver.click(dialog.imgAnswer[frmQRVFile::kOK]);
    });
    // The German side loads the turn and sends its own back; the British password rides along.
    Game german;
    ASSERT_TRUE(game::Load_Game_File(german, saved_games() / "Turn 30.raf"));
    make_german_turn(german);
    // A quiet night: the sample's raid results are of raids this turn never planned. It is
    // scored as the German computer scores one: no British losses, the loss rate of the
    // campaign's totals, and the week's record with its points.
    german.Raid_Result_Count = 0;
    german.British_Losses_Today = 0;
    // The morning's recovery, its dice at their highest (no write-off).
    for (int u : kUnits) {
        if (!Unit_Available(german, u, german.Units[u].Side)) continue;
        german.Units[u] =
            simulation::Recovered_Unit(german.Units[u], [](int, int high) { return high; });
    }
    german.British_Loss_Rate =
        german.British_Sorties > 0
            ? static_cast<float>(static_cast<double>(german.British_Losses) /
                                 static_cast<double>(german.British_Sorties) * 100.0)
            : 0.0F;
    campaign::Victory_Status(german);
    campaign::Record_Week_Stats(german, campaign::Night_Record{});
    write_game(german, saved_games() / "Turn 30.njg");
    fill_week_one(game);
    questions.clear();
    EXPECT_EQ(load_turn("Turn 30.njg", every, false), FileDialogResult::Loaded);
    EXPECT_EQ(game.Password_Buffer, every);
    // The game is the one this computer handed over: taken without a word.
    EXPECT_TRUE(questions.empty());
}

TEST_F(FileDialogEmailTest, PasswordBoxRefusesWhatCannotComeBackAndAClickEmptiesIt) {
    const struct {
        const char* typed;
        const char* kept;
        int refused;
    } cases[] = {
        {"Nacht 1943!", "Nacht 1943!", 0}, {"a|b~c`d", "abcd", 3},
        {"M\xFCller", "Mller", 1},         {"\xDC\xA6", "", 2},
        {"\"quoted\"", "\"quoted\"", 0},
    };
    game.Player_Side = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        device.clear_calls();
        std::string text;
        std::string after_click = "?";
        open(kFileDialogLoad, [&](frmQRVFile& dialog) {
            type_into(dialog.txtPassW, c.typed);
            driver.call([&] {
                text = dialog.txtPassW.Text();
                driver.click(dialog.txtPassW);
                driver.call([&] {
                    after_click = dialog.txtPassW.Text();
                    driver.key(platform::ui::vk::Escape);
                });
            });
        });
        EXPECT_EQ(text, c.kept);
        EXPECT_EQ(refusal_sounds(), c.refused);
        EXPECT_EQ(after_click, "");
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core::testing_util
