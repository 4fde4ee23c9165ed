// The order of battle supplied week by week: the month's aircraft into the replacement pools and
// flak into the German reserve, units arriving and squadrons withdrawn, with their notice.
#pragma once

#include <array>
#include <string_view>

namespace core {
class Game;
}  // namespace core

namespace campaign {

// Base types that have a replacement pool (indexes of Replacement_Pool).
inline constexpr int kBaseWellington = 1;
inline constexpr int kBaseStirling = 2;
inline constexpr int kBaseHalifax = 3;
inline constexpr int kBaseLancaster = 4;
inline constexpr int kBaseMosquito = 5;
inline constexpr int kBaseFortress = 7;
inline constexpr int kBaseDo217 = 9;
inline constexpr int kBaseBf110 = 10;
inline constexpr int kBaseJu88 = 11;
inline constexpr int kBaseHe219 = 12;
inline constexpr int kBaseBf109 = 14;
inline constexpr int kBaseFw190 = 15;

// The twelve aircraft pools, in the order the month's table and the ledgers list them.
inline constexpr std::array<int, 12> kAircraftPools{
    kBaseBf110,    kBaseDo217,      kBaseJu88,    kBaseHe219,     kBaseBf109,    kBaseFw190,
    kBaseStirling, kBaseWellington, kBaseHalifax, kBaseLancaster, kBaseMosquito, kBaseFortress};

// Kinds of the week's event that withhold a side's aircraft for the turn.
inline constexpr int kEventGermanAircraftWithheld = 4;
inline constexpr int kEventBritishAircraftWithheld = 5;

// The Ju 88s a turn that the He 219 setting moves: this many more under None, fewer under Early.
inline constexpr int kHe219JigSwap = 4;

// One month's additions a turn. The He 219 number is the Historical setting's; the Fortress
// comes only from week 26 in January.
struct MonthlyRow {
    std::string_view month;
    int bf110, do217, ju88, he219, bf109, fw190;
    int flak;
    int wellington, halifax, lancaster, mosquito, fortress;
};

// The row of a Game_Month text ("Aug" .. "May", matched exactly), or null for any other month,
// which adds nothing.
const MonthlyRow* monthly_replacement_row(std::string_view month);

// The week whose January turns first bring a Fortress.
inline constexpr int kFirstFortressWeek = 26;

// Each turn, after the week's event is drawn, and for week 1 of a new campaign: the month's
// aircraft into both sides' pools (the German ones unless the event is of kind 4, the British
// unless of kind 5; the He 219 by the scenario's He219_Availability and He 219 research), the
// month's flak into Flak_Replacements; week 1 sets every aircraft pool to its starting value
// instead. Then the flak gathered and in transit joins Flak_Reserves (1 in week 1), and the
// production models are issued for the week. Current_Event 0 becomes 1 first.
void Monthly_Replacements(core::Game& game);

// Modes of Reinforcements.
inline constexpr int kArrivals = 1;
inline constexpr int kWithdrawals = 2;

// The notice texts of the two modes.
inline constexpr const char* kArrivalsText =
    "The following units have been assigned to your command:";
inline constexpr const char* kWithdrawalsText =
    "The following units have been transferred from your command:";

// The weeks in which a British player loses one squadron, and the squadrons it is drawn from.
inline constexpr std::array<int, 4> kWithdrawalWeeks{5, 17, 18, 24};
inline constexpr int kFirstWithdrawnSquadron = 31;
inline constexpr int kWithdrawnSquadronChoices = 63;

// Whether `week` is one in which a British player loses a squadron.
constexpr bool Is_Withdrawal_Week(int week) {
    for (int withdrawal : kWithdrawalWeeks) {
        if (withdrawal == week) return true;
    }
    return false;
}

// At each turn change, mode kArrivals and then kWithdrawals; any other mode does nothing.
// Arrivals: every unit in use whose Arrival_Turn is Current_Week; each German one goes on an
// airfield (Assign_Airfield, which leaves one already based where it is), and those of the
// player's side are listed. Withdrawals (not on the network host): for a British player in the
// weeks of kWithdrawalWeeks, one squadron of 31..93 is drawn; when it is in service it leaves
// from this week (Departure_Turn the week before), is listed and the other computer is told
// ("26"). A list with a unit in it is shown in the unit-list notice, every unit of it, unless
// the computer plays both sides.
void Reinforcements(core::Game& game, int mode);

}  // namespace campaign
