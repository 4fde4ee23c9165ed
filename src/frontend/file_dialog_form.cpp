#include "frontend/file_dialog_form.h"

#include <filesystem>

#include <cmath>

#include "core/game.h"
#include "core/game_messages.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/questions.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "core/utilities.h"
#include "frontend/application_loop.h"
#include "frontend/image_button.h"
#include "frontend/palette.h"
#include "game/file_dialog_actions.h"
#include "network/turn_replay.h"
#include "panels/logic/main_window_model.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"

namespace frontend {

using core::FileDialogResult;
using core::Game;
using core::kFileDialogClosed;
using core::kFileDialogSave;
using game::LoadOutcome;

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

constexpr render::Color kExtensionInk = palette::kAccentInk;

constexpr int kDialogMargin = 14;
constexpr int kListsTop = 44;
constexpr int kFileWidth = 196;
constexpr int kDirLeft = kDialogMargin + kFileWidth + 10;
constexpr int kDirWidth = frmQRVFile::kInnerWidth - kDialogMargin - kDirLeft;
constexpr int kDriveHeight = 21;
// The drive list heads the folder column, level with the "Look in..." label, so that the two
// lists below it keep their full heights in every mode.
constexpr int kDriveTop = kListsTop - kDriveHeight - 2;
constexpr int kDialogRowHeight = 20;
constexpr int kDialogFirstRowTop = kListsTop + frmQRVFile::kShortFileHeight + 10;
constexpr int kSecondRowTop = kDialogFirstRowTop + kDialogRowHeight + 6;
constexpr int kDialogBoxLeft = 86;
constexpr int kDialogButtonTop = 232;
constexpr int kDialogButtonWidth = 75;
constexpr int kDialogButtonHeight = 28;

void dress_label(ui::Label& label, int left, int top, int width, const char* caption) {
    label.Move(left, top, width, 16);
    label.BackStyle(0);
    label.ForeColor(palette::kPanelInk);
    label.UseMnemonic(false);
    label.Caption(caption);
}

void dress_box(ui::TextBox& box, int left, int top, int width) {
    box.Move(left, top, width, kDialogRowHeight);
}

}  // namespace

