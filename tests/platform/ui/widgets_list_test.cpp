// ListBox: selection by mouse and keys in each multi-select mode, row ids, scrolling, columns.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/classic_look.h"
#include "platform/ui/keys.h"
#include "test_window_fixture.h"

namespace platform::ui::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

class ListTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        lst.Click = [this] { log.push_back("Click " + std::to_string(lst.ListIndex())); };
    }
    std::vector<int> selected() const {
        std::vector<int> rows;
        for (int i = 0; i < lst.ListCount(); ++i)
            if (lst.Selected(i)) rows.push_back(i);
        return rows;
    }
    ListBox& lst = win.lstUnits;
};

struct ClickStep {
    int row;
    int shift;
};
struct MultiCase {
    const char* name;
    int mode;
    std::vector<ClickStep> clicks;
    std::vector<int> selected;
    int list_index;
};

TEST_F(ListTest, MouseSelectionFollowsTheMultiSelectMode) {
    const MultiCase cases[] = {
        {"single keeps one row", 0, {{1, 0}, {4, kCtrlMask}, {3, kShiftMask}}, {3}, 3},
        {"simple toggles each clicked row", 1, {{1, 0}, {4, 0}, {6, 0}, {4, 0}}, {1, 6}, 4},
        {"simple ignores shift and ctrl", 1, {{2, kShiftMask}, {5, kCtrlMask}}, {2, 5}, 5},
        {"extended plain click selects one", 2, {{1, 0}, {5, 0}}, {5}, 5},
        {"extended shift selects a range", 2, {{2, 0}, {5, kShiftMask}}, {2, 3, 4, 5}, 5},
        {"extended shift range upwards", 2, {{6, 0}, {3, kShiftMask}}, {3, 4, 5, 6}, 3},
        {"extended ctrl toggles", 2, {{1, 0}, {3, kCtrlMask}, {1, kCtrlMask}}, {3}, 1},
        {"extended ctrl+shift adds a range",
         2,
         {{0, 0}, {6, kCtrlMask}, {8, kCtrlMask | kShiftMask}},
         {0, 6, 7, 8},
         8},
        {"extended shift range replaces the last",
         2,
         {{2, 0}, {5, kShiftMask}, {3, kShiftMask}},
         {2, 3},
         3},
    };
    for (const MultiCase& c : cases) {
        SCOPED_TRACE(c.name);
        lst.MultiSelect(c.mode);
        lst.ListIndex(-1);
        log.clear();
        for (const ClickStep& step : c.clicks) click_row(lst, step.row, step.shift);
        driver.run();
        EXPECT_EQ(selected(), c.selected);
        EXPECT_EQ(lst.SelCount(), int(c.selected.size()));
        EXPECT_EQ(lst.ListIndex(), c.list_index);
        EXPECT_EQ(log.size(), c.clicks.size()) << "one Click for each selection change";
    }
}

TEST_F(ListTest, DraggingMovesASingleSelectionAndStretchesAnExtendedOne) {
    struct Case {
        int mode;
        std::vector<int> selected;
    };
    for (const Case& c : {Case{0, {4}}, Case{1, {1}}, Case{2, {1, 2, 3, 4}}}) {
        SCOPED_TRACE(c.mode);
        lst.MultiSelect(c.mode);
        lst.ListIndex(-1);
        render::Point from = row_point(lst, 1), to = row_point(lst, 4);
        driver.press_at(lst, from.x, from.y);
        driver.move_at(lst, to.x, (from.y + to.y) / 2, kLeftButton);
        driver.move_at(lst, to.x, to.y, kLeftButton);
        driver.release_at(lst, to.x, to.y);
        driver.run();
        EXPECT_EQ(selected(), c.selected);
    }
}

TEST_F(ListTest, ClickingTheSelectedRowAgainRaisesNoClick) {
    click_row(lst, 2);
    click_row(lst, 2);
    driver.run();
    EXPECT_EQ(log, (std::vector<std::string>{"Click 2"}));
}

TEST_F(ListTest, ListIndexMinusOneClearsTheSelectionAndRaisesClickOnce) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        lst.MultiSelect(mode);
        lst.ListIndex(3);
        lst.Selected(5, true);
        log.clear();
        lst.ListIndex(-1);
        lst.ListIndex(-1);
        EXPECT_EQ(lst.ListIndex(), -1);
        EXPECT_EQ(lst.SelCount(), 0);
        EXPECT_EQ(log, (std::vector<std::string>{"Click -1"}));
    }
}

TEST_F(ListTest, SettingListIndexFromCodeRaisesClickOnlyOnChange) {
    lst.ListIndex(4);
    lst.ListIndex(4);
    lst.ListIndex(99);  // outside the list: ignored
    EXPECT_EQ(log, (std::vector<std::string>{"Click 4"}));
    EXPECT_EQ(lst.ListIndex(), 4);
}

