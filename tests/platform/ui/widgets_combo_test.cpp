// ComboBox: Click from code and from the open list, Text without Click, the list over the screen.
#include <string>
#include <vector>

#include "platform/ui/combo_drop_down.h"
#include "platform/ui/keys.h"
#include "test_window_fixture.h"

namespace platform::ui::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

using Type = backend::InputEvent::Type;

class ComboTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        for (ComboBox* c : {&win.cboScenario, &win.cboLeader}) {
            c->Click = [this, c] {
                log.push_back(c->Name() + " Click " + std::to_string(c->ListIndex()));
            };
            c->Change = [this, c] { log.push_back(c->Name() + " Change " + c->Text()); };
        }
    }
    ComboDropDown* open_list() { return app.loaded<ComboDropDown>(); }
    // Queues a click on a row of the open list (called while it is open).
    void click_open_row(int row) {
        ComboDropDown* list = open_list();
        ASSERT_NE(list, nullptr);
        render::Rect r = list->list_rect();
        render::Point p{r.x + 20, r.y + 1 + row * list->row_height() + list->row_height() / 2};
        driver.mouse(Type::MouseMove, p, 0);
        driver.mouse(Type::MouseDown, p, kLeftButton);
        driver.mouse(Type::MouseUp, p, kLeftButton);
    }
};

