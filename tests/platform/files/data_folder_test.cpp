#include "platform/files/data_folder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include "platform/files/install_folder.h"
#include "temp_folder.h"

namespace platform::files {
namespace {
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

TEST(DataFolder, TemporaryFallbackLiesBelowTheGivenFolder) {
    EXPECT_EQ(temporary_data_folder(fs::path("/var/tmp")), fs::path("/var/tmp/Kestrane/Varnmoor"));
    EXPECT_TRUE(temporary_data_folder().is_absolute());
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

}  // namespace
}  // namespace platform::files