TEST_F(ListTest, RowIdsSurviveSortingAndRemoval) {
    lst.Clear();
    lst.Sorted(true);
    const std::vector<std::pair<std::string, int>> rows = {
        {"Lancaster", 3}, {"anson", 1},    {"Wellington", 6}, {"halifax", 2},
        {"Stirling", 5},  {"Mosquito", 4}, {"Whitley", 7}};
    for (const auto& [text, id] : rows) {
        lst.AddItem(text);
        lst.ItemData(lst.NewIndex(), id);
    }
    // Case is ignored in the order, so the ids come out 1..7.
    for (int i = 0; i < lst.ListCount(); ++i) EXPECT_EQ(lst.ItemData(i), i + 1) << lst.List(i);
    lst.ListIndex(4);   // Stirling
    lst.RemoveItem(1);  // halifax
    lst.RemoveItem(4);  // Wellington, now that halifax has gone
    std::vector<int> ids;
    for (int i = 0; i < lst.ListCount(); ++i) ids.push_back(lst.ItemData(i));
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 4, 5, 7}));
    EXPECT_EQ(lst.List(lst.ListIndex()), "Stirling") << "the current row follows its row";
    // Sorting a list that was filled unsorted keeps ids and the current row on their rows.
    lst.Clear();
    lst.Sorted(false);
    for (const auto& [text, id] : rows) {
        lst.AddItem(text);
        lst.ItemData(lst.NewIndex(), id);
    }
    lst.ListIndex(0);
    lst.Sorted(true);
    for (int i = 0; i < lst.ListCount(); ++i) EXPECT_EQ(lst.ItemData(i), i + 1);
    EXPECT_EQ(lst.List(lst.ListIndex()), "Lancaster");
}

TEST_F(ListTest, AddAndRemoveKeepTheCurrentRowOnItsText) {
    lst.ListIndex(3);
    std::string current = lst.List(3);
    lst.AddItem("First", 0);
    EXPECT_EQ(lst.List(lst.ListIndex()), current);
    lst.RemoveItem(0);
    EXPECT_EQ(lst.List(lst.ListIndex()), current);
    lst.RemoveItem(lst.ListIndex());
    EXPECT_EQ(lst.ListIndex(), -1);
    EXPECT_EQ(log.size(), 1u) << "adding and removing raise no Click";
}

TEST_F(ListTest, ArrowKeysMoveTheSelectionAndScrollItIntoView) {
    win.SetFocus(lst);
    lst.ListIndex(0);
    log.clear();
    int page = lst.visible_rows();
    ASSERT_LT(page, lst.ListCount()) << "the design must overflow";
    for (int i = 0; i < page; ++i) driver.key(vk::Down);
    driver.run();
    EXPECT_EQ(lst.ListIndex(), page);
    EXPECT_EQ(lst.TopIndex(), 1) << "the current row is the last on view";
    driver.key(vk::Home);
    driver.run();
    EXPECT_EQ(lst.ListIndex(), 0);
    EXPECT_EQ(lst.TopIndex(), 0);
    driver.key(vk::End);
    driver.key(vk::Up);
    driver.run();
    EXPECT_EQ(lst.ListIndex(), lst.ListCount() - 2);
    EXPECT_EQ(log.size(), size_t(page + 3));
}

TEST_F(ListTest, ExtendedSelectionGrowsWithShiftArrows) {
    lst.MultiSelect(2);
    win.SetFocus(lst);
    click_row(lst, 2);
    driver.key(vk::Down, kShiftMask);
    driver.key(vk::Down, kShiftMask);
    driver.run();
    EXPECT_EQ(selected(), (std::vector<int>{2, 3, 4}));
    driver.key(vk::Down);
    driver.run();
    EXPECT_EQ(selected(), (std::vector<int>{5}));
}

TEST_F(ListTest, ScrollBarArrowsAndTrackMoveTheRowsUnderTheMouse) {
    for (int i = 0; i < 20; ++i) lst.AddItem("Reserve flight " + std::to_string(i));
    int page = lst.visible_rows();
    int bar_x = lst.Width() - 2 - 8;
    driver.click_at(lst, bar_x, lst.Height() - 6);  // the down arrow
    driver.click_at(lst, bar_x, lst.Height() - 6);
    driver.run();
    EXPECT_EQ(lst.TopIndex(), 2);
    EXPECT_EQ(lst.ListIndex(), -1) << "scrolling selects nothing";
    click_row(lst, 2);  // now the top row on view
    driver.run();
    EXPECT_EQ(lst.ListIndex(), 2);
    driver.click_at(lst, bar_x, lst.Height() - 24);  // the track below the thumb: a page down
    driver.run();
    EXPECT_EQ(lst.TopIndex(), 2 + page);
    driver.click_at(lst, bar_x, 6);  // the up arrow
    driver.run();
    EXPECT_EQ(lst.TopIndex(), 1 + page);
}

