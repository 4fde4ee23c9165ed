#include "frontend/mail.h"

#include <string>

#include "core/game.h"
#include "core/log.h"
#include "platform/shell/desktop_opener.h"

namespace frontend {

int Open_Mail(core::Game& game, platform::shell::DocumentOpener& opener) {
    const platform::shell::OpenResult result = opener.open_address(kMailAddress);
    if (!result.accepted()) {
        game.program_log().warning("The mail program could not be opened (code " +
                                   std::to_string(result.code) + ")");
    }
    return result.code;
}

int Open_Mail(core::Game& game) {
    platform::shell::DesktopOpener opener;
    return Open_Mail(game, opener);
}

}  // namespace frontend
