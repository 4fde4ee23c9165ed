#include "network/message_ownership.h"

#include <string>

#include "campaign/research.h"
#include "core/game_messages.h"
#include "core/network_mode.h"
#include "core/records.h"
#include "core/state.h"

namespace network {

namespace {

using Type = core::MessageType;
using Code = core::SessionCode;

// The order to load a game of "Saved Games" by name.
constexpr int kFileCommandLoad = 1;
// The sub-codes of an airfield assignment that name a unit: assign, leave.
constexpr int kAssign = 1, kLeave = 2;

const char* side_name(int side) {
    return side == core::kBritish ? "British" : side == core::kGerman ? "German" : "of no side";
}

class Judge {
public:
    Judge(const core::GameState& state, const MessageRow& row, const ParsedMessage& message,
          bool from_host)
        : s(state), m_row(row), m(message), m_sender(Other_Side(state)), m_from_host(from_host) {}

    std::optional<std::string> refuse(const std::string& reason) const {
        return Row_Name(m_row) + ": " + reason;
    }

    // An order of `side` as a whole: the other computer must play it.
    std::optional<std::string> side_order(int side) const {
        if (m_sender == side) return std::nullopt;
        return refuse(std::string("an order of the ") + side_name(side) + " side, and " +
                      sender_text());
    }

    // An order to the unit of field `field`: the other computer must play the unit's side.
    std::optional<std::string> unit_order(int field) const {
        const int unit = m.number(field);
        // The table has checked the unit's number.
        const int side = s.Units[unit].Side;
        if (side == m_sender) return std::nullopt;
        return refuse("unit " + std::to_string(unit) + " is " + side_name(side) + ", and " +
                      sender_text());
    }

    // An order of `side` to the unit of field `field`, which must be of that side too.
    std::optional<std::string> side_unit_order(int side, int field) const {
        if (auto reason = side_order(side)) return reason;
        return unit_order(field);
    }

    // The research of category f2 (1..4 British, 5..8 German); another category changes
    // nothing. The other side's category may only be cut to the lead limit, as its own research
    // does when it leaves the other side too far behind: the paired level and three more, the
    // points as they are.
    std::optional<std::string> research() const {
        const int category = m.number(2);
        if (!core::kResearchCategories.contains(category)) return std::nullopt;
        const int side = category <= campaign::kResearchSlots ? core::kBritish : core::kGerman;
        if (side == m_sender) return std::nullopt;
        const int paired = campaign::Paired_Category(category);
        const int level = m.number(3);
        const bool lead_cut = paired != 0 && level < s.Research_Level[category] &&
                              level == s.Research_Level[paired] + campaign::kMostResearchLead &&
                              m.number(4) == s.Research_Points[category];
        if (lead_cut) return std::nullopt;
        return refuse("research category " + std::to_string(category) + " is " + side_name(side) +
                      ", and " + sender_text());
    }

    // A Gruppe's airfield: the German side's order; or, from the host, a Gruppe without one
    // placed on a free airfield, as the host's rules place the Gruppen that arrive at the turn
    // and those left without a field when the night begins, whichever side the host plays.
    std::optional<std::string> airfield_assignment() const {
        const int sub_code = m.number(2);
        if (from_host() && Places_Unbased_Gruppe(s, m)) return std::nullopt;
        if (sub_code == kAssign || sub_code == kLeave) return side_unit_order(core::kGerman, 3);
        return side_order(core::kGerman);
    }

    // A message only the host sends, or only the client, from the other place.
    std::optional<std::string> sender_place() const {
        if (m_row.sender == Sender::Host && !m_from_host) {
            return refuse("only the computer that runs the night sends it");
        }
        if (m_row.sender == Sender::Client && m_from_host) {
            return refuse("only the computer that does not run the night sends it");
        }
        return std::nullopt;
    }

private:
    bool from_host() const { return m_from_host; }

    std::string sender_text() const {
        if (m_sender == 0) return "this computer plays no side yet";
        return std::string("the other computer plays the ") + side_name(m_sender) + " side";
    }

