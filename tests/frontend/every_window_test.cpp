// Every window of the game loads headless for either side, lays every control inside its
// container (or parks it wholly outside), shows no placeholder picture and unloads cleanly; and
// every window the sources declare is in the registry, so a new window cannot skip this.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../support/game_harness.h"
#include "../support/window_registry.h"
#include "core/state/session.h"
#include "platform/render/color.h"
#include "platform/ui/form.h"

namespace frontend::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;
namespace render = platform::render;
namespace ui = platform::ui;
using test_support::GameHarness;
using test_support::RegisteredWindow;

// The classes of the screens' sources that derive from Form, directly or through one of the
// window bases: `class frmX : public platform::ui::Form, public core::MainWindowView {`.
std::set<std::string> declared_windows() {
    static const std::regex kClass(R"(class\s+(\w+)\s*(?:final\s*)?:([^{;]*)\{)");
    static const std::regex kFormBase(
        R"(\bpublic\s+(?:(?:platform::)?ui::|frontend::)?(Form|BorderlessForm)\b)");
    std::set<std::string> found;
    for (const char* folder : {"frontend", "panels", "map", "devtools"}) {
        const fs::path root = fs::path(VARNMOOR_SOURCE_DIR) / folder;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp") continue;
            std::ifstream in(entry.path());
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            for (auto it = std::sregex_iterator(text.begin(), text.end(), kClass);
                 it != std::sregex_iterator(); ++it) {
                const std::string bases = (*it)[2].str();
                if (std::regex_search(bases, kFormBase)) found.insert((*it)[1].str());
            }
        }
    }
    for (const std::string& base : test_support::window_base_classes()) found.erase(base);
    return found;
}

TEST(EveryWindow, EveryWindowTheSourcesDeclareIsRegistered) {
    const std::set<std::string> declared = declared_windows();
    ASSERT_FALSE(declared.empty()) << "no window found under " << VARNMOOR_SOURCE_DIR;
    std::set<std::string> registered;
    for (const RegisteredWindow& window : test_support::all_windows()) {
        EXPECT_TRUE(registered.insert(window.name).second) << window.name << " is listed twice";
    }
    for (const std::string& name : declared) {
        EXPECT_TRUE(registered.contains(name))
            << name << " derives from Form but is not in tests/support/window_registry.h";
    }
    for (const std::string& name : registered) {
        EXPECT_TRUE(declared.contains(name)) << name << " is registered but no source declares it";
    }
}

// A control lies wholly inside its container's inner area, or wholly outside it (parked);
// one that straddles the edge is cut off on screen. Timers and image lists are not drawn.
void expect_laid_inside(const ui::Control& container, int width, int height,
                        const std::string& path, const RegisteredWindow& window) {
    const render::Rect area{0, 0, width, height};
    for (const ui::Control* child : container.children()) {
        if (child->is_invisible_at_run_time()) continue;
        const std::string name =
            path + "." + child->Name() +
            (child->Index() >= 0 ? "(" + std::to_string(child->Index()) + ")" : "");
        const render::Rect r = child->bounds();
        const bool inside = r.x >= 0 && r.y >= 0 && r.x + r.w <= width && r.y + r.h <= height;
        const bool parked = r.x >= width || r.y >= height || r.x + r.w <= 0 || r.y + r.h <= 0;
        EXPECT_TRUE(inside || parked || window.overhangs.contains(child->Name()))
            << name << " at (" << r.x << ", " << r.y << ") size " << r.w << " x " << r.h
            << " straddles the edge of its container's " << area.w << " x " << area.h;
        if (child->is_container() && !parked) {
            const render::Rect client = child->client_rect();
            expect_laid_inside(*child, client.w, client.h, name, window);
        }
    }
}

bool is_loaded(const ui::Application& app, const ui::Form* form) {
    const auto& forms = app.forms();
    return std::find(forms.begin(), forms.end(), form) != forms.end();
}

TEST(EveryWindow, LoadsLaysOutItsControlsShowsNoPlaceholderAndUnloads) {
    for (const RegisteredWindow& window : test_support::all_windows()) {
        for (const int side : {core::kBritish, core::kGerman}) {
            SCOPED_TRACE(window.name + " for side " + std::to_string(side));
            // A harness of its own, so that a placeholder is blamed on this window; it fails
            // the test itself when one was shown.
            GameHarness h;
            h.install_dialogs();
            h.game.Player_Side = static_cast<int16_t>(side);
            h.game.Current_Week = 1;
            test_support::WindowScratch scratch;

            ui::Form& form = window.load(h, scratch);
            ASSERT_TRUE(form.Loaded());
            if (!form.Visible()) form.Show();
            h.app.render_frame();

            const render::Rect screen = form.screen_rect();
            EXPECT_TRUE(screen.x >= 0 && screen.y >= 0 && screen.x + screen.w <= 1024 &&
                        screen.y + screen.h <= 768)
                << "the window at (" << screen.x << ", " << screen.y << ") size " << screen.w
                << " x " << screen.h << " leaves the 1024 x 768 screen";
            expect_laid_inside(form, form.ScaleWidth(), form.ScaleHeight(), window.name, window);
            EXPECT_TRUE(h.pictures.missing().empty())
                << "placeholder shown, e.g. " << *h.pictures.missing().begin();

            if (window.before_unload) window.before_unload(h);
            const ui::Form* address = &form;
            EXPECT_TRUE(h.app.unload(form)) << "the unload was refused";
            h.driver.run();
            EXPECT_FALSE(is_loaded(h.app, address)) << "still loaded after its unload";
        }
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend::testing
