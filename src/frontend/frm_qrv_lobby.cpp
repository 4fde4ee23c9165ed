#include "frontend/frm_qrv_lobby.h"

#include "core/game.h"
#include "frontend/application_loop.h"
#include "frontend/borderless.h"
#include "frontend/palette.h"
#include "network/lobby_status.h"
#include "platform/ui/application.h"

namespace frontend {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

constexpr int kLobbyInnerWidth = network::kLobbyWidthTwips / ui::kTwipsPerPixel;
constexpr int kPlayersWidth = 150;
constexpr int kLobbyMargin = 4;
constexpr int kLobbyTextHeight = 20;

void fill_lobby_list(ui::ListBox& list, const std::vector<std::string>& lines) {
    list.Clear();
    for (const std::string& line : lines) list.AddItem(line);
}

}  // namespace

frmQRVLobby::frmQRVLobby(ui::Application& app, core::Game& game)
    : Form(app, "frmQRVLobby"),
      lblCaption(add<ui::Label>(*this, "lblCaption")),
      imgExit(add<ui::Image>(*this, "imgExit")),
      lstPlayers(add<ui::ListBox>(*this, "lstPlayers")),
      List1(add<ui::ListBox>(*this, "List1")),
      txtMsg(add<ui::TextBox>(*this, "txtMsg")),
      m_game(game) {
    BorderStyle(0);
    BackColor(palette::kPanelBack);
    Caption(network::kLobbyCaption);
    Visible(false);
    Move(0, 0, network::kLobbyWidthTwips, kInnerHeight * ui::kTwipsPerPixel);

    lblCaption.Move(0, 0, kLobbyInnerWidth, kHeaderHeight);
    lblCaption.BackStyle(1);
    lblCaption.BackColor(render::kBlack);
    lblCaption.ForeColor(render::kWhite);
    lblCaption.FontBold(true);
    lblCaption.UseMnemonic(false);
    lblCaption.Caption(network::kLobbyCaption);
    lblCaption.MouseMove = [this](int Button, int, float, float) {
        if (Button == ui::kLeftButton) begin_title_drag();
    };

    // The close box at the title's right end: the window stands over the developer panel and is
    // kept on top, so without it the panel's buttons could not be reached again.
    imgExit.Move(kLobbyInnerWidth - kCloseBoxSize - kLobbyMargin,
                 (kHeaderHeight - kCloseBoxSize) / 2, kCloseBoxSize, kCloseBoxSize);
    Bind_Image_Button(game, imgExit, kCloseBoxFaces, [this] { Hide(); });

    const int list_top = kHeaderHeight + kLobbyMargin;
    const int list_height = kInnerHeight - list_top - kLobbyTextHeight - 2 * kLobbyMargin;
    lstPlayers.Move(kLobbyMargin, list_top, kPlayersWidth, list_height);
    const int messages_left = 2 * kLobbyMargin + kPlayersWidth;
    List1.Move(messages_left, list_top, kLobbyInnerWidth - messages_left - kLobbyMargin,
               list_height);
    txtMsg.Move(kLobbyMargin, kInnerHeight - kLobbyTextHeight - kLobbyMargin,
                kLobbyInnerWidth - 2 * kLobbyMargin, kLobbyTextHeight);
}

void frmQRVLobby::Form_Load() {
    txtMsg.Text("");
    TopMost(true);
    Width(network::kLobbyWidthTwips);
    Refresh_Lists();
}

void frmQRVLobby::Refresh_Lists() {
    const network::Lobby_Status status = network::Lobby_Status_Of(m_game);
    fill_lobby_list(lstPlayers, status.players);
    fill_lobby_list(List1, status.messages);
}

frmQRVLobby* Load_Lobby_Window(core::Game& game) {
    ui::Application* app = Application_Of(game);
    if (app == nullptr) return nullptr;
    return &app->load<frmQRVLobby>(game);
}

void Show_Lobby_Window(core::Game& game) {
    frmQRVLobby* window = Load_Lobby_Window(game);
    if (window == nullptr) return;
    window->Move(network::kLobbyLeftTwips, network::kLobbyTopTwips);
    window->Show();
    window->app().bring_to_front(*window);
}

void Refresh_Lobby_Window(core::Game& game) {
    ui::Application* app = Application_Of(game);
    if (app == nullptr) return;
    if (frmQRVLobby* window = app->loaded<frmQRVLobby>()) window->Refresh_Lists();
}

}  // namespace frontend
