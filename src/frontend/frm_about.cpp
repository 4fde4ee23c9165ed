#include "frontend/frm_about.h"

#include <cmath>

#include "core/game.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "core/wait.h"
#include "frontend/application_loop.h"
#include "frontend/image_button.h"
#include "frontend/message_box.h"
#include "frontend/palette.h"
#include "platform/ui/application.h"

namespace frontend {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

// imgButton(i)'s faces: 0 OK, 1 System Info.
constexpr ButtonFaces kAboutFaces[] = {{104, 105}, {639, 640}};
constexpr int kAboutButtonTop = 198;
constexpr int kAboutButtonWidth = 75;
constexpr int kAboutButtonHeight = 28;

// The registry keys a Windows system names its information tool under.
constexpr int kLocalMachine = 2;
constexpr const char* kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kToolValue = "PATH";
constexpr const char* kToolFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr const char* kToolFolderValue = "MSINFO";

constexpr render::Color kTextInk = palette::kPanelInk;
constexpr render::Color kNoticeInk = palette::kPanelInkDim;

}  // namespace

frmQRVAbout::frmQRVAbout(ui::Application& app, core::Game& game)
    : BorderlessForm(app, game, "frmQRVAbout", kInnerWidth, kInnerHeight, kTitleHeight),
      lblVersion(add<ui::Label>(*this, "lblVersion")),
      picIcon(add<ui::Image>(*this, "picIcon")),
      Line1(add<ui::Line>(*this, "Line1")),
      lblCredits(add<ui::Label>(*this, "lblCredits")),
      lblNotice(add<ui::Label>(*this, "lblNotice")),
      imgButton(add_array<ui::Image>(*this, "imgButton")),
      shpWindow(add<ui::Shape>(*this, "shpWindow")),
      ShpWindow2(add<ui::Shape>(*this, "ShpWindow2")) {
    BackColor(palette::kPanelBack);
    set_picture(app.pictures().named("ABOUT_BACKGROUND"));

    // The background carries the title and the two sides' emblems; the icon stays as drawn
    // there.
    picIcon.Visible(false);

    lblVersion.Move(20, 82, kInnerWidth - 40, 16);
    lblVersion.BackStyle(0);
    lblVersion.Alignment(2);
    lblVersion.FontBold(true);
    lblVersion.ForeColor(palette::kAccentInk);

    Line1.BorderColor(palette::kAccentFrame);
    Line1.set_points(40, 104, kInnerWidth - 40, 104);

    lblCredits.Move(16, 110, kInnerWidth - 32, 34);
    lblCredits.BackStyle(0);
    lblCredits.Alignment(2);
    lblCredits.WordWrap(true);
    lblCredits.UseMnemonic(false);
    lblCredits.ForeColor(kTextInk);
    lblCredits.Caption(kAboutCredits);

    lblNotice.Move(16, 150, kInnerWidth - 32, 42);
    lblNotice.BackStyle(0);
    lblNotice.Alignment(2);
    lblNotice.WordWrap(true);
    lblNotice.UseMnemonic(false);
    lblNotice.FontSize(7.5);
    lblNotice.ForeColor(kNoticeInk);
    lblNotice.Caption(kAboutNotice);

    add_element(imgButton, *this, kSystem);
    imgButton[kOK].Move(kInnerWidth / 2 - kAboutButtonWidth - 10, kAboutButtonTop,
                        kAboutButtonWidth, kAboutButtonHeight);
    imgButton[kSystem].Move(kInnerWidth / 2 + 10, kAboutButtonTop, kAboutButtonWidth,
                            kAboutButtonHeight);
    // These buttons sound as they are pressed and act as they are released.
    Bind_Image_Buttons(
        game, imgButton, [](int index) { return kAboutFaces[index]; },
        [this](int index) { imgButton_Released(index); }, ButtonTiming::PressAndRelease);

    shpWindow.BorderColor(palette::kFrameOuter);
    ShpWindow2.BorderColor(palette::kAccentFrame);
    on_close_box([this] { Unload(); });
}

void frmQRVAbout::Form_Load() {
    shpWindow.Move(0, 0, kInnerWidth, kInnerHeight);
    ShpWindow2.Move(2, 15, kInnerWidth - 4, kInnerHeight - 17);
    set_title(kAboutTitle);
    set_title_look(TitleLook::Neutral);
    place_close_box(14);
    Caption(std::string("About ") + kApplicationTitle);
    lblVersion.Caption(game().Version_String);
}

void frmQRVAbout::imgButton_Released(int index) {
    core::Wait_Milliseconds(game(), 200);
    if (index == kOK) {
        Unload();
    } else if (index == kSystem) {
        StartSysInfo();
    }
}

void frmQRVAbout::StartSysInfo() {
    // The tool is looked for where a Windows system lists it; whatever is found there is a Windows
    // program that cannot run here, so every way ends in the same message and the box stays.
    std::string tool;
    if (!GetKeyValue(kLocalMachine, kToolKey, kToolValue, tool)) {
        std::string folder;
        if (GetKeyValue(kLocalMachine, kToolFolderKey, kToolFolderValue, folder)) {
            tool = folder + "\\MSINFO32.EXE";
        }
    }
    Message_Box(game(), kSystemInfoUnavailable);
}

bool frmQRVAbout::GetKeyValue(int /*root*/, const std::string& /*key_name*/,
                              const std::string& /*value_name*/, std::string& value) {
    value.clear();
    return false;
}

frmQRVAbout* Open_About_Box(core::Game& game) {
    ui::Application* app = Application_Of(game);
    if (app == nullptr) return nullptr;
    frmQRVAbout& box = app->load<frmQRVAbout>(game);
    const double left = core::Get_Form_Left(game, 1, box.Width());
    const double top = core::Get_Form_Top(game, 0, box.Height());
    box.Move(core::to_whole(std::round(left)), core::to_whole(std::round(top)));
    box.Show();
    return &box;
}

}  // namespace frontend
