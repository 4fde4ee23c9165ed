// The document opener: missing documents refused alike by every opener, the desktop opener
// started detached with the document as its argument (a stand-in script plays the viewer), its
// exit status answering the request once it has ended, and an opener that cannot be run told
// apart from a refusal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/shell/desktop_opener.h"
#include "platform/shell/recording_opener.h"

namespace platform::shell {
namespace {
namespace VARNMOOR_UNITY_ID {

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

    // A viewer that writes the argument it got into `seen` and ends with `exit_code`; with
    // `wait_for_go` it first waits (at most 10 s) until the file `go` exists.
    fs::path stand_in_viewer(int exit_code = 0, bool wait_for_go = false) {
        const fs::path script = dir / "viewer";
        const std::string go = (dir / "go").string();
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << (dir / "seen").string()
                              << ".tmp\"\nmv \"" << (dir / "seen").string() << ".tmp\" \""
                              << (dir / "seen").string() << "\"\n"
                              << (wait_for_go ? "n=0; while [ ! -e \"" + go +
                                                    "\" ] && [ $n -lt 1000 ]; do sleep 0.01; "
                                                    "n=$((n+1)); done\n"
                                              : std::string())
                              << "exit " << exit_code << "\n";
        fs::permissions(script, fs::perms::owner_all);
        return script;
    }
    // The request's answer, looked for every 10 ms for at most 5 s of real time.
    static std::optional<OpenResult> awaited(OpenRequest request) {
        for (int i = 0; i < 500; ++i) {
            if (const auto answer = request.answer()) return answer;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return request.answer();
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
            // Answered at once, before anything is started.
            const std::optional<OpenResult> result = opener->open(path).answer();
            ASSERT_TRUE(result.has_value());
            EXPECT_EQ(*result, (OpenResult{kOpenFileNotFound, true}));
            EXPECT_FALSE(result->accepted());
        }
    }
    EXPECT_TRUE(recording.launched().empty());
    EXPECT_FALSE(fs::exists(dir / "seen"));
}

TEST_F(OpenerTest, DesktopOpenerHandsTheWholePathToTheViewerAndIsAnsweredWhenItEnds) {
    DesktopOpener opener(stand_in_viewer().string());
    OpenRequest request = opener.open(document);
    EXPECT_EQ(seen_argument(), fs::absolute(document).string());
    const std::optional<OpenResult> result = awaited(std::move(request));
    ASSERT_TRUE(result.has_value()) << "no answer within 5 s";
    EXPECT_TRUE(result->accepted());
    EXPECT_GT(result->code, 32);
}

// The opener's exit status is its answer: xdg-open ends with 3 when it finds no viewer, 4 when
// the one it found failed, 2 when the document is not there.
TEST_F(OpenerTest, TheOpenersExitStatusAnswersTheRequest) {
    const struct {
        int exit_code;
        OpenResult answer;
    } cases[] = {{0, {kOpenAccepted, true}},
                 {2, {kOpenFileNotFound, true}},
                 {3, {kOpenNoViewer, true}},
                 {4, {kOpenNoViewer, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exit_code);
        fs::remove(dir / "seen");
        DesktopOpener opener(stand_in_viewer(c.exit_code).string());
        EXPECT_EQ(awaited(opener.open(document)), c.answer);
        EXPECT_EQ(seen_argument(), fs::absolute(document).string());
    }
}

// While the opener runs (a viewer kept in front of it) the request has no answer, and the
// program goes on; the answer comes once it has ended.
TEST_F(OpenerTest, NoAnswerWhileTheOpenerRuns) {
    DesktopOpener opener(stand_in_viewer(3, true).string());
    OpenRequest request = opener.open(document);
    EXPECT_EQ(seen_argument(), fs::absolute(document).string());
    EXPECT_FALSE(request.answer().has_value());
    EXPECT_FALSE(request.answer().has_value());
    std::ofstream(dir / "go") << "go";
    EXPECT_EQ(awaited(std::move(request)), (OpenResult{kOpenNoViewer, true}));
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
        const std::optional<OpenResult> result = opener.open(document).answer();
        ASSERT_TRUE(result.has_value()) << "answered at once";
        EXPECT_FALSE(result->started);
        EXPECT_FALSE(result->accepted());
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
            EXPECT_EQ(opener->open_address(address).answer(), (OpenResult{kOpenNoViewer, true}));
        }
    }
    EXPECT_TRUE(recording.addresses().empty());
    EXPECT_FALSE(fs::exists(dir / "seen"));

    const std::optional<OpenResult> mail = awaited(desktop.open_address("mailto:"));
    ASSERT_TRUE(mail.has_value());
    EXPECT_TRUE(mail->accepted());
    EXPECT_EQ(seen_argument(), "mailto:");
    EXPECT_TRUE(recording.open_address("mailto:a@b.example").answer()->accepted());
    EXPECT_EQ(recording.addresses(), std::vector<std::string>{"mailto:a@b.example"});
}

TEST_F(OpenerTest, ProgramIsFoundOnThePath) {
    EXPECT_EQ(DesktopOpener::find_program("sh").value_or(fs::path()).filename(), "sh");
    EXPECT_FALSE(DesktopOpener::find_program("varnmoor-no-such-opener").has_value());
}

TEST_F(OpenerTest, RecordingOpenerRecordsInOrderAndAnswersAsScripted) {
    RecordingOpener opener;
    EXPECT_TRUE(opener.open(document).answer()->accepted());
    opener.answer({kOpenNoViewer, true});
    EXPECT_EQ(opener.open(document).answer(), (OpenResult{kOpenNoViewer, true}));
    opener.answer({0, false});
    EXPECT_FALSE(opener.open(document).answer()->started);
    // An answer after two looks without one, and none ever.
    opener.answer({kOpenNoViewer, true}, 2);
    OpenRequest later = opener.open(document);
    EXPECT_FALSE(later.answer().has_value());
    EXPECT_FALSE(later.answer().has_value());
    EXPECT_EQ(later.answer(), (OpenResult{kOpenNoViewer, true}));
    EXPECT_EQ(opener.looks(), 3);
    opener.never_answer();
    OpenRequest never = opener.open(document);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(never.answer().has_value());
    ASSERT_EQ(opener.launched().size(), 5u);
    for (const auto& path : opener.launched()) EXPECT_EQ(path, document);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::shell
