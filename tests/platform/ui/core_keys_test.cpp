// Keys: the form's preview before the focused control, swallowing, and typed characters.
#include <string>

#include "core_fixture.h"
#include "platform/ui/picture_box.h"

namespace platform::ui::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

class KeyForm : public PlainForm {
public:
    KeyForm(Application& app, std::vector<std::string>& log) : PlainForm(app) {
        picFocus.Move(10, 10, 50, 50);
        for (Control* c : {static_cast<Control*>(this), static_cast<Control*>(&picFocus)}) {
            std::string n = c->Name();
            c->KeyDown = [&log, n](int& key, int shift) {
                log.push_back(n + " down " + std::to_string(key) + " " + std::to_string(shift));
            };
            c->KeyUp = [&log, n](int& key, int) {
                log.push_back(n + " up " + std::to_string(key));
            };
            c->KeyPress = [&log, n](int& ascii) {
                log.push_back(n + " press " + std::to_string(ascii));
            };
        }
    }
    PictureBox& picFocus = add<PictureBox>(*this, "picFocus");
};

class KeysTest : public CoreTest {
protected:
    KeyForm& form = app.load<KeyForm>(log);
    void SetUp() override {
        form.Show();
        form.SetFocus(form.picFocus);
    }
};

TEST_F(KeysTest, WithoutPreviewOnlyTheFocusedControlHearsKeys) {
    driver.key(vk::F2, kCtrlMask);
    driver.run();
    EXPECT_EQ(log, (std::vector<std::string>{"picFocus down 113 2", "picFocus up 113"}));
}

TEST_F(KeysTest, PreviewSeesKeysFirstAndMaySwallowThem) {
    form.KeyPreview(true);
    // The form keeps F5 and the letter 'x' for itself, and lets everything else through.
    form.KeyDown = [&](int& key, int) {
        log.push_back("form down " + std::to_string(key));
        if (key == vk::F5) key = 0;
    };
    form.KeyPress = [&](int& ascii) {
        log.push_back("form press " + std::to_string(ascii));
        if (ascii == 'x') ascii = 0;
    };
    driver.key_down(vk::F5);
    driver.key_down(vk::F6);
    driver.type("xy");
    driver.run();
    EXPECT_EQ(log,
              (std::vector<std::string>{"form down 116", "form down 117", "picFocus down 117 0",
                                        "form press 120", "form press 121", "picFocus press 121"}));
}

TEST_F(KeysTest, TypedTextArrivesAsWindows1252Codes) {
    driver.type("a\xE9\x80");  // a, e acute, euro sign
    driver.run();
    EXPECT_EQ(log, (std::vector<std::string>{"picFocus press 97", "picFocus press 233",
                                             "picFocus press 128"}));
}

TEST_F(KeysTest, EnterEscapeAndBackspaceAlsoRaiseKeyPress) {
    struct Case {
        int key;
        int ascii;
    };
    for (Case c : {Case{vk::Return, 13}, Case{vk::Escape, 27}, Case{vk::Back, 8}}) {
        log.clear();
        driver.key_down(c.key);
        driver.run();
        EXPECT_EQ(log, (std::vector<std::string>{"picFocus down " + std::to_string(c.key) + " 0",
                                                 "picFocus press " + std::to_string(c.ascii)}));
    }
}

TEST_F(KeysTest, WithNoFocusedControlTheFormGetsTheKeys) {
    app.set_focus(nullptr);
    driver.key_down('A');
    driver.run();
    EXPECT_EQ(log, (std::vector<std::string>{"frmTest down 65 0"}));
}

// A window kept on top over the form, as a radio or a status window is: while nothing has the
// focus it takes the keys only when it does something with them.
TEST_F(KeysTest, WithNoFocusedControlATopWindowDeafToKeysLetsThemThrough) {
    PlainForm& top = app.load<PlainForm>();
    top.TopMost(true);
    top.Show();
    app.set_focus(nullptr);
    driver.key_down('A');
    driver.run();
    EXPECT_EQ(log, (std::vector<std::string>{"frmTest down 65 0"}));

    log.clear();
    top.KeyDown = [this](int& key, int) { log.push_back("top down " + std::to_string(key)); };
    driver.key_down('B');
    driver.run();
    EXPECT_EQ(log, (std::vector<std::string>{"top down 66"}));
}

TEST_F(KeysTest, DisabledFocusedControlPassesKeysToNobodyButThePreview) {
    form.picFocus.Enabled(false);
    form.KeyPreview(true);
    driver.key_down('B');
    driver.run();
    EXPECT_EQ(log, (std::vector<std::string>{"frmTest down 66 0"}));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::ui::testing
