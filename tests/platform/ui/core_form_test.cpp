// Forms: loading, modal loops with timers, unloading with a veto, unloading from inside.
#include <string>

#include "core_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/timer.h"

namespace platform::ui::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

// Counts how often forms of this type were built and loaded, through the test's log.
class CountedForm : public PlainForm {
public:
    CountedForm(Application& app, std::vector<std::string>& log) : PlainForm(app), m_log(log) {
        m_log.push_back("construct");
        imgOK.Move(10, 10, 20, 20);
        imgOK.Click = [this] {
            m_log.push_back("ok click");
            Unload();
            // The form is unloaded but still alive until this handler has returned.
            m_log.push_back(Loaded() ? "still loaded" : "unloaded, handler goes on");
        };
    }
    ~CountedForm() override { m_log.push_back("destroy"); }
    void Form_Load() override {
        m_log.push_back("load");
        imgOK.Tag("changed at run time");
    }
    void Form_QueryUnload(int& Cancel, int UnloadMode) override {
        m_log.push_back("query " + std::to_string(UnloadMode));
        Cancel = refuse_query;
    }
    void Form_Unload(int& Cancel) override {
        m_log.push_back("unload");
        Cancel = refuse_unload;
    }
    int refuse_query = 0;
    int refuse_unload = 0;
    Image& imgOK = add<Image>(*this, "imgOK");

private:
    std::vector<std::string>& m_log;
};

using FormTest = CoreTest;

TEST_F(FormTest, LoadBuildsOnceAndRunsFormLoadOnce) {
    CountedForm& a = app.load<CountedForm>(log);
    CountedForm& b = app.load<CountedForm>(log);
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(log, (std::vector<std::string>{"construct", "load"}));
    EXPECT_TRUE(a.Loaded());
    EXPECT_FALSE(a.Visible());
}

TEST_F(FormTest, EitherUnloadHandlerCanVeto) {
    struct Case {
        int refuse_query, refuse_unload;
        bool unloads;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {1, 0, false, {"query 1"}},
        {0, 1, false, {"query 1", "unload"}},
        {0, 0, true, {"query 1", "unload", "destroy"}},
    };
    for (const Case& c : cases) {
        CountedForm& form = app.load<CountedForm>(log);
        form.Show();
        log.clear();
        form.refuse_query = c.refuse_query;
        form.refuse_unload = c.refuse_unload;
        EXPECT_EQ(form.Unload(), c.unloads);
        app.DoEvents();  // an unloaded form is destroyed by the loop
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(app.loaded<CountedForm>() != nullptr, !c.unloads);
        if (!c.unloads) {
            form.refuse_query = form.refuse_unload = 0;
            form.Unload();
            app.DoEvents();
        }
    }
}

TEST_F(FormTest, ClosingTheRealWindowAsksWithControlMenuMode) {
    CountedForm& form = app.load<CountedForm>(log);
    form.Show();
    form.refuse_query = 1;
    driver.close_window();
    driver.run();
    EXPECT_EQ(log.back(), "query 0");
    EXPECT_FALSE(app.quitting());
    form.refuse_query = 0;
    driver.close_window();
    driver.run();
    EXPECT_TRUE(app.quitting());
    EXPECT_EQ(app.loaded<CountedForm>(), nullptr);
}

TEST_F(FormTest, FormUnloadingItselfFromItsOwnClickIsSafeAndReloadsFresh) {
    CountedForm& form = app.load<CountedForm>(log);
    form.Show();
    EXPECT_EQ(form.imgOK.Tag(), "changed at run time");
    driver.click(form.imgOK);
    driver.run();
    EXPECT_EQ(log, (std::vector<std::string>{"construct", "load", "ok click", "query 1", "unload",
                                             "unloaded, handler goes on", "destroy"}));
    EXPECT_EQ(app.loaded<CountedForm>(), nullptr);
    log.clear();
    CountedForm& again = app.load<CountedForm>(log);
    EXPECT_EQ(log, (std::vector<std::string>{"construct", "load"}));
    EXPECT_FALSE(again.Visible());
}

