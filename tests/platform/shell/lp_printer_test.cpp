// The CUPS client as the printer: the job's settings and title handed to `lp` with the text in
// a file it reads before it ends (a stand-in script plays `lp`), a refusal with lp's own words,
// and a missing `lp` told apart.
#include "platform/shell/lp_printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace platform::shell {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;

class LpPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("varnmoor_lp_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // An `lp` that writes its arguments, one a line, and the file it was given into `seen`, then
    // says `says` and ends with `exit_code`.
    fs::path stand_in_lp(int exit_code, const std::string& says) {
        const fs::path script = dir / "lp";
        const std::string seen = (dir / "seen").string();
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \""
                              << seen
                              << "\"\nfor a in \"$@\"; do last=\"$a\"; done\ncat \"$last\" > \""
                              << seen << ".text\"\necho '" << says << "'\nexit " << exit_code
                              << "\n";
        ::chmod(script.c_str(), 0755);
        return script;
    }
    std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir;
};

TEST_F(LpPrinterTest, HandsTheTextAndTheJobsSettingsToLp) {
    LpPrinter printer(stand_in_lp(0, "request id is Office-12 (1 file(s))").string());
    const PrintResult result =
        printer.print("War Diary\nK\xC3\xB6ln\n", PrintJob{"War Diary", 1, 1});
    EXPECT_TRUE(result.taken);
    EXPECT_EQ(result.message, "request id is Office-12 (1 file(s))");
    const std::string args = read(dir / "seen");
    EXPECT_EQ(args.substr(0, args.find("/")), "-n\n1\n-o\nnumber-up=1\n-t\nWar Diary\n");
    EXPECT_EQ(read(dir / "seen.text"), "War Diary\nK\xC3\xB6ln\n");
}

TEST_F(LpPrinterTest, ARefusalCarriesLpsOwnWords) {
    LpPrinter printer(stand_in_lp(1, "lp: Error - No default destination.").string());
    EXPECT_EQ(printer.print("text", PrintJob{"War Diary", 1, 1}),
              (PrintResult{false, "lp: Error - No default destination."}));
}

TEST_F(LpPrinterTest, AMissingLpIsARefusal) {
    LpPrinter printer((dir / "no-such-lp").string());
    const PrintResult result = printer.print("text", PrintJob{"War Diary", 1, 1});
    EXPECT_FALSE(result.taken);
    EXPECT_NE(result.message.find("not found"), std::string::npos);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::shell