// The wheel scrolls the list under the pointer three rows a notch, within its ends, and leaves
// the selection alone; over a control that does not scroll it does nothing.
TEST_F(ListTest, TheWheelScrollsTheListUnderThePointer) {
    for (int i = 0; i < 50; ++i) lst.AddItem("Squadron " + std::to_string(i));
    click_row(lst, 1);
    driver.run();
    log.clear();
    const int last_top = lst.ListCount() - lst.visible_rows();
    const struct {
        int notches;
        int top;
    } turns[] = {{-1, 3}, {-2, 9}, {1, 6}, {-100, last_top}, {100, 0}};
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.notches);
        driver.wheel(lst, turn.notches);
        driver.run();
        EXPECT_EQ(lst.TopIndex(), turn.top);
    }
    EXPECT_EQ(lst.ListIndex(), 1);
    EXPECT_TRUE(log.empty()) << "the wheel chose a row";

    driver.wheel(lst, -2);
    driver.wheel(win.shpTarget, -2);
    driver.wheel(win.cmdOK, 1);
    driver.run();
    EXPECT_EQ(lst.TopIndex(), 6) << "only the turn over the list scrolled it";
}

TEST_F(ListTest, DraggingTheThumbScrolls) {
    int bar_x = lst.Width() - 2 - 8;
    driver.press_at(lst, bar_x, 22);  // the thumb sits at the top of the track
    driver.move_at(lst, bar_x, lst.Height(), kLeftButton);
    driver.release_at(lst, bar_x, lst.Height());
    driver.run();
    EXPECT_EQ(lst.TopIndex(), lst.ListCount() - lst.visible_rows());
}

TEST_F(ListTest, DoubleClickRaisesDblClickOnTheChosenRow) {
    lst.DblClick = [this] { log.push_back("DblClick " + std::to_string(lst.ListIndex())); };
    render::Point p = row_point(lst, 3);
    driver.double_click(lst);  // the centre
    driver.run();
    log.clear();
    driver.press_at(lst, p.x, p.y);
    driver.release_at(lst, p.x, p.y);
    driver.mouse(backend::InputEvent::Type::MouseDown, backend::HeadlessDriver::at(lst, p.x, p.y),
                 kLeftButton, 0, 2);
    driver.release_at(lst, p.x, p.y);
    driver.run();
    EXPECT_EQ(log, (std::vector<std::string>{"Click 3", "DblClick 3"}));
}

// Dark pixels of the frame in a column range of one row of the list.
int ink_between(const render::Bitmap& frame, const ListBox& list, int row, int x0, int x1) {
    render::Point o = list.screen_origin();
    int rh = list.row_height();
    int count = 0;
    for (int y = o.y + 2 + row * rh; y < o.y + 2 + (row + 1) * rh; ++y)
        for (int x = o.x + 2 + x0; x < o.x + 2 + x1; ++x)
            if (frame.pixel(x, y).r < 128) ++count;
    return count;
}

TEST_F(ListTest, TabsDrawColumnsAtTheStops) {
    lst.Clear();
    lst.set_tab_stops({100, 200});
    lst.AddItem("A\tB\tC");
    lst.AddItem("A\t\tC");  // an empty middle column keeps the last one at its stop
    const render::Bitmap& frame = app.render_frame();
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        EXPECT_GT(ink_between(frame, lst, row, 0, 14), 0);
        EXPECT_EQ(ink_between(frame, lst, row, 16, 100), 0);
        EXPECT_EQ(ink_between(frame, lst, row, 116, 200), 0);
        EXPECT_GT(ink_between(frame, lst, row, 200, 214), 0);
    }
    EXPECT_GT(ink_between(frame, lst, 0, 100, 114), 0);
    EXPECT_EQ(ink_between(frame, lst, 1, 100, 114), 0);
}

// The first column of a row, counted from the row's text start, where dark ink appears after
// `from`; -1 when there is none.
int first_ink(const render::Bitmap& frame, const ListBox& list, int row, int from) {
    for (int x = from; x < list.Width() - 20; ++x)
        if (ink_between(frame, list, row, x, x + 1) > 0) return x;
    return -1;
}

TEST_F(ListTest, TabsWithoutStopsFallEveryEightAverageCharacters) {
    lst.Clear();
    lst.set_tab_stops({});
    lst.AddItem("A\tB");
    lst.AddItem("A\t\tB");
    lst.AddItem("WWWWWWWWWWWW\tB");  // wider than one step: on to the following one
    const render::Bitmap& frame = app.render_frame();
    int one = first_ink(frame, lst, 0, 12);
    int two = first_ink(frame, lst, 1, 12);
    ASSERT_GT(one, 0);
    int step = two - one;
    EXPECT_GE(step, 36);
    EXPECT_LE(step, 60);
    int text_end = look::text_width(fonts, lst.Font(), "WWWWWWWWWWWW");
    int after_wide = first_ink(frame, lst, 2, text_end + 4);
    EXPECT_EQ(after_wide, one + step * (text_end / step)) << "the next stop past the text";
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::ui::testing