    const core::GameState& s;
    const MessageRow& m_row;
    const ParsedMessage& m;
    int m_sender;
    bool m_from_host;
};

}  // namespace

int Other_Side(const core::GameState& state) {
    if (state.Player_Side == core::kBritish) return core::kGerman;
    if (state.Player_Side == core::kGerman) return core::kBritish;
    return 0;
}

bool Places_Unbased_Gruppe(const core::GameState& state, const ParsedMessage& message) {
    if (message.type != static_cast<int32_t>(Type::Airfield_Assignment) ||
        message.number(2) != kAssign) {
        return false;
    }
    // The table has checked the unit's and the airfield's numbers.
    const core::Unit& u = state.Units[message.number(3)];
    const core::Target& airfield = state.Targets[message.number(4)];
    return u.Side == core::kGerman && u.Airfield == 0 && airfield.Kind == core::kKindAirfield &&
           airfield.Based_Unit == 0;
}

std::optional<std::string> Check_Ownership(const core::GameState& state, const MessageRow& row,
                                           const ParsedMessage& message, Origin origin) {
    bool from_host = false;
    if (origin.road == Origin::Road::Network) {
        if (!core::Network_Mode(state.Game_Mode)) return std::nullopt;
        from_host = state.Game_Mode == core::kModeClient;
    } else {
        // A turn file of a game by e-mail comes from the other player's computer: the German one
        // runs the night, as a network host does, and the British one plans, as the client. (The
        // developer's play-back of a journal in any other game is the game's own.)
        if (state.Game_Mode != core::kModeEmail || Other_Side(state) == 0) return std::nullopt;
        from_host = state.Player_Side == core::kBritish;
    }
    const Judge judge(state, row, message, from_host);
    if (origin.road == Origin::Road::Turn_File) {
        if (auto reason = judge.sender_place()) return reason;
    }
    switch (row.type) {
        case Type::Session:
            // Nothing sends it, and it would start this player's campaign afresh.
            if (row.sub_code == static_cast<int32_t>(Code::Restart_Game)) {
                return judge.refuse("never taken from the other computer");
            }
            return std::nullopt;
        case Type::File_Command:
            // Nothing sends it, and it would replace the game in play with any saved game.
            if (message.number(2) == kFileCommandLoad) {
                return judge.refuse(
                    "an order to load a game is never taken from the other "
                    "computer");
            }
            return std::nullopt;
        case Type::Flak_Added:
        case Type::Flak_Removed:
        case Type::Airfield_Repair:
            return judge.side_order(core::kGerman);
        case Type::Airfield_Assignment:
            return judge.airfield_assignment();
        case Type::Fighter_Sortie:
            return judge.side_unit_order(core::kGerman, 6);
        case Type::Intercept_Order:
        case Type::Fighter_Move:
        case Type::Return_To_Base:
            // The sortie's slot is its Gruppe's number.
            return judge.side_unit_order(core::kGerman, 2);
        case Type::Daylight_Losses:
            return judge.side_unit_order(core::kGerman, 2);
        case Type::Unit_Refit:
        case Type::Unit_Status:
        case Type::Unit_Equipment:
        case Type::Unit_Withdrawal:
            return judge.unit_order(2);
        case Type::Mission_Type:
        case Type::Mission_Target:
        case Type::Mission_Takeoff:
        case Type::Route_Point:
        case Type::Mission_Cancelled:
        case Type::Directive_Set:
        case Type::Intel_Coup_Event:
        case Type::British_CP:
            return judge.side_order(core::kBritish);
        case Type::Week_Event:
            // The week's event is drawn on the British player's computer.
            return judge.side_order(core::kBritish);
        case Type::Command_Points:
            // What a player's own order left to his own side; its case refuses any other side.
            if (message.number(2) != core::kBritish && message.number(2) != core::kGerman) {
                return std::nullopt;
            }
            return judge.side_order(message.number(2));
        case Type::Gruppe_Strategy:
            return judge.side_order(core::kGerman);
        case Type::Research_Investment:
            // Its case refuses any other side.
            if (message.number(2) != core::kBritish && message.number(2) != core::kGerman) {
                return std::nullopt;
            }
            return judge.side_order(message.number(2));
        case Type::Unit_Assigned:
        case Type::Unit_Removed:
            return judge.side_unit_order(core::kBritish, 5);
        case Type::Research_Result:
            return judge.research();
        default:
            return std::nullopt;
    }
}

}  // namespace network
