// The notice box: the six layouts, the style left for the next box, closing by its background,
// its close box and its own timer, the unit list staying up while the game goes on.
#include "frontend/frm_amessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "frontend/frm_answer.h"
#include "frontend/message_box.h"
#include "frontend_fixture.h"

namespace frontend::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace render = platform::render;
using platform::audio::AudioCall;
using platform::audio::AudioCallKind;

class NoticeTest : public FrontendTest {
protected:
    void set_notice(int style, const std::string& text = " A new ace joins the ranks of II./NJG 1",
                    const std::string& title = kTitleVarnmoor) {
        game.Answer_Style = static_cast<int16_t>(style);
        game.Answer_Text = text;
        game.Answer_Title = title;
    }
    // Shows a waiting notice; `while_open` runs once it is up and must queue what closes it.
    void show_waiting(const std::function<void(frmAMessage&)>& while_open) {
        driver.call([this, while_open] {
            frmAMessage* box = app.loaded<frmAMessage>();
            ASSERT_NE(box, nullptr) << "the notice is not up";
            while_open(*box);
        });
        EXPECT_EQ(Show_Notice(game), nullptr);
        EXPECT_EQ(app.loaded<frmAMessage>(), nullptr) << "the notice is still loaded";
    }
    // A point of the window's background that no control covers.
    void click_background(frmAMessage& box) {
        driver.click_at(box, box.ScaleWidth() - 30, box.ScaleHeight() - 4);
    }
};

TEST_F(NoticeTest, EachStyleHasItsLayout) {
    const struct {
        int style;
        int side;
        render::Color title_back;
        bool textured;
        bool list;
        render::Rect outer;
        render::Rect inner;
        int message_top;
        bool chrome;  // title caption and close box
        int height;   // pixels
    } cases[] = {
        {1, 2, kBritishTitleBack, true, false, {0, 0, 370, 62}, {2, 15, 366, 45}, 32, true, 62},
        {2, 1, kGermanTitleBack, true, false, {0, 0, 370, 62}, {2, 15, 366, 45}, 32, true, 62},
        {3, 1, kNeutralTitleBack, false, false, {0, 0, 370, 42}, {2, 2, 366, 38}, 0, false, 42},
        {4, 2, kNeutralTitleBack, false, false, {0, 0, 370, 42}, {2, 2, 366, 38}, 0, true, 42},
        {5, 1, kNeutralTitleBack, false, false, {0, 0, 370, 42}, {2, 2, 366, 38}, 0, false, 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style));
        set_notice(c.style, "Notice " + std::to_string(c.style), "  Title");
        game.Player_Side = static_cast<int16_t>(c.side);
        show_waiting([&](frmAMessage& box) {
            EXPECT_TRUE(box.TopMost());
            EXPECT_TRUE(box.is_modal());
            EXPECT_EQ(box.ScaleWidth(), 370);
            EXPECT_EQ(box.ScaleHeight(), c.height);
            EXPECT_EQ(box.lblTopic.BackColor(), c.title_back);
            EXPECT_EQ(box.picture() != nullptr, c.textured);
            EXPECT_EQ(box.List1.Visible(), c.list);
            EXPECT_EQ(box.shpWindow.bounds(), c.outer);
            EXPECT_EQ(box.ShpWindow2.bounds(), c.inner);
            EXPECT_EQ(box.lblMsg.Top(), c.message_top);
            EXPECT_EQ(box.lblMsg.Left(), 0);
            EXPECT_EQ(box.lblMsg.Caption(), "Notice " + std::to_string(c.style));
            EXPECT_EQ(box.picExit.Visible(), c.chrome);
            EXPECT_EQ(box.lblTopic.Caption(), c.chrome ? "  Title" : "");
            if (c.chrome) {
                EXPECT_EQ(box.picExit.Left(), 370 - 13);
            }
            click_background(box);
        });
        EXPECT_EQ(game.Answer_Style, c.style) << "the notice leaves the style as it was";
    }
}

