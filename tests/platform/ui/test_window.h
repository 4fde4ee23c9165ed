// A window holding every kind of control, used by the widget tests and the snapshot test.
#pragma once

#include <filesystem>
#include <string>

#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/dir_list.h"
#include "platform/ui/drive_list.h"
#include "platform/ui/file_list.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/image_list.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/list_box.h"
#include "platform/ui/option_button.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_box.h"
#include "platform/ui/text_view.h"
#include "platform/ui/timer.h"

namespace platform::ui::testing {

// The whole 1024 x 768 screen, laid out like one of the game's settings windows: a list with
// columns, a diary, a map panel with a drawing layer, combos, text boxes, options grouped in
// a panel and on the form, check boxes, buttons, and the drive, folder and file lists of the
// load dialog. Its design fills every control with sample content; nothing is shown until
// Show().
class TestWindow : public Form {
public:
    explicit TestWindow(Application& app);

    // Points the drive, folder and file lists at a folder tree (see SampleFolder).
    void browse(const std::filesystem::path& root);
    // Draws the map panel's layer: range rings, a track, arcs and a printed caption.
    void draw_map();

    Label& lblTitle = add<Label>(*this, "lblTitle");
    Label& lblUnits = add<Label>(*this, "lblUnits");
    ListBox& lstUnits = add<ListBox>(*this, "lstUnits");
    Label& lblDiary = add<Label>(*this, "lblDiary");
    TextView& txtDiary = add<TextView>(*this, "txtDiary");
    PictureBox& picMap = add<PictureBox>(*this, "picMap");
    Shape& shpTarget = add<Shape>(picMap, "shpTarget");

    Label& lblScenario = add<Label>(*this, "lblScenario");
    ComboBox& cboScenario = add<ComboBox>(*this, "cboScenario");
    Label& lblLeader = add<Label>(*this, "lblLeader");
    ComboBox& cboLeader = add<ComboBox>(*this, "cboLeader");
    Label& lblFileName = add<Label>(*this, "lblFileName");
    TextBox& txtFileName = add<TextBox>(*this, "txtFileName");
    Label& lblPassword = add<Label>(*this, "lblPassword");
    TextBox& txtPassW = add<TextBox>(*this, "txtPassW");
    PictureBox& picSide = add<PictureBox>(*this, "picSide");
    ControlArray<OptionButton>& optSide = add_array<OptionButton>(picSide, "optSide");
    ControlArray<OptionButton>& optSpeed = add_array<OptionButton>(*this, "optSpeed");
    CheckBox& chkSound = add<CheckBox>(*this, "chkSound", "Sound effects");
    CheckBox& chkVideo = add<CheckBox>(*this, "chkVideo", "Game videos");
    CheckBox& chkRings = add<CheckBox>(*this, "chkRings", "Unit range rings");
    CheckBox& chkPause = add<CheckBox>(*this, "chkPause", "German pause");
    CommandButton& cmdOK = add<CommandButton>(*this, "cmdOK", "OK");
    CommandButton& cmdCancel = add<CommandButton>(*this, "cmdCancel", "Cancel");
    ImageList& imlBadges = add<ImageList>(*this, "imlBadges");
    Image& imgBadge = add<Image>(*this, "imgBadge");
    Shape& shpBadge = add<Shape>(*this, "shpBadge");
    Line& linRule = add<Line>(*this, "linRule");

    Label& lblLookIn = add<Label>(*this, "lblLookIn");
    DriveListBox& Drive1 = add<DriveListBox>(*this, "Drive1");
    DirListBox& Dir1 = add<DirListBox>(*this, "Dir1");
    FileListBox& File1 = add<FileListBox>(*this, "File1");
    Label& lblStatus = add<Label>(*this, "lblStatus");
    TimerControl& tmrClock = add<TimerControl>(*this, "tmrClock");
    // Counts tmrClock's ticks into lblStatus.
    int ticks = 0;
};

// A folder tree for the load dialog, made fresh under the system's temporary folder and
// removed again: "Saved Games" with saved games and turn files in mixed case, two subfolders
// (one with a nested folder) and a few files that match no pattern.
class SampleFolder {
public:
    explicit SampleFolder(const std::string& tag);
    ~SampleFolder();
    SampleFolder(const SampleFolder&) = delete;
    SampleFolder& operator=(const SampleFolder&) = delete;

    const std::filesystem::path& root() const { return m_root; }
    std::filesystem::path saved_games() const { return m_root / "Saved Games"; }

private:
    std::filesystem::path m_root;
};

}  // namespace platform::ui::testing
