// The About box: its title, caption and version, OK closing it after its pause, the System button
// saying that system information is unavailable and leaving the box up, and a picture of it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../support/window_picture.h"
#include "core/game.h"
#include "frontend/frm_about.h"
#include "frontend/frm_answer.h"
#include "frontend_fixture.h"
#include "platform/render/bitmap.h"

namespace frontend::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

using test_support::Window_Picture;

using platform::audio::AudioCall;
using platform::audio::AudioCallKind;

class AboutBoxTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        game.Version_String = "Version 1.1";
    }
    int clicks() {
        int count = 0;
        for (const AudioCall& call : device.calls_of(AudioCallKind::SetVolume)) {
            if (call == AudioCall::volume_set(buffer(18), -3000)) ++count;
        }
        return count;
    }
};

TEST_F(AboutBoxTest, OpensWithoutWaitingShowingTitleVersionAndCredits) {
    frmQRVAbout* box = Open_About_Box(game);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->Visible());
    EXPECT_FALSE(box->is_modal());
    EXPECT_FALSE(box->TopMost());
    EXPECT_EQ(box->lblTopic.Caption(), " About Varnmoor");
    EXPECT_EQ(box->Caption(), "About Varnmoor");
    EXPECT_EQ(box->lblVersion.Caption(), "Version 1.1");
    EXPECT_FALSE(box->lblCredits.Caption().empty());
    EXPECT_FALSE(box->lblNotice.Caption().empty());
    EXPECT_EQ(box->ShpWindow2.Left(), 2);
    EXPECT_EQ(box->ShpWindow2.Top(), 15);
    EXPECT_EQ(box->ShpWindow2.Width(), 386);
    EXPECT_EQ(box->ShpWindow2.Height(), 218);
    // Opening it again while it is up finds the same box.
    EXPECT_EQ(Open_About_Box(game), box);
    box->Unload();
    driver.run();
}

TEST_F(AboutBoxTest, OkSoundsOnPressAndClosesAfterTheRelease) {
    frmQRVAbout* box = Open_About_Box(game);
    ASSERT_NE(box, nullptr);
    device.clear_calls();
    driver.press(box->imgButton[frmQRVAbout::kOK]);
    driver.call([&] {
        EXPECT_EQ(clicks(), 1) << "the click sounds as the button goes down";
        EXPECT_NE(app.loaded<frmQRVAbout>(), nullptr);
    });
    driver.release(box->imgButton[frmQRVAbout::kOK]);
    driver.run_for(400);
    EXPECT_EQ(app.loaded<frmQRVAbout>(), nullptr);
}

TEST_F(AboutBoxTest, SystemButtonSaysInformationIsUnavailableAndTheBoxStays) {
    frmQRVAbout* box = Open_About_Box(game);
    ASSERT_NE(box, nullptr);
    game.Answer_Title = "  Command Message";
    game.Answer_Result = "Yes";
    std::string shown;
    driver.click(box->imgButton[frmQRVAbout::kSystem]);
    driver.advance(300);
    driver.call([&] {
        frmAnswer* message = app.loaded<frmAnswer>();
        ASSERT_NE(message, nullptr) << "no message";
        shown = message->lblMsg.Caption();
        EXPECT_EQ(message->lblTopic.Caption(), "  Varnmoor");
        driver.click(message->imgButton[frmAnswer::kOK]);
    });
    driver.run_for(500);
    EXPECT_EQ(shown, "System Information Is Unavailable At This Time");
    EXPECT_NE(app.loaded<frmQRVAbout>(), nullptr) << "the About box stays up";
    // The message leaves a question the program was asking as it was.
    EXPECT_EQ(game.Answer_Title, "  Command Message");
    EXPECT_EQ(game.Answer_Result, "Yes");

    std::string value = "left over";
    EXPECT_FALSE(app.loaded<frmQRVAbout>()->GetKeyValue(2, "SOFTWARE", "PATH", value));
    EXPECT_EQ(value, "");
    driver.click(app.loaded<frmQRVAbout>()->picExit);
    driver.run();
    EXPECT_EQ(app.loaded<frmQRVAbout>(), nullptr);
}

TEST_F(AboutBoxTest, Picture) {
    frmQRVAbout* box = Open_About_Box(game);
    ASSERT_NE(box, nullptr);
    const auto shot = Window_Picture(app, *box, "about-box");
    // The neutral title strip is on screen, right of its text.
    EXPECT_EQ(shot.pixel(8 + 250, 8 + 7), kNeutralTitleBack);
    box->Unload();
    driver.run();
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend::testing
