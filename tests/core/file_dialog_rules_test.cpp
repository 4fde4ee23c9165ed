// The dialog's rules without a window: which files each game type and side sees, the extension
// a save adds, the keys the two boxes refuse and the roots of the drive list.
#include "core/file_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "../support/save_game_test_util.h"
#include "core/game.h"
#include "core/passwords.h"
#include "core/text.h"
#include "core_test_util.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

TEST(FileDialogRulesTest, PatternsAndExtensionsByGameTypeSideAndMode) {
    const struct {
        int game_mode;
        int side;
        const char* load_pattern;
        const char* save_pattern;
        const char* extension;
    } cases[] = {
        {kModeComputer, 1, "*.btl", "*.btl", ".btl"},
        {kModeComputer, 2, "*.btl", "*.btl", ".btl"},
        {kModeHost, 2, "*.btl", "*.btl", ".btl"},
        {kModeClient, 1, "*.btl", "*.btl", ".btl"},
        // By e-mail each side loads the other's turn files and writes its own.
        {kModeEmail, 1, "*.njg", "*.raf", ".raf"},
        {kModeEmail, 2, "*.raf", "*.njg", ".njg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "game type " << c.game_mode << " side " << c.side);
        EXPECT_EQ(File_Dialog_Pattern(c.game_mode, c.side, kFileDialogLoad), c.load_pattern);
        EXPECT_EQ(File_Dialog_Pattern(c.game_mode, c.side, kFileDialogSave), c.save_pattern);
        EXPECT_EQ(File_Dialog_Extension(c.game_mode, c.side), c.extension);
    }
}

TEST(FileDialogRulesTest, NameBoxRefusesItsCharactersAndNothingAFileNameNeeds) {
    for (int refused :
         std::initializer_list<int>{186, 188, 190, 191, 220, 222, '"', 0xA6, '/', '\\'}) {
        EXPECT_TRUE(Is_Refused_Name_Char(refused)) << refused;
    }
    for (int kept :
         std::initializer_list<int>{8, ' ', 'a', 'Z', '0', '-', '_', '.', '(', '\'', 0xE9, 0xFC}) {
        EXPECT_FALSE(Is_Refused_Name_Char(kept)) << kept;
    }
}

// Whatever the password box lets through must come back from the scrambling exactly, or the
// rightful player is refused his own turn file.
TEST(FileDialogRulesTest, PasswordBoxLetsThroughExactlyWhatTheScramblingGivesBack) {
    Game game;
    int accepted = 0;
    for (int c = 32; c <= 255; ++c) {
        const std::string one = "a" + std::string(1, static_cast<char>(c)) + "b";
        const bool round_trips = Decrypt_String(game, Encrypt_String(game, one)) == one;
        EXPECT_EQ(Is_Refused_Password_Char(c), !round_trips) << c;
        if (!Is_Refused_Password_Char(c)) ++accepted;
    }
    EXPECT_EQ(accepted, static_cast<int>(kPasswordTableSize));
    for (int refused : std::initializer_list<int>{220, '`', '~', '|', 127, 0xA6}) {
        EXPECT_TRUE(Is_Refused_Password_Char(refused)) << refused;
    }
    // Backspace and the other control keys edit the box; they are not characters of it.
    for (int control : {8, 13, 27}) EXPECT_FALSE(Is_Refused_Password_Char(control)) << control;
}

TEST(FileDialogRulesTest, RootsAreTheSavedGamesHomeAndTheFileSystem) {
    testing_util::TempFolder folder;
    Game game{testing_util::in_folder(folder.path())};
    const auto roots = File_Dialog_Roots(game);
    ASSERT_GE(roots.size(), 2U);
    EXPECT_EQ(roots.front().first, "Saved Games");
    EXPECT_EQ(roots.front().second, (folder.path() / "Saved Games").string());
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "Saved Games"))
        << "the folder is made when missing";
    EXPECT_EQ(roots.back(), (std::pair<std::string, std::string>{"File System", "/"}));
    EXPECT_EQ(Default_Dialog_Folder(game), roots.front().second);

    // Without a data folder the dialog starts at home or at the root.
    Game bare;
    const auto bare_roots = File_Dialog_Roots(bare);
    EXPECT_NE(bare_roots.front().first, "Saved Games");
    EXPECT_TRUE(std::filesystem::is_directory(Default_Dialog_Folder(bare)));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
