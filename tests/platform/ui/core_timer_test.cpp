// Timers: when they start counting again, re-entry, order, and waits on the virtual clock; and
// the watches that look at something outside the windows until it is done.
#include <string>

#include "core_fixture.h"
#include "platform/ui/timer.h"

namespace platform::ui::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

class TimerForm : public PlainForm {
public:
    explicit TimerForm(Application& app) : PlainForm(app) {}
    TimerControl& tmrA = add<TimerControl>(*this, "tmrA");
    TimerControl& tmrB = add<TimerControl>(*this, "tmrB");
};

class TimerTest : public CoreTest {
protected:
    TimerForm& form = app.load<TimerForm>();
};

// What happens to a 100 ms timer started at 0 when, at 50 ms, the code does something to it.
TEST_F(TimerTest, RestartRules) {
    struct Case {
        const char* what;
        std::function<void(TimerControl&)> act;
        std::vector<int64_t> ticks;  // within the first 400 ms
    };
    const Case cases[] = {
        {"nothing", [](TimerControl&) {}, {100, 200, 300, 400}},
        {"enable while running", [](TimerControl& t) { t.Enabled(true); }, {100, 200, 300, 400}},
        {"disable and enable",
         [](TimerControl& t) {
             t.Enabled(false);
             t.Enabled(true);
         },
         {150, 250, 350}},
        {"same interval again", [](TimerControl& t) { t.Interval(100); }, {150, 250, 350}},
        {"new interval", [](TimerControl& t) { t.Interval(200); }, {250}},
        {"interval 0", [](TimerControl& t) { t.Interval(0); }, {}},
        {"disable", [](TimerControl& t) { t.Enabled(false); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend::HeadlessBackend b;
        Application a(b, fonts, pictures);
        TimerForm& f = a.load<TimerForm>();
        std::vector<int64_t> ticks;
        f.tmrA.Timer = [&] { ticks.push_back(a.now_ms()); };
        f.tmrA.Interval(100);
        a.Wait(50);
        c.act(f.tmrA);
        a.Wait(350);
        EXPECT_EQ(ticks, c.ticks);
    }
}

TEST_F(TimerTest, EnablingAStoppedTimerStartsItsCountThen) {
    std::vector<int64_t> ticks;
    form.tmrA.Enabled(false);
    form.tmrA.Interval(100);
    form.tmrA.Timer = [&] { ticks.push_back(app.now_ms()); };
    app.Wait(70);
    form.tmrA.Enabled(true);
    app.Wait(200);
    EXPECT_EQ(ticks, (std::vector<int64_t>{170, 270}));
}

TEST_F(TimerTest, HandlerRunningANestedWaitIsNotReentered) {
    std::vector<std::string> events;
    int depth = 0;
    form.tmrA.Interval(100);
    form.tmrA.Timer = [&] {
        events.push_back("A in " + std::to_string(app.now_ms()) + " depth " +
                         std::to_string(++depth));
        if (events.size() == 1) app.Wait(350);  // long past several due times
        --depth;
    };
    form.tmrB.Interval(100);
    form.tmrB.Timer = [&] { events.push_back("B " + std::to_string(app.now_ms())); };
    app.Wait(500);
    // B keeps ticking inside A's wait; A fires once more, late, after its handler returned.
    EXPECT_EQ(events, (std::vector<std::string>{"A in 100 depth 1", "B 100", "B 200", "B 300",
                                                "B 400", "A in 450 depth 1", "B 500"}));
}

TEST_F(TimerTest, DueTimersFireInOrderOfDueTime) {
    std::vector<std::string> events;
    form.tmrA.Interval(70);
    form.tmrB.Interval(30);
    form.tmrA.Timer = [&] { events.push_back("A " + std::to_string(app.now_ms())); };
    form.tmrB.Timer = [&] { events.push_back("B " + std::to_string(app.now_ms())); };
    app.Wait(150);
    EXPECT_EQ(events, (std::vector<std::string>{"B 30", "B 60", "A 70", "B 90", "B 120", "A 140",
                                                "B 150"}));
}

TEST_F(TimerTest, TimersOfAnUnloadedFormStop) {
    int ticks = 0;
    form.tmrA.Interval(10);
    form.tmrA.Timer = [&] { ++ticks; };
    app.Wait(25);
    EXPECT_EQ(ticks, 2);
    form.Unload();
    app.Wait(100);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(app.loaded<TimerForm>(), nullptr);
}

// A watch looks from every loop until it is done, outlives the forms and is never re-entered
// while a look of its own runs a nested loop (a box it shows).
TEST_F(TimerTest, WatchLooksUntilDoneFromEveryLoopAndIsNotReentered) {
    std::vector<std::string> events;
    int looks = 0;
    app.watch(100, [&] {
        ++looks;
        events.push_back("W " + std::to_string(app.now_ms()));
        if (looks == 2) app.Wait(250);  // a nested loop inside the look
        return looks == 4;
    });
    form.Unload();
    EXPECT_EQ(app.watches(), 1u);
    app.Wait(1000);
    EXPECT_EQ(looks, 4);
    EXPECT_EQ(app.watches(), 0u) << "a watch that is done is let go";
    EXPECT_EQ(events, (std::vector<std::string>{"W 100", "W 200", "W 450", "W 550"}))
        << "looked every 100 ms, not inside its own nested loop, and no more once done";
    // The loop does not wait past a watch's time.
    int later = 0;
    app.watch(40, [&] { return ++later == 2; });
    app.Wait(100);
    EXPECT_EQ(later, 2);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::ui::testing