frmQRVFile::frmQRVFile(ui::Application& app, Game& game, FileDialogResult& result)
    : BorderlessForm(app, game, "frmQRVFile", kInnerWidth, kInnerHeight, kTitleHeight),
      shpWindow(add<ui::Shape>(*this, "shpWindow")),
      linWindow(add_array<ui::Line>(*this, "linWindow")),
      Label5(add<ui::Label>(*this, "Label5")),
      File1(add<ui::FileListBox>(*this, "File1")),
      Dir1(add<ui::DirListBox>(*this, "Dir1")),
      Drive1(add<ui::DriveListBox>(*this, "Drive1")),
      Label2(add<ui::Label>(*this, "Label2")),
      txtFileName(add<ui::TextBox>(*this, "txtFileName")),
      lblFileX(add<ui::Label>(*this, "lblFileX")),
      Label3(add<ui::Label>(*this, "Label3")),
      txtPassW(add<ui::TextBox>(*this, "txtPassW")),
      imgAnswer(add_array<ui::Image>(*this, "imgAnswer")),
      m_result(result) {
    BackColor(palette::kPanelBack);
    KeyPreview(true);

    shpWindow.BorderColor(palette::kFrameOuter);
    for (int i = 1; i <= 3; ++i) add_element(linWindow, *this, i);
    for (const auto& [index, line] : linWindow.elements()) {
        static_cast<ui::Line&>(*line).BorderColor(palette::kFrameInner);
    }
    Lay_Out_Line_Frame(shpWindow, linWindow, kInnerWidth, kInnerHeight, kTitleHeight);

    dress_label(Label5, kDialogMargin, kListsTop - 19, kFileWidth, "Look in...");
    File1.Move(kDialogMargin, kListsTop, kFileWidth, kTallFileHeight);
    Dir1.Move(kDirLeft, kListsTop, kDirWidth, kTallDirHeight);
    Drive1.Move(kDirLeft, kDriveTop, kDirWidth, kDriveHeight);
    Drive1.Style(ui::kComboDropDownList);

    dress_label(Label2, kDialogMargin, kDialogFirstRowTop + 2, kDialogBoxLeft - kDialogMargin,
                "File name:");
    dress_box(txtFileName, kDialogBoxLeft, kDialogFirstRowTop, 244);
    dress_label(lblFileX, kDialogBoxLeft + 250, kDialogFirstRowTop + 2, 50, ".btl");
    lblFileX.ForeColor(kExtensionInk);
    lblFileX.FontBold(true);
    dress_label(Label3, kDialogMargin, kSecondRowTop + 2, kDialogBoxLeft - kDialogMargin,
                "Password:");
    dress_box(txtPassW, kDialogBoxLeft, kSecondRowTop, 160);
    txtPassW.PasswordChar('*');

    add_element(imgAnswer, *this, kCancel);
    imgAnswer[kOK].Move(kInnerWidth / 2 - kDialogButtonWidth - 16, kDialogButtonTop,
                        kDialogButtonWidth, kDialogButtonHeight);
    imgAnswer[kCancel].Move(kInnerWidth / 2 + 16, kDialogButtonTop, kDialogButtonWidth,
                            kDialogButtonHeight);
    Bind_Image_Buttons(
        game, imgAnswer, [](int index) { return kAnswerFaces[index]; },
        [this](int index) { imgAnswer_Click(index); });
    on_close_box([this] { Cancel_Dialog(); });
    enable_title_drag();

    KeyDown = [this](int& KeyCode, int Shift) { Form_KeyDown(KeyCode, Shift); };
    Drive1.Change = [this] { Drive1_Change(); };
    Dir1.Change = [this] { Dir1_Change(); };
    File1.Click = [this] { File1_Click(); };
    File1.DblClick = [this] { File1_DblClick(); };
    txtFileName.KeyPress = [this](int& KeyAscii) { txtFileName_KeyPress(KeyAscii); };
    txtPassW.KeyPress = [this](int& KeyAscii) { txtPassW_KeyPress(KeyAscii); };
    txtPassW.Click = [this] { txtPassW_Click(); };
}

void frmQRVFile::Form_Load() {
    Game& g = game();
    keep_on_top();
    place_close_box(14);
    g.Password_Failed = false;
    txtPassW.Text("");

    if (auto look = Side_Look(g.Player_Side)) set_title_look(*look);
    lblTopic.ForeColor(render::kWhite);

    const bool by_email = g.Game_Mode == core::kModeEmail;
    const bool saving = g.File_Dialog_Mode == kFileDialogSave;
    set_title(saving ? " Save a Game" : " Load a Game");
    Label5.Caption(saving ? "Save in..." : "Look in...");
    lblFileX.Caption(core::File_Dialog_Extension(g.Game_Mode, g.Player_Side));
    Arrange(saving, by_email);

    // The drive list first: choosing a root walks the folder list to it, and the remembered
    // folder inside that root is taken afterwards.
    std::error_code error;
    const bool remembered =
        !g.Last_Folder.empty() && std::filesystem::is_directory(g.Last_Folder, error);
    const std::string folder = remembered ? g.Last_Folder : core::Default_Dialog_Folder(g);
    Drive1.set_roots(core::File_Dialog_Roots(g));
    Drive1.Drive(remembered && !g.Last_Drive.empty() ? g.Last_Drive : folder);
    if (Drive1.Drive().empty()) Drive1.Drive(folder);
    Dir1.Path(folder);
    Set_Pattern();
    File1.Path(Dir1.Path());
}

