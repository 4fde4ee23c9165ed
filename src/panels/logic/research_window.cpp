#include "panels/logic/research_window.h"

#include <algorithm>
#include <cstdint>

#include "campaign/command_points.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/network_mode.h"
#include "core/numbers.h"
#include "core/send_message.h"

namespace panels {

namespace {

// A side may put this many points into research in one turn.
constexpr int kMostPointsPerTurn = 2;
// The count a completion leaves for the rest of the opening.
constexpr int kCompletedCount = 4;
// The lock of a side's lead: a gap beyond this many levels closes the pair's row.
constexpr int kLockGap = 2;
// The unpaired categories stop rising above this level.
constexpr int kTopUnpairedLevel = 3;
constexpr int kWindowBombingAccuracy = 4, kWindowHe219Production = 8;
constexpr int kBritishArrowBase = 3, kGermanArrowBase = -1;
constexpr int kBritishOwn = 40, kBritishOther = 30, kBritishInvested = 50;
constexpr int kGermanOwn = 10, kGermanOther = 0, kGermanInvested = 20;

}  // namespace

std::string Research_Points_Caption(int points) {
    return "Command Points: " + core::Str(points);
}

Research_Window_Model::Research_Window_Model(core::Game& game)
    : m_game(game), m_side(game.Player_Side == core::kGerman ? core::kGerman : core::kBritish) {
    campaign::Update_Tech_Difference(game);
    RD_Completed = false;
    game.RD_Investment = british() ? game.British_RD_Investment : game.German_RD_Investment;
    show_points();
    const bool done = game.RD_Investment >= kMostPointsPerTurn;
    Complete_Visible = !done;
    Cancel_Visible = !done;
    Exit_Visible = done;
    Results_Visible = false;
    Display_TechButtons();
    for (int slot = 1; slot <= campaign::kResearchSlots; ++slot) {
        Values[kBritishOwn + slot] = {core::Str(game.Research_Level[slot]), Value_Ink::Highlight};
        Values[kGermanOwn + slot] = {core::Str(game.Research_Level[slot + 4]),
                                     Value_Ink::Highlight};
    }
    for (int slot = 1; slot < campaign::kResearchSlots; ++slot) {
        if (british()) {
            Values[kBritishOther + slot] = {core::Str(campaign::Reported_Level_Of(game, slot + 4)),
                                            Value_Ink::Plain};
        } else {
            Values[kGermanOther + slot] = {core::Str(campaign::Reported_Level_Of(game, slot)),
                                           Value_Ink::Plain};
        }
    }
    show_investments();
    for (int slot = 1; slot <= campaign::kResearchSlots; ++slot) {
        Values[kGermanInvested + slot] = {core::Str(0), Value_Ink::Plain};
    }
    Label2_Visible = true;
    Shape1_Left = 100;
    Shape1_Width = 139;
}

bool Research_Window_Model::british() const {
    return m_side == core::kBritish;
}

int Research_Window_Model::investment(int slot) const {
    return m_investment.at(static_cast<std::size_t>(slot));
}

int16_t& Research_Window_Model::side_points16() {
    return british() ? m_game.British_Command_Points : m_game.German_Command_Points;
}

void Research_Window_Model::show_points() {
    Label2 = Research_Points_Caption(side_points16());
}

void Research_Window_Model::show_investments() {
    const int base = british() ? kBritishInvested : kGermanInvested;
    for (int slot = 1; slot <= campaign::kResearchSlots; ++slot) {
        Values[base + slot] = {core::Str(investment(slot)), Value_Ink::Plain};
    }
}

int Research_Window_Model::slot_of(int index) const {
    return british() ? index - kBritishArrowBase : index - kGermanArrowBase;
}

void Research_Window_Model::lock_row(int slot) {
    const int index = british() ? slot + kBritishArrowBase : slot + kGermanArrowBase;
    Less[static_cast<std::size_t>(index)] = {kReduceDisabledFace, false};
    More[static_cast<std::size_t>(index)] = {kRaiseDisabledFace, false};
}

void Research_Window_Model::Display_TechButtons() {
    Less.fill({kReduceDisabledFace, false});
    More.fill({kRaiseFace, true});
    const auto open_reduce_arrows = [this] {
        for (int slot = 1; slot <= campaign::kResearchSlots; ++slot) {
            if (investment(slot) <= 0) continue;
            Less[static_cast<std::size_t>(slot - 1)] = {kReduceFace, true};
            Less[static_cast<std::size_t>(slot + 3)] = {kReduceFace, true};
        }
    };
    const int count = m_game.RD_Investment;
    if (count == 1) {
        open_reduce_arrows();
    } else if (count == kMostPointsPerTurn) {
        More.fill({kRaiseDisabledFace, false});
        open_reduce_arrows();
    } else if (count != 0) {
        More.fill({kRaiseDisabledFace, false});
    }

    if (british()) {
        if (m_game.Ground_Radar_Gap < -kLockGap) lock_row(1);
        if (m_game.Airborne_Radar_Gap < -kLockGap) lock_row(2);
        if (m_game.Doctrine_Gap < -kLockGap) lock_row(3);
        if (m_game.Research_Level[kWindowBombingAccuracy] > kTopUnpairedLevel) lock_row(4);
    } else {
        if (m_game.Ground_Radar_Gap > kLockGap) lock_row(1);
        if (m_game.Airborne_Radar_Gap > kLockGap) lock_row(2);
        if (m_game.Doctrine_Gap > kLockGap) lock_row(3);
        if (m_game.Research_Level[kWindowHe219Production] > kTopUnpairedLevel ||
            m_game.He219_Availability > 0) {
            lock_row(4);
        }
    }
}

void Research_Window_Model::Raise(int index) {
    if (index < 0 || index >= kResearchArrows) return;
    More[static_cast<std::size_t>(index)].Face = kRaiseFace;
    int16_t& points = side_points16();
    if (points >= 1) {
        points = static_cast<int16_t>(points - 1);
        show_points();
        m_game.views().main_window().set_command_points_caption(
            campaign::Command_Points_Caption(points));
        m_investment.at(static_cast<std::size_t>(slot_of(index))) += 1;
        show_investments();
        m_game.RD_Investment = static_cast<int16_t>(m_game.RD_Investment + 1);
    }
    Display_TechButtons();
}

void Research_Window_Model::Reduce(int index) {
    if (index < 0 || index >= kResearchArrows) return;
    Less[static_cast<std::size_t>(index)].Face = kReduceFace;
    int& invested = m_investment.at(static_cast<std::size_t>(slot_of(index)));
    if (invested > 0) {
        invested -= 1;
        int16_t& points = side_points16();
        points = static_cast<int16_t>(points + 1);
        m_game.RD_Investment = static_cast<int16_t>(m_game.RD_Investment - 1);
        show_investments();
        show_points();
        m_game.views().main_window().set_command_points_caption(
            campaign::Command_Points_Caption(points));
    }
    Display_TechButtons();
}

void Research_Window_Model::Complete() {
    Complete_Visible = false;
    Cancel_Visible = false;
    Exit_Visible = true;
    Results_Visible = true;
    Label2_Visible = false;
    Shape1_Left = 12;
    Shape1_Width = 321;

    std::array<int, campaign::kResearchSlots> investments{};
    for (int slot = 1; slot <= campaign::kResearchSlots; ++slot) {
        investments[static_cast<std::size_t>(slot - 1)] = investment(slot);
    }
    const campaign::ResearchOutcome outcome = campaign::Get_Results(m_game, m_side, investments);
    // The points put in are spent now: the other computer of a network game holds the side's
    // points that are left, as after any other order.
    const bool network = core::Network_Mode(m_game.Game_Mode);
    if (network && std::ranges::any_of(investments, [](int points) { return points > 0; })) {
        core::Send_Message(m_game, core::kKindMessage,
                           core::Command_Points_Message(m_side, side_points16()));
    }
    const int own = british() ? kBritishOwn : kGermanOwn;
    for (int slot = 1; slot <= campaign::kResearchSlots; ++slot) {
        const auto k = static_cast<std::size_t>(slot - 1);
        // The level after the lead limit, which may have cut the one the roll reached.
        if (outcome.succeeded[k])
            Values[own + slot] = {core::Str(outcome.levels[k]), Value_Ink::Yellow};
    }
    Results = std::string(outcome.results_text());
    Results_Succeeded = outcome.any_succeeded();
    Less.fill({kReduceDisabledFace, false});
    More.fill({kRaiseDisabledFace, false});

    RD_Completed = true;
    m_game.RD_Investment = kCompletedCount;
}

void Research_Window_Model::Cancel() {
    int invested = 0;
    for (int slot = 1; slot <= campaign::kResearchSlots; ++slot) invested += investment(slot);
    int count = m_game.RD_Investment - invested;
    if (count < 0) count = 0;
    m_game.RD_Investment = static_cast<int16_t>(count);
    (british() ? m_game.British_RD_Investment : m_game.German_RD_Investment) =
        static_cast<int16_t>(count);
    int16_t& points = side_points16();
    points = static_cast<int16_t>(points + invested);
    m_game.views().main_window().set_command_points_caption(
        campaign::Command_Points_Caption(points));
    Closed = true;
}

void Research_Window_Model::Exit() {
    Closed = true;
}

void Research_Window_Model::Close_Box() {
    if (RD_Completed) {
        Closed = true;
    } else {
        Cancel();
    }
}

}  // namespace panels
