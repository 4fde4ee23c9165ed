// The player's help: the HTML document "\Help\QRV Help.html", handed to the desktop's viewer so
// that the game goes on while the player reads.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace core {
class Game;
}
namespace platform::shell {
class DocumentOpener;
struct OpenResult;
}  // namespace platform::shell

namespace frontend {

inline constexpr const char* kHelpDocument = "\\Help\\QRV Help.html";
inline constexpr const char* kHelpLoadFailed = "Cannot load help file!";
// The passing word shown while the desktop looks for a viewer.
inline constexpr const char* kHelpOpening = "Opening the help document...";

// The document to open for `path`: there is no viewer for compiled help here, so a request for
// a ".chm" file opens the HTML document of the same name beside it; any other path is kept.
std::filesystem::path Help_Document_Path(const std::filesystem::path& path);

// What the player is told when the help could not be shown: "Cannot load help file!", why, and
// the document's path so that it can be opened by hand; nothing when the request was taken.
std::optional<std::string> Help_Failure_Text(const platform::shell::OpenResult& result,
                                             const std::filesystem::path& document);

// Opens a document through `opener` (Open_Watched): the code of an answer that came at once,
// above 32 when the request was taken, 2 for a missing file, 31 when no viewer could show it;
// nothing while the desktop's opener is still at work, when "Opening the help document..." is
// shown and the answer is heard when it comes. Any failure, at once or however late, is told in
// the question box (Help_Failure_Text); the game goes on. Below test level 1 the log gets
// "** Load Document..." first.
std::optional<int> Load_Help_Document(core::Game& game, const std::filesystem::path& path,
                                      platform::shell::DocumentOpener& opener);
// The same through the desktop's own opener.
std::optional<int> Load_Help_Document(core::Game& game, const std::filesystem::path& path);

// The help buttons: the normal pointer, no pending map action, then the help document of the
// install folder through `opener` (by default the desktop's).
std::optional<int> Open_Help(core::Game& game, platform::shell::DocumentOpener& opener);
std::optional<int> Open_Help(core::Game& game);

}  // namespace frontend
