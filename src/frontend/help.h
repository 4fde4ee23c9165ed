// The player's help: the HTML document "\Help\QRV Help.html", handed to the desktop's viewer so
// that the game goes on while the player reads.
#pragma once

#include <filesystem>

namespace core {
class Game;
}
namespace platform::shell {
class DocumentOpener;
}

namespace frontend {

inline constexpr const char* kHelpDocument = "\\Help\\QRV Help.html";
inline constexpr const char* kHelpLoadFailed = "Cannot load help file!";

// The document to open for `path`: there is no viewer for compiled help here, so a request for
// a ".chm" file opens the HTML document of the same name beside it; any other path is kept.
std::filesystem::path Help_Document_Path(const std::filesystem::path& path);

// Opens a document through `opener` and returns its code: above 32 when the request was taken,
// 2 for a missing file (nothing is shown: the game goes on). Only when the opener cannot be
// started at all is the player told "Cannot load help file!". Below test level 1 the log gets
// "** Load Document..." first.
int Load_Help_Document(core::Game& game, const std::filesystem::path& path,
                       platform::shell::DocumentOpener& opener);
// The same through the desktop's own opener.
int Load_Help_Document(core::Game& game, const std::filesystem::path& path);

// The help buttons: the normal pointer, no pending map action, then the help document of the
// install folder through `opener` (by default the desktop's).
int Open_Help(core::Game& game, platform::shell::DocumentOpener& opener);
int Open_Help(core::Game& game);

}  // namespace frontend