TEST_F(NoticeTest, UnitListStaysUpWhileTheGameGoesOnAndHoldsTheNamesAdded) {
    const struct {
        int side;
        render::Color look;
    } cases[] = {{1, kBritishTitleBack}, {2, kGermanTitleBack}, {0, kGermanTitleBack}};
    for (const auto& c : cases) {
        game.Player_Side = static_cast<int16_t>(c.side);
        set_notice(0, "The following units are assigned to your command:");
        frmAMessage* box = Show_Notice(game);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->is_modal());
        EXPECT_TRUE(box->Visible());
        EXPECT_EQ(box->lblTopic.BackColor(), c.look) << "side " << c.side;
        EXPECT_TRUE(box->List1.Visible());
        EXPECT_NE(box->picture(), nullptr);
        EXPECT_EQ(box->shpWindow.bounds(), (render::Rect{0, 0, 370, 107}));
        EXPECT_EQ(box->ShpWindow2.bounds(), (render::Rect{2, 15, 366, 90}));
        EXPECT_EQ(box->ScaleHeight(), 107) << "the outer rectangle fits";
        box->List1.Clear();
        for (const char* name : {"I./NJG 1", "II./NJG 1", "III./NJG 4"}) box->List1.AddItem(name);

        driver.run_for(5000);
        ASSERT_EQ(app.loaded<frmAMessage>(), box) << "closed by itself";
        EXPECT_EQ(box->List1.ListCount(), 3);
        EXPECT_EQ(box->List1.List(1), "II./NJG 1");
        click_background(*box);
        driver.run();
        EXPECT_EQ(app.loaded<frmAMessage>(), nullptr);
    }
}

TEST_F(NoticeTest, NoticeOverAnOpenUnitListLaysItselfOutAfresh) {
    game.Player_Side = 2;
    set_notice(0, "The following units are assigned to your command:");
    frmAMessage* list = Show_Notice(game);
    ASSERT_NE(list, nullptr);
    list->List1.AddItem("I./NJG 1");
    set_notice(1, " A new ace joins the ranks of 49 Squadron");
    show_waiting([&](frmAMessage& box) {
        EXPECT_EQ(box.lblMsg.Caption(), " A new ace joins the ranks of 49 Squadron");
        EXPECT_FALSE(box.List1.Visible());
        EXPECT_EQ(box.List1.ListCount(), 0);
        EXPECT_EQ(box.lblTopic.BackColor(), kBritishTitleBack);
        EXPECT_EQ(box.ScaleHeight(), 62);
        click_background(box);
    });
}

TEST_F(NoticeTest, StyleFiveClosesItselfAfterThreeSecondsOrEarlierWhenClicked) {
    set_notice(5, " Saving game...");
    const int64_t start = backend.now_ms();
    bool open_just_before = false;
    driver.advance(2990);
    driver.call([&] { open_just_before = app.loaded<frmAMessage>() != nullptr; });
    EXPECT_EQ(Show_Notice(game), nullptr);
    EXPECT_TRUE(open_just_before);
    EXPECT_EQ(backend.now_ms() - start, 3000);

    const int64_t second = backend.now_ms();
    show_waiting([&](frmAMessage& box) { click_background(box); });
    EXPECT_LT(backend.now_ms() - second, 3000);

    // The other styles have no timer running.
    set_notice(4);
    show_waiting([&](frmAMessage& box) {
        EXPECT_FALSE(box.tmrForm.Enabled());
        driver.advance(10000);
        driver.call([&] {
            EXPECT_NE(app.loaded<frmAMessage>(), nullptr);
            driver.click(box.picExit);
        });
    });
}

TEST_F(NoticeTest, CloseBoxClosesWithoutAnAnswerAndTheOpeningSoundPlays) {
    set_notice(2);
    game.Answer_Result = "Yes";
    device.clear_calls();
    show_waiting([&](frmAMessage& box) { driver.click(box.picExit); });
    EXPECT_EQ(game.Answer_Result, "Yes");
    ASSERT_FALSE(device.calls_of(AudioCallKind::Play).empty());
    EXPECT_EQ(
        device.calls_of(AudioCallKind::Play).front(),
        AudioCall::played(buffer(core::kDialogSoundBuffer), -500, platform::audio::Looping::Once));
}

