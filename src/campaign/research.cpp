#include "campaign/research.h"

#include <algorithm>
#include <string>

#include "core/errors.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/records.h"
#include "core/send_message.h"

namespace campaign {

namespace {

// The British category of each pair; its German counterpart is kPairOffset further on.
constexpr std::array<int, 3> kBritishPairedCategories = {1, 2, 3};
constexpr int kPairOffset = 4;
constexpr int kResearchBombingAccuracy = 4;
constexpr int kResearchHe219Production = 8;

constexpr int kPairedDie = 8;
constexpr int kUnpairedDie = 12;

bool is_unpaired(int category) {
    return category == kResearchBombingAccuracy || category == kResearchHe219Production;
}

bool is_british(int category) {
    return category <= kResearchBombingAccuracy;
}

void check_side(int side) {
    if (side != core::kBritish && side != core::kGerman) {
        throw core::IndexOutOfRange(side, core::kBritish, core::kGerman);
    }
}

// German level minus British level of the pair that `category` belongs to, as last computed.
int gap_of(const core::GameState& state, int category) {
    const int british = is_british(category) ? category : category - kPairOffset;
    switch (british) {
        case 1:
            return state.Ground_Radar_Gap;
        case 2:
            return state.Airborne_Radar_Gap;
        case 3:
            return state.Doctrine_Gap;
        default:
            return 0;
    }
}

// On a d12 the accumulated points count only by bands: 0..2 add 0, 3..4 add 1, 5..6 add 2,
// 7 or more add 3, so an unpaired category never passes a target of 5.
int unpaired_points_bonus(int points) {
    if (points >= 7) return 3;
    if (points >= 5) return 2;
    if (points >= 3) return 1;
    return 0;
}

// The highest roll that succeeds for an investment above 0.
int research_target(const core::GameState& state, int investment, int category, int points) {
    if (is_unpaired(category)) return investment + unpaired_points_bonus(points);
    // The side that is behind in the pair gets its deficit as a bonus.
    const int gap = gap_of(state, category);
    const int behind_by = is_british(category) ? std::max(gap, 0) : std::max(-gap, 0);
    return investment + points + behind_by;
}

// Cuts `category` to its counterpart's level + kMostResearchLead when it leads by more.
void cap_lead(core::GameState& state, int category) {
    const int most = state.Research_Level[Paired_Category(category)] + kMostResearchLead;
    if (state.Research_Level[category] > most) {
        state.Research_Level[category] = core::narrow<int16_t>(most);
    }
}

// The lead limit over both sides, British categories first, each step with the values the
// step before left.
void cap_research_leads(core::GameState& state) {
    for (int category : kBritishPairedCategories) cap_lead(state, category);
    for (int category : kBritishPairedCategories) cap_lead(state, category + kPairOffset);
}

void send_research_result(core::Game& game, int category) {
    core::Send_Message(game, core::kKindMessage,
                       core::Research_Result_Message(category, game.Research_Level[category],
                                                     game.Research_Points[category]));
}

}  // namespace

int Research_Category(int side, int slot) {
    check_side(side);
    if (slot < 1 || slot > kResearchSlots) throw core::IndexOutOfRange(slot, 1, kResearchSlots);
    return side == core::kBritish ? slot : slot + kPairOffset;
}

int Paired_Category(int category) {
    if (!core::kResearchCategories.contains(category)) {
        throw core::IndexOutOfRange(category, core::kResearchCategories.first,
                                    core::kResearchCategories.last);
    }
    if (is_unpaired(category)) return 0;
    return is_british(category) ? category + kPairOffset : category - kPairOffset;
}

int Reported_Level_Of(const core::GameState& state, int category) {
    if (Paired_Category(category) == 0) return 0;
    int position = core::kReportedPositions.first;
    for (int reported : core::kReportedCategories) {
        if (reported == category) return state.Reported_Level[position];
        ++position;
    }
    return 0;
}

void Update_Tech_Difference(core::Game& game) {
    const auto gap = [&](int british) {
        return core::narrow<int16_t>(game.Research_Level[british + kPairOffset] -
                                     game.Research_Level[british]);
    };
    game.Ground_Radar_Gap = gap(1);
    game.Airborne_Radar_Gap = gap(2);
    game.Doctrine_Gap = gap(3);
    game.Total_Tech_Gap =
        core::narrow<int16_t>(game.Ground_Radar_Gap + game.Airborne_Radar_Gap + game.Doctrine_Gap);
}

bool Research_Roll(core::Game& game, int investment, int category, int points) {
    if (!core::kResearchCategories.contains(category)) {
        throw core::IndexOutOfRange(category, core::kResearchCategories.first,
                                    core::kResearchCategories.last);
    }
    if (investment == 0) return false;
    const int target = research_target(game, investment, category, points);
    const int roll = core::Roll(game, is_unpaired(category) ? kUnpairedDie : kPairedDie);
    if (game.Game_Mode == core::kModeComputer && game.Test_Level < 1) {
        game.ai_log().write_line("  R&D Dieroll = " + core::Str(roll) + "/" + core::Str(target));
    }
    return roll <= target;
}

bool ResearchOutcome::any_succeeded() const {
    return std::ranges::any_of(succeeded, [](bool success) { return success; });
}

std::string_view ResearchOutcome::results_text() const {
    return any_succeeded() ? kResearchSucceededText : kResearchFailedText;
}

ResearchOutcome Get_Results(core::Game& game, int side,
                            const std::array<int, kResearchSlots>& investments) {
    check_side(side);
    if (side == core::kBritish) {
        game.British_RD_Investment = game.RD_Investment;
    } else {
        game.German_RD_Investment = game.RD_Investment;
    }
    // The other computer of a network game keeps the side's count too: its save must not let the
    // side research again this week after a load.
    core::Send_Message(game, core::kKindMessage,
                       core::Research_Investment_Message(side, game.RD_Investment));

    ResearchOutcome outcome;
    for (int slot = 1; slot <= kResearchSlots; ++slot) {
        const int category = Research_Category(side, slot);
        const int investment = investments[static_cast<std::size_t>(slot - 1)];
        int16_t& level = game.Research_Level[category];
        int16_t& points = game.Research_Points[category];
        if (Research_Roll(game, investment, category, points)) {
            points = 0;
            level = core::narrow<int16_t>(level + 1);
            outcome.succeeded[static_cast<std::size_t>(slot - 1)] = true;
        } else {
            points = core::narrow<int16_t>(points + investment);
        }
    }

    // The limit runs before anything is sent, so that the other computer receives the levels
    // this one keeps; a category of the other side that the limit cut is sent as well.
    const auto before = game.Research_Level;
    cap_research_leads(game);

    for (int slot = 1; slot <= kResearchSlots; ++slot) {
        const int category = Research_Category(side, slot);
        send_research_result(game, category);
        outcome.levels[static_cast<std::size_t>(slot - 1)] = game.Research_Level[category];
    }
    const int other_side = side == core::kBritish ? core::kGerman : core::kBritish;
    for (int slot = 1; slot <= kResearchSlots; ++slot) {
        const int category = Research_Category(other_side, slot);
        if (game.Research_Level[category] != before[category]) send_research_result(game, category);
    }
    return outcome;
}

}  // namespace campaign
