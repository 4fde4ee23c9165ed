#include "frontend/open_request.h"

#include <memory>
#include <utility>

#include "frontend/application_loop.h"
#include "frontend/frm_amessage.h"
#include "platform/files/cp1252.h"
#include "platform/ui/application.h"

namespace frontend {

std::optional<platform::shell::OpenResult> Open_Watched(core::Game& game,
                                                        platform::shell::OpenRequest request,
                                                        const std::string& opening,
                                                        OpenRefused refused) {
    if (const auto answer = request.answer()) {
        if (!answer->accepted() && refused) refused(*answer);
        return answer;
    }
    platform::ui::Application* app = Application_Of(game);
    if (app == nullptr) return std::nullopt;
    Show_Passing_Notice(game, opening);
    auto pending = std::make_shared<platform::shell::OpenRequest>(std::move(request));
    app->watch(kOpenLookMs, [&game, app, pending, opening, refused = std::move(refused)] {
        const auto answer = pending->answer();
        if (!answer) return false;
        if (!answer->accepted() && !app->quitting()) {
            Close_Passing_Notice(game, opening);
            if (refused) refused(*answer);
        }
        return true;
    });
    return std::nullopt;
}

std::string Path_Text(const std::filesystem::path& path) {
    return platform::files::utf8_to_cp1252(path.string());
}

}  // namespace frontend
