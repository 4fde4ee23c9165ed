// The document opener: missing documents refused alike by every opener, the desktop opener
// started detached with the document as its argument (a stand-in script plays the viewer), and
// an opener that cannot be run told apart from a refusal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/shell/desktop_opener.h"
#include "platform/shell/recording_opener.h"

namespace platform::shell {
namespace {

namespace fs = std::filesystem;

class OpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("varnmoor_opener_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        document = dir / "Help Document.html";
        std::ofstream(document) << "<html></html>";
    }
    void TearDown() override { fs::remove_all(dir); }

    // A viewer that writes the argument it got into `seen`.
    fs::path stand_in_viewer(int exit_code = 0) {
        const fs::path script = dir / "viewer";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << (dir / "seen").string()
                              << ".tmp\"\nmv \"" << (dir / "seen").string() << ".tmp\" \""
                              << (dir / "seen").string() << "\"\nexit " << exit_code << "\n";
        fs::permissions(script, fs::perms::owner_all);
        return script;
    }
    // What the stand-in viewer was given; it runs detached, so the test waits for its file.
    std::string seen_argument() {
        for (int i = 0; i < 500 && !fs::exists(dir / "seen"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(dir / "seen");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir;
    fs::path document;
};

TEST_F(OpenerTest, MissingDocumentIsRefusedWithTheFileCodeBeforeAnythingStarts) {
    RecordingOpener recording;
    DesktopOpener desktop(stand_in_viewer().string());
    for (DocumentOpener* opener :
         {static_cast<DocumentOpener*>(&recording), static_cast<DocumentOpener*>(&desktop)}) {
        for (const fs::path& path : {dir / "absent.html", dir, fs::path()}) {
            SCOPED_TRACE(path.string());
            const OpenResult result = opener->open(path);
            EXPECT_EQ(result, (OpenResult{kOpenFileNotFound, true}));
            EXPECT_FALSE(result.accepted());
        }
    }
    EXPECT_TRUE(recording.launched().empty());
    EXPECT_FALSE(fs::exists(dir / "seen"));
}

TEST_F(OpenerTest, DesktopOpenerHandsTheWholePathToTheViewerAndReturnsAtOnce) {
    // The viewer outlives the request: it is still to run when open() has returned.
    DesktopOpener opener(stand_in_viewer().string());
    const OpenResult result = opener.open(document);
    EXPECT_TRUE(result.accepted());
    EXPECT_GT(result.code, 32);
    EXPECT_EQ(seen_argument(), fs::absolute(document).string());
}

TEST_F(OpenerTest, ViewerThatFailsLaterStillCountsAsATakenRequest) {
    DesktopOpener opener(stand_in_viewer(3).string());
    EXPECT_TRUE(opener.open(document).accepted());
    EXPECT_EQ(seen_argument(), fs::absolute(document).string());
}

TEST_F(OpenerTest, OpenerThatCannotBeRunIsReportedAsNotStarted) {
    const fs::path not_executable = dir / "plain";
    std::ofstream(not_executable) << "#!/bin/sh\n";
    fs::permissions(not_executable, fs::perms::owner_read | fs::perms::owner_write);
    for (const std::string& program :
         {(dir / "no-such-viewer").string(), std::string("varnmoor-no-such-opener"),
          not_executable.string(), dir.string(), std::string()}) {
        SCOPED_TRACE(program);
        DesktopOpener opener(program);
        const OpenResult result = opener.open(document);
        EXPECT_FALSE(result.started);
        EXPECT_FALSE(result.accepted());
    }
}

TEST_F(OpenerTest, OnlyAMailAddressIsHandedToTheDesktop) {
    RecordingOpener recording;
    DesktopOpener desktop(stand_in_viewer().string());
    for (DocumentOpener* opener :
         {static_cast<DocumentOpener*>(&recording), static_cast<DocumentOpener*>(&desktop)}) {
        for (const char* address : {"", "mailto", "file:///etc/passwd", "http://x",
                                    "-mailto:", "mailto: x", "mailto:\n", "MAILTO:"}) {
            SCOPED_TRACE(address);
            EXPECT_EQ(opener->open_address(address), (OpenResult{kOpenNoViewer, true}));
        }
    }
    EXPECT_TRUE(recording.addresses().empty());
    EXPECT_FALSE(fs::exists(dir / "seen"));

    EXPECT_TRUE(desktop.open_address("mailto:").accepted());
    EXPECT_EQ(seen_argument(), "mailto:");
    EXPECT_TRUE(recording.open_address("mailto:a@b.example").accepted());
    EXPECT_EQ(recording.addresses(), std::vector<std::string>{"mailto:a@b.example"});
}

TEST_F(OpenerTest, ProgramIsFoundOnThePath) {
    EXPECT_EQ(DesktopOpener::find_program("sh").value_or(fs::path()).filename(), "sh");
    EXPECT_FALSE(DesktopOpener::find_program("varnmoor-no-such-opener").has_value());
}

TEST_F(OpenerTest, RecordingOpenerRecordsInOrderAndAnswersAsScripted) {
    RecordingOpener opener;
    EXPECT_TRUE(opener.open(document).accepted());
    opener.answer({kOpenNoViewer, true});
    EXPECT_EQ(opener.open(document), (OpenResult{kOpenNoViewer, true}));
    opener.answer({0, false});
    EXPECT_FALSE(opener.open(document).started);
    ASSERT_EQ(opener.launched().size(), 3u);
    for (const auto& path : opener.launched()) EXPECT_EQ(path, document);
}

}  // namespace
}  // namespace platform::shell
