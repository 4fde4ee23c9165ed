// frmQRVFile: the modal window in which the player picks a saved game to load or the file to
// save the game to, with the side's password in a game by e-mail.
#pragma once

#include <string>

#include "core/file_dialog.h"
#include "frontend/borderless.h"
#include "frontend/image_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/dir_list.h"
#include "platform/ui/drive_list.h"
#include "platform/ui/file_list.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_box.h"

namespace frontend {

class frmQRVFile : public BorderlessForm {
public:
    static constexpr int kInnerWidth = 400;
    static constexpr int kInnerHeight = 272;
    static constexpr int kTitleHeight = 15;
    // Heights of the folder and file lists: tall when nothing but the lists is asked for, short
    // when the name or the password rows need the room below them.
    static constexpr int kTallDirHeight = 156;
    static constexpr int kTallFileHeight = 175;
    static constexpr int kShortDirHeight = 96;
    static constexpr int kShortFileHeight = 123;
    // imgAnswer(i): 0 OK, 1 Cancel.
    static constexpr int kOK = 0, kCancel = 1;
    // imgAnswer(i)'s faces, by index.
    static constexpr ButtonFaces kAnswerFaces[] = {{104, 105}, {106, 107}};

    // `result` receives how the dialog ended; it must outlive the window's modal show.
    frmQRVFile(platform::ui::Application& app, core::Game& game, core::FileDialogResult& result);

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    platform::ui::Shape& shpWindow;
    platform::ui::ControlArray<platform::ui::Line>& linWindow;
    platform::ui::Label& Label5;
    platform::ui::FileListBox& File1;
    platform::ui::DirListBox& Dir1;
    platform::ui::DriveListBox& Drive1;
    platform::ui::Label& Label2;
    platform::ui::TextBox& txtFileName;
    platform::ui::Label& lblFileX;
    platform::ui::Label& Label3;
    platform::ui::TextBox& txtPassW;
    platform::ui::ControlArray<platform::ui::Image>& imgAnswer;

    // The full path of the file chosen in the list; empty when none is.
    std::string Chosen_Path() const;

private:
    void Form_KeyDown(int& KeyCode, int Shift);
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void File1_DblClick();
    void imgAnswer_Click(int Index);
    void txtFileName_KeyPress(int& KeyAscii);
    void txtPassW_KeyPress(int& KeyAscii);
    void txtPassW_Click();

    void OK_Load();
    void OK_Save();
    void Cancel_Dialog();
    // Lays out the lists and the rows under them for the mode and game type.
    void Arrange(bool show_name, bool show_password);
    void Set_Pattern();
    void Remember_Folder();
    // Asks "Are you sure you want to overwrite the current file?"; true on "Yes".
    bool Overwrite_Confirmed();
    void Finish(core::FileDialogResult result);

    core::FileDialogResult& m_result;
};

// Sets File_Dialog_Mode to `mode` (1 load, 2 save), shows frmQRVFile modally over the main
// window and returns once it has closed. File_Dialog_Mode is 0 afterwards.
core::FileDialogResult Show_File_Dialog(core::Game& game, int mode);

}  // namespace frontend