TEST_F(NoticeTest, ClickOnTheMessageTextDoesNotCloseTheNotice) {
    set_notice(1);
    show_waiting([&](frmAMessage& box) {
        driver.click(box.lblMsg);
        driver.call([&] {
            EXPECT_NE(app.loaded<frmAMessage>(), nullptr);
            click_background(box);
        });
    });
}

TEST_F(NoticeTest, QuestionAfterASideNoticeShowsTheNeutralLook) {
    game.Player_Side = 2;
    set_notice(2, " At least one gruppen must be on alert!");
    show_waiting([&](frmAMessage& box) { click_background(box); });
    game.Answer_Buttons = "OK";
    render::Color look{};
    driver.call([&] {
        frmAnswer* box = app.loaded<frmAnswer>();
        ASSERT_NE(box, nullptr);
        look = box->lblTopic.BackColor();
        driver.click(box->imgButton[frmAnswer::kOK]);
    });
    Show_Question_Box(game);
    EXPECT_EQ(look, kNeutralTitleBack);
    EXPECT_EQ(game.Answer_Style, 0);
}

// A text of the design's two lines keeps the box at its size; a longer one (a file's whole path
// and what is wrong with it) makes it taller by the lines it needs, the buttons under the text.
TEST_F(NoticeTest, TheQuestionBoxGrowsToShowAllOfALongText) {
    const std::string path = "/home/a.player/.local/share/Varnmoor/Saved Games/";
    const struct {
        const char* name;
        std::string text;
        bool grows;
    } cases[] = {
        {"two lines", "The turn file cannot be played back: entry 12 is not valid.", false},
        {"a long path and its reason",
         "Cannot load ... " + path + "Week 23 of a long campaign, before the raid on Kassel.njg" +
             "\r\nThe file is cut short.",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Answer_Title = kTitleFileError;
        game.Answer_Text = c.text;
        game.Answer_Buttons = "OK";
        driver.call([&] {
            frmAnswer* box = app.loaded<frmAnswer>();
            ASSERT_NE(box, nullptr);
            const int line_height = app.fonts().line_height(box->lblMsg.Font());
            const int lines = static_cast<int>(box->lblMsg.lines().size());
            EXPECT_GE(box->lblMsg.Height(), lines * line_height) << "a line is cut off";
            const auto& ok = box->imgButton[frmAnswer::kOK];
            EXPECT_GE(ok.Top(), box->lblMsg.Top() + lines * line_height) << "under the text";
            EXPECT_LE(ok.Top() + ok.Height(), box->ScaleHeight());
            EXPECT_EQ(box->ScaleHeight() > frmAnswer::kInnerHeight, c.grows);
            driver.click(box->imgButton[frmAnswer::kOK]);
        });
        Show_Question_Box(game);
        EXPECT_EQ(game.Answer_Result, "OK");
    }
}

TEST_F(NoticeTest, MessageBoxLeavesTheQuestionVariablesAsTheyWere) {
    game.Answer_Title = "  Command Message";
    game.Answer_Text = "You do not have enough command points!";
    game.Answer_Buttons = "Yes/No";
    game.Answer_Style = 2;
    game.Answer_Result = "No";
    std::string shown_title, shown_text;
    driver.call([&] {
        frmAnswer* box = app.loaded<frmAnswer>();
        ASSERT_NE(box, nullptr);
        shown_title = box->lblTopic.Caption();
        shown_text = box->lblMsg.Caption();
        EXPECT_TRUE(box->imgButton[frmAnswer::kOK].Visible());
        driver.click(box->imgButton[frmAnswer::kOK]);
    });
    Message_Box(game, "DirectSound Initialization Failed");
    EXPECT_EQ(shown_title, "  Varnmoor");
    EXPECT_EQ(shown_text, "DirectSound Initialization Failed");
    EXPECT_EQ(game.Answer_Title, "  Command Message");
    EXPECT_EQ(game.Answer_Text, "You do not have enough command points!");
    EXPECT_EQ(game.Answer_Buttons, "Yes/No");
    EXPECT_EQ(game.Answer_Style, 2);
    EXPECT_EQ(game.Answer_Result, "No");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend::testing
