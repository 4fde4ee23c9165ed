// The notice box: Answer_Text under Answer_Title in one of six layouts chosen by Answer_Style,
// closed by a click on its background, by its close box or, in one style, by itself.
#pragma once

#include <string>

#include "frontend/borderless.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/shape.h"
#include "platform/ui/timer.h"

namespace frontend {

// The layouts of Answer_Style: 0 a list of units on the player's side's colours, 1 British and
// 2 German one-line notices, 3 to 5 a bare line in the neutral look (3 and 5 without title or
// close box, 5 closing itself after three seconds).
class frmAMessage : public BorderlessForm {
public:
    static constexpr int kInnerWidth = 370;
    static constexpr int kTitleHeight = 15;
    // The window sizes the callers set, in twips, by style.
    static constexpr int kWidthTwips = 5550;
    // 107 pixels, so the list notice's outer rectangle keeps its bottom edge on screen.
    static constexpr int kListHeightTwips = 1605;
    static constexpr int kNoticeHeightTwips = 930;
    static constexpr int kLineHeightTwips = 630;
    static constexpr int kSelfCloseMs = 3000;
    static constexpr int kBackgroundPicture = 608;

    frmAMessage(platform::ui::Application& app, core::Game& game);

    void Form_Load() override;

    platform::ui::Label& lblMsg;
    platform::ui::ListBox& List1;
    platform::ui::Shape& shpWindow;
    platform::ui::Shape& ShpWindow2;
    platform::ui::TimerControl& tmrForm;

    // The window height a caller gives a notice of this style, in twips.
    static int Height_For_Style(int style);
    // The passing word this box shows (Show_Passing_Notice), empty for any other notice.
    const std::string& passing_text() const { return m_passing_text; }

private:
    void Lay_Out_Style(int style);
    void tmrForm_Timer();

    std::string m_passing_text;

    friend frmAMessage* Show_Passing_Notice(core::Game& game, const std::string& text);
};

// Shows the notice in the Answer_ variables: loads the box, sizes it for its style, centres it
// on the main window and shows it, waiting until it closes for every style but the unit list
// (0), which stays up while the game goes on and is returned so its caller can fill List1. A
// notice still open is closed first.
// Null without a window system, or once a waiting notice has closed.
frmAMessage* Show_Notice(core::Game& game);

// A passing word in the bare line that closes itself (style 5), shown without waiting while the
// game goes on, and closed by a click or after three seconds. A notice already up (a unit list
// not yet read) is left as it is and the word not shown. The Answer_ variables stay as they
// were. The box, or null when it was not shown.
frmAMessage* Show_Passing_Notice(core::Game& game, const std::string& text);
// Closes the passing word `text` when it is still up; any other notice stays.
void Close_Passing_Notice(core::Game& game, const std::string& text);

}  // namespace frontend
