// A modal window that nothing scripted answers fails the test at once, quoting its question and
// the game's calls that asked it, instead of holding the headless loop (and the test) until CTest
// kills the program.
#pragma once

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "core/game.h"
#include "frontend/frm_amessage.h"
#include "frontend/frm_answer.h"
#include "platform/backend/headless.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace test_support {

// Thrown out of the event loop when a modal window nothing scripted answers holds it; the
// failure is already recorded with its report. Not a std::exception, so that the game's own
// handlers of errors (a message from the other computer refused whole) do not take it for one
// of theirs and go on.
struct UnansweredModal {
    std::string report;
};

// How long of the virtual clock a modal window may stay up once the script has run out before
// it counts as unanswered: a notice that closes itself by its timer has gone long before.
inline constexpr int64_t kUnansweredModalMs = 20000;

// The calls of the game's own code on the stack, innermost first ("network::Search_Results <-
// frontend::frmQRVJoin::tmrAnswer_Timer"); names come from the test program's exported symbols,
// and a call that ends by calling another leaves no frame of its own.
inline std::string game_calls_on_stack(int most = 8) {
    void* frames[96];
    const int count = ::backtrace(frames, 96);
    static constexpr std::string_view kGameNamespaces[] = {
        "core::",    "campaign::", "simulation::", "opponent::", "game::",
        "network::", "map::",      "panels::",     "frontend::", "devtools::",
    };
    std::string chain;
    int kept = 0;
    for (int i = 0; i < count && kept < most; ++i) {
        Dl_info info{};
        if (::dladdr(frames[i], &info) == 0 || info.dli_sname == nullptr) continue;
        int status = 0;
        const std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), &std::free);
        std::string name = status == 0 && demangled ? demangled.get() : info.dli_sname;
        bool ours = false;
        for (std::string_view space : kGameNamespaces) ours = ours || name.starts_with(space);
        if (!ours) continue;
        // The name without its parameters: enough to find the call.
        if (const auto open = name.find('('); open != std::string::npos) name.resize(open);
        if (!chain.empty() && chain.ends_with(name)) continue;
        chain += (chain.empty() ? "" : " <- ") + name;
        ++kept;
    }
    return chain.empty() ? std::string("(no names of the game's calls on the stack)") : chain;
}

// Installed by a headless game's harness on its backend: when the script has run out and a
// modal window is still up kUnansweredModalMs later, nothing will ever answer it; the test fails
// with the window, its text and where the game asked it, and the run ends by UnansweredModal.
class UnansweredModalGuard {
public:
    UnansweredModalGuard(platform::backend::HeadlessBackend& backend,
                         platform::ui::Application& app, core::Game& game, std::string side)
        : m_backend(backend), m_app(app), m_game(game), m_side(std::move(side)) {
        m_backend.on_script_spent(kUnansweredModalMs, [this] { look(); });
    }
    ~UnansweredModalGuard() { m_backend.on_script_spent(0, nullptr); }
    UnansweredModalGuard(const UnansweredModalGuard&) = delete;
    UnansweredModalGuard& operator=(const UnansweredModalGuard&) = delete;

    // The report of the window that held the loop; empty while none has.
    const std::string& report() const { return m_report; }

    // What the window asks: the question box and the notice box say their title and text.
    std::string describe(const platform::ui::Form& form) const {
        if (dynamic_cast<const frontend::frmAnswer*>(&form) != nullptr) {
            return "the question box \"" + m_game.Answer_Title + "\": \"" + m_game.Answer_Text +
                   "\" [" + m_game.Answer_Buttons + "]";
        }
        if (dynamic_cast<const frontend::frmAMessage*>(&form) != nullptr) {
            return "the notice \"" + m_game.Answer_Title + "\": \"" + m_game.Answer_Text + "\"";
        }
        return "the modal window " + form.Name() + " \"" + form.Caption() + "\"";
    }

private:
    void look() {
        const platform::ui::Form* form = m_app.modal_form();
        if (form == nullptr) return;
        if (m_report.empty()) {
            m_report = "the game \"" + m_side + "\" waits on " + describe(*form) +
                       ", which nothing scripted answers; asked in " + game_calls_on_stack() +
                       ", at " + std::to_string(m_backend.now_ms()) + " ms of its clock";
            ADD_FAILURE() << m_report;
            // Seen even if what follows ends the program.
            std::fflush(stdout);
        }
        throw UnansweredModal{m_report};
    }

    platform::backend::HeadlessBackend& m_backend;
    platform::ui::Application& m_app;
    core::Game& m_game;
    std::string m_side;
    std::string m_report;
};

}  // namespace test_support
