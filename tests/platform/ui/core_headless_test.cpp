// The headless backend: its script, its virtual clock and its snapshots.
#include <filesystem>

#include "core_fixture.h"
#include "platform/ui/picture_box.h"

namespace platform::ui::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

TEST(HeadlessBackendTest, WaitingMovesTheClockOnlyAsFarAsTheScriptAllows) {
    backend::HeadlessBackend b;
    std::vector<std::string> seen;
    b.push_advance(100);
    b.push_callback([&] { seen.push_back("callback at " + std::to_string(b.now_ms())); });
    backend::InputEvent key;
    key.type = backend::InputEvent::Type::KeyDown;
    key.key = vk::Return;
    b.push_input(key);

    backend::InputEvent e;
    EXPECT_FALSE(b.poll(e)) << "the clock must reach 100 first";
    b.wait_until(40);
    EXPECT_EQ(b.now_ms(), 40);
    b.wait_until(1000);  // the advance ends at 100
    EXPECT_EQ(b.now_ms(), 100);
    ASSERT_TRUE(b.poll(e));  // runs the callback on the way to the key
    EXPECT_EQ(e.key, vk::Return);
    EXPECT_EQ(seen, (std::vector<std::string>{"callback at 100"}));
    EXPECT_TRUE(b.script_empty());
    b.wait_until(250);  // nothing scripted: time simply passes
    EXPECT_EQ(b.now_ms(), 250);
    EXPECT_THROW(b.wait_until(Application::kForever), backend::HeadlessStall);
}

TEST(HeadlessBackendTest, PendingInputEndsAWaitAtOnce) {
    backend::HeadlessBackend b;
    backend::InputEvent move;
    move.x = 12;
    move.y = 34;
    b.push_input(move);
    b.wait_until(Application::kForever);
    EXPECT_EQ(b.now_ms(), 0);
    backend::InputEvent e;
    ASSERT_TRUE(b.poll(e));
    EXPECT_EQ(b.mouse_position(), (render::Point{12, 34}));
}

using SnapshotTest = CoreTest;

TEST_F(SnapshotTest, LastFrameIsKeptAndWrittenAsPng) {
    PlainForm& form = app.load<PlainForm>();
    form.BackColor(render::rgb(10, 20, 30));
    PictureBox& pic = form.add<PictureBox>(form, "picSnap");
    pic.Move(50, 50, 20, 20);
    pic.BackColor(render::rgb(200, 100, 0));
    form.Show();
    app.DoEvents();
    const render::Bitmap& frame = backend.last_frame();
    ASSERT_EQ(frame.width(), kScreenWidth);
    EXPECT_EQ(frame.pixel(5, 5), render::rgb(10, 20, 30));
    EXPECT_EQ(frame.pixel(60, 60), render::rgb(200, 100, 0));
    EXPECT_EQ(frame.pixel(500, 500), render::kBlack);

    const auto png = std::filesystem::path(::testing::TempDir()) / "core_snapshot.png";
    ASSERT_TRUE(backend.snapshot(png));
    auto back = render::load_bitmap(png);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(*back == frame);
    std::filesystem::remove(png);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::ui::testing
