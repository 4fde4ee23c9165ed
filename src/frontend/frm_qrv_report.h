// The War Diary viewer frmQRVReport: the night's diary "\Data\Radio.txt" of the data folder in a
// window kept above the main window without blocking it, with a close button and a print button
// that prints the diary on the default printer.
#pragma once

#include <memory>

#include "platform/shell/printer.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_view.h"

namespace core {
class Game;
}

namespace frontend {

inline constexpr const char* kWarDiaryFile = "\\Data\\Radio.txt";
inline constexpr const char* kWarDiaryBritishHeader = "  Bomber Command War Diary";
inline constexpr const char* kWarDiaryGermanHeader = "  Nachtjagd War Diary";
inline constexpr const char* kPrintQuestion = "Are you sure you want to print the War Diary?";
inline constexpr const char* kPrintJobTitle = "War Diary";
inline constexpr const char* kPrintFailed = "The War Diary could not be printed: ";

class frmQRVReport : public platform::ui::Form {
public:
    static constexpr int kInnerWidth = 560;
    static constexpr int kInnerHeight = 470;
    static constexpr int kHeaderHeight = 15;
    // Where it stands against the main window's top left corner: over the map.
    static constexpr int kLeft = 330, kTop = 120;
    // The buttons' faces: close, and print.
    static constexpr int kCloseFace = 364, kClosePressedFace = 365;
    static constexpr int kPrintFace = 631, kPrintPressedFace = 632;

    frmQRVReport(platform::ui::Application& app, core::Game& game);

    void Form_Load() override;
    void imgExit_Click(int Index);
    // Loads the diary file as it is now; without one the text box is hidden.
    void Load_Diary();

    // The printer the print button uses (by default the CUPS client).
    void use_printer(std::unique_ptr<platform::shell::Printer> printer);

    platform::ui::Label& lblHeader;
    platform::ui::TextView& RichTextBox1;
    platform::ui::ControlArray<platform::ui::Image>& imgExit;
    platform::ui::Shape& shpOuter;

private:
    // Asks, and on "Yes" prints the diary with the hourglass over the whole screen; a refused
    // job is told and logged.
    void Print_Diary();

    core::Game& m_game;
    std::unique_ptr<platform::shell::Printer> m_printer;
};

// Opens the viewer over the map without waiting (an open one is loaded again with the diary as
// it is now). Returns it, or null when there is no window system.
frmQRVReport* Show_War_Diary(core::Game& game);

}  // namespace frontend
