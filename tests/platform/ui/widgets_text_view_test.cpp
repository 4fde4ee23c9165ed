// TextView: wrapping that keeps every word, scrolling by keys and bar, loading files.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/ui/classic_look.h"
#include "platform/ui/keys.h"
#include "platform/ui/rtf_text.h"
#include "test_window_fixture.h"

namespace platform::ui::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

class TextViewTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        std::string text;
        for (int i = 1; i <= 40; ++i)
            text += "Night " + std::to_string(i) +
                    ": the bomber stream crossed the coast at "
                    "twenty past one and met the fighters over the marker flares.\r\n";
        view.Text(text);
        win.SetFocus(view);
    }
    TextView& view = win.txtDiary;
};

TEST_F(TextViewTest, WrappedLinesFitAndKeepEveryWord) {
    int width = view.Width() - 4 - 4 - 16;  // borders, padding, scroll bar
    std::string joined;
    for (int i = 0; i < view.LineCount(); ++i) {
        EXPECT_LE(look::text_width(fonts, view.Font(), view.line(i)), width) << view.line(i);
        joined += view.line(i) + " ";
    }
    EXPECT_EQ(words(joined), words(view.Text()));
    EXPECT_GT(view.LineCount(), 40) << "long lines wrap";
}

TEST_F(TextViewTest, AWordWiderThanTheViewIsCut) {
    view.Text(std::string(200, 'W'));
    ASSERT_GT(view.LineCount(), 1);
    std::string joined;
    for (int i = 0; i < view.LineCount(); ++i) joined += view.line(i);
    EXPECT_EQ(joined, std::string(200, 'W'));
}

TEST_F(TextViewTest, LineBreaksOfEveryKindAndEmptyLines) {
    view.Text("one\r\ntwo\nthree\rfour\r\n\r\nsix\r\n");
    std::vector<std::string> lines;
    for (int i = 0; i < view.LineCount(); ++i) lines.push_back(view.line(i));
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "four", "", "six"}));
}

TEST_F(TextViewTest, KeysScrollByLinesAndPages) {
    int page = view.page_lines() - 1;
    int last = view.LineCount() - view.page_lines();
    struct Step {
        int key;
        int top;
    };
    const Step steps[] = {
        {vk::Down, 1},    {vk::PageDown, 1 + page},  {vk::Up, page}, {vk::End, last},
        {vk::Down, last}, {vk::PageUp, last - page}, {vk::Home, 0},  {vk::Up, 0}};
    for (const Step& s : steps) {
        driver.key(s.key);
        driver.run();
        EXPECT_EQ(view.TopLine(), s.top) << "after key " << s.key;
    }
}

TEST_F(TextViewTest, TheWheelScrollsThreeLinesANotch) {
    const int last = view.LineCount() - view.page_lines();
    const struct {
        int notches;
        int top;
    } turns[] = {{-1, 3}, {-2, 9}, {1, 6}, {-1000, last}, {1000, 0}};
    for (const auto& turn : turns) {
        driver.wheel(view, turn.notches);
        driver.run();
        EXPECT_EQ(view.TopLine(), turn.top) << "after " << turn.notches << " notches";
    }
}

TEST_F(TextViewTest, TheScrollBarScrolls) {
    int bar_x = view.Width() - 2 - 8;
    driver.click_at(view, bar_x, view.Height() - 6);
    driver.run();
    EXPECT_EQ(view.TopLine(), 1);
    driver.click_at(view, bar_x, view.Height() - 24);
    driver.run();
    EXPECT_EQ(view.TopLine(), 1 + view.page_lines());
    view.scroll_to_end();
    EXPECT_EQ(view.TopLine(), view.LineCount() - view.page_lines());
    view.Text("short");
    EXPECT_EQ(view.TopLine(), 0);
    view.scroll_lines(5);
    EXPECT_EQ(view.TopLine(), 0) << "nothing to scroll";
}

TEST_F(TextViewTest, LoadFileTakesUtf8OrWindows1252AndReportsFailure) {
    fs::path dir = fs::temp_directory_path() / ("varnmoor-textview-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"plain", "Week 1\n", "Week 1\n"},
        {"windows-1252", "caf\xE9 \x80", "caf\xE9 \x80"},
        {"utf-8", "caf\xC3\xA9 \xE2\x82\xAC", "caf\xE9 \x80"},
        {"utf-8 with its mark",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9",
         "caf\xE9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path p = dir / "diary.txt";
        std::ofstream(p, std::ios::binary) << c.bytes;
        ASSERT_TRUE(view.LoadFile(p));
        EXPECT_EQ(view.Text(), c.text);
    }
    EXPECT_FALSE(view.LoadFile(dir / "missing.txt"));
    EXPECT_EQ(view.Text(), "caf\xE9") << "a failed load leaves the text alone";
    fs::remove_all(dir);
}

TEST(RtfText, KeepsTheTextAndDropsTheFormatting) {
    struct Case {
        const char* name;
        const char* rtf;
        std::string text;
    };
    const Case cases[] = {
        {"paragraphs and tables",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hello\\par World\\par}", "Hello\r\nWorld"},
        {"escapes", "{\\rtf1 caf\\'e9 \\{x\\} \\\\}", "caf\xE9 {x} \\"},
        {"unicode with a fallback", "{\\rtf1\\uc1 \\u8364?5}",
         "\x80"
         "5"},
        {"unicode outside Windows-1252", "{\\rtf1 a\\u937?b}", "ab"},
        {"ignorable destination", "{\\rtf1 {\\*\\generator Writer;}Text}", "Text"},
        {"colour table", "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}x}", "x"},
        {"tabs", "{\\rtf1 a\\tab b}", "a\tb"},
        {"source line breaks", "{\\rtf1 one\r\ntwo}", "onetwo"},
        {"styles dropped", "{\\rtf1 \\b bold\\b0  plain}", "bold plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(is_rtf(c.rtf));
        EXPECT_EQ(rtf_to_text(c.rtf), c.text);
    }
    EXPECT_FALSE(is_rtf("plain {\\rtf1"));
}

TEST_F(TextViewTest, LoadFileShowsTheTextOfARichTextDocument) {
    fs::path p =
        fs::temp_directory_path() / ("varnmoor-rtf-" + std::to_string(::getpid()) + ".rtf");
    std::ofstream(p, std::ios::binary) << "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Plan the "
                                          "raid\\par Mind the moon}";
    ASSERT_TRUE(view.LoadFile(p));
    EXPECT_EQ(view.Text(), "Plan the raid\r\nMind the moon");
    fs::remove(p);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::ui::testing
