#include "platform/files/data_folder.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include "platform/files/install_folder.h"
#include "temp_folder.h"

namespace platform::files {
namespace {
namespace VARNMOOR_UNITY_ID {
namespace fs = std::filesystem;
using Env = std::optional<std::string>;

TEST(DataFolder, FollowsTheXdgRules) {
    struct Case {
        const char* name;
        Env xdg_data_home;
        Env home;
        std::optional<fs::path> expected;
    };
    const Case cases[] = {
        {"data home set", "/xdg", "/home/p", fs::path("/xdg/Kestrane/Varnmoor")},
        {"data home unset", std::nullopt, "/home/p",
         fs::path("/home/p/.local/share/Kestrane/Varnmoor")},
        {"relative data home ignored", "rel/xdg", "/home/p",
         fs::path("/home/p/.local/share/Kestrane/Varnmoor")},
        {"nothing usable", std::nullopt, std::nullopt, std::nullopt},
        {"only relative values", "xdg", "home", std::nullopt},
        {"data home without home", "/xdg", std::nullopt, fs::path("/xdg/Kestrane/Varnmoor")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(xdg_data_folder(c.xdg_data_home, c.home), c.expected) << c.name;
    }
}

TEST(DataFolder, FallbackIsAPersistentFolderInTheHomeFolder) {
    EXPECT_EQ(fallback_data_folder(std::string("/home/p")), fs::path("/home/p/.varnmoor"));
    // Without $HOME the user database still knows this user's home.
    auto from_database = fallback_data_folder(std::nullopt);
    ASSERT_TRUE(from_database);
    EXPECT_TRUE(from_database->is_absolute());
    EXPECT_EQ(from_database->filename(), ".varnmoor");
}

// The temporary folder is a last resort in a folder every user can write to: it is made private,
// and one somebody else prepared is refused.
TEST(DataFolder, PrivateTemporaryFolderIsOursAndClosedToOthers) {
    varnmoor_test::TempFolder dir;
    const fs::path expected = dir.path() / ("varnmoor-" + std::to_string(::getuid()));

    auto made = private_temporary_folder(dir.path());
    ASSERT_EQ(made, expected);
    EXPECT_EQ(fs::status(expected).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(private_temporary_folder(dir.path()), expected) << "an existing private folder";

    fs::permissions(expected, fs::perms::others_all, fs::perm_options::add);
    EXPECT_EQ(private_temporary_folder(dir.path()), std::nullopt) << "open to others";
    fs::remove(expected);

    const fs::path elsewhere = dir.path() / "elsewhere";
    fs::create_directory(elsewhere);
    fs::permissions(elsewhere, fs::perms::owner_all, fs::perm_options::replace);
    fs::create_directory_symlink(elsewhere, expected);
    EXPECT_EQ(private_temporary_folder(dir.path()), std::nullopt) << "a symbolic link";
}

TEST(DataFolder, EmptyEnvironmentValueCountsAsUnset) {
    ::setenv("VARNMOOR_TEST_EMPTY", "", 1);
    ::setenv("VARNMOOR_TEST_SET", "/x", 1);
    EXPECT_EQ(environment_value("VARNMOOR_TEST_EMPTY"), std::nullopt);
    EXPECT_EQ(environment_value("VARNMOOR_TEST_SET"), Env("/x"));
    EXPECT_EQ(environment_value("VARNMOOR_TEST_NEVER_SET"), std::nullopt);
}

TEST(DataFolder, EnsureFolderCreatesMissingParentsAndRefusesAFileInTheWay) {
    varnmoor_test::TempFolder dir;
    fs::path nested = *xdg_data_folder(dir.path().string(), std::nullopt) / "Saved Games";
    EXPECT_TRUE(ensure_folder(nested));
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(ensure_folder(nested));  // already there

    fs::path blocked = dir.write("file", "x") / "sub";
    std::error_code error;
    EXPECT_FALSE(ensure_folder(blocked, error));
    EXPECT_TRUE(error);
}

TEST(InstallFolder, PrefersTheBuildTreeThenTheInstalledShareFolder) {
    varnmoor_test::TempFolder dir;
    fs::path bin = dir.path() / "bin";
    fs::create_directories(bin);
    EXPECT_EQ(find_install_folder(bin), std::nullopt);

    fs::create_directories(dir.path() / "share" / "varnmoor");
    EXPECT_EQ(find_install_folder(bin), dir.path() / "share" / "varnmoor");

    fs::create_directories(bin / "game");
    EXPECT_EQ(find_install_folder(bin), bin / "game");
}

TEST(InstallFolder, ExecutablePathNamesThisProgram) {
    fs::path exe = executable_path();
    ASSERT_FALSE(exe.empty());
    EXPECT_TRUE(fs::is_regular_file(exe));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::files