// A modal box that closes itself after its own timer has ticked three times.
class ModalBox : public Form {
public:
    ModalBox(Application& app, std::vector<std::string>& log) : Form(app, "frmBox") {
        Move(100 * kTwipsPerPixel, 100 * kTwipsPerPixel, 50 * kTwipsPerPixel, 50 * kTwipsPerPixel);
        tmrClose.Interval(250);
        tmrClose.Timer = [this, &log] {
            log.push_back("box tick " + std::to_string(this->app().now_ms()));
            if (++ticks == 3) Unload();
        };
    }
    int ticks = 0;
    TimerControl& tmrClose = add<TimerControl>(*this, "tmrClose");
};

class TimedForm : public PlainForm {
public:
    TimedForm(Application& app, std::vector<std::string>& log) : PlainForm(app) {
        tmrFast.Interval(100);
        tmrSlow.Interval(300);
        tmrFast.Timer = [this, &log] {
            log.push_back("fast " + std::to_string(this->app().now_ms()));
        };
        tmrSlow.Timer = [this, &log] {
            log.push_back("slow " + std::to_string(this->app().now_ms()));
        };
        picOpen.Move(0, 0, 50, 50);
        picOpen.Click = [this, &log] {
            log.push_back("open");
            ModalBox& box = this->app().load<ModalBox>(log);
            box.Show(1);
            log.push_back("resumed " + std::to_string(this->app().now_ms()));
        };
    }
    TimerControl& tmrFast = add<TimerControl>(*this, "tmrFast");
    TimerControl& tmrSlow = add<TimerControl>(*this, "tmrSlow");
    PictureBox& picOpen = add<PictureBox>(*this, "picOpen");
};

TEST_F(FormTest, ModalLoopKeepsTimersFiringAndTheCallerResumesAfterIt) {
    TimedForm& form = app.load<TimedForm>(log);
    form.Show();
    driver.advance(50);
    driver.click(form.picOpen);
    driver.run();
    // Timers due at the same moment fire in the order they were started.
    EXPECT_EQ(log, (std::vector<std::string>{"open", "fast 100", "fast 200", "fast 300", "slow 300",
                                             "box tick 300", "fast 400", "fast 500", "box tick 550",
                                             "fast 600", "slow 600", "fast 700", "fast 800",
                                             "box tick 800", "resumed 800"}));
    EXPECT_EQ(app.loaded<ModalBox>(), nullptr);
    EXPECT_EQ(app.modal_form(), nullptr);
}

TEST_F(FormTest, ModalBoxAnsweredByTheScript) {
    TimedForm& form = app.load<TimedForm>(log);
    form.tmrFast.Enabled(false);
    form.tmrSlow.Enabled(false);
    form.Show();
    driver.click(form.picOpen);
    driver.call([&] {
        ModalBox* box = app.loaded<ModalBox>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(app.modal_form(), box);
        box->tmrClose.Enabled(false);
        driver.call([box] { box->Hide(); });
    });
    driver.run();
    EXPECT_EQ(log, (std::vector<std::string>{"open", "resumed 0"}));
}

TEST_F(FormTest, ModalWindowNobodyAnswersStopsTheTestInsteadOfHanging) {
    TimedForm& form = app.load<TimedForm>(log);
    form.tmrFast.Enabled(false);
    form.tmrSlow.Enabled(false);
    ModalBox& box = app.load<ModalBox>(log);
    box.tmrClose.Enabled(false);
    EXPECT_THROW(box.Show(1), backend::HeadlessStall);
    EXPECT_EQ(app.modal_form(), nullptr);
    EXPECT_FALSE(box.is_modal());
}

