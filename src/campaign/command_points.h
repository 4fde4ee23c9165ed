// Command points: each side's weekly allowance, the week's random event and bombing directive,
// the points spent on orders, and the effects of the event that act at once (a Gruppe's daylight
// losses, the British research advance).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace campaign {

// Event kinds that act at the week's start: a German Gruppe loses 20 or 30 % in daylight
// operations, the British airborne radar countermeasures advance, the bombing directive.
inline constexpr int kEventDaylight20 = 1;
inline constexpr int kEventDaylight30 = 2;
inline constexpr int kEventBritishResearch = 6;
inline constexpr int kEventDirective = 8;

// Event numbers the draw changes: the intelligence coup, and the directive; event 1 stands in
// for either when it may not be drawn.
inline constexpr int kIntelligenceEvent = 7;
inline constexpr int kDirectiveEvent = 8;
inline constexpr int kStandInEvent = 1;

// The British allowance rises by 2 from week 15 and by 4 from week 28.
inline constexpr int kFirstRaisedWeek = 15;
inline constexpr int kSecondRaisedWeek = 28;

// The directive's city by a d20 roll of 1..20.
inline constexpr std::array<int, 20> kDirectiveCities = {7,  11, 19, 24, 32, 33, 28, 28, 29, 29,
                                                         31, 31, 31, 31, 31, 31, 31, 31, 31, 31};
// The city that stands in for a directed city more than kRuinedDamage % destroyed, and for every
// directive from kLastDirectedWeek on.
inline constexpr int kFallbackDirectiveCity = 3;
inline constexpr int kRuinedDamage = 80;
inline constexpr int kLastDirectedWeek = 39;

// The Gruppen the daylight event can strike, and the draws before it falls back.
inline constexpr int kDaylightGruppen = 23;
inline constexpr int kDaylightDraws = 15;
inline constexpr int kDaylightFallbackGruppe = 2;

// The research category the British research event advances (airborne radar countermeasures).
inline constexpr int kBritishAirborneRadarCM = 2;

// The information window's list kind of the command points report.
inline constexpr int kCommandPointsReport = 5;

// The sound of command points spent.
inline constexpr int kCommandPointsSound = 100;

// The command points label's caption: " Command Points: " and the points in the Str form.
std::string Command_Points_Caption(int points);

// The command points of `side` (1 British, 2 German); 0 for any other side.
int Side_Command_Points(const core::GameState& state, int side);

// The British weekly allowance in `week`: the base, + 2 in weeks 15..27, + 4 from week 28.
int British_Allowance(int british_base, int week);

// The directive's city for a d20 `roll` in `week` when the drawn city is `damage` % destroyed:
// the city of kDirectiveCities, location 3 when that one is more than 80 % destroyed or from
// week 39 on. `damage` is asked of the drawn city only.
int Directive_City(int roll, int week, int damage);

// The week's command points and event, at the start of each week: both sides' allowances, then,
// from week 2 on, the event drawn (event 8 forced after a failed morale check, event 7 only once
// per campaign, and event 8 only while the British win at least a minor victory), the bombing
// directive on a computer that does not play the German side, the event's points to its side,
// the label, and, unless the computer plays both sides, the event's effects and the command
// points report (Info_List_Kind 5). Morale_Check_Result is cleared. In a network game the event
// is drawn once, on the British player's computer, which sends it ("27") with the directive
// ("47"); by e-mail the British computer journals it, so that its turn file carries it; the German
// player's computer sets its allowances and takes the event when it arrives (Take_Week_Event). The
// network client tells the host the British points ("49"); a computer playing the British side
// tells the other computer when the intelligence coup is drawn ("48").
void Calculate_CommandPoints(core::Game& game);

// The German computer of a game by e-mail starts the week of the British turn file it loaded:
// the British points and directive the file carries are kept; the German points are the base
// and the label shows them. The week's event the file carries is then taken (Take_Week_Event).
void Begin_Email_German_Week(core::Game& game);

// The same for a British turn file that carries no event (one saved before turn files carried
// it): from week 2 this computer draws the event itself, adds its German points, applies it for
// the German side and shows it in the command points report.
void Start_Email_German_Week(core::Game& game);

// The week's event `event` (1..15) drawn on the other computer: its points to its side, the
// label, and, unless the computer plays both sides, its effects and the command points report.
// Then the turn's replacements (Monthly_Replacements), which wait for the event there. By
// e-mail only a German event's points are added: the British turn file carries the British
// points as the British computer left them.
// The event is no longer awaited (Week_Events_Awaited), nor a withdrawal; a directive event
// makes the directive awaited.
void Take_Week_Event(core::Game& game, int event);

// The events the British player's computer can draw this week from `state`, bit n for event n:
// after a failed morale check followed up by 2 or 3 only the directive (or its stand-in, while
// the British side wins less than a minor victory); otherwise any event but the intelligence coup
// once it is spent and the directive while the British side wins less than a minor victory.
uint32_t Drawable_Week_Events(const core::GameState& state);

// Whether the British player's computer can draw `city` as this week's directive city from
// `state`: a city of kDirectiveCities not more than kRuinedDamage % destroyed before week
// kLastDirectedWeek, or kFallbackDirectiveCity when it stands in for one.
bool Drawable_Directive_City(const core::GameState& state, int city);

// The German computer of a network game turns its week before the British player's computer
// has sent the week's event: from now until it arrives, the events that computer can draw this
// week are awaited (Week_Events_Awaited), and nothing else is taken as the week's event; in the
// weeks a British player loses a squadron, that computer's withdrawal is awaited too
// (Withdrawal_Awaited).
void Await_Week_Event(core::Game& game);

// Whether this computer takes the week's event from the other one: the German player's computer
// of a network game from week 2 on. Its weekly turn leaves the turn's replacements to the
// event's arrival, since an event may withhold either side's aircraft.
bool Week_Event_From_Other_Computer(const core::Game& game);

// The week's event text when daylight operations cost Gruppe `gruppe` all but `kept` % of its
// aircraft.
std::string Daylight_Event_Text(const core::GameState& state, int gruppe, int kept);

// `amount` command points of `side` spent (a negative amount gives points back), the total never
// below 0. With no points left an order waiting for a map click is cancelled (Pending_Action 0);
// a spend flashes the label and plays the command points sound; the label shows the side's new
// total (0 for a side that is neither).
void Adjust_CommandPoints(core::Game& game, int side, int amount);

// The Gruppe the daylight event strikes: up to 15 draws among Gruppen 1..23 for one in service
// that arrived before this week; failing those, Gruppe 2 when it qualifies, else the first of
// 1..23 that does; 0 when none does.
int Daylight_Losses_Gruppe(core::Game& game);

// The effects of this week's event for the player's side, which the command points report then
// shows. Week_Event_Text takes the event's own text. For a German player a daylight event (kinds
// 1 and 2) costs the Gruppe of Daylight_Losses_Gruppe 20 or 30 % of its strength, the other
// computer is told ("125") and Week_Event_Text names the Gruppe; with no Gruppe in service
// nothing is lost. For a British player the research event (kind 6) raises airborne radar
// countermeasures a level, tells the other computer ("70") and marks the intelligence coup as
// taken (Intel_Coup 1; in a network game the other computer too, "48").
void Apply_Week_Event(core::Game& game);

}  // namespace campaign
