// TextBox: typing through the handlers' filter, the length limit, editing keys, the password look.
#include <string>
#include <vector>

#include "platform/ui/keys.h"
#include "test_window_fixture.h"

namespace platform::ui::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

class TextBoxTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        txt.Text("");
        txt.Change = [this] { log.push_back(txt.Text()); };
        win.SetFocus(txt);
    }
    TextBox& txt = win.txtFileName;
};

TEST_F(TextBoxTest, TypingGoesThroughTheKeyPressFilterAndTheLimit) {
    struct Case {
        const char* name;
        int max_length;
        bool refuse_digits;
        std::string typed;  // Windows-1252
        std::string text;
    };
    const Case cases[] = {
        {"plain", 0, false, "Week 12", "Week 12"},
        {"digits refused", 0, true, "Week 12", "Week "},
        {"limit", 4, false, "AutoSave", "Auto"},
        {"limit counts what the filter let through", 4, true, "a1b2c3d4e", "abcd"},
        {"accented and euro", 0, false, "caf\xE9 \x80", "caf\xE9 \x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        txt.Text("");
        txt.MaxLength(c.max_length);
        txt.KeyPress = [&](int& ascii) {
            if (c.refuse_digits && ascii >= '0' && ascii <= '9') ascii = 0;
        };
        driver.type(c.typed);
        driver.run();
        EXPECT_EQ(txt.Text(), c.text);
    }
}

TEST_F(TextBoxTest, TextEventsAreConvertedAndForeignCharactersDropped) {
    backend::InputEvent event;
    event.type = backend::InputEvent::Type::Text;
    event.text = "\xC3\xA9t\xC3\xA9 \xCE\xA9\xE2\x82\xAC";  // "été Ω€" in UTF-8
    backend.push_input(event);
    driver.run();
    EXPECT_EQ(txt.Text(), "\xE9t\xE9 \x80");
}

TEST_F(TextBoxTest, EditingKeysMoveTheCaretAndDelete) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> keys;  // (key, shift)
        std::string text;
        int sel_start;
    };
    const Case cases[] = {
        {"backspace at the end", {{vk::Back, 0}}, "Lancaste", 8},
        {"home then delete", {{vk::Home, 0}, {vk::Delete, 0}}, "ancaster", 0},
        {"left twice then backspace", {{vk::Left, 0}, {vk::Left, 0}, {vk::Back, 0}}, "Lancaser", 6},
        {"backspace at the start does nothing", {{vk::Home, 0}, {vk::Back, 0}}, "Lancaster", 0},
        {"shift selection replaced by delete",
         {{vk::Home, 0}, {vk::Right, kShiftMask}, {vk::Right, kShiftMask}, {vk::Delete, 0}},
         "ncaster",
         0},
        {"end after home", {{vk::Home, 0}, {vk::End, 0}, {vk::Delete, 0}}, "Lancaster", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        txt.Text("");
        driver.type("Lancaster");
        for (auto [key, shift] : c.keys) driver.key(key, shift);
        driver.run();
        EXPECT_EQ(txt.Text(), c.text);
        EXPECT_EQ(txt.SelStart(), c.sel_start);
    }
}

TEST_F(TextBoxTest, TypingReplacesTheSelection) {
    txt.Text("Halifax");
    txt.SelStart(0);
    txt.SelLength(4);
    EXPECT_EQ(txt.SelText(), "Hali");
    driver.type("Wo");
    driver.run();
    EXPECT_EQ(txt.Text(), "Wofax");
}

TEST_F(TextBoxTest, ChangeIsRaisedForEveryEditAndForTextFromCode) {
    log.clear();
    driver.type("ab");
    driver.key(vk::Back);
    driver.key(vk::Left);  // no change
    driver.run();
    txt.Text("xyz");
    txt.Text("xyz");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "ab", "a", "xyz"}));
}

TEST_F(TextBoxTest, LockedBoxesAndUnfocusedBoxesTakeNoTyping) {
    txt.Text("Fixed");
    txt.Locked(true);
    driver.type("x");
    driver.key(vk::Back);
    driver.key(vk::Delete);
    driver.run();
    EXPECT_EQ(txt.Text(), "Fixed");
    txt.Locked(false);
    win.SetFocus(win.txtPassW);
    driver.type("x");
    driver.run();
    EXPECT_EQ(txt.Text(), "Fixed");
}

TEST_F(TextBoxTest, APasswordIsDrawnAsItsCharacter) {
    TextBox& pw = win.txtPassW;
    win.SetFocus(win.cmdOK);  // no caret in either picture
    pw.Text("abcd");
    render::Bitmap hidden = grab(pw);
    pw.PasswordChar(0);
    render::Bitmap plain = grab(pw);
    pw.Text("****");
    render::Bitmap stars = grab(pw);
    EXPECT_EQ(hidden, stars);
    EXPECT_NE(hidden, plain);
}

TEST_F(TextBoxTest, ABoxDisabledWithTheFocusShowsNoCaret) {
    txt.Text("Host");
    const render::Bitmap focused = grab(txt);
    win.SetFocus(win.cmdOK);
    EXPECT_NE(grab(txt), focused) << "the focused box shows its caret";
    txt.Enabled(false);
    const render::Bitmap disabled = grab(txt);
    // Disabled while it has the focus: the focus stays, the caret goes.
    txt.Enabled(true);
    win.SetFocus(txt);
    txt.Enabled(false);
    EXPECT_EQ(grab(txt), disabled);
    txt.Enabled(true);
    EXPECT_EQ(grab(txt), focused);
}

TEST_F(TextBoxTest, AClickPutsTheCaretBetweenCharacters) {
    txt.Text("WWWWWWWW");
    driver.click_at(txt, 3, txt.Height() / 2);
    driver.run();
    EXPECT_EQ(txt.SelStart(), 0);
    driver.click_at(txt, txt.Width() - 4, txt.Height() / 2);
    driver.run();
    EXPECT_EQ(txt.SelStart(), 8);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::ui::testing