TEST_F(FormTest, TopMostFormsStayAboveTheOthers) {
    class Red : public Form {
    public:
        explicit Red(Application& app) : Form(app, "frmRed") {
            Move(0, 0, 100 * kTwipsPerPixel, 100 * kTwipsPerPixel);
            BackColor(render::rgb(255, 0, 0));
        }
    };
    class Green : public Form {
    public:
        explicit Green(Application& app) : Form(app, "frmGreen") {
            Move(50 * kTwipsPerPixel, 0, 100 * kTwipsPerPixel, 100 * kTwipsPerPixel);
            BackColor(render::rgb(0, 255, 0));
        }
    };
    Red& red = app.load<Red>();
    red.TopMost(true);
    red.Show();
    Green& green = app.load<Green>();
    green.Show();  // shown later, but not on top
    EXPECT_EQ(frame_pixel(75, 50), render::rgb(255, 0, 0));
    EXPECT_EQ(app.control_at(75, 50), &red);
    red.TopMost(false);
    EXPECT_EQ(frame_pixel(75, 50), render::rgb(0, 255, 0));
    EXPECT_EQ(app.control_at(75, 50), &green);
    red.ZOrder(0);
    EXPECT_EQ(frame_pixel(75, 50), render::rgb(255, 0, 0));
    red.ZOrder(1);
    EXPECT_EQ(app.control_at(75, 50), &green);
}

TEST_F(FormTest, GeometryInTwipsAndMaximising) {
    PlainForm& form = app.load<PlainForm>();
    form.Move(150, 300, 4500, 3000);
    EXPECT_EQ(form.ScaleWidth(), 300);
    EXPECT_EQ(form.ScaleHeight(), 200);
    EXPECT_EQ(form.screen_rect(), (render::Rect{10, 20, 300, 200}));
    form.WindowState(2);
    EXPECT_TRUE(backend.full_screen());
    EXPECT_EQ(form.screen_rect(), (render::Rect{0, 0, kScreenWidth, kScreenHeight}));
    form.WindowState(0);
    EXPECT_FALSE(backend.full_screen());
}

// A control kept in front stays above its siblings whatever they are brought to, and above those
// added after it; it still yields to nothing but another kept in front.
TEST_F(FormTest, AControlKeptInFrontStaysAboveItsSiblings) {
    PlainForm& form = app.load<PlainForm>();
    form.Move(0, 0, 200 * kTwipsPerPixel, 100 * kTwipsPerPixel);
    form.Show();
    auto& menu = form.add<PictureBox>(form, "picMenu");
    menu.Move(0, 0, 100, 50);
    menu.BackColor(render::rgb(255, 0, 0));
    menu.KeepInFront(true);
    auto& list = form.add<PictureBox>(form, "picList");
    list.Move(50, 0, 100, 50);
    list.BackColor(render::rgb(0, 255, 0));
    EXPECT_EQ(app.control_at(75, 25), &menu) << "added later, still below";
    list.ZOrder(0);
    EXPECT_EQ(frame_pixel(75, 25), render::rgb(255, 0, 0));
    EXPECT_EQ(app.control_at(75, 25), &menu);
    EXPECT_EQ(app.control_at(125, 25), &list);
    menu.ZOrder(1);
    EXPECT_EQ(app.control_at(75, 25), &menu) << "sent back, still above the others";
    menu.KeepInFront(false);
    list.ZOrder(0);
    EXPECT_EQ(app.control_at(75, 25), &list);
}

TEST_F(FormTest, MousePointerGoesToTheBackend) {
    PlainForm& form = app.load<PlainForm>();
    form.Show();
    app.MousePointer(MousePointer::Hourglass);
    EXPECT_EQ(backend.cursor().kind, backend::Cursor::Kind::Hourglass);
    Picture icon = pictures.resource(7);
    app.MousePointer(MousePointer::Custom, icon, 3, 4);
    EXPECT_EQ(backend.cursor().kind, backend::Cursor::Kind::Picture);
    EXPECT_EQ(backend.cursor().picture, &icon->pixels());
    EXPECT_EQ(backend.cursor().hot_x, 3);
    app.MousePointer(MousePointer::Default);
    form.MousePointer(MousePointer::Cross);
    driver.move(form);
    driver.run();
    EXPECT_EQ(backend.cursor().kind, backend::Cursor::Kind::Cross);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::ui::testing
