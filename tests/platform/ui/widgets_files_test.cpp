// The load dialog's lists: file patterns, walking the folder tree, the roots of the drive list.
#include <fstream>
#include <string>
#include <vector>

#include "platform/ui/keys.h"
#include "test_window_fixture.h"

namespace platform::ui::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

std::vector<std::string> rows(const ListBox& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
    return out;
}

TEST(FilePattern, MatchesWithoutRegardToCase) {
    struct Case {
        const char* patterns;
        const char* name;
        bool match;
    };
    const Case cases[] = {
        {"*.btl", "AutoSave1.btl", true},
        {"*.btl", "OLD.BTL", true},
        {"*.btl", "save.btl.bak", false},
        {"*.btl", "btl", false},
        {"*.raf;*.njg", "turn.NJG", true},
        {"*.raf;*.njg", "turn.raf", true},
        {"*.raf;*.njg", "turn.btl", false},
        {" *.raf ; *.njg ", "a.njg", true},
        {"*.*", "readme", true},
        {"week ?.btl", "Week 5.btl", true},
        {"week ?.btl", "week 12.btl", false},
        {"a*b*c", "aXXbYYc", true},
        {"a*b*c", "aXXbYY", false},
        {"", "x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(file_pattern_matches(c.patterns, c.name), c.match)
            << c.patterns << " / " << c.name;
}

class FilesTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        win.browse(folder.root());
    }
    SampleFolder folder{"files"};
};

TEST_F(FilesTest, FileListShowsTheFilesMatchingItsPattern) {
    struct Case {
        const char* pattern;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"*.btl", {"AAR.btl", "AutoSave1.btl", "Ruhr raid.BTL"}},
        {"*.raf;*.njg", {"Turn 3.NJG", "week 12.raf"}},
        {"*.NJG", {"Turn 3.NJG"}},
        {"*.*",
         {"AAR.btl", "AutoSave1.btl", "btl", "notes.txt", "readme", "Ruhr raid.BTL", "Turn 3.NJG",
          "week 12.raf"}},
        {"*.zip", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        win.File1.Pattern(c.pattern);
        EXPECT_EQ(rows(win.File1), c.names);
    }
}

TEST_F(FilesTest, FileListEventsAndFileName) {
    FileListBox& f = win.File1;
    f.PathChange = [&] { log.push_back("PathChange"); };
    f.PatternChange = [&] { log.push_back("PatternChange " + f.Pattern()); };
    f.Click = [&] { log.push_back("Click " + f.FileName()); };
    f.Pattern("*.btl");
    f.Pattern("*.btl");
    f.Path((folder.saved_games() / "Campaign 1943").string());
    f.Path((folder.saved_games() / "no such folder").string());
    EXPECT_EQ(rows(f), (std::vector<std::string>{"Week 5.btl"}));
    f.Path(folder.saved_games().string());
    driver.click_at(f, 10, 2 + f.row_height() + 3);
    driver.run();
    EXPECT_EQ(f.FileName(), "AutoSave1.btl");
    f.FileName("ruhr RAID.btl");
    EXPECT_EQ(f.ListIndex(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"PatternChange *.btl", "PathChange", "PathChange",
                                             "Click AutoSave1.btl", "Click Ruhr raid.BTL"}));
}

TEST_F(FilesTest, RefreshSeesNewFiles) {
    std::ofstream(folder.saved_games() / "New.btl") << "x";
    EXPECT_EQ(win.File1.ListCount(), 4);
    win.File1.Refresh();
    EXPECT_EQ(win.File1.ListCount(), 5);
}

TEST_F(FilesTest, DirListWalksDownAndUpByDoubleClicks) {
    DirListBox& dir = win.Dir1;
    dir.Change = [&] {
        log.push_back("Change");
        win.File1.Path(dir.Path());
    };
    EXPECT_EQ(rows(dir), (std::vector<std::string>{"Saved Games", "by e-mail", "Campaign 1943"}));
    EXPECT_EQ(dir.ListIndex(), 0);
    render::Point campaign = WidgetTest::row_point(dir, 2);
    driver.click_at(dir, campaign.x, campaign.y);
    driver.mouse(backend::InputEvent::Type::MouseDown,
                 backend::HeadlessDriver::at(dir, campaign.x, campaign.y), kLeftButton, 0, 2);
    driver.release_at(dir, campaign.x, campaign.y);
    driver.run();
    EXPECT_EQ(dir.Path(), (folder.saved_games() / "Campaign 1943").string());
    EXPECT_EQ(rows(dir), (std::vector<std::string>{"Saved Games", "Campaign 1943", "Archive"}));
    EXPECT_EQ(dir.ListIndex(), 1);
    EXPECT_EQ(rows(win.File1), (std::vector<std::string>{"Week 5.btl"}));
    // Down once more by keys, then back to the root.
    win.SetFocus(dir);
    driver.key(vk::Down);
    driver.key(vk::Return);
    driver.run();
    EXPECT_EQ(rows(dir), (std::vector<std::string>{"Saved Games", "Campaign 1943", "Archive"}));
    EXPECT_EQ(dir.ListIndex(), 2);
    driver.key(vk::Home);
    driver.key(vk::Return);
    driver.run();
    EXPECT_EQ(dir.Path(), folder.saved_games().string());
    EXPECT_EQ(log, (std::vector<std::string>{"Change", "Change", "Change"}));
}

TEST_F(FilesTest, DirListOutsideItsRootShowsTheWholeChain) {
    win.Dir1.Path(folder.root().string());
    std::vector<std::string> r = rows(win.Dir1);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.front(), "/");
    EXPECT_EQ(r.back(), "Saved Games") << "the only subfolder of the tree's top";
}

TEST_F(FilesTest, DriveListChoosesRootsByLabelPathOrContainedPath) {
    DriveListBox& drive = win.Drive1;
    drive.Change = [&] { log.push_back("Change " + drive.Text()); };
    drive.Drive(folder.root().string());
    drive.Drive("Data");
    drive.Drive((folder.saved_games() / "by e-mail").string());
    drive.Drive("/nowhere");
    EXPECT_EQ(drive.Drive(), folder.saved_games().string());
    EXPECT_EQ(log, (std::vector<std::string>{"Change Data", "Change Saved Games"}));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::ui::testing