void frmQRVFile::Arrange(bool show_name, bool show_password) {
    const bool shortened = show_name || show_password;
    Dir1.Height(shortened ? kShortDirHeight : kTallDirHeight);
    File1.Height(shortened ? kShortFileHeight : kTallFileHeight);

    Label2.Visible(show_name);
    txtFileName.Visible(show_name);
    lblFileX.Visible(show_name);
    Label3.Visible(show_password);
    txtPassW.Visible(show_password);
    // Without the name row the password row moves up into its place.
    const int password_top = show_name ? kSecondRowTop : kDialogFirstRowTop;
    Label3.Top(password_top + 2);
    txtPassW.Top(password_top);
}

void frmQRVFile::Set_Pattern() {
    const Game& g = game();
    File1.Pattern(core::File_Dialog_Pattern(g.Game_Mode, g.Player_Side, g.File_Dialog_Mode));
}

void frmQRVFile::Form_Unload(int& /*Cancel*/) {
    Game& g = game();
    g.File_Dialog_Mode = kFileDialogClosed;
    if (g.Password_Failed) g.views().main_window().return_to_setup_menu();
    if (g.Current_Week > core::kCampaignWeeks.last && g.Test_Level >= 1) {
        g.views().main_window().end_of_game();
    }
}

void frmQRVFile::Form_KeyDown(int& KeyCode, int Shift) {
    if (KeyCode != ui::vk::Escape) return;
    if (Shift == ui::kShiftMask || Shift == ui::kCtrlMask || Shift == ui::kAltMask) return;
    Finish(FileDialogResult::Cancelled);
}

void frmQRVFile::Drive1_Change() {
    std::string label;
    for (const auto& [root_label, path] : Drive1.roots()) {
        if (path == Drive1.Drive()) label = root_label;
    }
    Dir1.set_root(Drive1.Drive(), label);
    Dir1.Path(Drive1.Drive());
    File1.Path(Dir1.Path());
    Set_Pattern();
}

void frmQRVFile::Dir1_Change() {
    File1.Path(Dir1.Path());
    Set_Pattern();
}

std::string frmQRVFile::Chosen_Path() const {
    if (File1.FileName().empty()) return {};
    return (std::filesystem::path(File1.Path()) / File1.FileName()).string();
}

void frmQRVFile::File1_Click() {
    const std::string path = Chosen_Path();
    if (path.empty()) return;
    Game& g = game();
    g.Game_File_Path = path;
    txtFileName.Text(core::Get_File_Name(g, File1.FileName()));
}

void frmQRVFile::Remember_Folder() {
    Game& g = game();
    g.Last_Folder = Dir1.Path();
    g.Last_Drive = Drive1.Drive();
}

bool frmQRVFile::Overwrite_Confirmed() {
    Game& g = game();
    g.Answer_Buttons = core::kButtonsYesNo;
    g.Answer_Text = "Are you sure you want to overwrite the current file?";
    g.Answer_Title = core::kTitleVarnmoor;
    g.Answer_Style = 1;
    core::Show_Question_Box(g, 0);
    return g.Answer_Result == core::kAnswerYes;
}

void frmQRVFile::Finish(FileDialogResult result) {
    m_result = result;
    Unload();
}

void frmQRVFile::imgAnswer_Click(int Index) {
    if (Index == kCancel) {
        Cancel_Dialog();
    } else if (game().File_Dialog_Mode == kFileDialogSave) {
        OK_Save();
    } else {
        OK_Load();
    }
}

void frmQRVFile::Cancel_Dialog() {
    Game& g = game();
    // Leaving the load dialog without a game goes back to the set-up menu.
    const bool loading = g.File_Dialog_Mode != kFileDialogSave;
    g.Is_New_Game = loading;
    g.Password_Failed = loading;
    Finish(FileDialogResult::Cancelled);
}

void frmQRVFile::OK_Load() {
    Game& g = game();
    // Only a file the player has chosen here is loaded, never whatever path the game last used.
    const std::string path = Chosen_Path();
    if (path.empty()) {
        core::Play_SFX(g, core::kRefusalSound);
        return;
    }
    Remember_Folder();
    switch (game::Load_Chosen_Game(g, path, txtPassW.Text(), network::Journal_Refusal)) {
        case LoadOutcome::Loaded:
            Finish(FileDialogResult::Loaded);
            break;
        case LoadOutcome::PasswordRefused:
            Finish(FileDialogResult::PasswordRefused);
            break;
        case LoadOutcome::Failed:
        case LoadOutcome::Refused:
            // The player has been told; the dialog stays up for another choice or Cancel.
            break;
    }
}

