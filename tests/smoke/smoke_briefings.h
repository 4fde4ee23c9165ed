// What the smoke programs read off the briefings on the screen: every label a panel shows, and
// the research rows as this computer holds them, named by the side they belong to so that the two
// computers' texts can be compared.
#pragma once

#include <functional>
#include <string>

#include "campaign/research.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/records.h"
#include "platform/render/color.h"
#include "platform/ui/application.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"

namespace smoke {

namespace ui = platform::ui;
namespace render = platform::render;

inline std::string side_name(int side) {
    return side == core::kBritish ? "British" : "German";
}

// A label's name as the comparison knows it: its name and index, or for a research value the
// side and row it belongs to; empty for a label left out of the comparison.
inline std::string label_name(const core::Game& game, const ui::Label& label) {
    std::string name = label.Name();
    if (label.Index() >= 0) name += "(" + std::to_string(label.Index()) + ")";
    if (label.Name() != "lblValue") return name;
    // The own side's column (111 to 113 and 0) and the other side's (211 to 213), by row.
    const bool british = game.Player_Side == core::kBritish;
    const int row = label.Index() % 10;
    const bool own = label.Index() < 200;
    // The fourth row (bombing accuracy, He 219 production) is shown to its own side only.
    if (row == 0) return {};
    const bool row_british = own == british;
    return std::string(own ? "research, " : "reported research, ") +
           side_name(row_british ? core::kBritish : core::kGerman) + " row " + std::to_string(row);
}

// Every label that `panel` shows on the screen, one line each: the panel's title, the label's
// name, a tab and its caption, in the order of the controls. The research values name the
// side they belong to, not the column they stand in, which differs between the two sides.
inline std::string shown_texts(const core::Game& game, const ui::Control& panel,
                               const std::string& title) {
    std::string lines;
    std::function<void(const ui::Control&)> walk = [&](const ui::Control& control) {
        for (const ui::Control* child : control.children()) {
            if (!child->shown_on_screen()) continue;
            const render::Point at = child->screen_origin();
            if (at.x + child->Width() <= 0 || at.y + child->Height() <= 0 ||
                at.x >= ui::kScreenWidth || at.y >= ui::kScreenHeight) {
                continue;
            }
            if (const auto* label = dynamic_cast<const ui::Label*>(child)) {
                const std::string name = label_name(game, *label);
                if (!name.empty()) lines += title + ": " + name + "\t" + label->Caption() + "\n";
            }
            walk(*child);
        }
    };
    walk(panel);
    return lines;
}
// What this computer holds of the research rows the other computer shows: its own side's
// levels as reported to the other side, and the other side's true levels. Each side sees the
// other's research as it stood at the week's start, so a level raised since (by the week's
// event, say) differs from what the other side is shown, and the two are compared apart.
inline std::string research_held(const core::Game& game) {
    const int own = game.Player_Side == core::kBritish ? core::kBritish : core::kGerman;
    const int other = own == core::kBritish ? core::kGerman : core::kBritish;
    std::string lines;
    for (int slot = 1; slot < campaign::kResearchSlots; ++slot) {
        lines +=
            "Campaign Status: reported research, " + side_name(own) + " row " +
            std::to_string(slot) + "\t" +
            core::Str(campaign::Reported_Level_Of(game, campaign::Research_Category(own, slot))) +
            "\n";
        lines += "Campaign Status: research, " + side_name(other) + " row " + std::to_string(slot) +
                 "\t" + core::Str(game.Research_Level[campaign::Research_Category(other, slot)]) +
                 "\n";
    }
    return lines;
}

}  // namespace smoke
