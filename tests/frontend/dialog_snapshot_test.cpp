// Pictures of the two boxes as a player sees them, in the British and German looks: the title
// strip wears its colours on screen, and each picture is written beside the test for review.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../support/window_picture.h"
#include "core/game.h"
#include "frontend/frm_amessage.h"
#include "frontend/frm_answer.h"
#include "frontend_fixture.h"
#include "platform/render/bitmap.h"

namespace frontend::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace render = platform::render;

class DialogSnapshotTest : public FrontendTest {
protected:
    // The window's area of the frame, for a look at its pixels and for review.
    render::Bitmap capture(const platform::ui::Form& window, const std::string& name) {
        return test_support::Window_Picture(app, window, name);
    }
};

TEST_F(DialogSnapshotTest, BoxesShowTheirSidesTitleColoursOnScreen) {
    const struct {
        int side;
        const char* name;
        render::Color look;
    } sides[] = {{1, "british", kBritishTitleBack}, {2, "german", kGermanTitleBack}};
    for (const auto& s : sides) {
        game.Player_Side = static_cast<int16_t>(s.side);

        game.Answer_Title = kTitleVarnmoor;
        game.Answer_Text = "Are you sure you want to quit Varnmoor?";
        game.Answer_Buttons = "Yes/No";
        game.Answer_Style = 0;
        driver.call([&] {
            frmAnswer& box = *app.loaded<frmAnswer>();
            const render::Bitmap shot = capture(box, std::string("frm_answer_") + s.name);
            // Inside the title strip, clear of its text (which starts after two blanks).
            EXPECT_EQ(shot.pixel(8 + 3, 8 + 7), s.look);
            driver.click(box.imgButton[frmAnswer::kNo]);
        });
        Show_Question_Box(game);

        game.Answer_Style = static_cast<int16_t>(s.side);
        game.Answer_Text = " A new ace joins the ranks of II./NJG 1";
        driver.call([&] {
            frmAMessage& box = *app.loaded<frmAMessage>();
            const render::Bitmap shot = capture(box, std::string("frm_amessage_") + s.name);
            EXPECT_EQ(shot.pixel(8 + 3, 8 + 7), s.look);
            driver.click(box.picExit);
        });
        Show_Notice(game);

        game.Answer_Style = 0;
        game.Answer_Text = "The following units are assigned to your command:";
        frmAMessage* list = Show_Notice(game);
        ASSERT_NE(list, nullptr);
        for (const char* name : {"I./NJG 1", "II./NJG 1", "III./NJG 4", "IV./NJG 5"})
            list->List1.AddItem(name);
        const render::Bitmap shot = capture(*list, std::string("frm_amessage_list_") + s.name);
        EXPECT_EQ(shot.pixel(8 + 3, 8 + 7), s.look);
        list->Unload();
        driver.run();
    }

    game.Answer_Style = 4;
    game.Answer_Text = "Waiting for the other player...";
    game.Answer_Title = "  Varnmoor Multiplayer";
    driver.call([&] {
        frmAMessage& box = *app.loaded<frmAMessage>();
        capture(box, "frm_amessage_style4");
        driver.click(box.picExit);
    });
    Show_Notice(game);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend::testing
