#include "network/message_moments.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "campaign/checks.h"
#include "campaign/command_points.h"
#include "campaign/replacements.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/network_mode.h"
#include "core/records.h"
#include "core/state.h"
#include "core/utilities.h"
#include "game/night_start.h"
#include "network/message_ownership.h"

namespace network {

namespace {

using Type = core::MessageType;
using Code = core::SessionCode;
using Moment = core::NetworkMoment;

constexpr MomentSet kSettingUp = Moment_Bit(Moment::Setting_Up);
constexpr MomentSet kPlanned = Moment_Bit(Moment::Planned);
constexpr MomentSet kNightSaved = Moment_Bit(Moment::Night_Saved);
constexpr MomentSet kNight = Moment_Bit(Moment::Night);
constexpr MomentSet kPlanning = Moment_Bit(Moment::Planning);
// The night's start on the client: its player has left planning, and the host, which has its
// own player's plan too, starts the night: the plan judged, the autosave, the reset, the night.
constexpr MomentSet kNightStart = kPlanned | kNightSaved;
// The week's planning, here and on the other computer: from the week's turn until the night
// starts on the host, this computer's own player still planning or finished. The other player
// plans on until then, and the host's set-up gives the first week's orders (the Gruppen based).
constexpr MomentSet kWhilePlanning = kSettingUp | kPlanning | kPlanned;
// The week's event and its directive come in the week's planning, never once the night starts.
constexpr MomentSet kWeekPlanning = kPlanning | kPlanned;
// The weather comes with the host's set-up, the night's start, the night and its weekly turn,
// never while this computer's player plans the week with the weather briefed.
constexpr MomentSet kWeatherMoments = kSettingUp | kPlanned | kNightSaved | kNight;

using Extra_Rule = std::optional<std::string> (*)(const core::Game&, const ParsedMessage&);

// One message bound to a moment: when it comes, the moment it moves this computer on to, and a
// rule of what the week's turn owes this computer.
struct Moment_Rule {
    Type type;
    int32_t sub_code;
    MomentSet when;
    std::optional<Moment> then = std::nullopt;
    Extra_Rule extra = nullptr;
    // Moments at which the host alone sends it too (to the client).
    MomentSet from_host_also = 0;
    // An order the other player gives while planning the week: none comes once that player has
    // left planning.
    bool planning_order = false;
};

bool night_under_way(const core::GameState& state) {
    return state.Game_State == core::kStatePulse || state.Game_State == core::kStateNightRunning ||
           state.Game_State == core::kStateReplaying;
}

// The week's event: one a week, and one the British player's computer can draw this week.
std::optional<std::string> week_event_refusal(const core::Game& game, const ParsedMessage& m) {
    if (game.Week_Events_Awaited == 0) {
        return std::string("no week's event is awaited here: this week's came already, or the ") +
               "week has not turned";
    }
    const int event = m.number(2);
    if ((game.Week_Events_Awaited & (uint32_t{1} << event)) == 0) {
        return "event " + std::to_string(event) + " is not one the rules can draw this week";
    }
    return std::nullopt;
}

// The directive, after a directive event: a city the draw can name, and the strength this
// computer's rules require of it, which the computer that judges the plan judges it by.
std::optional<std::string> directive(const core::Game& game, const ParsedMessage& m) {
    if (!game.Directive_Awaited) {
        return std::string("no directive is awaited here: this week's event is not the ") +
               "directive, or its directive came already";
    }
    const int city = m.number(2);
    if (!campaign::Drawable_Directive_City(game, city)) {
        return "location " + std::to_string(city) + " is not a city the directive can name now";
    }
    const int required = campaign::Directive_Strength(game);
    if (m.number(3) != required) {
        return "required bombers " + std::to_string(m.number(3)) + ", where the rules require " +
               std::to_string(required);
    }
    return std::nullopt;
}

// The night starts with the week's event and its directive here: the two computers fly the
// night from the same week's state.
std::optional<std::string> week_event_in(const core::Game& game, const ParsedMessage&) {
    if (game.Week_Events_Awaited != 0) {
        return std::string("the week's event has not come from the British player's computer");
    }
    if (game.Directive_Awaited) {
        return std::string("the week's directive has not come from the British player's computer");
    }
    return std::nullopt;
}

// The weekly turn closes the night: once the night is over, never past the campaign's end.
std::optional<std::string> weekly_turn(const core::Game& game, const ParsedMessage&) {
    if (game.Current_Week > core::kCampaignWeeks.last) {
        return "the campaign is over (week " + std::to_string(game.Current_Week) + ")";
    }
    if (night_under_way(game)) return std::string("the night is still under way");
    return std::nullopt;
}

// The British player's computer withdraws a squadron in its own weekly turn, before it draws the
// week's event, in the weeks the rules name: one squadron it could draw, in service, leaving from
// this week on. Only a British client withdraws one: the host never does.
std::optional<std::string> withdrawal(const core::Game& game, const ParsedMessage& m) {
    if (game.Game_Mode != core::kModeHost) {
        return std::string("only the British client's weekly turn withdraws a squadron");
    }
    if (!game.Withdrawal_Awaited) {
        return "no withdrawal is awaited here: week " + std::to_string(game.Current_Week) +
               " withdraws none, or the British computer's weekly turn is over";
    }
    const int unit = m.number(2);
    const int last = campaign::kFirstWithdrawnSquadron + campaign::kWithdrawnSquadronChoices - 1;
    if (unit < campaign::kFirstWithdrawnSquadron || unit > last ||
        !core::Unit_Available(game, unit, core::kBritish)) {
        return "unit " + std::to_string(unit) + " is no squadron in service the draw can name";
    }
    const int departure = game.Current_Week - 1;
    if (m.number(3) != departure) {
        return "departure week " + std::to_string(m.number(3)) + ", where the withdrawal sets " +
               std::to_string(departure);
    }
    return std::nullopt;
}

// The host's rules place a Gruppe a player-directed first week left without an airfield as the
// night starts, and send the placing twice: the second copy leaves the Gruppe where the first put
// it.
bool hosts_placing(const core::Game& game, const ParsedMessage& m) {
    if (game.Game_Mode != core::kModeClient) return false;
    if (Places_Unbased_Gruppe(game, m)) return true;
    constexpr int kAssign = 1;
    if (m.type != static_cast<int32_t>(Type::Airfield_Assignment) || m.number(2) != kAssign) {
        return false;
    }
    // The table has checked the unit's and the airfield's numbers.
    const int unit = m.number(3);
    const int airfield = m.number(4);
    return game.Units[unit].Airfield == airfield && game.Targets[airfield].Based_Unit == unit;
}

constexpr int32_t kNoSubCode = -1;

// The moments of this computer at which the other computer sends a message of `rule`.
MomentSet moments_here(const core::Game& game, const Moment_Rule& rule) {
    return game.Game_Mode == core::kModeClient ? rule.when | rule.from_host_also : rule.when;
}

constexpr Moment_Rule session_moment(Code code, MomentSet when, std::optional<Moment> then = {},
                                     Extra_Rule extra = nullptr) {
    return {Type::Session, static_cast<int32_t>(code), when, then, extra};
}
constexpr Moment_Rule at(Type type, MomentSet when, std::optional<Moment> then = {},
                         Extra_Rule extra = nullptr) {
    return {type, kNoSubCode, when, then, extra};
}
// An order of the other player's planning: until the night starts on the host, and only while
// that player plans.
constexpr Moment_Rule order(Type type, MomentSet from_host_also = 0) {
    return {type, kNoSubCode, kWhilePlanning, std::nullopt, nullptr, from_host_also, true};
}

// The messages bound to a moment; every other one may come at any moment of a network game. The
// host's set-up (the game chosen, sent and loaded, the sides and the settings, the start) comes
// only while the game is set up; the night's start only after this player left planning, the
// autosave once; the night's messages and its results only in the night and its weekly turn;
// the plan's judgement as the night starts; the weather never in this player's planning. Only
// the host sends these, so only a client meets the moments; the week's event and directive come
// to whichever computer plays the German side, in the week's planning, and so does the British
// computer's withdrawal of a squadron. The other player's planning orders come only while he can
// still plan: until the night starts, and until he has left planning. The night's orders of the
// German sorties and its combat reports come only in the night.
constexpr Moment_Rule kRules[] = {
    session_moment(Code::Session_Start, kSettingUp, Moment::Planning),
    session_moment(Code::Night_Autosave, kPlanned, Moment::Night_Saved, week_event_in),
    session_moment(Code::Night_Reset, kNightStart, std::nullopt, week_event_in),
    at(Type::Load_Sent_Game, kSettingUp),
    at(Type::Night_Begins, kNightStart, Moment::Night, week_event_in),
    at(Type::New_Campaign, kSettingUp),
    at(Type::Set_Side, kSettingUp),
    at(Type::Scenario_Settings, kSettingUp),
    order(Type::Flak_Added),
    order(Type::Flak_Removed),
    order(Type::Unit_Refit),
    order(Type::Unit_Status),
    // The host places the Gruppen that arrive at its weekly turn, before the client's turns.
    order(Type::Airfield_Assignment, kNight),
    // The replacement order of the unit panel and the computer's help there.
    order(Type::Unit_Equipment),
    at(Type::Unit_Withdrawal, kWeekPlanning, std::nullopt, withdrawal),
    at(Type::Week_Event, kWeekPlanning, std::nullopt, week_event_refusal),
    order(Type::Command_Points),
    order(Type::Gruppe_Strategy),
    order(Type::Mission_Type),
    order(Type::Mission_Target),
    order(Type::Mission_Takeoff),
    order(Type::Route_Point),
    order(Type::Unit_Assigned),
    order(Type::Unit_Removed),
    order(Type::Mission_Cancelled),
    at(Type::Directive_Set, kWeekPlanning, std::nullopt, directive),
    // The German player's orders by night: sorties launched, sent after a raid or to a point,
    // sent home.
    at(Type::Fighter_Sortie, kNight),
    at(Type::Intercept_Order, kNight),
    at(Type::Fighter_Move, kNight),
    at(Type::Return_To_Base, kNight),
    order(Type::Research_Result),
    order(Type::Research_Investment),
    at(Type::Game_State_Change, kNight),
    at(Type::Run_New_Turn, kNight, std::nullopt, weekly_turn),
    at(Type::Raid_Result_Record, kNight),
    at(Type::Mission_Position, kNight),
    at(Type::Mission_Icon, kNight),
    at(Type::Mission_Strength, kNight),
    at(Type::Mission_Course, kNight),
    at(Type::Unit_Aircraft, kNight),
    at(Type::Unit_Record, kNight),
    at(Type::Unit_Reset, kNight),
    at(Type::New_Ace, kNight),
    at(Type::Unit_Night, kNight),
    // The German computer's rules lose these as the week's event arrives there, whether or not
    // its player has left planning by then.
    at(Type::Daylight_Losses, kWhilePlanning),
    at(Type::Bombing_Result, kNight),
    order(Type::Airfield_Repair),
    // The check as the night starts, and the follow-up roll in the weekly turn.
    at(Type::Morale_Check, kPlanned | kNight),
    at(Type::Directive_Check, kPlanned),
    at(Type::Week_Summary, kNight),
    at(Type::Week_Stats_Tail, kNight),
    at(Type::Raid_Roll_Totals, kNight),
    at(Type::Weather, kWeatherMoments),
    at(Type::Clock_Tick, kNight),
    at(Type::Clock_Pulse, kNight),
    at(Type::Game_Message, kNight),
    at(Type::Diary_Line, kNight),
};

const Moment_Rule* find_rule(const MessageRow& row) {
    const auto* it = std::find_if(std::begin(kRules), std::end(kRules), [&row](const auto& r) {
        return r.type == row.type && (r.sub_code == kNoSubCode || r.sub_code == row.sub_code);
    });
    return it != std::end(kRules) ? it : nullptr;
}

std::string moments_text(MomentSet moments) {
    std::string text;
    for (int m = 0; m <= static_cast<int>(Moment::Night); ++m) {
        const auto moment = static_cast<Moment>(m);
        if ((moments & Moment_Bit(moment)) == 0) continue;
        if (!text.empty()) text += " or ";
        text += Moment_Name(moment);
    }
    return text;
}

}  // namespace

MomentSet Moments_Of(const MessageRow& row) {
    const Moment_Rule* rule = find_rule(row);
    return rule != nullptr ? rule->when : kAnyMoment;
}

std::string Moment_Name(core::NetworkMoment moment) {
    switch (moment) {
        case Moment::Setting_Up:
            return "setting up the game";
        case Moment::Planning:
            return "planning";
        case Moment::Planned:
            return "waiting for the night";
        case Moment::Night_Saved:
            return "starting the night";
        case Moment::Night:
            return "in the night or its weekly turn";
    }
    return "moment " + std::to_string(static_cast<int>(moment));
}

std::optional<std::string> Check_Moment(const core::Game& game, const MessageRow& row,
                                        const ParsedMessage& message, Origin origin) {
    const Moment_Rule* rule = find_rule(row);
    if (rule == nullptr) return std::nullopt;
    // A turn file is judged whole by the e-mail game's own checks of the turn it answers; the
    // moments are those of a network game's week.
    const bool network_game = core::Network_Mode(game.Game_Mode);
    if (origin.road != Origin::Road::Network || !network_game) return std::nullopt;
    const MomentSet when = moments_here(game, *rule);
    if ((when & Moment_Bit(game.Network_Moment)) == 0) {
        return Row_Name(row) + ": it comes only while " + moments_text(when) +
               ", and this computer is " + Moment_Name(game.Network_Moment);
    }
    if (rule->extra != nullptr) {
        if (std::optional<std::string> reason = rule->extra(game, message)) {
            return Row_Name(row) + ": " + *reason;
        }
    }
    // The honest program sends no order after its player's Exit; the host's own placing of a
    // Gruppe left without an airfield is its rules', not its player's.
    if (rule->planning_order && game::Other_Player_Left_Planning(game) &&
        !hosts_placing(game, message)) {
        return Row_Name(row) + ": the other player has left planning this week";
    }
    return std::nullopt;
}

void Note_Moment(core::GameState& state, const MessageRow& row, Origin origin) {
    if (origin.road != Origin::Road::Network) return;
    const Moment_Rule* rule = find_rule(row);
    if (rule != nullptr && rule->then) state.Network_Moment = *rule->then;
}

}  // namespace network