void frmQRVFile::OK_Save() {
    Game& g = game();
    const std::string name = core::Trim(txtFileName.Text() + lblFileX.Caption());
    if (core::Trim(txtFileName.Text()).empty()) {
        core::Play_SFX(g, core::kRefusalSound);
        return;
    }
    const std::filesystem::path path = std::filesystem::path(Dir1.Path()) / name;
    g.Game_File_Path = path.string();
    const bool existed = core::File_Exists(path.string());
    if (existed && !Overwrite_Confirmed()) {
        txtFileName.Text("");
        return;
    }
    if (!game::Save_Chosen_Game(g, path, txtPassW.Text())) return;
    // The other computer of a network game keeps its own copy of a new file; an overwrite is
    // not announced.
    if (!existed) core::Send_Message(g, core::kKindMessage, core::Save_Copy_Message(name));
    // A turn file by e-mail ends the player's turn: back to the set-up menu.
    const bool by_email = g.Game_Mode == core::kModeEmail;
    g.Is_New_Game = by_email;
    g.Password_Failed = by_email;
    File1.Refresh();
    Finish(FileDialogResult::Saved);
}

void frmQRVFile::File1_DblClick() {
    Game& g = game();
    const std::string path = Chosen_Path();
    if (path.empty()) return;
    g.Game_File_Path = path;
    core::Log_Trace(g, "Game File: " + File1.FileName());
    Remember_Folder();

    FileDialogResult result = FileDialogResult::NotSaved;
    if (g.File_Dialog_Mode == kFileDialogSave) {
        if (Overwrite_Confirmed()) {
            if (!game::Save_Chosen_Game(g, path, txtPassW.Text())) return;
            g.views().peer_link().send_game_state(File1.FileName());
            result = FileDialogResult::Saved;
        }
    } else {
        switch (game::Load_Chosen_Game(g, path, txtPassW.Text(), network::Journal_Refusal)) {
            case LoadOutcome::Loaded:
                game::Base_Homeless_German_Units(g);
                result = FileDialogResult::Loaded;
                break;
            case LoadOutcome::PasswordRefused:
                result = FileDialogResult::PasswordRefused;
                break;
            case LoadOutcome::Failed:
            case LoadOutcome::Refused:
                return;
        }
    }
    panels::Select_Side(g);
    g.File_Dialog_Mode = kFileDialogClosed;
    Finish(result);
}

void frmQRVFile::txtFileName_KeyPress(int& KeyAscii) {
    if (!core::Is_Refused_Name_Char(KeyAscii)) return;
    KeyAscii = 0;
    core::Play_SFX(game(), core::kRefusalSound);
}

void frmQRVFile::txtPassW_KeyPress(int& KeyAscii) {
    if (!core::Is_Refused_Password_Char(KeyAscii)) return;
    KeyAscii = 0;
    core::Play_SFX(game(), core::kRefusalSound);
}

void frmQRVFile::txtPassW_Click() {
    txtPassW.Text("");
}

FileDialogResult Show_File_Dialog(Game& game, int mode) {
    ui::Application* app = Application_Of(game);
    if (app == nullptr) return FileDialogResult::NotShown;
    FileDialogResult result = FileDialogResult::Cancelled;
    game.File_Dialog_Mode = static_cast<int16_t>(mode);
    frmQRVFile& dialog = app->load<frmQRVFile>(game, result);
    const double left = core::Get_Form_Left(game, 1, dialog.Width());
    const double top = core::Get_Form_Top(game, 0, dialog.Height());
    dialog.Move(core::to_whole(std::round(left)), core::to_whole(std::round(top)));
    dialog.Show(1);
    game.File_Dialog_Mode = kFileDialogClosed;
    return result;
}

}  // namespace frontend
