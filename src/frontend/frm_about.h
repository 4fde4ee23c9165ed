// The About box frmQRVAbout: the game's title, version and credits, with an OK button and a
// System button that can only say that system information is unavailable here.
#pragma once

#include <string>

#include "frontend/borderless.h"
#include "platform/ui/control_array.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/shape.h"

namespace frontend {

inline constexpr const char* kAboutTitle = " About Varnmoor";
inline constexpr const char* kApplicationTitle = "Varnmoor";
inline constexpr const char* kSystemInfoUnavailable =
    "System Information Is Unavailable At This Time";
// The credits line and the notice under it (Windows-1252 text).
inline constexpr const char* kAboutCredits =
    "A game of the night air war over Europe, August 1943 to May 1944.\n"
    "Design, programming, pictures, sounds and help by the Varnmoor team.";
inline constexpr const char* kAboutNotice =
    "Copyright \xA9 2026 the Varnmoor developers. This program is offered as it is, without "
    "warranty of any kind. All names of units and places are used for historical play only.";

class frmQRVAbout : public BorderlessForm {
public:
    static constexpr int kInnerWidth = 390;
    static constexpr int kInnerHeight = 235;
    static constexpr int kTitleHeight = 15;
    // imgButton(i): 0 OK, 1 System.
    static constexpr int kOK = 0, kSystem = 1;

    frmQRVAbout(platform::ui::Application& app, core::Game& game);

    void Form_Load() override;

    // Starts the system-information tool, or says that it cannot.
    void StartSysInfo();
    // Reads one value of the system's settings registry into `value`; this system keeps none,
    // so the answer is always false with `value` emptied.
    bool GetKeyValue(int root, const std::string& key_name, const std::string& value_name,
                     std::string& value);

    platform::ui::Label& lblVersion;
    platform::ui::Image& picIcon;
    platform::ui::Line& Line1;
    platform::ui::Label& lblCredits;
    platform::ui::Label& lblNotice;
    platform::ui::ControlArray<platform::ui::Image>& imgButton;
    platform::ui::Shape& shpWindow;
    platform::ui::Shape& ShpWindow2;

private:
    void imgButton_Released(int index);
};

// Opens the About box centred on the main window, without waiting and not kept on top; returns
// it (null without a window system).
frmQRVAbout* Open_About_Box(core::Game& game);

}  // namespace frontend
