// Input queued behind the click that closes a modal window reaches the window under it.
#include <string>

#include "core_fixture.h"
#include "platform/ui/image.h"

namespace platform::ui::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

class Box : public Form {
public:
    Box(Application& app, std::vector<std::string>& log) : Form(app, "frmBox"), m_log(log) {
        Move(200 * kTwipsPerPixel, 200 * kTwipsPerPixel, 100 * kTwipsPerPixel, 50 * kTwipsPerPixel);
        imgClose.Move(10, 10, 20, 20);
        imgClose.Click = [this] {
            m_log.push_back("close");
            Unload();
        };
    }
    Image& imgClose = add<Image>(*this, "imgClose");

private:
    std::vector<std::string>& m_log;
};

class Main : public PlainForm {
public:
    Main(Application& app, std::vector<std::string>& log) : PlainForm(app), m_log(log) {
        imgOpen.Move(10, 10, 20, 20);
        imgOther.Move(50, 10, 20, 20);
        imgOpen.Click = [this] {
            m_log.push_back("open");
            this->app().load<Box>(m_log).Show(1);
            m_log.push_back("resumed");
        };
        imgOther.Click = [this] { m_log.push_back("other"); };
    }
    Image& imgOpen = add<Image>(*this, "imgOpen");
    Image& imgOther = add<Image>(*this, "imgOther");

private:
    std::vector<std::string>& m_log;
};

TEST(ModalInputTest, ClicksQueuedBehindTheClosingClickAreNotLost) {
    std::vector<std::string> log;
    backend::HeadlessBackend backend;
    render::FontCache fonts;
    FakePictures pictures;
    Application app{backend, fonts, pictures};
    backend::HeadlessDriver driver{app, backend};

    Main& main = app.load<Main>(log);
    main.Show();
    driver.click(main.imgOpen);
    driver.call([&] {
        Box* box = app.loaded<Box>();
        ASSERT_NE(box, nullptr);
        // Both clicks arrive together, as fast typing or clicking delivers them.
        driver.click(box->imgClose);
        driver.click(main.imgOther);
        driver.click(main.imgOther);
    });
    driver.run();
    EXPECT_EQ(log, (std::vector<std::string>{"open", "close", "resumed", "other", "other"}));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::ui::testing