TEST_F(ComboTest, ListIndexFromCodeRaisesClickAndTextFromCodeDoesNot) {
    struct Case {
        const char* name;
        ComboBox* combo;
        std::function<void(ComboBox&)> act;
        int list_index;
        std::string text;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"list: ListIndex",
         &win.cboScenario,
         [](ComboBox& c) { c.ListIndex(2); },
         2,
         "Spring 1944",
         {"cboScenario Click 2"}},
        {"list: same ListIndex again",
         &win.cboScenario,
         [](ComboBox& c) { c.ListIndex(1); },
         1,
         "Winter 1943-44",
         {}},
        {"list: ListIndex -1 empties Text",
         &win.cboScenario,
         [](ComboBox& c) { c.ListIndex(-1); },
         -1,
         "",
         {"cboScenario Click -1"}},
        {"list: Text picks its row quietly",
         &win.cboScenario,
         [](ComboBox& c) { c.Text("spring 1944"); },
         2,
         "Spring 1944",
         {}},
        {"list: Text not in the list is ignored",
         &win.cboScenario,
         [](ComboBox& c) { c.Text("Summer 1945"); },
         1,
         "Winter 1943-44",
         {}},
        {"edit: ListIndex",
         &win.cboLeader,
         [](ComboBox& c) { c.ListIndex(0); },
         0,
         "Ashby",
         {"cboLeader Click 0"}},
        {"edit: Text of a row",
         &win.cboLeader,
         [](ComboBox& c) { c.Text("Kestrel"); },
         2,
         "Kestrel",
         {"cboLeader Change Kestrel"}},
        {"edit: free Text",
         &win.cboLeader,
         [](ComboBox& c) { c.Text("Nobody"); },
         -1,
         "Nobody",
         {"cboLeader Change Nobody"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        win.cboScenario.ListIndex(1);
        win.cboLeader.Text("Air Marshal Ashby");
        log.clear();
        c.act(*c.combo);
        EXPECT_EQ(c.combo->ListIndex(), c.list_index);
        EXPECT_EQ(c.combo->Text(), c.text);
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(ComboTest, RowIdsAndSortedInsertion) {
    ComboBox& c = win.cboLeader;  // sorted
    c.AddItem("Blake");
    c.ItemData(c.NewIndex(), 77);
    EXPECT_EQ(c.NewIndex(), 1);
    EXPECT_EQ(c.List(1), "Blake");
    c.RemoveItem(0);
    EXPECT_EQ(c.ItemData(0), 77);
    EXPECT_EQ(win.cboScenario.ItemData(1), 44);
}

TEST_F(ComboTest, ClickingOpensTheListAndARowChoosesIt) {
    bool shown_over_the_screen = false;
    driver.click(win.cboScenario);
    driver.call([&] {
        ComboDropDown* list = open_list();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->Visible());
        EXPECT_EQ(list->highlighted(), 1) << "the list opens on the current row";
        // The list lies over the combos and text boxes below and is drawn above them.
        render::Rect r = list->list_rect();
        EXPECT_EQ(r.y, win.cboScenario.screen_origin().y + win.cboScenario.Height());
        render::Point row1{r.x + 150, r.y + 1 + list->row_height() + 2};
        const render::Bitmap& frame = app.render_frame();
        // The window shows around the list: the open list hides nothing but itself.
        shown_over_the_screen = frame.pixel(row1.x, row1.y) == render::rgb(0, 0, 128) &&
                                frame.pixel(1010, 20) == win.lblTitle.BackColor();
        click_open_row(3);
    });
    driver.run();
    EXPECT_TRUE(shown_over_the_screen);
    EXPECT_EQ(win.cboScenario.ListIndex(), 3);
    EXPECT_EQ(win.cboScenario.Text(), "The long winter");
    EXPECT_EQ(log, (std::vector<std::string>{"cboScenario Click 3"}));
    EXPECT_EQ(open_list(), nullptr) << "the list is gone once closed";
}

TEST_F(ComboTest, ChoosingTheShownRowAgainStillRaisesClick) {
    driver.click(win.cboScenario);
    driver.call([&] { click_open_row(1); });
    driver.run();
    EXPECT_EQ(log, (std::vector<std::string>{"cboScenario Click 1"}));
}

TEST_F(ComboTest, APressOutsideTheOpenListClosesItWithoutAChoice) {
    int button_clicks = 0;
    win.cmdOK.Click = [&] { ++button_clicks; };
    driver.click(win.cboScenario);
    driver.call([&] { driver.click(win.cmdOK); });
    driver.run();
    EXPECT_EQ(open_list(), nullptr);
    EXPECT_EQ(win.cboScenario.ListIndex(), 1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(button_clicks, 0) << "the press that closes the list goes no further";
}

TEST_F(ComboTest, TheEditableComboOpensOnlyFromItsButton) {
    ComboBox& c = win.cboLeader;
    driver.click_at(c, 20, c.Height() / 2);
    driver.run();
    EXPECT_EQ(open_list(), nullptr);
    EXPECT_EQ(app.focused(), &c);
    render::Rect b = c.button_rect();
    driver.click_at(c, b.x + b.w / 2, b.y + b.h / 2);
    driver.call([&] { click_open_row(3); });
    driver.run();
    EXPECT_EQ(c.Text(), "Moorcroft");
    EXPECT_EQ(log, (std::vector<std::string>{"cboLeader Click 3"}));
}

TEST_F(ComboTest, KeysChangeTheChoiceOfTheClosedAndTheOpenList) {
    ComboBox& c = win.cboScenario;
    win.SetFocus(c);
    driver.key(vk::Down);
    driver.key(vk::Down);
    driver.key(vk::Down);  // already on the last row
    driver.key(vk::Up);
    driver.run();
    EXPECT_EQ(log, (std::vector<std::string>{"cboScenario Click 2", "cboScenario Click 3",
                                             "cboScenario Click 2"}));
    log.clear();
    driver.key(vk::F4);
    driver.call([&] {
        ASSERT_NE(open_list(), nullptr);
        driver.key(vk::Up);
        driver.key(vk::Up);
        driver.key(vk::Return);
    });
    driver.run();
    EXPECT_EQ(c.ListIndex(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"cboScenario Click 0"}));
    log.clear();
    driver.key(vk::Down, kAltMask);
    driver.call([&] {
        driver.key(vk::Down);
        driver.key(vk::Escape);
    });
    driver.run();
    EXPECT_EQ(c.ListIndex(), 0) << "Escape keeps the old choice";
    EXPECT_TRUE(log.empty());
}

TEST_F(ComboTest, TypingInTheEditableComboRaisesChange) {
    ComboBox& c = win.cboLeader;
    c.Text("");
    win.SetFocus(c);
    log.clear();
    driver.type("Ash");
    driver.run();
    EXPECT_EQ(c.Text(), "Ash");
    EXPECT_EQ(c.ListIndex(), -1);
    driver.type("by");
    driver.run();
    EXPECT_EQ(c.ListIndex(), 0) << "a typed text that names a row points at it";
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(log.back(), "cboLeader Change Ashby");
}

TEST_F(ComboTest, ALetterJumpsToTheNextRowStartingWithIt) {
    ComboBox& c = win.cboScenario;
    win.SetFocus(c);
    driver.type("t");
    driver.type("w");
    driver.type("x");
    driver.run();
    EXPECT_EQ(c.ListIndex(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"cboScenario Click 3", "cboScenario Click 1"}));
}

TEST_F(ComboTest, TimersKeepFiringWhileTheListIsOpen) {
    win.tmrClock.Enabled(true);
    driver.click(win.cboScenario);
    driver.call([&] {
        driver.advance(3000);
        driver.call([&] { click_open_row(0); });
    });
    driver.run();
    EXPECT_EQ(win.ticks, 3);
    EXPECT_EQ(win.cboScenario.ListIndex(), 0);
}

TEST_F(ComboTest, ALongListScrollsAndOpensAboveWhenThereIsNoRoomBelow) {
    ComboBox& c = win.cboScenario;
    for (int i = 0; i < 20; ++i) c.AddItem("Extra " + std::to_string(i));
    c.Move(c.Left(), 740, c.Width(), c.Height());
    render::Rect r = c.list_rect_on_screen();
    EXPECT_EQ(r.bottom(), 740) << "above the combo";
    EXPECT_EQ(r.h, 2 + c.ListRows() * app.fonts().line_height(c.Font()));
    int top_row_drawn = -1;
    driver.click(c);
    driver.call([&] {
        driver.key(vk::End);
        driver.call([&] {
            // The last row is on view at the bottom of the list, so the top shows a later row.
            ComboDropDown* list = open_list();
            ASSERT_NE(list, nullptr);
            top_row_drawn = list->row_at(list->list_rect().x + 5, list->list_rect().y + 3);
            driver.key(vk::Return);
        });
    });
    driver.run();
    EXPECT_EQ(top_row_drawn, c.ListCount() - c.ListRows());
    EXPECT_EQ(c.ListIndex(), c.ListCount() - 1);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::ui::testing
