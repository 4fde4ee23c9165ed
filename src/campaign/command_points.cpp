#include "campaign/command_points.h"

#include <algorithm>
#include <cstdint>

#include "campaign/checks.h"
#include "campaign/replacements.h"
#include "campaign/research.h"
#include "campaign/units.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/network_mode.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/target_damage.h"
#include "core/utilities.h"

namespace campaign {

namespace {

// The directive stands only while the British win at least a minor victory.
constexpr int kDirectiveVictoryLevel = 4;

// A follow-up roll of 2 or 3 after a failed morale check forces the directive.
constexpr int kForcingMoraleResult = 2;

// The British side is played on this computer, by the player or by the computer.
bool plays_british_side(const core::Game& game) {
    return game.Player_Side == core::kBritish || game.AI_Side == core::kBritish ||
           game.AI_Side == core::kBothSides;
}

// The British player of a network game, host or client, tells the German computer his side's
// directive and command points.
bool plays_british_in_network_game(const core::Game& game) {
    return (core::Network_Mode(game.Game_Mode)) && game.Player_Side == core::kBritish;
}

void show_player_points(core::Game& game) {
    game.views().main_window().set_command_points_caption(
        Command_Points_Caption(Side_Command_Points(game, game.Player_Side)));
}

void add_points(int16_t& points, int amount) {
    points = core::narrow<int16_t>(points + amount);
}

// Event 8 forced by the morale check, event 7 sent once or replaced, event 8 kept only while the
// British are winning.
int drawn_event(core::Game& game) {
    int event = core::Roll_Apart(game, core::kWeekEvents.size());
    if (plays_british_side(game)) {
        if (game.Morale_Check_Result >= kForcingMoraleResult) event = kDirectiveEvent;
        if (event == kIntelligenceEvent) {
            if (game.Intel_Coup == 1) {
                event = kStandInEvent;
            } else {
                core::Send_Message(game, core::kKindJournalled, core::Intel_Coup_Message());
            }
        }
    }
    if (event == kDirectiveEvent && game.Victory_Level < kDirectiveVictoryLevel) {
        event = kStandInEvent;
    }
    return event;
}

void draw_directive(core::Game& game) {
    const int roll = core::Roll(game, static_cast<int>(kDirectiveCities.size()));
    const int drawn = kDirectiveCities.at(static_cast<std::size_t>(roll - 1));
    game.Directive_Target = core::narrow<int16_t>(
        Directive_City(roll, game.Current_Week, core::Target_Damage(game.Targets[drawn])));
    game.Required_Bombers = core::narrow<int16_t>(Directive_Strength(game));
    if (plays_british_in_network_game(game)) {
        core::Send_Message(
            game, core::kKindMessage,
            core::Directive_Set_Message(game.Directive_Target, game.Required_Bombers));
    }
}

bool qualifies_for_daylight(const core::Game& game, int gruppe) {
    return core::Unit_Available(game, gruppe, core::kGerman) &&
           game.Units[gruppe].Arrival_Turn < game.Current_Week;
}

void apply_daylight_losses(core::Game& game, int kind) {
    const int gruppe = Daylight_Losses_Gruppe(game);
    if (gruppe == 0) return;
    const int kept = kind == kEventDaylight30 ? 70 : 80;
    game.Week_Event_Text = Daylight_Event_Text(game, gruppe, kept);
    core::Send_Message(game, core::kKindMessage, core::Daylight_Losses_Message(gruppe, kept));
    Apply_Daylight_Losses(game, gruppe, kept);
}

// The advance is held to the lead limit over the German counterpart, as a researched one is.
void apply_british_research(core::Game& game) {
    int16_t& level = game.Research_Level[kBritishAirborneRadarCM];
    level = core::narrow<int16_t>(std::min<int>(
        level + 1,
        game.Research_Level[Paired_Category(kBritishAirborneRadarCM)] + kMostResearchLead));
    core::Send_Message(
        game, core::kKindMessage,
        core::Research_Result_Message(kBritishAirborneRadarCM, level,
                                      game.Research_Points[kBritishAirborneRadarCM]));
    game.Intel_Coup = 1;
    // The other computer marks the coup as taken too.
    if (core::Network_Mode(game.Game_Mode)) {
        core::Send_Message(game, core::kKindJournalled, core::Intel_Coup_Message());
    }
}

// The player's points, and, unless the computer plays both sides, the week's event's effects and
// the command points report.
void show_week_report(core::Game& game) {
    show_player_points(game);
    if (game.AI_Side != core::kBothSides) {
        game.Info_List_Kind = kCommandPointsReport;
        Apply_Week_Event(game);
        game.views().main_window().view_info();
    }
}

// The event's points to its side, then the week's report.
void apply_event(core::Game& game) {
    const core::Week_Event& event = game.Week_Events[game.Current_Event];
    if (event.Side == core::kBritish) add_points(game.British_Command_Points, event.Value);
    if (event.Side == core::kGerman) add_points(game.German_Command_Points, event.Value);
    show_week_report(game);
}

}  // namespace

std::string Command_Points_Caption(int points) {
    return " Command Points: " + core::Str(points);
}

int Side_Command_Points(const core::GameState& state, int side) {
    if (side == core::kBritish) return state.British_Command_Points;
    if (side == core::kGerman) return state.German_Command_Points;
    return 0;
}

int British_Allowance(int british_base, int week) {
    if (week >= kSecondRaisedWeek) return british_base + 4;
    if (week >= kFirstRaisedWeek) return british_base + 2;
    return british_base;
}

int Directive_City(int roll, int week, int damage) {
    if (week >= kLastDirectedWeek || damage > kRuinedDamage) return kFallbackDirectiveCity;
    return kDirectiveCities.at(static_cast<std::size_t>(roll - 1));
}

void Calculate_CommandPoints(core::Game& game) {
    game.German_Command_Points = game.German_CP_Base;
    game.British_Command_Points =
        core::narrow<int16_t>(British_Allowance(game.British_CP_Base, game.Current_Week));
    game.Directive_Target = 0;
    game.Required_Bombers = 0;
    if (game.Current_Week == 1) {
        show_player_points(game);
        return;
    }

    // In a network game the British player's computer draws the week's event and sends it; the
    // German player's computer takes it as it arrives (Take_Week_Event).
    if (Week_Event_From_Other_Computer(game)) {
        show_player_points(game);
        Await_Week_Event(game);
        game.Morale_Check_Result = 0;
        return;
    }
    game.Current_Event = core::narrow<int16_t>(drawn_event(game));
    if (core::Network_Mode(game.Game_Mode)) {
        core::Send_Message(game, core::kKindMessage, core::Week_Event_Message(game.Current_Event));
    } else if (game.Game_Mode == core::kModeEmail) {
        // Journalled: the British turn file carries it to the German player.
        core::Send_Message(game, core::kKindJournalled,
                           core::Week_Event_Message(game.Current_Event));
    }
    const core::Week_Event& event = game.Week_Events[game.Current_Event];
    if (event.Kind == kEventDirective && plays_british_side(game)) draw_directive(game);
    if (plays_british_in_network_game(game)) {
        const int british_event_points = event.Side == core::kBritish ? event.Value : 0;
        core::Send_Message(
            game, core::kKindMessage,
            core::British_CP_Message(game.British_Command_Points + british_event_points));
    }
    apply_event(game);
    game.Morale_Check_Result = 0;
}

void Begin_Email_German_Week(core::Game& game) {
    game.German_Command_Points = game.German_CP_Base;
    show_player_points(game);
}

void Start_Email_German_Week(core::Game& game) {
    // The British computer worked out its side's points and the directive as its week turned,
    // and its planning spent the points and judged the plan: the turn file carries all of it,
    // and a fresh draw here would take the directive away (so that no penalty is ever scored)
    // and give the British back the points they spent. The week's event is not in the file:
    // the German computer draws its own, for the German points and the German report.
    game.German_Command_Points = game.German_CP_Base;
    if (game.Current_Week == 1) {
        show_player_points(game);
        return;
    }
    game.Current_Event = core::narrow<int16_t>(drawn_event(game));
    const core::Week_Event& event = game.Week_Events[game.Current_Event];
    if (event.Side == core::kGerman) add_points(game.German_Command_Points, event.Value);
    show_week_report(game);
}

bool Week_Event_From_Other_Computer(const core::Game& game) {
    return game.Current_Week > 1 && core::Network_Mode(game.Game_Mode) && !plays_british_side(game);
}

uint32_t Drawable_Week_Events(const core::GameState& state) {
    const auto bit = [](int event) { return uint32_t{1} << event; };
    const bool directive_allowed = state.Victory_Level >= kDirectiveVictoryLevel;
    if (state.Morale_Check_Result >= kForcingMoraleResult) {
        return bit(directive_allowed ? kDirectiveEvent : kStandInEvent);
    }
    uint32_t events = 0;
    for (int event : core::kWeekEvents) events |= bit(event);
    if (state.Intel_Coup == 1) events &= ~bit(kIntelligenceEvent);
    if (!directive_allowed) events &= ~bit(kDirectiveEvent);
    return events;
}

bool Drawable_Directive_City(const core::GameState& state, int city) {
    bool ruined_city_drawn = state.Current_Week >= kLastDirectedWeek;
    bool city_drawn = false;
    for (int drawn : kDirectiveCities) {
        const bool ruined = core::Target_Damage(state.Targets[drawn]) > kRuinedDamage;
        ruined_city_drawn = ruined_city_drawn || ruined;
        if (drawn == city && !ruined && state.Current_Week < kLastDirectedWeek) city_drawn = true;
    }
    return city_drawn || (city == kFallbackDirectiveCity && ruined_city_drawn);
}

void Await_Week_Event(core::Game& game) {
    game.Week_Events_Awaited = Drawable_Week_Events(game);
    game.Directive_Awaited = false;
    game.Withdrawal_Awaited = Is_Withdrawal_Week(game.Current_Week);
}

void Take_Week_Event(core::Game& game, int event) {
    game.Week_Events_Awaited = 0;
    // The British computer's turn draws its withdrawal before the event: none comes after it.
    game.Withdrawal_Awaited = false;
    game.Current_Event = core::narrow<int16_t>(event);
    // The British player's computer draws the directive with a directive event, and sends it.
    game.Directive_Awaited = Week_Event_From_Other_Computer(game) &&
                             game.Week_Events[game.Current_Event].Kind == kEventDirective;
    if (game.Game_Mode == core::kModeEmail) {
        // The British points came in the turn file with the event's already added.
        const core::Week_Event& drawn = game.Week_Events[game.Current_Event];
        if (drawn.Side == core::kGerman) add_points(game.German_Command_Points, drawn.Value);
        show_week_report(game);
        return;
    }
    apply_event(game);
    // The turn's replacements waited for the event, which may withhold one side's aircraft.
    if (Week_Event_From_Other_Computer(game)) Monthly_Replacements(game);
}

void Adjust_CommandPoints(core::Game& game, int side, int amount) {
    int total = 0;
    auto spend = [&](int16_t& points) {
        const int left = points - amount;
        points = core::narrow<int16_t>(left < 0 ? 0 : left);
        total = points;
    };
    if (side == core::kBritish) spend(game.British_Command_Points);
    if (side == core::kGerman) spend(game.German_Command_Points);
    if (total == 0) game.Pending_Action = 0;
    if (amount > 0) {
        game.views().main_window().flash_command_points();
        core::Play_SFX(game, kCommandPointsSound);
    }
    game.views().main_window().set_command_points_caption(Command_Points_Caption(total));
    // The other player's computer keeps the same points.
    const bool network = core::Network_Mode(game.Game_Mode);
    if (network && (side == core::kBritish || side == core::kGerman)) {
        core::Send_Message(game, core::kKindMessage, core::Command_Points_Message(side, total));
    }
}

int Daylight_Losses_Gruppe(core::Game& game) {
    for (int draw = 1; draw <= kDaylightDraws; ++draw) {
        const int gruppe = core::Roll_Apart(game, kDaylightGruppen);
        if (qualifies_for_daylight(game, gruppe)) return gruppe;
    }
    if (qualifies_for_daylight(game, kDaylightFallbackGruppe)) return kDaylightFallbackGruppe;
    for (int gruppe = 1; gruppe <= kDaylightGruppen; ++gruppe) {
        if (qualifies_for_daylight(game, gruppe)) return gruppe;
    }
    return 0;
}

std::string Daylight_Event_Text(const core::GameState& state, int gruppe, int kept) {
    return state.Units[gruppe].Name.trimmed() +
           " was committed to yesterday's daylight operations and suffered " +
           core::Str(100 - kept).substr(1) + "% losses. ";
}

void Apply_Week_Event(core::Game& game) {
    if (!core::kWeekEvents.contains(game.Current_Event)) return;
    const core::Week_Event& event = game.Week_Events[game.Current_Event];
    game.Week_Event_Text = event.Message;
    if (game.Player_Side == core::kGerman &&
        (event.Kind == kEventDaylight20 || event.Kind == kEventDaylight30)) {
        apply_daylight_losses(game, event.Kind);
    }
    if (plays_british_side(game) && event.Kind == kEventBritishResearch) {
        apply_british_research(game);
    }
}

}  // namespace campaign
