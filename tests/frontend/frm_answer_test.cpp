// The question box: its buttons for each set, the words they leave, the close box, the title
// looks and the style reset, the faces and sounds, and the caller waiting while timers run.
#include "frontend/frm_answer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "frontend_fixture.h"
#include "platform/ui/timer.h"

namespace frontend::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace render = platform::render;
using platform::audio::AudioCall;
using platform::audio::AudioCallKind;

class AnswerBoxTest : public FrontendTest {
protected:
    // Asks the question in the Answer_ variables; `while_open` runs once the box is up and must
    // queue whatever closes it.
    void ask(const std::function<void(frmAnswer&)>& while_open) {
        driver.call([this, while_open] {
            frmAnswer* box = app.loaded<frmAnswer>();
            ASSERT_NE(box, nullptr) << "the question box is not up";
            while_open(*box);
        });
        Show_Question_Box(game);
        EXPECT_EQ(app.loaded<frmAnswer>(), nullptr) << "the box is still loaded";
    }
    void set_question(const std::string& buttons, const std::string& text = "Are you sure?",
                      const std::string& title = kTitleVarnmoor) {
        game.Answer_Buttons = buttons;
        game.Answer_Text = text;
        game.Answer_Title = title;
    }
};

TEST_F(AnswerBoxTest, EachButtonSetShowsItsButtonsSideBySideFromAFreshLayout) {
    // Left edge of Cancel, OK, Yes and No; -1 hidden.
    const struct {
        const char* buttons;
        const char* title;
        int left[4];
    } cases[] = {
        {"Yes/No", "  Varnmoor", {-1, -1, 88, 216}},
        {"OK", "  Command Message", {-1, 152, -1, -1}},
        {"OK/Cancel", "  Varnmoor PBEM", {216, 88, -1, -1}},
        {"Yes/No", "  Varnmoor Multiplayer", {-1, -1, 88, 216}},
        {"yes/no", "  File Error!", {-1, -1, -1, -1}},
        {"", "  Varnmoor", {-1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons);
        set_question(c.buttons, std::string("Text for ") + c.title, c.title);
        ask([&](frmAnswer& box) {
            EXPECT_EQ(box.lblTopic.Caption(), c.title);
            EXPECT_EQ(box.lblTopic.Width(), frmAnswer::kInnerWidth);
            EXPECT_EQ(box.lblMsg.Caption(), std::string("Text for ") + c.title);
            int right_of_last = 0;
            for (int i : {frmAnswer::kOK, frmAnswer::kYes, frmAnswer::kCancel, frmAnswer::kNo}) {
                const auto& button = box.imgButton[i];
                EXPECT_EQ(button.Visible(), c.left[i] >= 0) << "button " << i;
                if (!button.Visible()) continue;
                EXPECT_EQ(button.Left(), c.left[i]) << "button " << i;
                EXPECT_EQ(button.Top(), 64) << "button " << i;
                EXPECT_GE(button.Left(), right_of_last) << "buttons overlap";
                right_of_last = button.Left() + button.Width();
            }
            driver.click(box.picExit);
        });
    }
}

TEST_F(AnswerBoxTest, ButtonsLeaveTheirWordWithTheClickSoundAndTheBoxCloses) {
    const struct {
        const char* buttons;
        int button;
        const char* word;
    } cases[] = {
        {"Yes/No", frmAnswer::kYes, "Yes"},
        {"Yes/No", frmAnswer::kNo, "No"},
        {"OK", frmAnswer::kOK, "OK"},
        {"OK/Cancel", frmAnswer::kOK, "OK"},
        {"OK/Cancel", frmAnswer::kCancel, "Cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.buttons) + " " + c.word);
        set_question(c.buttons);
        game.Answer_Result = "Yes";
        device.clear_calls();
        ask([&](frmAnswer& box) { driver.click(box.imgButton[c.button]); });
        EXPECT_EQ(game.Answer_Result, c.word);
        ASSERT_TRUE(buffer(18).valid());
        const auto volumes = device.calls_of(AudioCallKind::SetVolume);
        EXPECT_NE(
            std::find(volumes.begin(), volumes.end(), AudioCall::volume_set(buffer(18), -3000)),
            volumes.end())
            << "no click sound";
    }
}

TEST_F(AnswerBoxTest, AnswerIsStoredBeforeThePauseThatPrecedesClosing) {
    set_question("Yes/No");
    std::string seen_during_pause;
    bool open_during_pause = false;
    ask([&](frmAnswer& box) {
        driver.click(box.imgButton[frmAnswer::kYes]);
        driver.call([&] {
            seen_during_pause = game.Answer_Result;
            open_during_pause = app.loaded<frmAnswer>() != nullptr;
        });
    });
    EXPECT_TRUE(open_during_pause);
    EXPECT_EQ(seen_during_pause, "Yes");
}

TEST_F(AnswerBoxTest, ASecondClickDuringThePauseDoesNotChangeTheAnswer) {
    set_question("Yes/No");
    ask([&](frmAnswer& box) {
        driver.click(box.imgButton[frmAnswer::kNo]);
        driver.call([&] {
            if (frmAnswer* still = app.loaded<frmAnswer>()) {
                driver.click(still->imgButton[frmAnswer::kYes]);
                driver.click(still->picExit);
            }
        });
    });
    EXPECT_EQ(game.Answer_Result, "No");
}

TEST_F(AnswerBoxTest, CloseBoxAnswersAsTheRefusingButtonWithoutAClick) {
    const struct {
        const char* buttons;
        const char* word;
    } cases[] = {{"Yes/No", "No"}, {"OK/Cancel", "Cancel"}, {"OK", "OK"}, {"Maybe", ""}};
    for (const auto& c : cases) {
        set_question(c.buttons);
        game.Answer_Result = "Yes";  // the word of an earlier question
        device.clear_calls();
        ask([&](frmAnswer& box) {
            driver.press(box.picExit);
            driver.call([&box, this] {
                EXPECT_EQ(box.picExit.picture(), pictures.resource(365)) << "pressed face";
            });
            driver.release(box.picExit);
        });
        EXPECT_EQ(game.Answer_Result, c.word) << c.buttons;
        for (const AudioCall& call : device.calls_of(AudioCallKind::Play)) {
            EXPECT_NE(call.buffer, buffer(18)) << "the close box makes no click";
        }
    }
}

TEST_F(AnswerBoxTest, TitleLookFollowsTheStyleAndTheSideAndTheStyleIsReset) {
    const struct {
        int style;
        int side;
        render::Color back;
        render::Color text;
    } cases[] = {
        {0, 1, kBritishTitleBack, render::kWhite}, {0, 2, kGermanTitleBack, render::kWhite},
        {0, 0, render::kBlack, render::kWhite},    {0, 3, render::kBlack, render::kWhite},
        {1, 1, kNeutralTitleBack, render::kBlack}, {1, 2, kNeutralTitleBack, render::kBlack},
        {2, 1, kNeutralTitleBack, render::kBlack}, {-1, 2, kNeutralTitleBack, render::kBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style) + " side " + std::to_string(c.side));
        set_question("OK");
        game.Answer_Style = static_cast<int16_t>(c.style);
        game.Player_Side = static_cast<int16_t>(c.side);
        ask([&](frmAnswer& box) {
            EXPECT_EQ(box.lblTopic.BackColor(), c.back);
            EXPECT_EQ(box.lblTopic.ForeColor(), c.text);
            EXPECT_EQ(game.Answer_Style, 0) << "reset when read";
            driver.click(box.imgButton[frmAnswer::kOK]);
        });
    }
}

TEST_F(AnswerBoxTest, NeutralBoxIsFollowedByTheSideLookWhenTheNextCallerLeavesTheStyle) {
    game.Player_Side = 1;
    set_question("OK");
    game.Answer_Style = 1;
    std::vector<render::Color> looks;
    for (int i = 0; i < 2; ++i) {
        ask([&](frmAnswer& box) {
            looks.push_back(box.lblTopic.BackColor());
            driver.click(box.picExit);
        });
    }
    EXPECT_EQ(looks, (std::vector<render::Color>{kNeutralTitleBack, kBritishTitleBack}));
}

TEST_F(AnswerBoxTest, OpensOnTopWithTheOpeningSoundAndPressedFacesWhileHeld) {
    set_question("Yes/No");
    device.clear_calls();
    ask([&](frmAnswer& box) {
        EXPECT_TRUE(box.TopMost());
        EXPECT_TRUE(box.is_modal());
        EXPECT_EQ(device.calls_of(AudioCallKind::Play).at(0),
                  AudioCall::played(buffer(core::kDialogSoundBuffer), -500,
                                    platform::audio::Looping::Once));
        EXPECT_EQ(box.imgButton[frmAnswer::kYes].picture(), pictures.resource(100));
        driver.press(box.imgButton[frmAnswer::kYes]);
        driver.call([&box, this] {
            EXPECT_EQ(box.imgButton[frmAnswer::kYes].picture(), pictures.resource(101));
        });
        driver.release(box.imgButton[frmAnswer::kYes]);
        driver.call([&box, this] {
            EXPECT_EQ(box.imgButton[frmAnswer::kYes].picture(), pictures.resource(100));
        });
    });
    EXPECT_EQ(game.Answer_Result, "Yes");
}

TEST_F(AnswerBoxTest, BoxIsCentredAcrossTheMainWindowAtTheCallersHeight) {
    const struct {
        int top_mode;
        int top_twips;
    } cases[] = {{0, (768 * 15 - 104 * 15) / 2}, {1, 2350}, {4, 600}};
    for (const auto& c : cases) {
        set_question("OK");
        driver.call([&] {
            frmAnswer& box = *app.loaded<frmAnswer>();
            EXPECT_EQ(box.ScaleWidth(), 389);
            EXPECT_EQ(box.ScaleHeight(), 104);
            EXPECT_EQ(box.screen_rect().x, (1024 - 389) / 2);
            EXPECT_EQ(box.Top(), c.top_twips) << "top mode " << c.top_mode;
            driver.click(box.picExit);
        });
        Show_Question_Box(game, c.top_mode);
    }
}

// A message of more lines than the design's two (a notice that names a file) is not cut off: the
// box grows by the lines it needs more, its buttons and frame below them; one or two lines keep
// the design's size.
TEST_F(AnswerBoxTest, ALongMessageMakesTheBoxTallerWithItsButtonsBelowIt) {
    const struct {
        const char* name;
        std::string text;
        bool taller;
    } cases[] = {
        {"one line", "Are you sure?", false},
        {"two lines", "Cannot load help file!\nThe help document is missing:", false},
        {"four lines",
         "Cannot load help file!\nNo program to show it is set up. Open this file in a web "
         "browser:\n/home/player/varnmoor/game/Help/QRV Help.html",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set_question("OK", c.text);
        ask([&](frmAnswer& box) {
            const int line_height = app.fonts().line_height(box.lblMsg.Font());
            const int lines = static_cast<int>(box.lblMsg.lines().size());
            EXPECT_LE(lines * line_height, box.lblMsg.Height()) << "the message is cut off";
            const platform::ui::Image& ok = box.imgButton[frmAnswer::kOK];
            EXPECT_GE(ok.Top(), box.lblMsg.Top() + lines * line_height) << "a button on the text";
            EXPECT_LE(ok.Top() + ok.Height(), box.ScaleHeight());
            EXPECT_EQ(box.ScaleHeight() > frmAnswer::kInnerHeight, c.taller);
            EXPECT_EQ(box.linWindow[3].Y1(), box.ScaleHeight() - 3) << "the frame's bottom line";
            driver.click(ok);
        });
    }
}

// A window whose timer counts its ticks, standing for the game going on under the box.
class TickingWindow : public platform::ui::Form {
public:
    explicit TickingWindow(platform::ui::Application& app) : Form(app, "frmTicking") {
        tmrTick.Interval(100);
        tmrTick.Timer = [this] { ++ticks; };
        tmrTick.Enabled(true);
    }
    platform::ui::TimerControl& tmrTick = add<platform::ui::TimerControl>(*this, "tmrTick");
    int ticks = 0;
};

TEST_F(AnswerBoxTest, CallerWaitsForTheAnswerWhileTimersRun) {
    TickingWindow& ticking = app.load<TickingWindow>();
    set_question("Yes/No");
    bool caller_resumed = false;
    int ticks_while_open = 0;
    driver.advance(1000);
    driver.call([&] {
        ticks_while_open = ticking.ticks;
        EXPECT_FALSE(caller_resumed);
        driver.click(app.loaded<frmAnswer>()->imgButton[frmAnswer::kNo]);
    });
    Show_Question_Box(game);
    caller_resumed = true;
    EXPECT_GE(ticks_while_open, 9);
    EXPECT_EQ(game.Answer_Result, "No");
}

TEST(AnswerBoxWithoutWindowsTest, ShowsNothingAndLeavesTheAnswer) {
    core::Game game;
    game.Answer_Buttons = "Yes/No";
    game.Answer_Result = "No";
    Show_Question_Box(game);
    EXPECT_EQ(game.Answer_Result, "No");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend::testing
