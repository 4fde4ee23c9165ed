// Wait_Milliseconds on the event loop's clock, and the 300 ms pause after a combat report.
#include "core/wait.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/game.h"
#include "core/messages.h"
#include "frontend/application_loop.h"
#include "platform/backend/headless.h"
#include "platform/render/font.h"
#include "platform/ui/application.h"

namespace core {
namespace {

class NoPictures : public platform::ui::PictureSource {
public:
    platform::ui::Picture resource(int) override { return nullptr; }
    platform::ui::Picture named(std::string_view) override { return nullptr; }
    platform::ui::Picture file(const std::filesystem::path&) override { return nullptr; }
};

class WaitTest : public ::testing::Test {
protected:
    platform::backend::HeadlessBackend backend;
    platform::render::FontCache fonts;
    NoPictures pictures;
    platform::ui::Application app{backend, fonts, pictures};
    frontend::ApplicationLoop loop{app};
    Game game{[this] {
        GameConfig config;
        config.event_loop = &loop;
        return config;
    }()};
};

TEST_F(WaitTest, WaitRunsTheLoopUntilTheTimeHasPassed) {
    const struct {
        double ms;
        int64_t at_least;
    } cases[] = {{0, 0}, {1, 1}, {300, 300}, {12.5, 13}};
    for (const auto& c : cases) {
        const int64_t start = backend.now_ms();
        const int frames = backend.frames_presented();
        Wait_Milliseconds(game, c.ms);
        EXPECT_GE(backend.now_ms() - start, c.at_least) << c.ms;
        EXPECT_GT(backend.frames_presented(), frames) << "no yield for " << c.ms;
    }
}

TEST_F(WaitTest, CallbacksQueuedOnTheLoopRunInsideTheWait) {
    bool ran = false;
    backend.push_callback([&ran] { ran = true; });
    Wait_Milliseconds(game, 50);
    EXPECT_TRUE(ran);
}

TEST_F(WaitTest, CombatReportPausesOnlyAtTheNormalAndFastSpeeds) {
    const struct {
        int speed;
        int64_t pause;
    } cases[] = {{1000, 300}, {200, 300}, {100, 0}, {10, 0}};
    for (const auto& c : cases) {
        game.Game_Speed = static_cast<int16_t>(c.speed);
        const int64_t start = backend.now_ms();
        game.Message_Text = "report";
        Post_Message(game);
        EXPECT_EQ(backend.now_ms() - start, c.pause) << c.speed;
    }
}

TEST(WaitWithoutLoopTest, ReturnsAtOnce) {
    Game game;
    Wait_Milliseconds(game, 300);
    game.Message_Text = "report";
    Post_Message(game);
    EXPECT_EQ(game.Combat_Reports.Items.size(), 1U);
}

}  // namespace
}  // namespace core
