#include "frontend/frm_qrv_report.h"

#include "core/game.h"
#include "core/questions.h"
#include "core/sound_effects.h"
#include "frontend/application_loop.h"
#include "frontend/borderless.h"
#include "frontend/palette.h"
#include "platform/files/cp1252.h"
#include "platform/files/game_path.h"
#include "platform/shell/lp_printer.h"
#include "platform/ui/application.h"

namespace frontend {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

constexpr int kReportClose = 0, kPrint = 1;
constexpr int kPrintWidth = 75, kPrintHeight = 28;

}  // namespace

frmQRVReport::frmQRVReport(ui::Application& app, core::Game& game)
    : Form(app, "frmQRVReport"),
      lblHeader(add<ui::Label>(*this, "lblHeader")),
      RichTextBox1(add<ui::TextView>(*this, "RichTextBox1")),
      imgExit(add_array<ui::Image>(*this, "imgExit")),
      shpOuter(add<ui::Shape>(*this, "Shape1")),
      m_game(game),
      m_printer(std::make_unique<platform::shell::LpPrinter>()) {
    BorderStyle(0);
    BackColor(palette::kPanelBack);
    Move(0, 0, kInnerWidth * ui::kTwipsPerPixel, kInnerHeight * ui::kTwipsPerPixel);

    lblHeader.Move(0, 0, kInnerWidth, kHeaderHeight);
    lblHeader.BackStyle(1);
    lblHeader.BackColor(render::kBlack);
    lblHeader.ForeColor(render::kWhite);
    lblHeader.FontBold(true);
    lblHeader.UseMnemonic(false);
    lblHeader.MouseMove = [this](int Button, int, float, float) {
        if (Button == ui::kLeftButton) begin_title_drag();
    };

    const int text_bottom = kInnerHeight - kPrintHeight - 10;
    RichTextBox1.Move(4, kHeaderHeight + 3, kInnerWidth - 8, text_bottom - kHeaderHeight - 3);
    RichTextBox1.BackColor(palette::kPaper);
    RichTextBox1.ForeColor(palette::kPaperInk);

    imgExit[kReportClose].Move(kInnerWidth - 14, 2, kCloseBoxSize, kCloseBoxSize);
    imgExit[kReportClose].load_resource(kCloseFace);
    imgExit.Load(kPrint);
    imgExit[kPrint].Move(kInnerWidth - kPrintWidth - 6, kInnerHeight - kPrintHeight - 5,
                         kPrintWidth, kPrintHeight);
    imgExit[kPrint].load_resource(kPrintFace);
    imgExit[kPrint].Visible(true);
    imgExit[kPrint].ToolTipText("Print the War Diary");
    imgExit.MouseDown = [this](int Index, int, int, float, float) {
        imgExit[Index].load_resource(Index == kPrint ? kPrintPressedFace : kClosePressedFace);
    };
    imgExit.MouseUp = [this](int Index, int, int, float, float) {
        imgExit[Index].load_resource(Index == kPrint ? kPrintFace : kCloseFace);
    };
    imgExit.Click = [this](int Index) { imgExit_Click(Index); };

    shpOuter.BorderColor(palette::kFrameOuter);
    shpOuter.Move(0, 0, kInnerWidth, kInnerHeight);
}

void frmQRVReport::Form_Load() {
    TopMost(true);
    app().bring_to_front(*this);

    switch (m_game.Player_Side) {
        case core::kBritish:
            lblHeader.Caption(kWarDiaryBritishHeader);
            lblHeader.BackColor(kBritishTitleBack);
            break;
        case core::kGerman:
            lblHeader.Caption(kWarDiaryGermanHeader);
            lblHeader.BackColor(kGermanTitleBack);
            break;
        default:
            break;
    }

    Load_Diary();
}

void frmQRVReport::Load_Diary() {
    // Before the first night there is no diary yet: the window opens with its title and buttons.
    const std::filesystem::path& folder = m_game.data_folder();
    RichTextBox1.Visible(!folder.empty() && RichTextBox1.LoadFile(platform::files::map_game_path(
                                                folder, kWarDiaryFile)));
}

void frmQRVReport::use_printer(std::unique_ptr<platform::shell::Printer> printer) {
    m_printer = std::move(printer);
}

void frmQRVReport::imgExit_Click(int Index) {
    core::Play_SFX(m_game, core::kClickSound);
    if (Index == kReportClose) {
        Unload();
    } else if (Index == kPrint) {
        Print_Diary();
    }
}

void frmQRVReport::Print_Diary() {
    m_game.Answer_Buttons = core::kButtonsYesNo;
    m_game.Answer_Text = kPrintQuestion;
    m_game.Answer_Style = 0;
    m_game.Answer_Title = core::kTitleVarnmoor;
    core::Show_Question_Box(m_game, 0);
    if (m_game.Answer_Result != core::kAnswerYes) return;

    app().MousePointer(ui::MousePointer::Hourglass);
    const platform::shell::PrintResult result = m_printer->print(
        platform::files::cp1252_to_utf8(RichTextBox1.Text()), {kPrintJobTitle, 1, 1});
    app().MousePointer(ui::MousePointer::Default);
    if (result.taken) return;

    // Without a printer set up a player would press "Yes" and see nothing happen.
    const std::string reason = kPrintFailed + result.message;
    m_game.program_log().write_line(" ...ERROR: " + reason);
    m_game.Answer_Buttons = core::kButtonsOK;
    m_game.Answer_Text = reason;
    m_game.Answer_Style = 0;
    m_game.Answer_Title = core::kTitleVarnmoor;
    core::Show_Question_Box(m_game, 0);
}

frmQRVReport* Show_War_Diary(core::Game& game) {
    ui::Application* app = Application_Of(game);
    if (app == nullptr) return nullptr;
    frmQRVReport* open = app->loaded<frmQRVReport>();
    if (open != nullptr) open->Load_Diary();
    frmQRVReport& viewer = open != nullptr ? *open : app->load<frmQRVReport>(game);
    viewer.Move(game.Main_Window_Left + frmQRVReport::kLeft * ui::kTwipsPerPixel,
                game.Main_Window_Top + frmQRVReport::kTop * ui::kTwipsPerPixel);
    viewer.Show();
    return &viewer;
}

}  // namespace frontend
