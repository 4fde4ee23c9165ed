#include "platform/files/game_path.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace platform::files {
namespace {
namespace VARNMOOR_UNITY_ID {
namespace fs = std::filesystem;

// An install folder whose names use mixed case, as generated content may.
class GamePath : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("Data/start.qrv", "s");
        dir.write("icons/qrvMouse6.ICO", "i");
        fs::create_directories(dir.path() / "Saved Games");
        dir.write("Video/a.avi", "upper");
        dir.write("video/a.avi", "lower");
    }
    varnmoor_test::TempFolder dir;
};

TEST_F(GamePath, MapsSeparatorsAndMatchesNamesIgnoringCase) {
    struct Case {
        const char* game_path;
        fs::path expected;  // relative to the base
    };
    const Case cases[] = {
        {"\\Data\\start.qrv", "Data/start.qrv"},
        {"\\DATA\\Start.QRV", "Data/start.qrv"},
        {"\\icons\\qrvMouse6.ico", "icons/qrvMouse6.ICO"},
        {"Data/start.qrv", "Data/start.qrv"},
        {"\\\\Data\\\\\\start.qrv", "Data/start.qrv"},
        {"\\.\\Data\\.\\start.qrv", "Data/start.qrv"},
        // Missing components keep the given spelling so they can be created.
        {"\\Saved Games\\AutoSave1.btl", "Saved Games/AutoSave1.btl"},
        {"\\saved games\\New\\AAR.btl", "Saved Games/New/AAR.btl"},
        // Once a component is missing, later ones are not looked up (there is nothing below it).
        {"\\Missing\\data\\start.qrv", "Missing/data/start.qrv"},
        // The exact spelling wins over other spellings; otherwise the first in sorted order.
        {"\\video\\a.avi", "video/a.avi"},
        {"\\Video\\a.avi", "Video/a.avi"},
        {"\\VIDEO\\A.AVI", "Video/a.avi"},
        // A game path never leaves the base.
        {"\\..\\..\\Data\\start.qrv", "Data/start.qrv"},
        {"\\Data\\..\\icons\\QRVMOUSE6.ico", "icons/qrvMouse6.ICO"},
        {"", ""},
        {"\\", ""},
    };
    for (const Case& c : cases) {
        fs::path expected = c.expected.empty() ? dir.path() : dir.path() / c.expected;
        EXPECT_EQ(map_game_path(dir.path(), c.game_path), expected) << c.game_path;
    }
}

TEST_F(GamePath, MappedPathOpensTheExistingFile) {
    EXPECT_TRUE(fs::is_regular_file(map_game_path(dir.path(), "\\ICONS\\QRVMOUSE6.ICO")));
}

TEST_F(GamePath, ShowsPathsTheWayTheGameWritesThem) {
    struct Case {
        fs::path full;
        const char* shown;
    };
    const Case cases[] = {
        {dir.path() / "Saved Games" / "AutoSave1.btl", "\\Saved Games\\AutoSave1.btl"},
        {dir.path() / "Data" / "." / "start.qrv", "\\Data\\start.qrv"},
        {dir.path(), "\\"},
        {"/elsewhere/x.btl", "\\elsewhere\\x.btl"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(to_game_path(dir.path(), c.full), c.shown) << c.full;
    }
}

TEST_F(GamePath, ShownPathMapsBackToTheSameFile) {
    fs::path file = dir.path() / "icons" / "qrvMouse6.ICO";
    EXPECT_EQ(map_game_path(dir.path(), to_game_path(dir.path(), file)), file);
}

TEST_F(GamePath, AnUnusedPathNumbersANameThatIsTaken) {
    const fs::path folder = dir.path() / "Saved Games";
    const fs::path first = folder / "121004 DecFinal.btl";
    EXPECT_EQ(unused_path(first), first);
    dir.write("Saved Games/121004 DecFinal.btl", "first");
    EXPECT_EQ(unused_path(first), folder / "121004 DecFinal-2.btl");
    dir.write("Saved Games/121004 DecFinal-2.btl", "second");
    EXPECT_EQ(unused_path(first), folder / "121004 DecFinal-3.btl");
}

TEST(EqualIgnoringCase, ComparesAsciiLettersOnly) {
    EXPECT_TRUE(equal_ignoring_case("Saved Games", "SAVED games"));
    EXPECT_FALSE(equal_ignoring_case("Data", "Dat"));
    EXPECT_FALSE(equal_ignoring_case("a[", "A{"));  // '[' and '{' differ by the case bit
    EXPECT_FALSE(equal_ignoring_case("\xE9", "\xC9"));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::files
